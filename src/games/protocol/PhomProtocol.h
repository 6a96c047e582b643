#pragma once

#include "games/models/PhomResultModels.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"
#include "games/protocol/PhomTableRecord.h"

namespace Z708::Core {

namespace PhomCommand {
constexpr int Deal = 0;
constexpr int AutoWin = 1;
constexpr int Discard = 2;
constexpr int Eat = 3;
constexpr int LayDown = 4;
constexpr int ChangePhom = 5;
constexpr int Draw = 6;
constexpr int SendCards = 7;
constexpr int RemainCards = 12;
constexpr int LayDownChosen = 14;
constexpr int RequestU = 15;
constexpr int HaveU = 16;
constexpr int UserLeave = 50;
constexpr int UserU = 53;
constexpr int ReturnCard = 54;
constexpr int LayDownChoices = 55;
constexpr int SkipSend = 94;
constexpr int Batch = 1000;
} // namespace PhomCommand

/// What the player whose turn it is has to do.
namespace PhomAction {
constexpr int Discard = 2;
constexpr int LayDown = 4;
constexpr int DrawOrEat = 90;
} // namespace PhomAction

class IPhomMessageListener : public virtual ISeatedGameListener, public virtual IJackpotListener {
public:
    virtual void onChiaBai(const RefPtr<PhomChiaBaiModel>& deal) = 0;
    virtual void onAutoWin(const RefPtr<PhomUserUModel>& win) = 0;
    virtual void onDownCard(const RefPtr<PhomDownCardModel>& discard) = 0;
    virtual void onAnPhom(const RefPtr<AnPhomModel>& eat) = 0;
    virtual void onDoiPhom(const RefPtr<PhomDoiPhomModel>& change) = 0;
    virtual void onGetCard(const RefPtr<PhomGetCardModel>& draw) = 0;
    virtual void onSendCard(const RefPtr<PhomSendCardModel>& send) = 0;
    virtual void onSkipSendCard(const RefPtr<PhomSkipSendCardModel>& skip) = 0;
    virtual void onRemainCard(const RefPtr<PhomRemainCardModel>& hands) = 0;
    virtual void onListPhom(const RefPtr<PhomDownPhomModel>& laid) = 0;
    virtual void onListCardDownPhom(const RefPtr<PhomListCardDownPhomdModel>& choices) = 0;
    virtual void onUserHaveU(const RefPtr<PhomUserHaveUModel>& chance) = 0;
    virtual void onUserU(const RefPtr<PhomUserUModel>& win) = 0;
    virtual void onUserLeave(const RefPtr<PhomUserLeaveModel>& leave) = 0;
    virtual void onReturnCard(const RefPtr<PhomReturnCardModel>& returned) = 0;
    /// Follows the deal and every move. The action is one of PhomAction, or another code of the server's.
    virtual void onNextPlayer(int playerNo, int nextAction) = 0;
    /// The round of laying down begins.
    virtual void onVongHaPhom() = 0;
    /// That player made the closing discard.
    virtual void onChotHa(int playerNo) = 0;
    /// After an eat a discard moves to another pile, to keep the piles even.
    virtual void onMoveCard(int fromPlayerNo, int toPlayerNo, int card) = 0;
    virtual void onEndMath(const RefPtr<EndMathPhomModel>& result) = 0;
    virtual void onReconnect(const RefPtr<ReconnectPhomModel>& snapshot) = 0;
    virtual void onUpdateUserInfo(const RefPtr<UpdateInfoPhomModel>& update) = 0;
};

/// Keeps the record of the table up to date, before it calls the table.
class PhomMessageManager final : public GameMessageManager<IPhomMessageListener>,
                                 public PhomTableRecord,
                                 public Singleton<PhomMessageManager> {
private:
    using Listener = IPhomMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void forgetTable() override { clearRecord(); }

    void handlerChiaBai(const std::string& json);
    void handlerDownCard(const std::string& json);
    void handlerAnPhom(const std::string& json);
    void handlerListPhom(const std::string& json);
    void handlerDoiPhom(const std::string& json);
    void handlerGetCard(const std::string& json);
    void handlerSendCard(const std::string& json);
    void handlerUserU(const std::string& json);
    void handlerEndmath(const std::string& json);
    void handlerReconnect(const std::string& json);

    /// Delivers a move, and then the turn that follows it.
    template <class Move>
    void deliverMove(void (Listener::*operation)(const RefPtr<Move>&), const RefPtr<Move>& move)
    {
        notify(operation, move);
        notify(&Listener::onNextPlayer, move->getNextPlayer(), move->getNextAction());
    }
};

} // namespace Z708::Core

/// `startTime` is the text that came with the deal.
class PhomMessageFactory : public TableMessageFactory {
public:
    static MessagePtr getMessageDownCard(int card);
    /// Eats the last discard, which makes a phom with `ownCards`.
    static MessagePtr getMessageRequestSendAnPhom(int card, int discarder, const std::string& startTime,
                                                  const std::vector<int>& ownCards);
    static MessagePtr getMessageRequestSendDownPhom(const std::vector<int>& cards);
    /// Gives a phom other cards.
    static MessagePtr getMessageRequestSendDoiPhom(int phomId, const std::string& startTime,
                                                   const std::vector<int>& cards);
    static MessagePtr getMessageRequestSendGetCard();
    /// Sends cards to phoms on the table.
    static MessagePtr getMessageRequestSendCard(const std::vector<Z708::Core::PhomListCardSendCardModel>& sends);
    static MessagePtr getMessageRequestSkipSendCard();
    static MessagePtr getMessageRequestSendListPhomSelect(const std::vector<int>& lc, const std::vector<int>& lpns,
                                                          const std::string& startTime, const std::vector<int>& sc,
                                                          const std::vector<int>& lpa);
    static MessagePtr getMessageUserRequestU();
    static constexpr auto& getMessageRequestSendUserRequesetU = getMessageUserRequestU;
    static constexpr auto& getMessageConfirmStartNewGame = getMessageResponseConfirmStartNewGame;
};
