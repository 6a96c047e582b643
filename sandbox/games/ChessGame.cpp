/*
 * Runs a two-player board game from start to result, with subclasses filling in the virtual hooks.
 * start sets up players, board and piece ids, then hands over to opened, which leads to begin.
 * From there giveTurn and play alternate, while act routes each request by command and the open
 * offer, if there is one. Every ending goes through conclude, which pays the bet and, after a
 * pause, lets sendResult rate the game and close the match. turn_ and the pointers held by timers
 * point into players_, so that vector must keep its elements in place until the next start.
 */
#include "sandbox/games/ChessGame.h"

#include "sandbox/server/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using namespace xiangqi;

constexpr Millis kBeforeResult = 1500ms;
constexpr int kRefusalCode = 1;
/// A game that nobody has won in this many plies is drawn.
constexpr int kPlyLimit = 300;
// Indexed by piece code, like kLetters below, with entry 0 for an empty point. The bot weighs
// captures and draw offers with these numbers; the rules do not use them.
constexpr int kValues[] = {0, 2, 2, 2, 4, 5, 9, 100};
constexpr const char* kLetters[] = {"", "B", "S", "T", "M", "P", "X", "Tg"};

// Adds up one side's values by what each piece moves as, which need not be the piece's own code.
int material(const Position& position, Colour colour)
{
    int sum = 0;
    for (int point = 0; point < kPoints; ++point)
        if (position.at(point).colour == colour)
            sum += kValues[position.movesAs(point)];
    return sum;
}

} // namespace

ChessGame::ChessGame(Table& table) : table_(table), timer_(table.house().scheduler)
{
    ids_.fill(-1);
}

// Needs two users: the first becomes Red because players_ is still empty when its colour is
// chosen, the second Blue. The order matters, since playerAt needs players_ filled and the ids and
// start notes read the finished position_.
void ChessGame::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    players_.clear();
    for (User* user : users)
        players_.push_back(
            {.account = &user->account, .user = user, .seat = user->seat, .colour = players_.empty() ? Red : Blue});
    std::optional<Position> chosen;
    // An empty or unreadable fixed position falls back to openingPosition. The leader applies in
    // either case, and a leader seat that nobody holds leaves the side to move as it was.
    if (fixed && !fixed->position.empty())
        chosen = Position::read(fixed->position);
    position_ = chosen.value_or(openingPosition());
    if (const Player* leader = fixed ? playerAt(fixed->leader) : nullptr)
        position_.setToMove(leader->colour);
    // A piece is named by its starting point for the whole game, so ids stay unique while the
    // pieces move about.
    for (int point = 0; point < kPoints; ++point)
        ids_[point] = position_.at(point).piece == None ? -1 : point;
    taken_.clear();
    history_.clear();
    movers_.clear();
    offer_.reset();
    turn_ = nullptr;
    startedAt_ = table_.house().scheduler.now();
    const int ids[2] = {players_[0].account->id, players_[1].account->id};
    // The series goes on only while the same two accounts play in the same order: after {7, 9},
    // another {7, 9} keeps the wins, but {9, 7} or {7, 8} starts again at 0:0.
    if (!std::ranges::equal(ids, seriesIds_)) {
        std::ranges::copy(ids, seriesIds_);
        seriesWins_[0] = seriesWins_[1] = 0;
    }

    phase_ = Phase::Opening;
    table_.broadcast(event(Cmd::Start, JsonObject{{"pgf", playerOf(position_.toMove())->seat},
                                                  {"dto", table_.settings().turnSeconds},
                                                  {"stm", table_.matchesDealt()},
                                                  {"st", std::to_string(startedAt_.count())},
                                                  {"upi", seatList()},
                                                  {"tiso", JsonArray{scoreEntry()}}}
                                           .append(startNotes())));
    // Comes last because a subclass may call begin from here at once, and clients must get the
    // start event before the begin event.
    opened();
}

// The phase changes before giveTurn, so that requests prompted by the first turn pass the
// isPlaying checks.
void ChessGame::begin()
{
    phase_ = Phase::Playing;
    Player& first = *playerOf(position_.toMove());
    table_.broadcast(event(Cmd::Begin, {{"pgf", first.seat}}));
    table_.broadcast(event(Cmd::AllowOffers, {}));
    giveTurn(first);
}

// Every turn starts here, whether after begin, a move, a pass or an undo. position_ must already
// have this player to move, as legalMoves answers for the side to move.
void ChessGame::giveTurn(Player& player)
{
    // Set before turnTime is called, because an override may read turn_ to find whose clock
    // applies. A player without a legal move loses at once, in check or not; conclude then clears
    // turn_ again.
    turn_ = &player;
    if (position_.legalMoves().empty())
        return conclude(&opponentOf(player), Ending::Mate);
    timer_.start(turnTime(), [this, &player] { timeOut(player); });
    if (const auto capture = generalCapture(player))
        table_.broadcast(event(Cmd::KillKing, {{"pnk", player.seat},
                                               {"pnbk", opponentOf(player).seat},
                                               {"pok", capture->to},
                                               {"vkl", capture->from},
                                               {"ivkl", capture->from}}));
    table_.awaitMove(player.seat);
    afterTurnStarts();
}

Millis ChessGame::turnTime() const
{
    return std::chrono::seconds(table_.settings().turnSeconds);
}

void ChessGame::timeOut(Player& player)
{
    pass(player);
}

// Hands the turn over without touching history_, so passes do not count towards kPlyLimit. An
// offer still open lapses, and the side to move is switched by hand since no move does it.
void ChessGame::pass(Player& player)
{
    offer_.reset();
    position_.setToMove(opponentOf(player).colour);
    table_.broadcast(event(Cmd::Pass, {{"pn", player.seat}, {"np", opponentOf(player).seat}}));
    giveTurn(opponentOf(player));
}

void ChessGame::act(int seat, const JsonReader& request)
{
    Player* player = playerAt(seat);
    if (!player)
        return;
    // A missing command becomes -1, which matches no case and is dropped. actOwn sees every
    // command first, so a subclass can take one over before the shared handling.
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt(-1));
    if (actOwn(*player, cmd, request))
        return;
    // An offer can be made only on one's own turn and while none is open; only the other side can
    // answer it. A move is let through even with an offer open, and play then withdraws the offer.
    const bool onTurn = isPlaying() && player == turn_;
    const bool answers = isPlaying() && offer_ && offer_->from != seat;
    switch (cmd) {
    case Cmd::Move: return tryMove(*player, request);
    case Cmd::OfferDraw:
        if (onTurn && !offer_ && mayOfferDraw(*player))
            offerDraw(*player);
        return;
    case Cmd::Resign:
        if (onTurn && !offer_)
            resign(*player);
        return;
    case Cmd::DrawOffered: // the answer to an offer carries the number of the offer's event
        if (answers && offer_->kind == Cmd::OfferDraw)
            answerDraw(*player, request["iah"].asBool());
        return;
    case Cmd::Resigned:
        if (answers && offer_->kind == Cmd::Resign)
            answerResignation(*player, request["iat"].asBool());
        return;
    default: return;
    }
}

// The checks run in this order on purpose: refuseNextMove is used up only by a human who is on
// turn, and it is used up even if the move would have been illegal.
void ChessGame::tryMove(Player& player, const JsonReader& request)
{
    const Move move{request["ido"].asInt(-1), request["idn"].asInt(-1)};
    if (!isPlaying() || &player != turn_)
        refuse(player, Cmd::Move, "Chưa đến lượt bạn.");
    else if (!player.account->isBot && std::exchange(table_.house().refuseNextMove, false))
        refuse(player, Cmd::Move, "Nước đi bị từ chối.");
    else if (!position_.isLegal(move))
        refuse(player, Cmd::Move, "Nước đi không hợp lệ.");
    else
        play(player, move);
}

// Raises the counter that view reports, for refused commands of a subclass as well as for moves.
// The refusal echoes the command's own number, and only the sender gets it.
void ChessGame::refuse(Player& player, Cmd cmd, std::string_view reason)
{
    ++refusedMoves_;
    sendTo(player, event(cmd, {{"pn", player.seat}, {"ERROR_CODE", kRefusalCode}, {"em", reason}}));
}

// Carries out a move already found legal. Hooks, board, event and ending follow in a fixed order,
// because each step reads what the one before it left.
void ChessGame::play(Player& player, Move move)
{
    // Runs while the board is still untouched, so an override can keep a copy of the position for
    // taking the move back. The squares and the move text are also read now, as the next
    // assignment replaces position_.
    moveStarts(player);
    const Square moved = position_.at(move.from);
    const Square captured = position_.at(move.to);
    const Piece taken = captured.piece;
    const std::string text = moveText(move);
    position_ = position_.after(move);
    // With id 82 moving onto id 10, taken_ gains 10, the target point then holds 82 and the point
    // left holds -1. The taken id must be saved before the exchange overwrites it.
    if (ids_[move.to] >= 0)
        taken_.push_back(ids_[move.to]);
    ids_[move.to] = std::exchange(ids_[move.from], -1);
    history_.push_back(text);
    movers_.push_back(player.seat);
    offer_.reset();

    Player& next = opponentOf(player);
    // Both tests look at the new position, where the opponent is to move. They are skipped once
    // the general is taken, as that side has no general left to be in check.
    const bool check = taken != General && position_.inCheck(next.colour);
    const bool stuck = taken != General && position_.legalMoves().empty();
    table_.broadcast(event(Cmd::Move, JsonObject{{"pn", player.seat},
                                                 {"np", next.seat},
                                                 {"ido", move.from},
                                                 {"pnw", move.to},
                                                 {"ikc", taken != None},
                                                 {"IsChieuTuong", check},
                                                 {"IsChieuBi", check && stuck},
                                                 {"ttd", std::ssize(history_)},
                                                 {"htd", text}}
                                          .append(positionFields())
                                          .append(moveNotes(player))));
    // Called after the move event, so whatever an override sends arrives behind the move it
    // belongs to.
    afterMove(player, move, captured, moved.hidden);
    if (!isPlaying())
        return; // the game's own rules ended it
    // The order decides between endings: a move that mates on ply 300 wins, since the limit is
    // looked at only after the general and the mate.
    if (taken == General)
        conclude(&player, Ending::GeneralTaken);
    else if (stuck)
        conclude(&player, Ending::Mate);
    else if (std::ssize(history_) >= kPlyLimit)
        conclude(nullptr, Ending::MoveLimit);
    else
        giveTurn(next);
}

Frame ChessGame::questionOf(const Offer& offer) const
{
    const Player& from = *playerAt(offer.from);
    return offer.kind == Cmd::OfferDraw ? event(Cmd::DrawOffered, {{"nnxh", nickOf(from)}, {"pn", from.seat}})
                                        : event(Cmd::Resigned, {{"nnxt", nickOf(from)}, {"pn", from.seat}});
}

// Neither turn_ nor the timer changes, so the offerer's clock keeps running while the opponent
// thinks. After a refusal the offerer simply still has the turn.
void ChessGame::offerDraw(Player& player)
{
    offer_ = Offer{Cmd::OfferDraw, player.seat};
    Player& other = opponentOf(player);
    sendTo(other, questionOf(*offer_));
    table_.awaitMove(other.seat);
}

void ChessGame::answerDraw(Player& player, bool agree)
{
    Player& offerer = opponentOf(player);
    offer_.reset();
    sendTo(offerer,
           event(Cmd::DrawAnswered, JsonObject{{"nncf", nickOf(player)}, {"pn", player.seat}, {"iah", agree}}.append(
                                        drawAnswerNotes(offerer))));
    if (agree)
        conclude(nullptr, Ending::Agreement);
}

// Either ends the game at once or opens an offer that the opponent must accept; until then play
// goes on as with a draw offer.
void ChessGame::resign(Player& player)
{
    Player& other = opponentOf(player);
    if (!resignationIsAsked())
        return conclude(&other, Ending::Resignation);
    offer_ = Offer{Cmd::Resign, player.seat};
    sendTo(other, questionOf(*offer_));
    table_.awaitMove(other.seat);
}

void ChessGame::answerResignation(Player& player, bool agree)
{
    Player& resigner = opponentOf(player);
    offer_.reset();
    sendTo(resigner, event(Cmd::ResignationAnswered, {{"nncf", nickOf(player)}, {"pn", player.seat}, {"iat", agree}}));
    if (agree)
        conclude(&player, Ending::Resignation);
}

// Ends the game for both players; a null winner means a draw, in which no gold moves and both
// seats go out as 0. Leaving Phase::Playing first makes later moves and answers fail their
// isPlaying checks.
void ChessGame::conclude(Player* winner, Ending ending)
{
    phase_ = Phase::Decided;
    turn_ = nullptr;
    offer_.reset();
    Player* loser = winner ? &opponentOf(*winner) : nullptr;
    if (winner) {
        // The nets follow the amount that transfer returns, not the bet itself, so the result rows
        // show what was really booked.
        const long long gold =
            table_.house().accounts.transfer(*loser->account, *winner->account, table_.settings().bet);
        winner->net += gold;
        loser->net -= gold;
        ++seriesWins_[winner == &players_[0] ? 0 : 1];
    }
    table_.broadcast(
        event(Cmd::Win, JsonObject{{"pnw", winner ? winner->seat : 0}, {"pnl", loser ? loser->seat : 0}}.append(
                            winNotes(loser, ending))));
    table_.broadcast(event(Cmd::Score, {{"rpi", JsonArray{scoreEntry()}}}));
    afterEnd();
    // The timer that ran the turn is reused for the pause. winner points into players_ and is read
    // when the pause is over, so players_ must not be rebuilt before then.
    timer_.start(kBeforeResult, [this, winner] { sendResult(winner); });
}

// Settles rating and result after the pause. It works from accounts, not users, so a player who
// left is still rated and listed.
void ChessGame::sendResult(Player* winner)
{
    Account &first = *players_[0].account, &second = *players_[1].account;
    const double firstScore = !winner ? 0.5 : winner == &players_[0] ? 1 : 0;
    table_.house().accounts.rateGame(first, second, table_.kind().id, firstScore);
    // The seats read the new gold and rating from the players' variables when the result arrives.
    for (const Player& player : players_)
        table_.announceGold(*player.account);
    JsonArray rows;
    std::vector<std::string> records;
    for (const Player& player : players_) {
        const Account& account = *player.account;
        const bool won = &player == winner;
        const char* info = !winner ? "Hòa" : won ? "Thắng" : "Thua";
        rows.add(JsonArray{account.id, player.net, account.gold, account.level(), 0, account.nick});
        // Each record runs account id, net, seat, outcome, rating, label, with outcome 0 for a
        // draw, 1 for a win and 2 for a loss. Account 7 winning 100 at seat 1 begins "7,100,1,1,".
        records.push_back(fmt::format("{},{},{},{},{},{}", account.id, player.net, player.seat,
                                      !winner ? 0
                                      : won   ? 1
                                              : 2,
                                      Accounts::rating(account, table_.kind().id), info));
    }
    table_.broadcast(Frame::event("em", JsonObject{{"du", table_.ownerId()},
                                                   {"suc", true},
                                                   {"rd", rows},
                                                   {"rmi", fmt::to_string(fmt::join(records, "|"))}}));
    for (Player& player : players_)
        player.net = 0;
    // The game counts as idle before the table is told of the end, and endMatch comes last, when
    // nothing here is left to do.
    phase_ = Phase::Idle;
    winner ? table_.endMatch(*winner->account) : table_.endMatch();
}

void ChessGame::forfeit(int seat)
{
    Player* player = playerAt(seat);
    if (!player)
        return;
    // The entry stays in players_ with its account, so opponentOf, the transfer and the result
    // still work; sendTo merely skips the player. Once the game is decided, leaving changes
    // nothing else.
    player->user = nullptr;
    if (isOpening() || isPlaying())
        conclude(&opponentOf(*player), Ending::Departure);
}

void ChessGame::greet(User& newcomer)
{
    sendSnapshot(newcomer);
}

// Sends the board first, then the turn, then an open question, so that the client has a position
// to apply the later events to.
void ChessGame::sendSnapshot(User& user)
{
    user.send(Frame::event("gd", JsonObject{{"upi", seatList()},
                                            {"hta", fmt::to_string(fmt::join(history_, ","))},
                                            {"htap", fmt::to_string(fmt::join(movers_, ","))},
                                            {"tiso", JsonArray{scoreEntry()}}}
                                     .append(positionFields())
                                     .append(snapshotNotes(user))));
    // The snapshot holds no turn: whoever comes back learns it as if the other side had just passed.
    if (isPlaying() && turn_)
        user.send(event(Cmd::Pass, {{"pn", opponentOf(*turn_).seat}, {"np", turn_->seat}}));
    // An offer that waits for this player's word is put again: its question went with the table that was left.
    if (const Player* asked = playerAt(user.seat);
        isPlaying() && offer_ && asked && asked->user == &user && asked->seat != offer_->from)
        user.send(questionOf(*offer_));
    snapshotSent(user);
}

// Returns the request a bot at this seat would send, or nothing. An open offer is answered first,
// then the subclass's own phases get their say, and only then is a move chosen.
std::optional<JsonObject> ChessGame::suggestMove(int seat) const
{
    const Player* player = playerAt(seat);
    if (!player || !player->user)
        return std::nullopt;
    if (isPlaying() && offer_ && offer_->from != seat) {
        const bool accepts = botAccepts(*player, offer_->kind);
        return offer_->kind == Cmd::OfferDraw ? JsonObject{{"cmd", Cmd::DrawOffered}, {"iah", accepts}}
                                              : JsonObject{{"cmd", Cmd::Resigned}, {"iat", accepts}};
    }
    if (auto own = suggestOwn(*player))
        return own;
    if (!isPlaying() || turn_ != player)
        return std::nullopt;

    // Captures and checks first; a piece that would stand where it can be taken counts against its move.
    const Colour other = opponentOf(*player).colour;
    std::optional<Move> best;
    int bestScore = 0;
    for (const Move move : position_.legalMoves()) {
        const Position next = position_.after(move);
        const Piece taken = position_.at(move.to).piece;
        // Taking a piece worth 9 scores 90 plus 0 to 3 of chance. The chance stays below the 6 for
        // a check, so it only varies moves that are nearly equal.
        int score = 10 * kValues[taken] + table_.house().random.between(0, 3);
        if (next.inCheck(other))
            score += next.legalMoves().empty() ? 10'000 : 6;
        // The factor is 9 against 10 for a capture, so an even trade still pays: 9 for 9 gives 90
        // - 81 = 9. A piece worth 4 moved into attack without a capture loses 36.
        if (next.isAttacked(move.to, other))
            score -= 9 * kValues[next.movesAs(move.to)];
        // Scores may be negative, so the first move is accepted whatever it scores; otherwise a
        // side with only losing moves would find none.
        if (!best || score > bestScore)
            best = move, bestScore = score;
    }
    if (!best)
        return std::nullopt;
    return JsonObject{{"cmd", Cmd::Move},
                      {"pn", seat},
                      {"ido", best->from},
                      {"idn", best->to},
                      {"ikk", position_.at(best->to).piece == General}};
}

bool ChessGame::botAccepts(const Player& bot, Cmd offer) const
{
    // A bot gladly takes a resignation, and a draw only when it is no better off than its opponent.
    return offer == Cmd::Resign || material(position_, bot.colour) <= material(position_, opponentOf(bot).colour);
}

// Looks for a move that takes the opposing general. The attack test spares the search through all
// moves in the usual case, and the search is valid only while this player is to move.
std::optional<Move> ChessGame::generalCapture(const Player& player) const
{
    const int general = position_.generalOf(opponentOf(player).colour);
    if (general < 0 || !position_.isAttacked(general, player.colour))
        return std::nullopt;
    for (const Move move : position_.legalMoves())
        if (move.to == general)
            return move;
    return std::nullopt;
}

// Walks the board once for each player, so each hand lists ids in point order. A turn of 0 means
// that nobody is to move.
GameView ChessGame::view() const
{
    GameView view{.turn = turn_ ? turn_->seat : 0, .elsewhere = taken_, .refusedMoves = refusedMoves_};
    for (const Player& player : players_) {
        std::vector<int>& pieces = view.hands[player.seat];
        for (int point = 0; point < kPoints; ++point)
            if (position_.at(point).colour == player.colour)
                pieces.push_back(ids_[point]);
    }
    return view;
}

std::vector<int> ChessGame::boardCodes() const
{
    std::vector<int> codes;
    for (int point = 0; point < kPoints; ++point)
        codes.push_back(position_.at(point).piece);
    return codes;
}

// Goes through the virtual boardCodes, so a subclass that masks pieces does so in the move,
// handicap and snapshot events alike. Colours are sent as they are.
JsonObject ChessGame::positionFields() const
{
    std::vector<int> colours;
    for (int point = 0; point < kPoints; ++point)
        colours.push_back(position_.at(point).colour);
    return {{"arb", boardCodes()}, {"arc", colours}};
}

// Writes a move as letter, file, sign and number; it must be called before the move is made, as it
// reads the piece from its old point.
std::string ChessGame::moveText(Move move) const
{
    const Colour colour = position_.at(move.from).colour;
    const Piece piece = position_.movesAs(move.from);
    // Each side counts files from its own right: column 1 is file 8 for Red and file 2 for Blue.
    // Rows are turned round for Red in the same way, so '+' means forward for both.
    const auto file = [&](int point) { return colour == Red ? kColumns - point % kColumns : point % kColumns + 1; };
    const int rows = (move.to / kColumns - move.from / kColumns) * (colour == Red ? -1 : 1);
    const bool straight = piece == Soldier || piece == Cannon || piece == Chariot || piece == General;
    const char sign = rows == 0 ? '=' : rows > 0 ? '+' : '-';
    // Straight movers give the number of rows, others the file they reach. A red soldier going
    // from 58 to 49 ends in "5+1", a red horse from 82 to 65 in "8+7".
    const int amount = straight && rows != 0 ? std::abs(rows) : file(move.to);
    return fmt::format("{}{}{}{}", kLetters[piece], file(move.from), sign, amount);
}

// Leaves out players who have gone, though they remain in players_.
JsonArray ChessGame::seatList() const
{
    JsonArray list;
    for (const Player& player : players_)
        if (player.user)
            list.add(JsonObject{{"pn", player.seat}, {"pos", player.seat}, {"uid", player.account->id}, {"st", 0}});
    return list;
}

JsonObject ChessGame::scoreEntry() const
{
    return {{"mco", seriesWins_[0]}, {"mct", seriesWins_[1]}, {"pnw", 0}};
}

// Reuses the const search; casting const away is valid because this object is not const here.
ChessGame::Player* ChessGame::playerAt(int seat)
{
    return const_cast<Player*>(std::as_const(*this).playerAt(seat));
}

const ChessGame::Player* ChessGame::playerAt(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

// Compares addresses, not seats, so the argument must be an element of players_; a copy would
// always yield the first player.
ChessGame::Player& ChessGame::opponentOf(const Player& player)
{
    return &player == &players_[0] ? players_[1] : players_[0];
}

const ChessGame::Player& ChessGame::opponentOf(const Player& player) const
{
    return &player == &players_[0] ? players_[1] : players_[0];
}

// Null when no player has that colour. start and begin use the result without a check, relying on
// one player of each colour.
ChessGame::Player* ChessGame::playerOf(Colour colour)
{
    const auto found = std::ranges::find(players_, colour, &Player::colour);
    return found == players_.end() ? nullptr : &*found;
}

Frame ChessGame::event(Cmd cmd, const JsonObject& fields) const
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

void ChessGame::sendTo(const Player& player, const Frame& frame) const
{
    if (player.user)
        player.user->send(frame);
}

} // namespace sandbox
