/*
 * Runs one table: who sits, who owns it, and its matches one after another. Its phase goes from
 * Waiting, through Confirming while seated people are asked, to Playing, and endMatch() brings it
 * back; tables whose rounds run on the clock skip Confirming. Entering, sitting, standing and
 * leaving all end in offerStart() and plan(), and plan() sets the timers that start matches and
 * bring bots. members_ holds everybody at the table and a user's seat tells players from watchers,
 * so seats must be changed before publish() reports them.
 */
#include "sandbox/server/Table.h"

#include "sandbox/server/Lobby.h"
#include "sandbox/server/Variables.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr Millis kPauseOnArrival = 4500ms; // the client shows the table's settings for four seconds
constexpr Millis kConfirmTime = 10s;
constexpr Millis kRecruitTime = 3s;
constexpr int kMaxWatchers = 100;
// The fee is a tenth of the bet, rounded down: a bet of 500 pays 50, and one under 10 pays
// nothing.
constexpr int kBetsPerJackpotFee = 10;
// Rounded down as well: a bet of 2,500 earns two stars, one under 1,000 none.
constexpr int kGoldPerStar = 1'000;

/// The "nt" of a jackpot event, which the client reads from a text.
constexpr auto kJackpotAmount = "1", kJackpotWon = "3", kJackpotFee = "4";
/// The "nt" of a system notice that a seat has been taken away.
constexpr int kKickNotice = 0;

} // namespace

Table::Table(Lobby& lobby, int id, TableSettings settings)
    : lobby_(lobby),
      id_(id),
      settings_(std::move(settings)),
      startTimer_(house().scheduler),
      recruitTimer_(house().scheduler),
      closeTimer_(house().scheduler)
{
    if (house().turnSeconds)
        settings_.turnSeconds = *house().turnSeconds;
    // Stays null for a kind that cannot be played yet. Bots still sit at such tables, so what they
    // reach has to check game_.
    if (lobby.kind().create)
        game_ = lobby.kind().create(*this);
}

House& Table::house() const
{
    return lobby_.house();
}

std::vector<User*> Table::seated() const
{
    // A copy without the watchers, in seat order. Callers may therefore stand users up or take
    // them off the table while they loop over it.
    std::vector<User*> users = members_;
    std::erase_if(users, [](const User* user) { return !user->isSeated(); });
    std::ranges::sort(users, {}, &User::seat);
    return users;
}

User* Table::userAt(int seat) const
{
    const auto found = std::ranges::find(members_, seat, &User::seat);
    return found == members_.end() ? nullptr : *found;
}

bool Table::hasRoom() const
{
    return std::ssize(seated()) < settings_.capacity;
}

bool Table::hasPeople() const
{
    return !std::ranges::all_of(members_, &User::isBot);
}

int Table::freeSeat(int wanted) const
{
    // Needs hasRoom() first: with every seat of four taken, the search below would return 5.
    if (wanted >= 1 && wanted <= lobby_.kind().seats && !userAt(wanted))
        return wanted;
    int seat = 1;
    while (userAt(seat))
        ++seat;
    return seat;
}

std::string_view Table::groupName() const
{
    return lobby_.group().name;
}

JsonArray Table::toJson() const
{
    const std::size_t players = seated().size();
    // The client looks for "VIP" in the group's text, so that is its name and not its id.
    return {id_,
            fmt::format("Bàn {}", id_),
            lobby_.group().name,
            true,
            false,
            false,
            players,
            settings_.capacity,
            variables(true),
            members_.size() - players,
            kMaxWatchers,
            ownerId()};
}

JsonArray Table::variables(bool withSeats) const
{
    const std::vector<User*> players = seated();
    JsonArray list{variable::number("bc", settings_.bet),
                   variable::number("to", settings_.turnSeconds),
                   variable::text("rules", settings_.rules),
                   variable::integer("cmp", settings_.capacity),
                   variable::flag("isolo", settings_.solo),
                   variable::flag("isGopGa", false),
                   variable::integer("oid", ownerId()),
                   variable::integer("ttp", static_cast<int>(players.size())),
                   variable::integer("numView", static_cast<int>(members_.size())),
                   variable::integer("MID", matchesDealt_)};
    if (lobby_.isTournament())
        list.add(variable::integer("rti", kTournamentType));
    if (!withSeats)
        return list;
    JsonArray seats;
    for (const User* user : players)
        seats.add(JsonObject{{"uid", user->id()}, {"nn", user->account.nick}, {"pos", user->seat}});
    return list.add(variable::text("arn", seats.toString()));
}

void Table::publish() const
{
    // On "arn" the client rebuilds the room's users, which would lose the watchers and variables of those inside.
    broadcast(Frame::system(System::RoomVariables, {{"r", id_}, {"vl", variables(false)}}));
    lobby_.broadcast(Frame::system(System::RoomVariables, {{"r", id_}, {"vl", variables(true)}}));
}

void Table::broadcast(const Frame& frame) const
{
    for (User* member : members_)
        member->send(frame);
}

void Table::enter(User& user, int wantedSeat)
{
    const bool affordable = lobby_.canAfford(user, settings_.bet);
    // Chosen while the user is not yet in members_, which hasRoom() and freeSeat() read. Without a
    // free seat or enough gold the user comes in as a watcher.
    user.seat = hasRoom() && affordable ? freeSeat(wantedSeat) : User::kNoSeat;
    user.table = this;
    user.invitation.reset();
    // Copied before the newcomer is added: he gets the whole room, the others only word of him.
    const std::vector<User*> others = members_;
    members_.push_back(&user);
    chooseOwner();

    JsonArray users;
    for (const User* member : members_)
        users.add(member->toJson());
    user.send(Frame::system(System::JoinRoom, {{"r", toJson()}, {"ul", users}}));
    publish();
    for (User* other : others)
        other->send(Frame::system(System::UserEntered, {{"r", id_}, {"u", user.toJson()}, {"ron", ownerId()}}));

    user.announceStars();
    announceJackpot();
    if (isPlaying() || lobby_.kind().roundsOnClock)
        game_->greet(user);
    if (!affordable)
        user.tell(lobby_.objectionTo(user, settings_.bet));
    if (!user.isBot()) {
        closeTimer_.cancel();
        user.playsForJackpot = false; // the client's switch starts off at every table
        if (lobby_.isTournament())
            user.send(house().tournament.clock());
    }
    offerStart();
    plan(kPauseOnArrival);
}

void Table::sit(User& user, int wantedSeat)
{
    if (user.isSeated())
        return;
    if (!hasRoom())
        return user.tell("Bàn đã đủ người chơi.");
    if (!lobby_.canAfford(user, settings_.bet))
        return user.tell(lobby_.objectionTo(user, settings_.bet));
    user.seat = freeSeat(wantedSeat);
    chooseOwner();
    publish();
    broadcast(Frame::system(System::Sit, {{"u", user.id()}, {"r", id_}, {"p", user.seat}, {"ron", ownerId()}}));
    offerStart();
    plan(kPauseOnArrival);
}

void Table::stand(User& user)
{
    if (!user.isSeated())
        return;
    vacate(user);
    publish();
    broadcast(Frame::system(System::Stand, {{"u", user.id()}, {"r", id_}, {"ron", ownerId()}}));
    offerStart();
    plan(kPauseOnArrival);
}

void Table::leave(User& user)
{
    // Out of members_ first, so that neither the choice of owner nor the published counts include
    // the leaver. user.table is cleared only after publish(), or the lobby's broadcast would reach
    // him too.
    std::erase(members_, &user);
    vacate(user);
    publish();
    user.table = nullptr;
    broadcast(Frame::system(System::UserLeft, {{"u", user.toJson()}, {"r", id_}, {"ron", ownerId()}}));
    offerStart();
    plan(kPauseOnArrival);
}

void Table::vacate(User& user)
{
    // The game is told while the seat number still stands. The flag is cleared before forfeit()
    // runs, so one match is forfeited once at most.
    if (std::exchange(user.inMatch, false))
        game_->forfeit(user.seat);
    if (game_ && user.isSeated())
        game_->stoodUp(user);
    user.seat = User::kNoSeat;
    user.thinking.cancel();
    // Or the deal would go on waiting for an answer from someone without a seat.
    unconfirmed_.erase(user.id());
    chooseOwner();
}

void Table::chooseOwner()
{
    // An owner keeps the table while seated, even a bot when a person sits down. Otherwise the
    // person in the lowest seat follows, then the lowest bot: with a bot in 1 and people in 3 and
    // 4, seat 3 owns it.
    if (owner_ && owner_->isSeated())
        return;
    const std::vector<User*> players = seated();
    const auto person = std::ranges::find_if_not(players, &User::isBot);
    owner_ = person != players.end() ? *person : players.empty() ? nullptr : players.front();
}

void Table::close(const std::function<void()>& remove)
{
    // A running match is left to its end, with another look every second.
    closeTimer_.start(isPlaying() ? 1s : 0s, [this, remove] {
        if (isPlaying())
            return close(remove);
        // Only bots are left here, since a person's arrival cancels the timer. Once freed, they
        // can be picked by idleBot() again.
        for (User* bot : members_) {
            bot->table = nullptr;
            bot->seat = User::kNoSeat;
            bot->thinking.cancel();
        }
        // Last, because it destroys this table.
        remove();
    });
}

void Table::resume(User& user)
{
    game_->sendSnapshot(user);
    user.send(Frame::event("du", JsonObject{{"uid", ownerId()}}));
    // The question may have been lost with the line, and it is still open: the snapshot cannot carry it.
    if (awaitsConfirmation(user))
        user.send(Frame::event("resg", settings_.toJson()));
    // Nor a new round's clock, which is told once.
    if (lobby_.isTournament())
        user.send(house().tournament.clock());
}

void Table::offerStart() const
{
    if (phase_ == Phase::Waiting && !lobby_.kind().roundsOnClock)
        broadcast(Frame::event("du", JsonObject{{"uid", ownerId()}}));
}

/// Sets the timers for what the table does by itself: a bot owner's start, and the coming of bots.
void Table::plan(Millis pause)
{
    const std::vector<User*> players = seated();
    const int botsWanted = lobby_.kind().botsWanted;
    // Normally one seat is left free: with a capacity of 5, bots come until 4 sit, but a table for
    // two is filled. A kind that wants 2 bots stops at 3 players there.
    const int wantedPlayers =
        botsWanted ? std::min(settings_.capacity - 1, botsWanted + 1) : std::max(2, settings_.capacity - 1);
    // Bots come for a seated person only; a watcher does not draw them.
    const bool wantsBot =
        attractsBots_ && !std::ranges::all_of(players, &User::isBot) && std::ssize(players) < wantedPlayers;
    // A pending timer runs on, so that others coming and going do not put it off. The bot's own
    // entry calls plan() again, which brings the bots one by one.
    if (!wantsBot)
        recruitTimer_.cancel();
    else if (!recruitTimer_.pending())
        recruitTimer_.start(kRecruitTime, [this] {
            if (hasRoom()) // the owner may have made it a table for two
                enter(lobby_.idleBot(settings_.bet), User::kNoSeat);
        });

    // The last answer has come, so nobody waits for the rest of kConfirmTime.
    if (phase_ == Phase::Confirming && unconfirmed_.empty())
        startTimer_.start(0s, [this] { deal(); });
    if (phase_ != Phase::Waiting)
        return;
    if (lobby_.kind().roundsOnClock) {
        if (!hasPeople())
            startTimer_.cancel();
        else if (!startTimer_.pending())
            startTimer_.start(pause, [this] { deal(); });
        return;
    }
    // A person who owns the table starts it through requestStart(), unless the kind starts itself.
    // Two seated players guarantee an owner, so their number must be checked before owner_ is
    // used.
    if (players.size() < 2 || !(owner_->isBot() || lobby_.kind().startsItself) || !hasPeople())
        startTimer_.cancel();
    else if (!startTimer_.pending())
        startTimer_.start(pause, [this] { askToConfirm(); });
}

bool Table::accept(User& user, const TableSettings& settings) const
{
    std::string objection;
    if (&user != owner_)
        objection = "Chỉ chủ bàn mới được làm việc này.";
    else if (std::ssize(seated()) > settings.capacity)
        objection = "Bàn đang có nhiều người hơn số ghế bạn chọn.";
    else
        objection = lobby_.objectionTo(user, settings.bet);
    if (!objection.empty()) {
        user.tell(objection);
        publish(); // the client has already written the settings into its own copy of the room
    }
    return objection.empty();
}

void Table::requestSettings(User& user, const TableSettings& settings)
{
    if (lobby_.kind().roundsOnClock) // the house's betting tables keep their terms, and start by themselves
        return;
    if (!accept(user, settings))
        return;
    // Terms for a match already called wait in nextSettings_ until endMatch(). A later request
    // replaces an earlier one, and publish() meanwhile shows those in force.
    if (phase_ == Phase::Waiting)
        settings_ = settings;
    else
        nextSettings_ = settings;
    publish();
}

void Table::requestStart(User& user, const TableSettings& settings)
{
    if (phase_ != Phase::Waiting || lobby_.kind().roundsOnClock)
        return requestSettings(user, settings);
    if (!accept(user, settings))
        return offerStart();
    settings_ = settings;
    publish();
    seated().size() < 2 ? offerStart() : askToConfirm();
}

void Table::askToConfirm()
{
    phase_ = Phase::Confirming;
    for (User* user : seated())
        if (!user->isBot() && user != owner_) {
            unconfirmed_.insert(user->id());
            user->send(Frame::event("resg", settings_.toJson()));
        }
    startTimer_.start(unconfirmed_.empty() ? 0s : kConfirmTime, [this] { deal(); });
}

void Table::confirmStart(User& user, bool agree)
{
    // erase() returns 0 for anybody who was not asked or has answered already, so such a message
    // does nothing. A refusal costs the seat.
    if (unconfirmed_.erase(user.id()))
        agree ? plan(0s) : stand(user);
}

void Table::standUpUnfit()
{
    // Poor bots leave, poor people stay on as watchers. Being away costs the seat only in the
    // Confirming phase, so after a match a lost line keeps its place.
    for (User* user : seated()) {
        const bool broke = !lobby_.canAfford(*user, settings_.bet);
        if (broke && user->isBot())
            leave(*user);
        else if (broke)
            stand(*user);
        else if (unconfirmed_.contains(user->id()) || (phase_ == Phase::Confirming && user->isAway()))
            kickOut(*user);
        if (broke)
            user->tell(lobby_.objectionTo(*user, settings_.bet));
    }
}

void Table::kickOut(User& user)
{
    // The notice comes first, so that a table in a match keeps it for when the seat is taken.
    user.send(Frame::event("stn", JsonObject{{"nt", kKickNotice}, {"uid", user.id()}}));
    stand(user);
}

void Table::deal()
{
    standUpUnfit();
    // Not earlier: each stand or leave above runs plan(), which may have set the timer for a
    // second deal.
    startTimer_.cancel();
    const std::vector<User*> players = seated();
    // Rounds on the clock go ahead even with nobody seated.
    if (players.size() < 2 && !lobby_.kind().roundsOnClock) {
        phase_ = Phase::Waiting;
        return offerStart();
    }
    phase_ = Phase::Playing;
    ++matchesDealt_;
    for (User* user : players) {
        user->inMatch = true;
        // Taken before collectJackpot(), so the fee counts as part of the match: from 10,000, a
        // fee of 100 and winnings of 2,000 give a result of 1,900.
        goldAtDeal_[user->id()] = user->account.gold;
    }
    publish();
    collectJackpot();
    const bool personPresent =
        std::ranges::any_of(members_, [](const User* member) { return !member->isBot() && !member->isAway(); });
    game_->start(players, house().takeDeal(lobby_.kind().id, personPresent));
}

void Table::act(User& user, const JsonReader& request)
{
    // At the house's betting tables whoever sits may bet, from the round's start or from arrival.
    if (user.inMatch || (lobby_.kind().roundsOnClock && isPlaying() && user.isSeated()))
        game_->act(user.seat, request);
    else if (game_)
        game_->actAside(user, request);
}

void Table::awaitMove(int seat, Millis after)
{
    User* bot = userAt(seat);
    if (!bot || !bot->isBot())
        return;
    // The move is worked out when the time is up, from the state of the game then, and goes
    // through act() like a person's. vacate() cancels the timer, so the bot still has its seat.
    bot->thinking.start(after + house().thinkingTime(), [this, bot] {
        if (const auto move = game_->suggestMove(bot->seat))
            act(*bot, JsonDocument(move->toString()));
    });
}

const GameKind& Table::kind() const
{
    return lobby_.kind();
}

void Table::announceGold(const Account& account) const
{
    // Who left during the match pays all the same, and hears of it wherever they are now.
    if (User* user = house().user(account.id))
        user->announceGold();
}

void Table::endMatch(Account& winner, std::optional<Millis> pause)
{
    ++winner.wins;
    User* champion = house().user(winner.id);
    // Stars go by the bet of this match, so they come before endMatch(pause), which may put new
    // settings in force.
    if (champion && champion->playsForStars) {
        winner.stars += settings_.bet / kGoldPerStar;
        champion->announceStars();
    }
    house().accounts.save(winner);
    endMatch(pause);
}

void Table::turnRanOut(User& user)
{
    if (lobby_.isTournament() && !user.isBot())
        house().tournament.letTurnRunOut(user.account);
}

void Table::endMatch(std::optional<Millis> pause)
{
    // The chips of the tournament are not the gold of the profile's record.
    for (const auto& [id, before] : std::exchange(goldAtDeal_, {}))
        if (const Account* account = house().accounts.find(id); account && !lobby_.isTournament())
            house().profiles.recordMatch(*account, lobby_.kind().id, account->gold - before);
    for (User* member : members_) {
        member->inMatch = false;
        if (const auto notice =
                lobby_.isTournament() ? house().tournament.noticeAfterMatch(member->account) : std::nullopt)
            member->send(*notice);
    }
    // Before plan(), which sets no new start while the phase is Playing.
    phase_ = Phase::Waiting;
    // Dropped for good if more players sit than the new capacity holds: settings for two do not
    // survive a third player.
    if (const auto next = std::exchange(nextSettings_, std::nullopt); next && std::ssize(seated()) <= next->capacity) {
        settings_ = *next;
        publish();
    }
    // Ahead of standUpUnfit(), whose own calls of plan() leave a pending start alone; the other
    // way round, the pause on arrival would take the place of this one.
    plan(pause.value_or(lobby_.kind().pauseAfterMatch));
    standUpUnfit();
}

void Table::collectJackpot()
{
    // Emptied even where there is no jackpot, so awardJackpot() finds nobody listed and does not
    // reach the null pot.
    jackpotPlayers_.clear();
    if (!lobby_.jackpot())
        return;
    for (User* user : seated()) {
        if (!user->playsForJackpot)
            continue;
        jackpotPlayers_.insert(user->id());
        const long long fee =
            house().accounts.transfer(user->account, *lobby_.jackpot(), settings_.bet / kBetsPerJackpotFee);
        user->announceGold();
        user->send(Frame::event("jpi", JsonObject{{"nt", kJackpotFee}, {"c", fee}}));
    }
    announceJackpot();
}

void Table::awardJackpot(User& user)
{
    if (!jackpotPlayers_.contains(user.id()))
        return;
    Account& pot = *lobby_.jackpot();
    const long long won = house().accounts.transfer(pot, user.account, pot.gold);
    user.send(Frame::event("jpi", JsonObject{{"nt", kJackpotWon}, {"arn", JsonObject{{"c", won}}}}));
    announceJackpot();
}

void Table::announceJackpot() const
{
    if (const Account* pot = lobby_.jackpot())
        broadcast(Frame::event("jpi", JsonObject{{"nt", kJackpotAmount}, {"c", pot->gold}}));
}

} // namespace sandbox
