/*
 * Wires the hall's bottom bar and shows the player's figures in it. Taps on its panels and on the
 * profile button pass through send, which hands an item id to one listener; the avatar seat has a
 * listener of its own. What is shown is written into nodes that setUp creates, so setUp must have
 * run first.
 */
#include "ui/frontdoor/hall/BottomMainGamePanel.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/Money.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/hall/HallItem.h"

void BottomMainGamePanel::setUp()
{
    layout_ = add<Layout>("BottomMainGameLayer.csb");
    wirePanel("Panel_Main/Panel_Purchase", 1, HallItem::TopUp, true);
    wirePanel("Panel_Main/Panel_Award", 2, HallItem::Rewards, gameConfig().getTatDoiThuong() >= kFeatureOn);
    wirePanel("Panel_Main/Panel_Fanpage", 3, HallItem::FanPage, gameConfig().getTatEvent() >= kFeatureOn);
    auto* profile = layout_->get<Button>("Button_Click");
    profile->setTag(5);
    profile->onClick([this] { send(HallItem::OwnProfile); });

    seat_ = add<Z708Player>({.at = {20, -20}, .z = 1}, Z708PlayerType::Badge, Z708PlayerUIType::Seated);
    if (app().ownUser && app().ownUser->id > 0)
        seat_->setUser(app().ownUser.get());
    seat_->setUserInfo();
    seat_->toogleVisibleInfo(false);
}

void BottomMainGamePanel::wirePanel(std::string_view name, int tag, int item, bool shown)
{
    auto* panel = layout_->get<Panel>(name);
    panel->place({.tag = tag, .visible = shown});
    Node* face = layout_->get(fmt::format("{}/Button", name));
    // Only the inner button swells; the panel that takes the touch keeps its size. Moves are
    // ignored, and a phase that is neither a start nor a move shrinks the button back.
    panel->onTouch([face](TouchPhase phase) {
        if (phase != TouchPhase::Moved)
            face->run(scaleTo(0.1F, phase == TouchPhase::Began ? 1.2F : 1));
    });
    onTap(panel, [this, item] { send(item); });
}

void BottomMainGamePanel::send(int item)
{
    // Without a listener the tap is dropped.
    if (listener_)
        listener_->onItemClicked(item);
}

void BottomMainGamePanel::setPlayerClickListener(IPlayerClickListener* listener)
{
    seat_->setPlayerClickListener(listener);
}

void BottomMainGamePanel::setNameAndGold(const std::string& name, std::string gold)
{
    constexpr std::size_t kMaxNameBytes = 8;
    // Counted in bytes, so accented letters, at two or more each in UTF-8, reach the limit sooner.
    layout_->get<Label>("Text_Name")->setText(name.size() > kMaxNameBytes ? abbreviateName(name) : name);
    // "1.234.567" must become "1234567" before it is parsed.
    std::erase_if(gold, [](char c) { return c == ',' || c == '.'; });
    layout_->get<Label>("Text_Gold")->setText(formatGoldShort(static_cast<double>(CoreUtils::stringToInt64(gold))));
}

void BottomMainGamePanel::setUserOnline(const std::string& count)
{
    auto* number = layout_->get<Label>("Text_NumberOnline");
    number->setText(count);
    // Placed after the number's text is set, since its width decides where the caption goes.
    layout_->get("Text_Online")->place({.at = {number->x() + number->width() + 5, number->y()}, .visible = true});
}

void BottomMainGamePanel::setlevel(const std::string& level)
{
    seat_->setlevel(level);
}

void BottomMainGamePanel::updateAtavar(const std::string& path)
{
    seat_->loadAvatar(path);
}
