/*
 * Plays Chinese chess against a sandbox server and checks that the client's table shows what the
 * server holds. The player's moves are taps on the client's screen, while the opponent's requests
 * are handed straight to the server; the test then lets frames and time pass and compares the two
 * boards as strings. The fixture slows the bot so far that the opponent does only what the test
 * tells it. TEST_P cases run in both window shapes, TEST_F cases once. Some tests send or rewrite
 * server frames, to show the client what the game itself did not produce.
 */
#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/games/ChessGame.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/chess/CoTuongScene.h"

namespace {

// Seats count from 1: the player has 1 at the bottom of the screen, the bot 2 at the top, and a
// watcher has -1. Points are numbered 0 to 89, and piece codes give the kind without the colour:
// both generals are 7.
class CoTuongJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Sits down as player 1, red, opposite a bot that moves only through `botMoves`, and waits for the first move.
    void sitAtTable(bool untilTheFirstMove = true)
    {
        // An hour is far longer than a test plays, so the bot never moves by itself and the
        // position stays predictable.
        sandbox.setBotPace(std::chrono::hours(1));
        join({.game = sandbox::kCoTuong, .bots = 1});
        // The order of the conditions matters: `table()` may be asked for only once a game is on,
        // since before that another screen can still be current.
        await("the deal", [this] { return served->isPlaying() && !table().pieces().empty(); });
        // The turn stays 0 until somebody may move. A test of the handicap stage passes false and
        // stops before that.
        if (untilTheFirstMove)
            await("the first move", [this] { return game().view().turn != 0; });
        settle();
    }

    // Both casts are to references, so they throw std::bad_cast when the current screen or game is
    // of another type. Call these two only while the player is at the table.
    const CoTuongScene& table() const { return dynamic_cast<const CoTuongScene&>(*screen()); }
    const sandbox::ChessGame& game() const { return dynamic_cast<const sandbox::ChessGame&>(*served->game()); }

    /// Where a cell lies on the screen.
    Vec2 cellOnScreen(int index) const
    {
        // Points run nine to a row from the opponent's side: 85 is row 9, column 4 (9 * 9 + 4),
        // the own general, and 4 is row 0, column 4, the other one. The cell's position belongs to
        // the board picture, which has to turn it into screen coordinates.
        const Cell& cell = *table().board().cells.at(static_cast<std::size_t>(index));
        return table().find<Sprite>("banco_1")->toWorld(cell.getPosition());
    }

    // The index must be that of a piece on the table: the search result is dereferenced without a
    // test for the end.
    const Chess& getChess(int index) const { return **std::ranges::find(table().pieces(), index, &Chess::getIndex); }

    void botMoves(int from, int to)
    {
        // The request goes in at the server as user 2, past the bot's own choice of moves, so it
        // must be a legal move on the bot's turn to have an effect.
        served->act(*served->userAt(2), JsonDocument(JsonObject{{"cmd", 2}, {"ido", from}, {"idn", to}}.toString()));
        settle();
        // The half second gives the moved piece time to land before the caller reads the board.
        advance(0.5F);
    }

    /// The piece code on every point, as the client draws it.
    std::string shownBoard() const
    {
        // One character stands for each point, a dot for an empty one and a digit for a piece, so
        // a cannon of either side is '5'. A mismatch then prints as two strings that can be read
        // side by side. Colours are not compared.
        std::string codes(90, '.');
        for (const RefPtr<Chess>& piece : table().pieces())
            codes[static_cast<std::size_t>(piece->getIndex())] = static_cast<char>('0' + piece->getChessValue());
        return codes;
    }
    std::string servedBoard() const
    {
        // Built in the same format as `shownBoard()`, but from the server's position, where piece
        // 0 means an empty point.
        std::string codes(90, '.');
        for (int point = 0; point < 90; ++point)
            if (const int piece = game().position().at(point).piece)
                codes[static_cast<std::size_t>(point)] = static_cast<char>('0' + piece);
        return codes;
    }
};
using CoTuongLook = InBothShapes<CoTuongJourney>;
// Each TEST_P below is run once for each window shape. The TEST_F cases use the plain fixture.
INSTANTIATE_IN_BOTH_SHAPES(CoTuongLook);

TEST_P(CoTuongLook, APieceChosenByTouchMovesWhereTheServerSays)
{
    sitAtTable();
    ASSERT_EQ(table().pieces().size(), 32U);
    EXPECT_EQ(shownBoard(), servedBoard());
    EXPECT_LT(cellOnScreen(85).y, cellOnScreen(4).y) << "the own general at the bottom";

    // The red cannon, near the edge of its picture: outside its point's touch square, still on the piece.
    const Cell& cannon = *table().board().cells.at(70);
    ASSERT_FALSE(cannon.getRect().contains(cannon.getPosition() + Vec2(27, 0)));
    tapAt(table().find<Sprite>("banco_1")->toWorld(cannon.getPosition() + Vec2(27, 0)));
    // The cannon on 70 (row 7, column 7) can slide to five points on its left, one on its right,
    // one behind and four ahead, which makes eleven. The twelfth target is the horse on 7, taken
    // by jumping the cannon on 25. With the horse's mark and the chosen piece that is 14.
    EXPECT_EQ(findAll<Node>([](Node& node) { return node.name() == "effect"; }).size(), 14U)
        << "twelve targets, the mark on the horse that the cannon can take, and the chosen piece";
    picture("cotuong/chosen");
    tapAt(cellOnScreen(67));
    settle();
    advance(0.5F);
    EXPECT_EQ(game().position().at(67).piece, 5);
    EXPECT_EQ(shownBoard(), servedBoard());

    // The bot's cannon goes from column 1 to column 4 of its row. It comes to stand in the middle
    // file, where later moves meet it.
    botMoves(19, 22);
    EXPECT_EQ(shownBoard(), servedBoard());
    tapAt(cellOnScreen(67));
    // The own soldier on 58 stands between 67 and 49, and 49 is empty, so the server must refuse
    // this move.
    tapAt(cellOnScreen(49)); // a cannon jumps only to take
    settle();
    advance(0.5F);
    EXPECT_EQ(shownBoard(), servedBoard()) << "a refused move changes nothing";
    tapAt(cellOnScreen(67));
    tapAt(cellOnScreen(31)); // over the own soldier onto the middle soldier
    settle();
    advance(0.5F);
    EXPECT_EQ(shownBoard(), servedBoard());
    EXPECT_TRUE(table().find<Sprite>("Sprite_1")->isVisible()) << "the soldier taken";
    picture("cotuong/taken");
}

TEST_P(CoTuongLook, AResignationThatTheBotAcceptsEndsTheGameWithTheLossAndTheGold)
{
    sitAtTable();
    tapAt(cellOnScreen(70));
    tapAt(cellOnScreen(67));
    settle();
    botMoves(19, 22);
    ASSERT_TRUE(table().find<Button>("Button_XinThua")->isVisible()) << "offers come on the own turn";

    // Read before the resignation, since the loss is booked when the game ends and the last checks
    // need the difference.
    const long long gold = sandbox.account(kPlayer).gold;
    tapText(tr("chess_btn_resign"));
    tapText(tr("accept_btn_upper"));
    // `sitAtTable()` had set the pace to an hour. The bot has to answer the resignation by itself
    // here, so it gets a short pace again.
    sandbox.setBotPace(sandbox::Millis(500));
    served->awaitMove(2); // the bot answers
    await("the result", [this] { return !served->isPlaying(); });
    settle();
    // Both seats stand at the screen's left edge, the top one under the menu: the gold of each rises beside its seat,
    // clear of the plates, the crown, the series score and the pieces.
    const Rect window({0, 0}, screenSize());
    // These areas are measured once, before the gold starts to rise, and each sample below is held
    // against them. Only the gold is expected to move in that time.
    std::vector<std::pair<std::string, Rect>> kept{{"the menu", table().find<Node>("menu")->worldBounds()}};
    // Without this check the loop below would pass with no gold on the screen at all.
    ASSERT_EQ(findAll<GoldFly>().size(), 2U);
    const auto crowns = findAll<Sprite>(
        [](Sprite& sprite) { return sprite.isShown() && sprite.picture().name() == "icon_chuban.png"; });
    ASSERT_EQ(crowns.size(), 1U) << "the bot owns the table";
    EXPECT_GE(crowns.front()->worldBounds().left(), 0) << "the owner's crown stands right of his seat";
    kept.emplace_back("the crown", crowns.front()->worldBounds());
    for (const Sprite* plate : findAll<Sprite>([](Sprite& sprite) { return sprite.name() == "plate"; }))
        kept.emplace_back("a plate", plate->worldBounds());
    for (const char* score : {"Text_Win_One", "Text_Win_Two"})
        kept.emplace_back(score, table().find<Label>(score)->worldBounds());
    for (const RefPtr<Chess>& piece : table().pieces())
        kept.emplace_back("a piece", piece->getChessSprite().worldBounds());
    for (float shown = 0; shown < 4; shown += 0.25F) {
        // The flights are looked up anew at each sample, so no pointer is kept to one that has
        // ended in the meantime.
        for (const GoldFly* fly : findAll<GoldFly>()) {
            // The condition accepts anything, so this is simply the first label inside the flight.
            const Label& figure = *fly->findIf<Label>([](const Node&) { return true; });
            const Rect box = figure.worldBounds();
            EXPECT_TRUE(box.left() >= 0 && box.bottom() >= 0 && box.right() <= window.right() &&
                        box.top() <= window.top())
                << figure.text() << " reaches out of the window at " << shown << " s";
            for (const auto& [what, area] : kept)
                EXPECT_FALSE(box.intersects(area)) << figure.text() << " covers " << what << " at " << shown << " s";
        }
        // The exact comparison works because 0.25 has no rounding error in binary: the ninth
        // sample is precisely 2.
        if (shown == 2)
            picture("cotuong/lost");
        advance(0.25F);
    }
    EXPECT_TRUE(table().find<SkeletalAnimation>("result")) << "the loss is shown";
    EXPECT_FALSE(table().find<Button>("Button_XinThua")->isVisible());
    EXPECT_EQ(sandbox.account(kPlayer).gold, gold - 1'000);
    EXPECT_EQ(table().find<Label>("Text_Win_Two")->text(), "1") << "the bot at the top won";
}

TEST_F(CoTuongJourney, AMoveOffTheBoardOrWithoutAPieceChangesNothing)
{
    sitAtTable();
    const std::string before = shownBoard();
    // The move events go straight to the client and the server's game knows nothing of them. That
    // is why the results are compared with the board from before and not with `servedBoard()`.
    const auto receive = [this](const JsonObject& move) {
        sandbox.sendEvent(kPlayer, "pm", JsonObject{{"cmd", 2}, {"pn", 1}, {"np", 2}}.append(move));
        settle();
        advance(0.5F);
    };
    // The board ends at 89, so 95 lies outside it. In the next event 40 is a real point, but
    // nothing stands there at the start.
    receive({{"ido", 95}, {"pnw", 3}, {"ikc", true}});
    receive({{"ido", 40}, {"pnw", 41}});
    EXPECT_EQ(shownBoard(), before);

    // The move itself is good, but it claims a capture on an empty point, and its arrays hold one
    // entry and none for a board of ninety cells. The piece must still move, and cell 81 must keep
    // its chariot.
    receive({{"ido", 70}, {"pnw", 67}, {"ikc", true}, {"arb", JsonArray{6}}, {"arc", JsonArray{}}});
    EXPECT_EQ(getChess(67).getChessValue(), 5) << "the arrays are read as far as they reach";
    EXPECT_EQ(table().board().cells.at(81)->getValueChess(), 6) << "cells past the arrays keep what they held";
    EXPECT_EQ(table().board().cells.at(81)->getColor(), 2);
    EXPECT_EQ(table().pieces().size(), 32U) << "a capture with nothing there takes nothing";
    EXPECT_FALSE(table().find<Sprite>("Sprite_1")->isVisible());
}

TEST_F(CoTuongJourney, ComingBackMidGameRebuildsTheBoardFromTheSnapshot)
{
    sitAtTable();
    tapAt(cellOnScreen(70));
    tapAt(cellOnScreen(67));
    settle();
    botMoves(19, 22);
    tapAt(cellOnScreen(67));
    tapAt(cellOnScreen(31)); // takes the middle soldier
    settle();
    advance(0.5F);

    sandbox.cutConnection(kPlayer);
    // The cannon on 31 gave check over the screen on 22. Once that piece steps aside to 21,
    // nothing stands between the cannon and the general, and a cannon cannot take without a
    // screen.
    botMoves(22, 21); // out of the way of the check, while the player is away
    await("the snapshot", [this] { return !me().isAway() && !table().pieces().empty(); });
    settle();
    advance(0.5F);
    EXPECT_EQ(shownBoard(), servedBoard());
    // The nodes are counted on the whole screen and not in the table's own list. Pieces left over
    // from before the break would make this number larger.
    EXPECT_EQ(findAll<Node>([](Node& node) { return node.name() == "chess"; }).size(), table().pieces().size())
        << "the old pieces are gone";
    EXPECT_LT(cellOnScreen(85).y, cellOnScreen(4).y) << "still from the own side";
    // Four moves have been made, two by each side, and the last of them came while the player was
    // away. The number must therefore come from the snapshot.
    EXPECT_EQ(table().find<Label>("Text_Number")->text(), text::fill(tr("content_number_step"), 4));

    tapAt(cellOnScreen(81));
    tapAt(cellOnScreen(72));
    settle();
    advance(0.5F);
    EXPECT_EQ(game().position().at(72).piece, 6) << "the rebuilt board answers touches";
    EXPECT_EQ(shownBoard(), servedBoard());
}

TEST_F(CoTuongJourney, TheBackKeyClicksAndSoundsTheWayOutAtBothChessTables)
{
    for (const int game : {sandbox::kCoTuong, sandbox::kCoUp}) {
        join({.game = game, .bots = 0}); // alone at the table, with no game to leave
        settle();
        // The list of played effects also holds what sounded on entering. Its length now marks
        // where the sounds of leaving begin.
        const std::size_t before = Audio::getInstance()->playedEffects().size();
        back();
        awaitScene(SceneId::Lobby);
        const std::vector<std::string> played = Audio::getInstance()->playedEffects();
        const std::vector<std::string> heard(played.begin() + static_cast<std::ptrdiff_t>(before), played.end());
        ASSERT_FALSE(heard.empty()) << game;
        // The click has to be the first sound after the key. The sound of the way out may come
        // anywhere after it.
        EXPECT_EQ(heard.front(), SoundManager::getNameEffect("chung/Touch_ButtonIcon")) << game;
        EXPECT_THAT(heard, testing::Contains(SoundManager::getNameEffect("chung/VePhongCho"))) << game;
        back(); // to the hall, for the next game's lobby
        awaitScene(SceneId::Hall);
    }
}

TEST_P(CoTuongLook, ASpectatorAtAnEmptyTableSeesItFromTheFirstSeatAndSits)
{
    sandbox.setGold(kPlayer, 10); // too little to be given a seat
    join({.game = sandbox::kCoTuong, .bots = 0});
    // More than one notice may be open, and each press of the back key closes the top one.
    while (find<DialogNotifyLayer>())
        back();
    ASSERT_EQ(me().seat, -1);
    picture("cotuong/empty");

    sandbox.setGold(kPlayer, kGold);
    // `tapSeat()` counts from 0 while the seat a player holds counts from 1, so the tap on 0 ends
    // in seat 1.
    tapSeat(0);
    EXPECT_EQ(me().seat, 1) << "the bottom seat is the first";
}

TEST_P(CoTuongLook, ADrawRefusedPlaysOnAndADrawAcceptedEndsTheGameEven)
{
    sitAtTable();
    tapAt(cellOnScreen(70));
    tapAt(cellOnScreen(67));
    settle();
    botMoves(19, 22);
    sandbox::User& bot = *served->userAt(2);
    const std::string botNick = bot.account.nick;

    tapText(tr("chess_btn_draw"));
    tapText(tr("accept_btn_upper"));
    settle();
    // Request 14 answers a draw offer, here with a refusal. The game must go on, and the notice
    // must name the bot.
    served->act(bot, JsonDocument(JsonObject{{"cmd", 14}, {"iah", false}}.toString()));
    settle();
    EXPECT_TRUE(showsText(text::fill(tr("title_deny_draw"), botNick)));
    EXPECT_TRUE(served->isPlaying());
    while (find<DialogNotifyLayer>())
        back();

    // This move passes the turn to the bot, which then makes its own offer of a draw with request
    // 9.
    tapAt(cellOnScreen(64));
    tapAt(cellOnScreen(65));
    settle();
    advance(0.5F);
    const long long gold = sandbox.account(kPlayer).gold;
    served->act(bot, JsonDocument(JsonObject{{"cmd", 9}}.toString()));
    settle();
    ASSERT_TRUE(showsText(text::fill(tr("title_confirm_draw"), botNick)));
    picture("cotuong/draw-offered");
    tapText(tr("accept_btn_upper"));
    await("the draw", [this] { return !served->isPlaying(); });
    settle();
    advance(1);
    const auto* result = table().find<SkeletalAnimation>("result");
    ASSERT_TRUE(result);
    EXPECT_THAT(result->dataName(), testing::HasSubstr("draw"));
    EXPECT_EQ(sandbox.account(kPlayer).gold, gold) << "nobody pays for a draw";
}

TEST_F(CoTuongJourney, AnOfferMadeWhileThePlayerIsAwayIsPutAgainOnComingBack)
{
    sitAtTable();
    tapAt(cellOnScreen(70));
    tapAt(cellOnScreen(67));
    settle();
    sandbox::User& bot = *served->userAt(2);
    // One round of the loop: the request the bot makes, the text the player must see on coming
    // back, and the request with which the client must answer. A draw offer is 9 and answered by
    // 14, a resignation 10 and answered by 15.
    struct Offer {
        int request;
        const char* question;
        int answer;
    };
    for (const auto& [request, question, answer] :
         {Offer{9, "title_confirm_draw", 14}, Offer{10, "title_confirm_lose", 15}}) {
        sandbox.cutConnection(kPlayer);
        // The offer is made while the connection is down, so the client can learn of it only when
        // it is back. It is the bot's turn, as the player made the last move.
        served->act(bot, JsonDocument(JsonObject{{"cmd", request}}.toString()));
        await("a new connection", [this] { return !me().isAway(); });
        settle();
        ASSERT_TRUE(showsText(text::fill(tr(question), bot.account.nick))) << question;
        tapText(tr("deny_btn_upper"));
        settle();
        // The latest message the client sent must be its answer to this very offer.
        EXPECT_EQ(JsonDocument(sent("g").back())["cmd"].asInt(), answer) << question;
        EXPECT_TRUE(served->isPlaying()) << question;
    }
}

/// A game's stages, seen in both window shapes.

TEST_P(CoTuongLook, AHandicapPieceWaitsBesideTheBoardAndLeavesTheGame)
{
    sitAtTable(false);
    tapText(tr("chess_btn_handicap"));
    await("the choice", [this] { return table().find<Label>("Text_Noti_1")->isVisible(); });
    tapAt(cellOnScreen(85)); // the general may not be given
    tapAt(cellOnScreen(81));
    // The server empties the point at once, while the client keeps the piece with index 81 beside
    // the board. The two boards differ until the stage is over, so they are compared only after
    // that.
    await("the chariot given", [this] { return game().position().at(81).piece == 0; });
    settle();
    const Node* place = table().find<Node>("Node_Chess_Give_1");
    EXPECT_EQ(getChess(81).getChessSprite().position(), place->position());
    EXPECT_EQ(game().position().at(85).piece, 7);
    look("cotuong/handicap");

    tapText(tr("chess_btn_handicap_done"));
    await("the first move", [this] { return game().view().turn != 0; });
    settle();
    // 32 pieces less the one given: the chariot beside the board has to be gone when play begins.
    EXPECT_EQ(table().pieces().size(), 31U);
    EXPECT_EQ(shownBoard(), servedBoard());
    EXPECT_FALSE(table().find<Label>("Text_Noti_1")->isVisible());
}

TEST_P(CoTuongLook, ACheckLeftUnansweredLosesTheGeneralAndTheGame)
{
    // Both trays are put into one string, so that a single comparison shows the state of each when
    // it fails.
    const auto shownTrays = [this] {
        return fmt::format("{} {}", table().find<Node>("Panel_Chess_1")->isVisible(),
                           table().find<Node>("Panel_Chess_2")->isVisible());
    };
    sitAtTable();
    EXPECT_EQ(shownTrays(), "false false") << "an empty tray is not shown";
    look("cotuong/start");
    tapAt(cellOnScreen(70));
    look("cotuong/chosen");
    tapAt(cellOnScreen(67));
    settle();
    advance(0.5F);
    botMoves(19, 22);
    tapAt(cellOnScreen(67));
    tapAt(cellOnScreen(31)); // takes the middle soldier, the blue cannon behind it now a screen before the general
    settle();
    advance(0.5F);
    const auto effects = findAll<SkeletalAnimation>([](Node& node) { return node.name() == "effect"; });
    ASSERT_EQ(effects.size(), 2U) << "the check banner and the mark on the general";
    // The banner and the mark have the same node name and can be told apart only by the file of
    // their animation.
    const auto mark = std::ranges::find_if(
        effects, [](const SkeletalAnimation* effect) { return effect->dataName().ends_with("/do.json"); });
    ASSERT_NE(mark, effects.end());
    EXPECT_EQ((*mark)->position(), getChess(4).getChessSprite().position());
    EXPECT_EQ(shownTrays(), "true false") << "the tray of what the own side took";
    look("cotuong/check", 0);

    // The bot lets its turn run out: the general stands exposed, and the client takes it.
    await(
        "the general taken", [this] { return !served->isPlaying(); },
        static_cast<float>(sandbox::TablePlan{}.turnSeconds) + 5);
    settle();
    EXPECT_EQ(shownBoard()[4], '5') << "the cannon stands on the general's point";
    const auto* result = table().find<SkeletalAnimation>("result");
    ASSERT_TRUE(result);
    EXPECT_THAT(result->dataName(), testing::HasSubstr("win"));
    EXPECT_EQ(table().find<Label>("Text_Win_One")->text(), "1");
    look("cotuong/won", 1);
}

TEST_P(CoTuongLook, TheOffersEachSideMakesAndTheDrawnGame)
{
    sitAtTable();
    tapAt(cellOnScreen(70));
    tapAt(cellOnScreen(67));
    settle();
    botMoves(19, 22);
    sandbox::User& bot = *served->userAt(2);
    const std::string botNick = bot.account.nick;
    // Unlike `botMoves()`, this does not let half a second pass: it sends offers and answers, and
    // no piece has to land.
    const auto botAnswers = [&](const JsonObject& answer) {
        served->act(bot, JsonDocument(answer.toString()));
        settle();
    };

    // The player's own questions, each asked before it goes out; a resignation that the opponent will not have.
    for (const auto& [button, question, name] :
         {std::tuple("chess_btn_draw", "title_require_draw", "cotuong/ask-draw"),
          std::tuple("chess_btn_resign", "title_require_lose", "cotuong/ask-resign")}) {
        // Each question is opened and then denied, so nothing goes out to the opponent and the
        // second one is asked in the same position.
        tapText(tr(button));
        ASSERT_TRUE(showsText(tr(question))) << question;
        look(name);
        tapText(tr("deny_btn_upper"));
        settle();
    }
    tapText(tr("chess_btn_resign"));
    tapText(tr("accept_btn_upper"));
    settle();
    botAnswers({{"cmd", 15}, {"iat", false}});
    ASSERT_TRUE(showsText(text::fill(tr("title_deny_lose"), botNick)));
    EXPECT_TRUE(served->isPlaying());
    look("cotuong/resign-refused");
    while (find<DialogNotifyLayer>())
        back();

    // The opponent's resignation, refused, and its offer of a draw, taken.
    tapAt(cellOnScreen(64));
    tapAt(cellOnScreen(65));
    settle();
    advance(0.5F);
    botAnswers({{"cmd", 10}});
    ASSERT_TRUE(showsText(text::fill(tr("title_confirm_lose"), botNick)));
    look("cotuong/resign-offered");
    tapText(tr("deny_btn_upper"));
    settle();
    EXPECT_TRUE(served->isPlaying());
    botAnswers({{"cmd", 9}});
    tapText(tr("accept_btn_upper"));
    await("the draw", [this] { return !served->isPlaying(); });
    settle();
    const auto* result = table().find<SkeletalAnimation>("result");
    ASSERT_TRUE(result);
    EXPECT_THAT(result->dataName(), testing::HasSubstr("draw"));
    look("cotuong/drawn", 1);
}

TEST_P(CoTuongLook, AGameThatEndsWithoutAResult)
{
    sitAtTable();
    tapAt(cellOnScreen(70));
    tapAt(cellOnScreen(67));
    settle();
    botMoves(19, 22);
    // The server calls the game off: each row of its result says so in place of the outcome.
    sandbox.interceptFrames([](const sandbox::Frame& frame) {
        // The hook returns the frames to deliver in place of the one it was given. Everything but
        // the frame that ends the game passes unchanged.
        if (JsonDocument(frame.json)["c"].asString() != "em")
            return std::vector{frame};
        sandbox::Frame cancelled = frame;
        for (const std::string_view outcome : {"Thắng", "Thua", "Hòa"})
            for (auto at = cancelled.json.find(outcome); at != std::string::npos; at = cancelled.json.find(outcome))
                cancelled.json.replace(at, outcome.size(), "Cancel");
        return std::vector{cancelled};
    });
    tapText(tr("chess_btn_resign"));
    tapText(tr("accept_btn_upper"));
    settle();
    // With its pace of an hour the bot would not answer in time, so its consent is sent for it.
    // For the server this is an ordinary loss; only the client is told otherwise.
    served->act(*served->userAt(2), JsonDocument(JsonObject{{"cmd", 15}, {"iat", true}}.toString()));
    await("the end", [this] { return !served->isPlaying(); });
    awaitText(tr("title_no_result_chess"));
    sandbox.interceptFrames({});
    look("cotuong/no-result");
}

TEST_P(CoTuongLook, AWatchersView)
{
    sandbox.setBotPace(std::chrono::seconds(1));
    // Two bots fill both seats, which leaves the player to watch.
    join({.game = sandbox::kCoTuong, .bots = 2});
    await(
        "a few moves", [this] { return served->isPlaying() && game().view().turn != 0; }, 30);
    advance(6);
    ASSERT_EQ(me().seat, -1);
    look("cotuong/watching");
}

} // namespace
