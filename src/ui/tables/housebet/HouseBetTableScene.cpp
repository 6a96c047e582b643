/*
 * Runs what the tables with one shared bet board have in common: chat, online count, menu, music
 * and the rising amount of a round. The derived scene supplies the nodes through addChatBox and
 * showOnlineCount; events then refresh them, and both may still be unset when an event comes.
 * Leaving the scene silences its music and effects.
 */
#include "ui/tables/housebet/HouseBetTableScene.h"

#include "core/SoundManager.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

constexpr std::array<const char*, 3> kTunes{"taixiu/nhacnen_benthuonghai", "taixiu/nhacnen_tinhxuanghiacu1",
                                            "taixiu/nhacnen_tinhxuanghiacu2"};
constexpr const char* kAmountName = "effect_win";
constexpr float kRise = 100;
constexpr Color kLossGrey{191, 191, 191};
constexpr int kChatZ = 510;
constexpr int kChatLength = 70;

} // namespace

HouseBetTableScene::HouseBetTableScene(int sceneId, TableStyle style) : TableScene(sceneId, std::move(style)) {}

TableStyle HouseBetTableScene::frameStyle(int gameId)
{
    return {
        .gameId = gameId,
        .topBarId = SceneId::TaiXiu,
        .arrangeTopBar = &TopPanelTLMN::visibleforTaiXiu,
        .idleLimit = std::nullopt,
        .clockAt = std::nullopt,
        .leavesResultsOn = true,
        .backSteps = {BackStep::MessageDialog, BackStep::MessageBox, BackStep::Dialogs, BackStep::Menu},
    };
}

void HouseBetTableScene::onExit()
{
    SoundManager::getInstance()->stopMusic();
    SoundManager::getInstance()->stopAllEffect();
    TableScene::onExit();
}

// The chat

void HouseBetTableScene::addChatBox(Node& chatPanel, const Picture& editBoxPicture)
{
    Node* content = chatPanel.find("Panel_ChatContent");
    // Both panels are looked up before anything is built, so a layout lacking either gets no chat
    // at all and chatBox_ stays null.
    Node* line = chatPanel.find("Panel_EditChat");
    if (!content || !line) {
        logs::error("[Z708 - ERROR] The table's layout has no chat panels");
        return;
    }
    chatBox_ = content->add<ListChatExtend>({.at = content->center(), .z = kChatZ});
    chatBox_->resizeSizeList(content->size());

    auto* editBox = line->add<EditBox>({.at = line->center(), .name = "chatInput"}, line->size(), editBoxPicture);
    editBox->setTextStyle({kRegularFont, 20});
    editBox->setMaxLength(kChatLength);
    sendChatOnEnter(*editBox);
}

void HouseBetTableScene::onChat(const ChatModel& chat)
{
    // The line is stored even without a box, and the box is handed the whole list, not just the
    // new line.
    chatLines_.push_back(chat);
    if (chatBox_)
        chatBox_->updateList(chatLines_);
}

// The players online

void HouseBetTableScene::showOnlineCount(Label* label, std::string format)
{
    onlineText_ = label;
    onlineFormat_ = std::move(format);
    refreshOnlineCount();
}

void HouseBetTableScene::refreshOnlineCount()
{
    const Z708Room* table = room();
    // Outside a room the count shows as 0.
    if (onlineText_)
        onlineText_->setText(text::fill(onlineFormat_, table ? table->users.getNumZ708UserAndSpectator() : 0));
}

void HouseBetTableScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    TableScene::onDispatchSystemEvent(event);
    // The base class handles the event first, and that may release the scene, so the label is not
    // touched before this check.
    if (!event || isReleased())
        return;
    switch (event->typeId) {
    case SystemEvent::RoomVariables:
    case SystemEvent::UserVariables:
    case SystemEvent::UserEnterRoom:
    case SystemEvent::UserLost:
    case SystemEvent::UserExitRoom: refreshOnlineCount(); break;
    default: break;
    }
}

// The menu and the music

void HouseBetTableScene::onItemClicked(int item)
{
    // Rows 0 and 1 mean sound and leave here but result and sound in the shared numbering, so they
    // are handled here and just top-up and shake go on to the base class.
    switch (item) {
    case kSoundItem:
        toggleSound();
        playClick();
        break;
    case kLeaveItem:
        // The first tap sets the flag and goes on; further taps find it set and ask for nothing.
        if (std::exchange(exiting_, true))
            return;
        playClick();
        onLeaveWanted(false);
        break;
    case TopPanelTLMN::kTopUpItem:
    case TopPanelTLMN::kShakeItem: TableScene::onItemClicked(item); break;
    default: break;
    }
}

void HouseBetTableScene::toggleSound()
{
    SoundManager& sound = *SoundManager::getInstance();
    // The switch is read, not flipped, here: the sound follows the state it already has.
    if (!Switch::kSound.isOn()) {
        sound.pauseMusic();
        sound.stopAllEffect();
        return;
    }
    sound.resumeMusic();
    // Music that was paused plays on; a new tune is picked when there is none to resume.
    if (!sound.checkMusic())
        playRandomMusic();
}

void HouseBetTableScene::playRandomMusic()
{
    SoundManager::getInstance()->playMusic(kTunes.at(randomInt(0, static_cast<int>(kTunes.size()) - 1)));
}

// The clock

void HouseBetTableScene::onResume()
{
    TableScene::onResume();
    sendToServer(BetBoardMessageFactory::getMessageRequestGetCurrentTime());
}

// The amount of a round

Label* HouseBetTableScene::floatAmount(Node& parent, Vec2 at, long long amount, const FloatingAmount& style)
{
    // Zero counts as no gain: it is grey and has no plus.
    const bool gain = amount > 0;
    const std::string shown = formatGold(static_cast<double>(amount));
    auto* label = parent.add<Label>({.at = at, .z = ZOrder::Dialog - 1, .name = kAmountName},
                                    gain && style.signedGain ? "+" + shown : shown, kBoldFont, style.fontSize,
                                    gain ? colors::kYellow : kLossGrey);
    // The fade runs beside the rise, and the label goes when the longer of the two ends. A rise of
    // 1 second with fadeAfter 1 and fadeSeconds 2 lasts 3 seconds.
    Action rise = moveBy(style.riseSeconds, {0, kRise});
    if (style.fadeAfter)
        label->run(
            sequence(parallel(rise, sequence(delay(*style.fadeAfter), fadeOut(style.fadeSeconds))), removeSelf()));
    else
        label->run(sequence(rise, removeSelf()));
    return label;
}
