#pragma once

#include "base/Log.h"
#include "games/models/BetBoardModels.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"

#include <optional>

namespace Z708::Core {

/// The play commands that Tai Xiu and Xoc Dia share.
namespace BetBoardCommand {
constexpr int Bet = 0;
constexpr int Board = 1;
constexpr int Start = 2;
constexpr int Result = 3;
constexpr int Time = 1997;
} // namespace BetBoardCommand

class IBetBoardListener : public virtual IGameMessageListener {
public:
    virtual void onEndMatch(const std::vector<RefPtr<ItemEndMatch>>& rows) = 0;
    /// The milliseconds of betting left.
    virtual void onUpdateTime(double timeLeft, long long matchId) = 0;
};

/// Every player's bets in the running match.
class BetTable {
public:
    /// One row for each player, in the order of their first bets.
    std::vector<RefPtr<TableBetItemModel>> tableBets;

protected:
    /// Adds a bet to its player's row.
    void updateHistoryMatch(int userId, const PlacedBetModel& bet);

    static bool isOwnUser(int userId);
    /// The id of the current room's match; nothing outside a room.
    static std::optional<int> currentMatchId();
};

template <class Listener, class Start, class Record>
class BetBoardMessageManager : public GameMessageManager<Listener>, public BetTable {
public:
    /// Opened by the first own bet or by the result, and dropped by the next start.
    RefPtr<Record> currentMatch;
    /// Past matches, oldest first.
    std::vector<RefPtr<Record>> history;

protected:
    void forgetTable() override
    {
        currentMatch.reset();
        tableBets.clear();
        history.clear();
    }

    void handleCommand(int command, const JsonReader& in, const std::string& json) override
    {
        switch (command) {
        case BetBoardCommand::Start:
            // A round opens with nobody's bets, even those of the last one that a snapshot brought back after its
            // result.
            tableBets.clear();
            announce(&Listener::onStart, parseModel<Start>(json)); // the table still reads the last match
            return currentMatch.reset();
        case BetBoardCommand::Time:
            return this->notify(&Listener::onUpdateTime, in["wbt"].asDouble(), in["MID"].asInt64());
        }
    }

    /// `notify` for the steps of a match, which a table should always be there to hear.
    template <class Model>
    void announce(void (Listener::*operation)(const RefPtr<Model>&), const RefPtr<Model>& model)
    {
        if (!this->getListener())
            logs::error("[Z708 - ERROR] A bet board event arrived with no table listening");
        this->notify(operation, model);
    }

    /// The record of the running match, opened if need be; null outside a room.
    Record* obtainCurrentMatch()
    {
        if (const std::optional<int> id = currentMatchId(); id && !currentMatch) {
            currentMatch = makeRef<Record>();
            currentMatch->setID(*id);
        }
        return currentMatch.get();
    }

    /// Records a bet. For an own bet it gives the player's total on that spot.
    SetBetModel* updateBet(int userId, const PlacedBetModel& bet)
    {
        updateHistoryMatch(userId, bet);
        Record* match = isOwnUser(userId) ? obtainCurrentMatch() : nullptr;
        return match ? &match->addBet(bet.getBetID(), bet.getCoin()) : nullptr;
    }

    template <class Board>
    void handGetListBet(const std::string& json)
    {
        tableBets.clear();
        const auto board = parseModel<Board>(json);
        for (const auto& player : board->listUser)
            for (const auto& bet : player->listBet)
                updateHistoryMatch(player->getUserID(), *bet);
        announce(&Listener::onGetListBet, board);
    }
};

} // namespace Z708::Core

class BetBoardMessageFactory {
public:
    using MessagePtr = Z708::Core::MessagePtr;

    /// Answered by `onUpdateTime`.
    static MessagePtr getMessageRequestGetCurrentTime();
};
