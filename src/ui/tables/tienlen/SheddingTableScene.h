#pragma once

#include "games/protocol/SheddingProtocol.h"
#include "ui/tables/common/SeatedTableScene.h"
#include "ui/tables/tienlen/OwnHand.h"
#include "ui/tables/tienlen/TableEffects.h"

class DealAnimation;
class OpponentCards;
class RemainingCards;
class TablePile;

/// What Tien Len and Sam Loc share: the deal, turns and rounds, the end of a match and the snapshot. The own play is
/// laid at once, and taken back unless the server confirms it.
class SheddingTableScene : public SeatedTableScene, public virtual ISheddingGameListener {
public:
    void onChiaBai(const RefPtr<ChiaBaiModel>& deal) override;
    void onNextPlayer(const RefPtr<NextPlayerModel>& turn) override;
    void onPassPlay(const RefPtr<PassPlayModel>& pass) override;
    void onUserLeave(const RefPtr<UserLeaveModel>& leave) override;
    void onEndRound(const RefPtr<EndRoundModel>& chop) override;
    void onActiveLayLuot(const RefPtr<ActiveLayLuotModel>& offer) override;
    void onRemainCard(const std::vector<RefPtr<RemainModel>>& hands) override;
    void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& players) override;

protected:
    using ResultRows = std::vector<RefPtr<ResultRowModel>>;

    /// A match, as the server describes it after a dropped connection.
    struct Snapshot {
        std::vector<RefPtr<UserInfoModel>> players;
        CardIds hand;
        CardIds lastPlay;
        int lastPlayerNo;
        int activePlayerNo;
        int millisecondsLeft;
        bool roundEnded = false;
        bool running = true;
    };

    SheddingTableScene(int sceneId, SeatedTableStyle frame, const SheddingStyle& style);

    // What a game supplies

    virtual bool offersPlay() const = 0;
    virtual bool offersSkip() const = 0;
    /// Some cards are raised.
    virtual void onBtnFightCardClicked() = 0;
    /// Forgets what the game keeps of a match.
    virtual void forgetMatch() = 0;
    /// Shows the match's medals, banners and marks again, in silence.
    virtual void redrawEffects() = 0;
    /// The turn has gone to somebody.
    virtual void onTurnGiven(bool /*own*/) {}
    virtual void onOwnPass() {}
    virtual void onRemainsShown(const Z708Player& /*seat*/, int /*count*/) {}

    // Building

    /// The floor, the table and the game's name on it.
    void addTable(const char* titlePicture);
    void addControls() override;
    void setTitle(const char* picture);

    // Turns

    OwnHand& hand() const { return *hand_; }
    TableEffects& effects() const { return *effects_; }
    static bool isOwnPlayerNo(int playerNo) { return playerNo >= 1 && playerNo == ownPlayerNo(); }
    /// Null for a number below 1, which every empty seat has.
    Z708Player* seatOf(int playerNo) const;
    /// The play that the own one must beat.
    const CardIds& tableCards() const { return tableCards_; }
    bool mustLead() const { return mustLead_; }
    /// Sets whose move it is, without a timer.
    void setTurn(int playerNo, bool leads);
    void giveTurn(int playerNo, bool leads, float seconds);
    void showHideBTN();

    /// Sends the raised cards, with that number as "pn", and lays them.
    void sendPlay(int senderNo);
    void handleRefusal(const PlayedCardsModel& play);
    /// `sound` replaces the one that the cards make.
    void handlePlay(const PlayedCardsModel& play, std::optional<PlaySound> sound = {});
    /// Lays cards beside those in the middle.
    void playDownCards(int playerNo, const CardIds& ids);
    void dropFan(int playerNo);

    // The end of a match, and the return to one

    /// Everything but what a game shows at the seats.
    void endMatch(long long nextDealerId, const ResultRows& rows);
    void setResultRows(const ResultRows& rows);
    void highlightRemains(const Z708Player& seat, const CardIds& cards);
    /// Does nothing unless both seats exist.
    void flyCoins(const Z708Player* from, const Z708Player* to);
    /// Removes every card and effect, and forgets the turn.
    void clearTable();
    void restore(const Snapshot& snapshot);

    /// Under the top bar and the chat, which stay in reach while it is open.
    static constexpr int kResultBoardZ = 551;
    static constexpr int kRestoredResultBoardZ = 501;

    /// The deal's "st", which goes back with every play and pass.
    std::string startTime;

private:
    void initUIButtonController();
    void updateUIButtonController();
    void onSeatsFilled() final;
    void onPlayersNumbered() final;
    void onBecamePlayer(const Z708User& user) final;
    void onBecameSpectator(const Z708User& user) final;
    void redrawLastMatch();

    void finishChiabai();
    void onBtnSkipTurnClicked();
    void sendRequestSkipTurn();
    void onBtnLayLuotClicked();
    void onPlayerDownCard(int playerNo, const CardIds& ids);
    void confirmOwnPlay(const CardIds& cards);
    void takeBackPlay();
    void moveTurnTo(int playerNo, bool roundEnded);
    void endRound();

    void reset();
    void clearEffect();
    void waitingRemainCardFinish();
    void showRemains();
    void showUpdateGoldAfterMoveGold(const ResultRows& rows);

    const SheddingStyle& style_;
    Sprite* title_ = nullptr;
    OwnHand* hand_ = nullptr;
    TablePile* pile_ = nullptr;
    OpponentCards* opponents_ = nullptr;
    DealAnimation* deal_ = nullptr;
    RemainingCards* remains_ = nullptr;
    TableEffects* effects_ = nullptr;
    Button* playButton_ = nullptr;
    Button* skipButton_ = nullptr;
    Button* takeTurnButton_ = nullptr;

    CardIds tableCards_;
    int lastPlayerNo_ = TableSeats::kNone;
    bool isMyTurn_ = false;
    bool mustLead_ = false;
    /// A round of this match has ended in a pass.
    bool skipMarksShown_ = false;
    /// By player number, from 1.
    std::vector<RefPtr<RemainModel>> keptRemains_;
    /// The server seat that was at the bottom when the effects were placed.
    int viewpoint_ = TableSeats::kNone;
};
