/*
 * Gives screens short ways to reach the singletons of the core and one common behaviour for
 * buttons. A button made here gets its handler through onTap, so the click sound comes before the
 * handler runs. The rest are thin calls to the application, the sound manager and the key-value
 * store, which hold the state.
 */
#include "ui/framework/Ui.h"

#include "core/SoundManager.h"
#include "core/net/Z708ConnectionManager.h"
#include "engine/services/KeyValueStore.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

Z708Room* currentRoom()
{
    return rooms().getRoomByID(app().currentRoomId);
}

bool isOwnUser(long long userId)
{
    // Before there is an own user, no id counts as the player's own.
    return app().ownUser && app().ownUser->id == userId;
}

void sendToServer(MessagePtr message)
{
    Z708ConnectionManager::getInstance()->sendMessage(std::move(message));
}

void forgetSignIn()
{
    ConfigManager::getInstance()->setAutoLogin(false);
    // The old profile is reached through the manager, so its flag has to be cleared before the
    // manager lets go of it.
    if (ProfileModel* profile = ProfileManager::getInstance()->getProfile())
        profile->setIsInFoUpdate(false);
    ProfileManager::getInstance()->setProfile(nullptr);
    // An empty user with id 0 takes the place of the old one instead of null, so code that reads
    // app().ownUser still finds an object, and isOwnUser no longer matches the former id.
    app().ownUser = makeRef<Z708User>(0, "", false);
}

void showNotice(const std::string& message)
{
    // With a null listener nobody hears that the box was closed.
    app().showDialogNotify(message, false, nullptr);
}

void playSound(std::string_view name)
{
    SoundManager::getInstance()->playEffect(name);
}

void fitWidth(Label& label, float width)
{
    // A label 200 wide in a space of 150 is scaled to 0.75. One that fits is set back to 1, so a
    // label used again for a shorter text regains its size. A negative width counts as 0.
    label.setScale(label.width() > width ? std::max(width, 0.0F) / label.width() : 1.0F);
}

void playClick()
{
    playSound("chung/Touch_ButtonIcon");
}

void playAppear()
{
    playSound("chung/ThongBao_XuatHien");
}

void onTap(Touchable* widget, std::function<void()> handler)
{
    widget->onClick([handler = std::move(handler)] {
        playClick();
        handler();
    });
}

void onRelease(Touchable* widget, std::function<void()> handler)
{
    // The handler is moved into the closure, which the widget calls long after this function has
    // returned.
    widget->onTouch([handler = std::move(handler)](TouchPhase phase) {
        playClick();
        if (phase == TouchPhase::Ended)
            handler();
    });
}

Button* addButton(Node& parent, const Placement& placement, Picture picture, std::function<void()> handler)
{
    auto* button = parent.add<Button>(placement, std::move(picture));
    button->setPressZoom();
    onTap(button, std::move(handler));
    return button;
}

Button* addCloseButton(Node& parent, const Placement& placement, std::function<void()> handler)
{
    Button* button = addButton(parent, placement, "btn_close.png", std::move(handler));
    button->setName("close");
    return button;
}

bool Switch::Entry::isOn() const
{
    return KeyValueStore::getInstance()->getBool(key, byDefault);
}

void Switch::Entry::set(bool on) const
{
    KeyValueStore::getInstance()->setBool(key, on);
}
