/*
 * Runs a match in which all players arrange their dealt cards at the same time, under one shared
 * clock. start deals and gives everyone a standing layout, act changes layouts and finished marks,
 * and conclude judges, moves the gold and ends the match, either at the deadline or shortly after
 * the last player finishes. arranging_ separates the two phases: requests count only while it is
 * true. The last result and comparison are kept until the next deal, so that sendSnapshot can
 * repeat them.
 */
#include "sandbox/games/MauBinh.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kPackSize = 52;
constexpr int kAcesRule = 2;
/// The client counts one second more than the room's time, and shows the deal first.
constexpr Millis kGrace = 3s;
/// How long bots look at their cards at least, besides their thinking.
constexpr Millis kBotStudy = 4s;
constexpr Millis kAfterLastFinish = 1s;
/// The client applies the gold 9 to 20 s after the result.
constexpr Millis kGoldShown = 20s;
/// The client's show of a result: the gold comes 9 s after it when no chi is compared, else 18 s, or 20 s when
/// somebody sweeps; its figures rise for 4.3 s.
constexpr Millis kGoldWithoutComparison = 9s, kGoldAfterComparison = 18s, kGoldAfterSweep = 20s;
constexpr Millis kGoldFlight = 4300ms;
/// The summary stays readable this long after the gold has settled, and the next deal is never sooner than this.
constexpr Millis kSummaryRead = 6s, kShortestPause = 21s;

} // namespace

// Adds up how long clients need for the result: the wait until the gold, its flight and the
// reading time. A sweep gives 20 + 4.3 + 6 = 30.3 s and a plain comparison 28.3 s. Without
// comparison the sum is 19.3 s, so the 21 s minimum applies.
Millis pauseAfterResult(const std::vector<binh::Seat>& seats, const std::vector<bool>& finished,
                        const binh::Judgement& judgement)
{
    const auto count = std::ssize(seats);
    std::ptrdiff_t specials = 0, compared = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const bool special = seats[static_cast<std::size_t>(i)].special != binh::kNoSpecial;
        specials += special;
        compared += !special && finished[static_cast<std::size_t>(i)];
    }
    // With specials, comparison is skipped when at most one hand is left without one, such as 3
    // specials among 4 seats. With none, it is skipped only when nobody finished.
    const bool skipsComparison = specials > 0 ? specials >= count - 1 : compared == 0;
    const bool sweeps = std::ranges::any_of(judgement.scores, [](const binh::Score& s) { return s.sweep != 0; });
    const Millis gold = skipsComparison ? kGoldWithoutComparison : sweeps ? kGoldAfterSweep : kGoldAfterComparison;
    return std::max(kShortestPause, gold + kGoldFlight + kSummaryRead);
}

namespace {

/// "12,11,10-9,8,7,6,5-4,3,2,1,0": ids, whatever separates them. Empty if any is not a number.
std::vector<int> idsInText(std::string_view text)
{
    std::vector<int> ids;
    // The bound is <= so that an empty piece at the end is also parsed, and fails: "", "1,2," and
    // "1--2" all give an empty list. As the dash separates, no id can be negative, and a number
    // too big for int is an error too.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(",-", at), text.size());
        int id = 0;
        const auto [rest, error] = std::from_chars(text.data() + at, text.data() + end, id);
        if (error != std::errc() || rest != text.data() + end)
            return {};
        ids.push_back(id);
        at = end + 1;
    }
    return ids;
}

} // namespace

MauBinh::MauBinh(Table& table) : table_(table), timer_(table.house().scheduler), goldTimer_(table.house().scheduler) {}

void MauBinh::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    // Ends the life of every Player of the last match, so nothing that runs later may keep
    // pointers into players_.
    players_.clear();
    std::vector<int> stock;
    for (int card = 0; card < kPackSize; ++card)
        stock.push_back(card);
    // All fixed cards leave the stock before any hand is filled up. Filling in the same loop could
    // give a short hand a card that is fixed for a later player.
    for (User* user : users) {
        Player& player = players_.emplace_back(Player{.account = &user->account, .user = user, .seat = user->seat});
        if (fixed && user->seat <= std::ssize(fixed->hands))
            player.dealt = binh::parseCards(fixed->hands[static_cast<std::size_t>(user->seat - 1)]);
        for (const int card : player.dealt)
            std::erase(stock, card);
    }
    table_.house().random.shuffle(stock);
    for (Player& player : players_) {
        while (std::ssize(player.dealt) < binh::kHandSize) {
            player.dealt.push_back(stock.back());
            stock.pop_back();
        }
        // layoutFrom compares sorted ids with dealt, so dealt must stay sorted for the whole
        // match.
        std::ranges::sort(player.dealt);
        player.special = binh::specialOf(player.dealt);
        player.layout = binh::arrange(player.dealt); // what stands until the player reports another
    }

    arranging_ = true;
    lastComparison_ = lastResult_ = {};
    // deadline_ and the timer get the same span, so the remaining time told in snapshots runs out
    // when conclude is due.
    const Millis time = std::chrono::seconds(table_.settings().turnSeconds) + kGrace;
    deadline_ = table_.house().scheduler.now() + time;
    timer_.start(time, [this] { conclude(); });
    for (User* user : table_.members()) {
        // Somebody who is not in the match gets the same message with no cards and special 0.
        const Player* own = user->inMatch ? playerAt(user->seat) : nullptr;
        user->send(move(
            Cmd::Deal,
            {{"lc", own ? own->dealt : std::vector<int>()}, {"upi", seatList()}, {"mbt", own ? own->special : 0}}));
    }
    for (const Player& player : players_)
        table_.awaitMove(player.seat, kBotStudy + Millis(table_.house().random.between(0, 5000)));
}

// Handles a request of any content. While cards are being arranged, whatever fits no branch is
// counted as refused; outside that phase, or from a seat without a player, it is dropped
// uncounted. A missing command becomes -1, which none of the branches accepts.
void MauBinh::act(int seat, const JsonReader& request)
{
    Player* player = playerAt(seat);
    if (!player || !arranging_)
        return;
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt(-1));
    std::vector<int> ids;
    // A report carries its ids as text, the other commands as an array.
    if (cmd == Cmd::Report)
        ids = idsInText(request["c"].asString());
    else
        request["c"].get(ids);
    // Empty when the ids are not exactly the player's cards. Report and Finish then fail, while
    // Declare goes on with the layout already standing and Reopen does not look at it.
    const std::optional<binh::Layout> layout = layoutFrom(*player, ids);

    // A report after finishing changes nothing, but is not counted as refused.
    if (cmd == Cmd::Report && layout) {
        if (!player->finished) // the client reports again what it has just declared
            player->layout = *layout;
    } else if (cmd == Cmd::Finish && layout && !player->finished)
        finish(*player, *layout, false);
    else if (cmd == Cmd::Declare && player->special && !player->finished)
        finish(*player, layout.value_or(player->layout), true);
    else if (cmd == Cmd::Reopen && player->finished && !player->declared) {
        player->finished = false;
        table_.broadcast(move(Cmd::Reopen, {{"pn", seat}}));
    } else
        ++refusedMoves_;
}

// Accepts only a reordering of the dealt cards. Comparing the sorted lists rules out foreign,
// doubled and missing cards at once, and also proves that the ids fit the fixed size of Layout
// before they are copied.
std::optional<binh::Layout> MauBinh::layoutFrom(const Player& player, const std::vector<int>& ids) const
{
    std::vector<int> sorted = ids;
    std::ranges::sort(sorted);
    if (sorted != player.dealt)
        return std::nullopt;
    binh::Layout layout{};
    std::ranges::copy(ids, layout.begin());
    return layout;
}

void MauBinh::finish(Player& player, const binh::Layout& layout, bool declare)
{
    player.layout = layout;
    player.finished = true;
    player.declared = declare;
    // The others learn only which seat has finished, not the layout or whether a special was
    // declared.
    table_.broadcast(move(Cmd::Finish, {{"pn", player.seat}}));
    concludeWhenAllFinished();
}

// Players who have left count as finished, so the rest need not wait out the clock for them.
void MauBinh::concludeWhenAllFinished()
{
    if (std::ranges::all_of(players_, [](const Player& player) { return player.finished || !player.user; }))
        timer_.start(kAfterLastFinish, [this] { conclude(); });
}

void MauBinh::forfeit(int seat)
{
    if (Player* player = playerAt(seat)) {
        // The Player stays in the list with its account, which conclude needs for judging and
        // payment; only messages and the jackpot depend on user.
        player->user = nullptr; // judged on the layout last reported, and pays all the same
        // After conclude the timer must not start again, or the same match would be settled twice.
        if (arranging_)
            concludeWhenAllFinished();
    }
}

// Settles the match in a fixed order: judge, transfer the gold, send the comparison and the
// result, award jackpots, then end the match. The rows sent contain each account's gold, so every
// transfer has to come before them.
void MauBinh::conclude()
{
    arranging_ = false;
    timer_.cancel();
    std::vector<binh::Seat> seats;
    // A special counts only if it was declared; otherwise the hand is judged by its layout.
    for (const Player& player : players_)
        seats.push_back({player.layout, player.declared ? player.special : binh::kNoSpecial});
    const binh::Judgement judgement = binh::judge(seats, table_.settings().hasRule(kAcesRule));

    Accounts& accounts = table_.house().accounts;
    // Visits each pair once. A positive owed[i][j] means that j pays i, otherwise i pays j: -3 at
    // a bet of 100 asks for 300 from i to j.
    for (std::size_t i = 0; i < players_.size(); ++i)
        for (std::size_t j = i + 1; j < players_.size(); ++j) {
            const int chi = judgement.owed[i][j];
            Player& from = chi > 0 ? players_[j] : players_[i];
            Player& to = chi > 0 ? players_[i] : players_[j];
            const long long gold = accounts.transfer(*from.account, *to.account, std::abs(chi) * table_.settings().bet);
            // net follows the amount that transfer returns, not the amount asked for, and what one
            // side loses the other gains, so the nets of a match add up to 0.
            from.net -= gold;
            to.net += gold;
        }

    JsonArray scores, hands, finished, rows;
    std::vector<std::string> records;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        const binh::Score& score = judgement.scores[i];
        const int special = player.declared ? player.special : binh::kNoSpecial;
        scores.add(JsonArray{special, score.total(), 0, score.special, score.aces, score.sweep, score.chi[0],
                             score.chi[1], score.chi[2], player.account->nick});
        hands.add(std::vector<int>(player.layout.begin(), player.layout.end()));
        finished.add(player.finished);
        rows.add(JsonArray{player.account->id, player.net, player.account->gold, player.account->level(), 0,
                           player.account->nick});
        // Of a player who did not finish, the result shows one card.
        const auto shown = player.finished ? std::span(player.layout) : std::span(player.layout).first(1);
        records.push_back(fmt::format("{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}", player.account->id, fmt::join(shown, ","),
                                      score.total(), score.chi[0], score.chi[1], score.chi[2], score.aces, score.sweep,
                                      score.special, special, player.finished ? "B" : "N"));
    }
    lastComparison_ = {{"rs", scores}, {"lc", hands}, {"rul", finished}};
    table_.broadcast(move(Cmd::Compare, lastComparison_));
    lastResult_ = {
        {"du", table_.ownerId()}, {"suc", true}, {"rd", rows}, {"rmi", fmt::format("#{}", fmt::join(records, "@"))}};
    table_.broadcast(Frame::event("em", lastResult_));
    // A declared dragon takes the jackpot of those who play for it.
    for (const Player& player : players_)
        if (player.user && player.declared &&
            (player.special == binh::kDragon || player.special == binh::kSuitedDragon))
            table_.awardJackpot(*player.user);
    std::vector<const Account*> paid;
    for (const Player& player : players_)
        paid.push_back(player.account);
    // The callback holds its own list of account pointers and does not touch players_, which the
    // next start clears. The accounts themselves must still exist when it fires.
    goldTimer_.start(kGoldShown, [this, paid] {
        for (const Account* account : paid)
            table_.announceGold(*account);
    });
    // resultAt_ and resultShown_ together bound the time in which isShowingResult lets a snapshot
    // repeat the result.
    resultAt_ = table_.house().scheduler.now();
    std::vector<bool> arranged;
    for (const Player& player : players_)
        arranged.push_back(player.finished);
    resultShown_ = pauseAfterResult(seats, arranged, judgement);
    // The account passed is that of the player with the highest net, the first in the list if
    // several are equal.
    table_.endMatch(*std::ranges::max_element(players_, {}, &Player::net)->account, resultShown_);
}

// Plays the standing layout, which is always a valid order of the dealt cards, and declares
// whenever the hand has a special. A finished player has nothing left to do.
std::optional<JsonObject> MauBinh::suggestMove(int seat) const
{
    const Player* player = playerAt(seat);
    if (!arranging_ || !player || player->finished)
        return std::nullopt;
    const std::vector<int> ids(player->layout.begin(), player->layout.end());
    return JsonObject{{"cmd", player->special ? Cmd::Declare : Cmd::Finish}, {"pn", seat}, {"c", ids}, {"st", ""}};
}

void MauBinh::greet(User& newcomer)
{
    if (arranging_)
        newcomer.send(Frame::event("gd", JsonObject{{"md", seatList()}}));
}

// Describes one of three states: cards being arranged, a result still on show, or neither. The
// player list does not follow the middle one: it is sent as long as a last result is kept, even
// after its show has ended.
void MauBinh::sendSnapshot(User& user)
{
    const Millis now = table_.house().scheduler.now();
    const Player* own = playerAt(user.seat);
    JsonObject state{{"RoomID", table_.id()}, {"IsReady", 0}};
    if (arranging_) {
        // Cards and special go only to a user marked as in the match, so somebody who merely has a
        // player's seat number sees none.
        state.append({{"Status", "WAITTING_BINH"},
                      {"RemainTime", (deadline_ - now).count()},
                      {"MauBinhType", own && user.inMatch ? own->special : 0},
                      {"MyCards", own && user.inMatch ? own->dealt : std::vector<int>()}});
    } else if (isShowingResult()) {
        state.append({{"Status", "FINISH"}, {"DataResult", lastResult_}, {"ResultMatch", lastComparison_}});
    } else {
        state.add("Status", "NOT_BOARD");
    }
    // start empties lastResult_, so "{}" means that no match has been concluded since then.
    const bool running = arranging_ || lastResult_.toString() != "{}";
    user.send(
        Frame::event("recodt", state.add("PlayerList", JsonObject{{"md", running ? seatList(true) : JsonArray{}}})));
}

GameView MauBinh::view() const
{
    GameView view{.refusedMoves = refusedMoves_};
    std::vector<bool> dealt(kPackSize);
    for (const Player& player : players_) {
        view.hands[player.seat] = player.dealt;
        // Before conclude an unfinished player is still at work, so the list stays empty until
        // arranging has ended.
        if (!arranging_ && !player.finished)
            view.unfinished.push_back(player.seat);
        for (const int card : player.dealt)
            dealt[static_cast<std::size_t>(card)] = true;
    }
    for (int card = 0; card < kPackSize; ++card)
        if (!dealt[static_cast<std::size_t>(card)])
            view.elsewhere.push_back(card);
    return view;
}

// False once the match is concluded, even for players who did finish.
bool MauBinh::hasFinished(int seat) const
{
    const Player* player = playerAt(seat);
    return arranging_ && player && player->finished;
}

std::vector<int> MauBinh::layoutOf(int seat) const
{
    const Player* player = playerAt(seat);
    return player ? std::vector<int>(player->layout.begin(), player->layout.end()) : std::vector<int>();
}

// Never negative, though the deadline may have passed before the timer's callback runs.
Millis MauBinh::timeLeft() const
{
    return arranging_ ? std::max(Millis(0), deadline_ - table_.house().scheduler.now()) : Millis(0);
}

bool MauBinh::isShowingResult() const
{
    return !arranging_ && lastResult_.toString() != "{}" && table_.house().scheduler.now() - resultAt_ < resultShown_;
}

// Lists only players who are still there. "st" is 1 only on request, while arranging, for those
// who have finished.
JsonArray MauBinh::seatList(bool marksFinished) const
{
    JsonArray list;
    for (const Player& player : players_)
        if (player.user)
            list.add(JsonObject{{"pn", player.seat},
                                {"pos", player.seat},
                                {"uid", player.account->id},
                                {"st", marksFinished && arranging_ && player.finished ? 1 : 0}});
    return list;
}

const MauBinh::Player* MauBinh::playerAt(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

MauBinh::Player* MauBinh::playerAt(int seat)
{
    // The cast is sound because this overload runs only on a non-const object. The pointer is
    // valid until start rebuilds the list.
    return const_cast<Player*>(std::as_const(*this).playerAt(seat));
}

Frame MauBinh::move(Cmd cmd, const JsonObject& fields)
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

} // namespace sandbox
