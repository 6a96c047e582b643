#pragma once

#include "base/Log.h"
#include "games/models/BettingModels.h"
#include "games/protocol/SheddingProtocol.h"

namespace Z708::Core {

/// The play commands that Xi To, Lieng and Poker share.
namespace BettingCommand {
constexpr int Pots = 23;
constexpr int ReturnGold = 24;
constexpr int NextCards = 26;
constexpr int ChangeGold = 28;
constexpr int UserLeave = 50;
} // namespace BettingCommand

class IBettingGameListener : public virtual ISeatedGameListener, public virtual IJackpotListener {
public:
    /// The pots as they stand.
    virtual void onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots) = 0;
    virtual void onReturnGold(const RefPtr<XTReturnGoldModel>& returned) = 0;
    virtual void onChangeGold(const RefPtr<XTChangeGoldModel>& change) = 0;
    virtual void onUserLeave(const RefPtr<XTUserLeave>& leave) = 0;
};

template <class Listener, class Seat>
class BettingMessageManager : public GameMessageManager<Listener> {
public:
    /// The seats of the current deal. The table erases those who fold or leave.
    std::vector<RefPtr<Seat>> listUser;

protected:
    void handleCommand(int command, const JsonReader& in, const std::string& json) override
    {
        switch (command) {
        case BettingCommand::Pots:
            logs::debug(fmt::runtime(kConfirmStartLog), json);
            return this->notify(&Listener::onGroupCoin, readModels<GroupCoinModel>(in["gdt"]));
        case BettingCommand::ReturnGold: return this->deliver(&Listener::onReturnGold, json);
        case BettingCommand::ChangeGold: return this->deliver(&Listener::onChangeGold, json);
        case BettingCommand::UserLeave: return this->deliver(&Listener::onUserLeave, json);
        }
    }

    /// Replaces the seats by the event's list `key`, if it has one; a `key` that holds no list gives no seats. The
    /// table gets a copy, for it edits `listUser`.
    void handlerUpdateUserInfo(const std::string& json, std::string_view key)
    {
        const JsonDocument in = parseLogged(json, nullptr);
        if (!in.has(key))
            return;
        listUser = readModels<Seat>(in[key]);
        this->notify(&Listener::onUpdateUserInfo, std::vector(listUser));
    }

    /// The deal of Lieng and Poker names no seats: they come from the start of the match, else from the last update.
    template <class Deal, class Start>
    void completeDeal(const std::string& json, const RefPtr<Start>& start)
    {
        const auto deal = parseModel<Deal>(json);
        if (start) {
            listUser = start->getListUser();
            deal->setDealer(start->getDealer());
            deal->setCoin(start->getCoin());
        }
        deal->setListUser(listUser);
        this->notify(&Listener::onChiaBai, deal);
    }
};

} // namespace Z708::Core

/// A table sends these two after every result, in this order.
class BettingMessageFactory : public SheddingMessageFactory {
public:
    static MessagePtr getMessageSendExtCommandRequest();
    static MessagePtr getMessageSendKichBackList();
};
