/*
 * Maps the commands common to the shedding card games to listener callbacks. A game's manager
 * handles its own commands first and hands the rest to SheddingMessageManager; a command without a
 * case there is silently ignored. Events other than UserInfo go on to GameEventRouter. The state
 * added here is listUserAutoWin, which an auto win fills and the next deal or forgetTable empties.
 */
#pragma once

#include "games/models/SheddingModels.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"

// What Tien Len and Sam Loc share.

namespace Z708::Core {

namespace SheddingCommand {
// These numbers travel in the "cmd" field of requests and select the case for incoming messages,
// so they have to agree with the server.
constexpr int Deal = 0;
constexpr int AutoWin = 1;
constexpr int Play = 2;
constexpr int Pass = 3;
constexpr int UserLeave = 4;
constexpr int UserFinish = 5;
constexpr int FinishOrder = 6;
constexpr int RemainCards = 7;
constexpr int EndRound = 8;
constexpr int NextPlayer = 10;
constexpr int Sam = 11;
constexpr int OfferLead = 100;
constexpr int TakeLead = 101;
constexpr int Batch = 1000;
} // namespace SheddingCommand

class ISheddingGameListener : public virtual ISeatedGameListener {
public:
    virtual void onChiaBai(const RefPtr<ChiaBaiModel>& deal) = 0;
    virtual void onAutoWin(const RefPtr<AutoWinModel>& win) = 0;
    virtual void onNextPlayer(const RefPtr<NextPlayerModel>& turn) = 0;
    virtual void onPassPlay(const RefPtr<PassPlayModel>& pass) = 0;
    virtual void onUserLeave(const RefPtr<UserLeaveModel>& leave) = 0;
    virtual void onRemainCard(const std::vector<RefPtr<RemainModel>>& hands) = 0;
    virtual void onEndRound(const RefPtr<EndRoundModel>& chop) = 0;
    virtual void onActiveLayLuot(const RefPtr<ActiveLayLuotModel>& offer) = 0;
    /// That player took the lead.
    virtual void onLayLuot(int playerNo) = 0;
    virtual void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& seats) = 0;
};

// Listener is the game's own interface and must offer the ISheddingGameListener callbacks used
// below. The base class depends on it, so inherited members need this-> to be found.
template <class Listener>
class SheddingMessageManager : public GameMessageManager<Listener> {
public:
    /// The players who won this match at the deal.
    std::vector<RefPtr<UserWinModel>> listUserAutoWin;

protected:
    void forgetTable() override { listUserAutoWin.clear(); }

    void handleEvent(int eventId, const std::string& json) override
    {
        if (eventId != ExtensionEvent::UserInfo)
            return GameEventRouter::handleEvent(eventId, json);
        // Without an array in "mt" there is no call at all, so listeners do not mistake such a
        // message for an empty table.
        if (const JsonDocument in = parseLogged(json, nullptr); in["mt"].isArray())
            this->notify(&Listener::onUpdateUserInfo, readModels<UserInfoModel>(in["mt"]));
    }

    void handleCommand(int command, const JsonReader& in, const std::string& json) override
    {
        using namespace SheddingCommand;
        // Play, Sam, UserFinish and FinishOrder have no case: a game that uses them must catch
        // them before it calls this method.
        switch (command) {
        case Deal: return handlerChiaBai(json);
        case AutoWin: return handlerAutoWin(json);
        case Pass: return this->deliver(&Listener::onPassPlay, json);
        case UserLeave: return this->deliver(&Listener::onUserLeave, json);
        case RemainCards: return this->notify(&Listener::onRemainCard, readModels<RemainModel>(in["lc"]));
        case EndRound: return this->deliver(&Listener::onEndRound, json);
        case NextPlayer: return this->deliver(&Listener::onNextPlayer, json);
        case OfferLead: return this->deliver(&Listener::onActiveLayLuot, json);
        case TakeLead: return this->notify(&Listener::onLayLuot, in["pn"].asInt());
        case Batch: return this->handlerGroup(in);
        }
    }

private:
    void handlerChiaBai(const std::string& json)
    {
        // Cleared before the callback; otherwise onChiaBai would still see the winners of the
        // previous match.
        listUserAutoWin.clear();
        this->deliver(&Listener::onChiaBai, json);
    }

    void handlerAutoWin(const std::string& json)
    {
        const auto win = parseModel<AutoWinModel>(json);
        // Stored first, so that listUserAutoWin already agrees with the model when onAutoWin runs.
        listUserAutoWin = win->getListUser();
        this->notify(&Listener::onAutoWin, win);
    }
};

} // namespace Z708::Core

/// `startTime` is the text that came with the deal.
class SheddingMessageFactory : public TableMessageFactory {
public:
    /// Empty slots are left out.
    static MessagePtr getMessageFightCard(std::span<const int> slots, const std::string& startTime, int playerNo);
    // Takes no player number, as the request carries a fixed one.
    static MessagePtr getMessageRequestSkipTurn(const std::string& startTime);
    /// Takes the lead.
    static MessagePtr getMessageRequestLayLuot();
};
