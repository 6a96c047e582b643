#pragma once

#include "games/protocol/ChanProtocol.h"
#include "ui/tables/chan/ChanActionBar.h"
#include "ui/tables/chan/ChanEffect.h"
#include "ui/tables/chan/ChanSeatAreas.h"
#include "ui/tables/common/SeatedTableScene.h"

/// The table of Chan, for four: the seat areas with their rows and eaten groups, the own hand fan, the action bar and
/// the stock. The server judges every move; the table offers what the turn's kind allows and shows what was played.
class ChanScene final : public SeatedTableScene,
                        public IChanMessageListener,
                        public IGetListenCardSelected,
                        public IGetListenBTN,
                        public IGetXoeBaiSuccess {
public:
    /// The winner's own declaration.
    static constexpr int kDeclarationTag = 23;
    /// The result of a won match, the winner's cards with what was declared.
    static constexpr int kResultTag = 333;

    explicit ChanScene(int sceneId);

    // The match
    void onChiaBai(const RefPtr<ChiaBaiChanModel>& deal) override;
    void onUserChonNoc(int playerNo) override;
    void onChonCai(const RefPtr<ChanChonCaiModel>& choice) override;
    void onNextPlayer(int playerNo, int kind, int seconds) override;
    void onDownCard(const RefPtr<ChanPassPlayModel>& discard) override;
    void onGetCard(const RefPtr<ChanPassPlayModel>& draw) override;
    void onAnChan(const RefPtr<ChanAnModel>& eat) override;
    void onDuoi(const RefPtr<ChanDuoiModel>& pass) override;
    void onTraCua(const RefPtr<ChanTraCuaModel>& given) override;
    void onChiu(const RefPtr<ChanChiuModel>& claim) override;
    void onBoChiu(const RefPtr<ChanBoChiuModel>& declined) override;
    void onErrorMess(const std::string& text, int playerNo) override;
    void onBAO(int kind, int playerNo) override;
    void onGaNhai(const RefPtr<ChanGaNhaiModel>& pot) override;
    void onTotalCoinGa(long long total) override;
    void onChuaTronBai(const RefPtr<ChanChuaTronBaiModel>& notice) override;
    void onXemNoc(const RefPtr<ChanXemNocModel>& stock) override;
    void onUserHaveU(const RefPtr<ChanHaveUserUModel>& chance) override;
    void onUserU(const RefPtr<ChanUserUModel>& win) override;
    void onUserLeave(const RefPtr<ChanUserLeaveModel>& leave) override;
    void onEndMath(const RefPtr<EndMathChanModel>& result) override;
    /// Remembers the dealer, so that the owner is offered the start only when the server names nobody else.
    void onDealerUser(long long userId) override;
    void onReconnect(const RefPtr<ReconnectChanModel>& snapshot) override;
    void onUpdateUserInfo(const RefPtr<UpdateInfoChanModel>& update) override;

    void onConfirmStart(const RefPtr<ConfirmStartModel>& settings) override;
    void onItemClicked(int item) override;
    void onDialogCancel(int tag, int value, void* data) override;

    // The widgets
    void onListenCardSelected(std::vector<int> cards) override;
    void onListenBTN(int tag) override;
    void onXoeBaiSuccess() override;

    ControlMeChan& myArea() const { return *myArea_; }
    Control0Chan& seatArea(int screenSeat) const { return *seatAreas_.at(screenSeat); }
    controlBTN& actionBar() const { return *actionBar_; }
    controlNOC& stockPanel() const { return *stockPanel_; }
    int turnKind() const { return turnKind_; }
    int turnPlayerNo() const { return turnPlayerNo_; }

private:
    enum Kind { Discard = 2, GiveBack = 6, DrawChiu = 88, PassChiu = 89, Draw = 90, Pass = 92, ChiuOnly = 94 };
    // Voice lines, by the clip ids of LogicGameChan::getsound.
    enum Clip {
        kEat = 0,
        kDraw = 1,
        kDeal = 2,
        kDiscard = 3,
        kWin = 5,
        kDrawnGame = 6,
        kThreeOfVan = 46,
        kSameAsEaten = 47,
        kRedTaken = 48,
        kTom = 49,
        kLeo = 50,
        kFiveOfVan = 51,
        kOwnDrawn = 51,
        kClaimed = 61,
        kPotFed = 62,
        kPotNhai = 63,
        kDuoi = 64,
        kOwnWinNotChi = 65,
        kRedFirstPlayed = 66,
        kEightOrNineOfVann = 67,
        kPotTaken = 68,
    };
    static constexpr const char* kDrawPicture = "HU";
    static constexpr const char* kResultName = "XuongCuoc_DoiPhuongDialog";

    void layOutTable() override;
    void addControls() override;
    void onPlayersNumbered() override;
    void onBecamePlayer(const Z708User& user) override;
    /// Someone sat down: before the server has named a dealer, the owner may start.
    void onUserCame(const Z708User& user) override;

    bool isRoomVIP() const;
    /// "B" when the group's name holds a capital A, else "A".
    std::string isRoomAorB() const;
    static int& lastCard() { return ChanMessageManager::getInstance()->lastCard; }
    static int lastPlayerNo() { return ChanMessageManager::getInstance()->lastPlayerNo; }

    /// Null for a number outside 1..4, which no seat has.
    Z708Player* seatOf(int playerNo) const;
    /// -1 for an empty seat.
    static int playerNoOf(const Z708Player& seat);
    /// On the seat's middle line, `share` of its height up.
    static Vec2 seatPoint(const Z708Player& seat, float share);
    bool isOwnSeat(const Z708Player* seat) const;
    /// The own area for the own seat, else the opponent area at that seat.
    controlUIChan* areaOf(const Z708Player& seat) const;
    Control0Chan* areaOfPlayerNo(int playerNo) const;
    /// Fills `seatOfPlayerNo`, and tells each area where its player sits.
    void mapSeats();
    void resetAll();
    void offerTurn(int kind);
    void raiseChiuCards();
    void voice(int clip) const;
    void setNotiFyCNoc(const std::string& text);
    void showPotBox();
    void effectGoldWin(const Z708Player& seat, long long amount);
    void showHU(int kind);
    void offerStartIfOwner();
    /// The turn is over: the action bar and the stock no longer act, and no ring or seat's timer goes on counting.
    void closeTurn();
    /// Opens the result dialog, or fills it again; a replay is silent.
    void showEndMath(const RefPtr<EndMathChanModel>& result, bool replay);

    // One step of each play, and 0.3 s later the next.
    void effectDownCard(const ChanPassPlayModel& discard);
    void actionDownCard(const ChanPassPlayModel& discard);
    void effectGetCard(const ChanPassPlayModel& draw);
    void actionGetCard(const ChanPassPlayModel& draw);
    void effectAnChan(const ChanAnModel& eat);
    void actionAnChan(const ChanAnModel& eat);
    void effectTraCua(const ChanTraCuaModel& given);
    void actionTraCua(const ChanTraCuaModel& given);
    void effectChiu(const ChanChiuModel& claim);
    template <class Model>
    void play(const RefPtr<Model>& model, void (ChanScene::*effect)(const Model&),
              void (ChanScene::*action)(const Model&), bool clearsHighlights = true);

    std::array<Control0Chan*, 4> seatAreas_{};
    ControlMeChan* myArea_ = nullptr;
    controlBTN* actionBar_ = nullptr;
    controlNOC* stockPanel_ = nullptr;
    ChanEffect* effectLayer_ = nullptr;
    Label* stockNotice_ = nullptr;
    /// The client seat of a player number 1..4; entry 0 is not used.
    std::array<int, 5> seatOfPlayerNo_{-1, -1, -1, -1, -1};
    std::array<int, 4> tomSaid_{};
    std::array<int, 4> leoCount_{};
    int turnPlayerNo_ = 0;
    int turnKind_ = 0;
    int lastDrawnCard_ = -1;
    long long dealerUserId_ = 0;
    CardIds selectedCards_;
    CardIds stockCards_;
    CardIds winCards_;
    /// What a reopened result frames; a draw and a departure leave none.
    CardIds winCardsReplay_;
    RefPtr<EndMathChanModel> lastEndModel_;
};
