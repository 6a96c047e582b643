#pragma once

#include "sandbox/server/User.h"

#include <set>

namespace sandbox {

/// Everything about a table but its game: seats, watchers, owner, settings, the start of a match and the bots' turns.
/// Bots play only while a person is in the room, so an empty sandbox sleeps.
class Table {
public:
    Table(Lobby& lobby, int id, TableSettings settings);

    int id() const { return id_; }
    House& house() const;
    /// The game dealt here.
    const GameKind& kind() const;
    const TableSettings& settings() const { return settings_; }
    std::string_view groupName() const;
    /// Null for a game that cannot be dealt yet.
    Game* game() const { return game_.get(); }
    int matchesDealt() const { return matchesDealt_; }
    bool isPlaying() const { return phase_ == Phase::Playing; }
    /// Whether the start waits for the user's answer to the question whether to play.
    bool awaitsConfirmation(const User& user) const { return unconfirmed_.contains(user.id()); }
    /// 0 when nobody sits.
    int ownerId() const { return owner_ ? owner_->id() : 0; }
    const std::vector<User*>& members() const { return members_; }
    /// In the order of their seats.
    std::vector<User*> seated() const;
    User* userAt(int seat) const;
    bool hasRoom() const;
    bool hasPeople() const;
    /// The room array of the lobby's listing.
    JsonArray toJson() const;

    void keepOpen() { staysOpen_ = true; }
    bool staysOpen() const { return staysOpen_; }
    /// While a person sits here, bots come until one seat is left.
    void attractBots() { attractsBots_ = true; }
    /// Once the match is over, sends the bots away and calls `remove`, unless a person has come meanwhile.
    void close(const std::function<void()>& remove);

    /// Seats the user if possible, at the wanted seat if that is free; else the user watches.
    void enter(User& user, int wantedSeat);
    void sit(User& user, int wantedSeat);
    void stand(User& user);
    void leave(User& user);
    /// A player's turn ran out and the house played in the player's place; at the tournament, told after the match.
    void turnRanOut(User& user);
    /// The user is back after a dropped connection: the snapshot, then the questions that still wait for an answer.
    void resume(User& user);

    void requestStart(User& user, const TableSettings& settings);
    void confirmStart(User& user, bool agree);
    void requestSettings(User& user, const TableSettings& settings);
    void act(User& user, const JsonReader& request);

    // What a game asks of its table.
    void broadcast(const Frame& frame) const;
    /// If a bot sits there, it makes the game's suggested move after a moment's thought.
    void awaitMove(int seat, Millis after = {});
    void announceGold(const Account& account) const;
    /// Gives the jackpot to the user, if there is one and the user has paid into it for this match.
    void awardJackpot(User& user);
    /// Called after the result has been sent. A bot deals the next match after `pause`, by default the game's.
    void endMatch(Account& winner, std::optional<Millis> pause = std::nullopt);
    /// The same, for a match that nobody won.
    void endMatch(std::optional<Millis> pause = std::nullopt);

private:
    enum class Phase { Waiting, Confirming, Playing };

    JsonArray variables(bool withSeats) const;
    int freeSeat(int wanted) const;
    void vacate(User& user);
    void chooseOwner();
    void publish() const;
    void offerStart() const;
    bool accept(User& user, const TableSettings& settings) const;
    void plan(Millis pause);
    void askToConfirm();
    void deal();
    void standUpUnfit();
    /// Stands up who kept the others waiting, and tells him so.
    void kickOut(User& user);
    void collectJackpot();
    void announceJackpot() const;

    Lobby& lobby_;
    int id_;
    TableSettings settings_;
    std::optional<TableSettings> nextSettings_;
    std::vector<User*> members_;
    User* owner_ = nullptr;
    Phase phase_ = Phase::Waiting;
    std::set<int> unconfirmed_;
    std::set<int> jackpotPlayers_;
    /// Of those dealt in, so that the end of the match can score each by what it won or lost.
    std::map<int, long long> goldAtDeal_;
    int matchesDealt_ = 0;
    bool staysOpen_ = false;
    bool attractsBots_ = false;
    Timer startTimer_;
    Timer recruitTimer_;
    Timer closeTimer_;
    std::unique_ptr<Game> game_;
};

} // namespace sandbox
