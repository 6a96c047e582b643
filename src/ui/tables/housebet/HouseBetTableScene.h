#pragma once

#include "games/protocol/BetBoardProtocol.h"
#include "ui/tables/common/TableScene.h"

class ListChatExtend;

/// How a round's win or loss rises from its place.
struct FloatingAmount {
    float fontSize = 40;
    /// A gain shows its plus.
    bool signedGain = true;
    float riseSeconds = 1;
    /// Without it, the amount goes once it has risen.
    std::optional<float> fadeAfter;
    float fadeSeconds = 2;
};

/// The frame of the tables where the whole room bets on one board against a bank, with no seats to go round: the
/// read-only chat beside the board, the menu, the music, the count of players online, whether betting is open, the
/// clock asked for again on coming back, and the amount that rises after a round.
class HouseBetTableScene : public TableScene, public virtual IBetBoardListener {
public:
    // The rows of the menu that differ from the card tables'.
    static constexpr int kSoundItem = 0;
    static constexpr int kLeaveItem = 1;

    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onItemClicked(int item) override;
    void onChat(const ChatModel& chat) override;
    /// Back from the background, the countdown is asked for again.
    void onResume() override;

    ListChatExtend* chatBox() const { return chatBox_; }

    /// The frame as both tables have it: the shared top bar without the chat button, and no result row.
    static TableStyle frameStyle(int gameId);

protected:
    HouseBetTableScene(int sceneId, TableStyle style);

    void onExit() override;

    /// The chat lines in the panel's "Panel_ChatContent", and the line to type them in its "Panel_EditChat".
    void addChatBox(Node& chatPanel, const Picture& editBoxPicture);
    /// Keeps the label at the count of the room's users and spectators, by the format ("%d" for the count).
    void showOnlineCount(Label* label, std::string format);
    void refreshOnlineCount();

    bool bettingOpen() const { return playingFlag; }
    /// Play time is counted, and stars are announced, only while betting is open.
    void setBettingOpen(bool open) { playingFlag = open; }

    /// One of the tables' three tunes, at random.
    static void playRandomMusic();
    /// Yellow for a gain, grey otherwise, named "effect_win"; it goes once it has risen or faded.
    Label* floatAmount(Node& parent, Vec2 at, long long amount, const FloatingAmount& style = {});

private:
    void toggleSound();

    ListChatExtend* chatBox_ = nullptr;
    std::vector<ChatModel> chatLines_;
    Label* onlineText_ = nullptr;
    std::string onlineFormat_;
    bool exiting_ = false;
};
