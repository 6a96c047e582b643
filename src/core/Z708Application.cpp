/*
 * Moves the program from scene to scene and passes loading, dialog and connection calls on to the
 * screen now showing. A switch builds the new scene from its registered factory, releases the
 * outgoing screen, hangs the node that shows it closing on the new scene and hands that scene to
 * the stage. The current screen is looked up afresh for each call, so no pointer to it is kept.
 * Two stored maintenance numbers decide whether a switch also brings up a notice.
 */
#include "core/Z708Application.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/Z708LanguageManager.h"
#include "core/scenes/ScrollSCreen.h"
#include "engine/graphics/PictureCache.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/KeyValueStore.h"

using engine::stage;

namespace {

// Lets a second switch in the same frame find the closing node that the first one hung on its
// scene.
constexpr int kOutgoingScreenTag = 11;

IBaseScene* screenOf(const engine::Scene* scene)
{
    return scene ? scene->child<IBaseScene>(IBaseScene::kLayerTag) : nullptr;
}

/// Releases the screen that is about to be replaced, and gives what shows it closing; null when there is none.
engine::Node* closeOutgoingScreen()
{
    // After an earlier switch in this frame, the screen to release is one that will never be seen.
    const engine::Scene* unseen = stage().nextScene();
    IBaseScene* screen = screenOf(unseen ? unseen : stage().scene());
    if (screen)
        screen->releaseAllListener();
    // The closing node of the first switch is handed on, so the player still sees the screen that
    // was really showing close. Going from Hall to Lobby and on to Chan in one frame releases
    // Lobby's screen but closes Hall's on top of Chan.
    if (unseen)
        return unseen->child<ScrollSCreen>(kOutgoingScreenTag);
    return screen ? ScrollSCreen::create(stage().size(), dynamic_cast<engine::Node*>(screen)) : nullptr;
}

} // namespace

Z708Application::Z708Application() : Campain_(engine::KeyValueStore::getInstance()->getString("cpi")) {}

engine::Size Z708Application::screenSize()
{
    return stage().size();
}

void Z708Application::initAtlasGlobal()
{
    for (const char* sheet : {"uispritesheets.plist", "createroom.plist", "emotionsheet.plist"})
        engine::pictures().loadSheet(sheet);
}

engine::Scene* Z708Application::getSceneByID(int id) const
{
    const auto found = sceneFactories_.find(id);
    // An empty factory is treated like an unknown id, because calling an empty `std::function`
    // throws.
    return found == sceneFactories_.end() || !found->second ? nullptr : found->second(id);
}

engine::Scene* Z708Application::getCurrentScene() const
{
    return stage().scene();
}

void Z708Application::runFirstScene() const
{
    // Acts only while `sceneId` still has its starting value. The factory for Loading has to be
    // registered before this call.
    if (sceneId == SceneId::None)
        stage().show(getSceneByID(SceneId::Loading));
}

void Z708Application::goToScene(int id)
{
    // Going to the hall clears the notice first, so the check below can show one only on the way
    // to another scene.
    if (id == SceneId::Hall)
        setSystemMaintenance(0, 0);
    checkSystemMaintenance();

    engine::Scene* scene = getSceneByID(id);
    // The scene is built before anything is released, so an id without a scene leaves the current
    // screen running and untouched.
    if (!scene)
        return;
    scene->addChild(closeOutgoingScreen(), {.tag = kOutgoingScreenTag});
    stage().show(scene);
}

IBaseScene* Z708Application::currentScreen() const
{
    // Takes the running scene and not the one waiting, so until the frame ends, calls made after
    // `goToScene` do not reach the new screen.
    return screenOf(getCurrentScene());
}

void Z708Application::showLoading(const std::string& text) const
{
    if (IBaseScene* screen = currentScreen())
        screen->showLoading(text);
}

void Z708Application::hideLoading() const
{
    if (IBaseScene* screen = currentScreen())
        screen->hideLoading();
}

bool Z708Application::isHideLoading() const
{
    IBaseScene* screen = currentScreen();
    return screen && screen->isHideLoading();
}

void Z708Application::showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener) const
{
    if (IBaseScene* screen = currentScreen())
        screen->showDialogNotify(text, twoButtons, listener);
}

void Z708Application::showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener,
                                       int tag) const
{
    if (IBaseScene* screen = currentScreen())
        screen->showDialogNotify(text, twoButtons, listener, tag);
}

void Z708Application::showDialogNotifyData(const std::string& title, const std::string& text, long long bet,
                                           const std::vector<int>& ruleIds, bool solo, int gameId, int turnTime,
                                           bool withButtons, IDialogActionListener* listener, int /*tag*/) const
{
    if (IBaseScene* screen = currentScreen())
        screen->showDialogNotifyData(title, text, bet, ruleIds, solo, gameId, turnTime, withButtons, listener);
}

void Z708Application::showDialogTextNotify(const std::string& text, IDialogCloseListener* listener) const
{
    if (IBaseScene* screen = currentScreen())
        screen->showDialogTextNotify(text, listener);
}

void Z708Application::onResume() const
{
    if (IBaseScene* screen = currentScreen())
        screen->onResume();
}

void Z708Application::onConnectSuccess() const
{
    if (IBaseScene* screen = currentScreen())
        screen->onConnectSuccess();
}

void Z708Application::onDisConnectSuccess() const
{
    if (IBaseScene* screen = currentScreen())
        screen->onDisConnectSuccess();
}

void Z708Application::onDialogClosed(int tag, int /*value*/, void* /*data*/)
{
    if (tag == IBaseScene::kTextDialogTag)
        logs::debug("Close ID_DIALOG_NOTIFY_TEXT : Z708Application");
}

void Z708Application::setSystemMaintenance(int timeRemaining, int timeToMaintain)
{
    const bool isPending = timeRemaining > 0 || timeToMaintain > 0;
    // Has to be worked out before the fields below change, since it compares with the old time.
    // Starting from 0 and 0, a call with (10, 30) shows the notice at once and a following (9, 30)
    // only stores its numbers. After a clearing call the next notice counts as first again.
    const bool isFirst = isPending && maintenanceTime_ == 0 && timeToMaintain != 0;
    maintenanceRemaining_ = isPending ? timeRemaining : 0;
    maintenanceTime_ = isPending ? timeToMaintain : 0;
    if (isFirst)
        checkSystemMaintenance();
}

bool Z708Application::checkSystemMaintenance() const
{
    // The first placeholder of the language text takes the remaining time and the second the
    // maintenance time, so that text must keep this order.
    if (isMaintenance())
        showDialogNotify(text::fill(Z708::Core::tr("text_baotri"), maintenanceRemaining_, maintenanceTime_));
    return isMaintenance();
}

void Z708Application::playSoundEffect(const std::string& path) const
{
    // This is the object's own switch, not the stored "isSound" that `SoundManager` reads.
    if (SoundEffect_)
        engine::Audio::getInstance()->playEffect(path);
}

void Z708Application::playSoundMusic(const std::string& path) const
{
    if (SoundMusic_)
        engine::Audio::getInstance()->playMusic(path, false);
}
