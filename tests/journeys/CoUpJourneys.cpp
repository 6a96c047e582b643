/*
 * Plays the variant of Chinese chess in which all pieces but the generals start face down, with a
 * match clock for each side and moves that can be taken back. As at the open table, taps drive the
 * client while the bot's requests go straight to the server, and the tests then look at both. Time
 * matters more here: tests advance the clock on purpose to spend a side's minutes, let a piece
 * land or end a game. Where a case is hard to reach by play, the test sends the client an event or
 * rewrites a frame on its way.
 */
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/games/CoUp.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/dialogs/ResultEndGameDialog.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/chess/CoUpScene.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

/// Whether `lower` is drawn before `upper`: the branch of their nearest common ancestor that holds it comes first.
bool drawnUnder(const Node& lower, const Node& upper)
{
    // Gives the path from the root down to the node, the node itself included. Parents are put in
    // at the front, so two paths can be compared from their first entry on.
    const auto branches = [](const Node& node) {
        std::vector<const Node*> chain;
        for (const Node* at = &node; at; at = at->parent())
            chain.insert(chain.begin(), at);
        return chain;
    };
    const std::vector<const Node*> below = branches(lower), above = branches(upper);
    // Counts how many steps the two paths have in common. For root-A-x and root-B-y that is 1, and
    // the order of A and B under the root then decides.
    std::size_t shared = 0;
    while (shared < below.size() && shared < above.size() && below[shared] == above[shared])
        ++shared;
    if (shared == 0 || shared == below.size() || shared == above.size())
        return false; // apart, or one within the other
    // Only the order in this list of children is looked at; the nodes' z values are not consulted.
    const auto& order = below[shared - 1]->children();
    const auto rank = [&](const Node* branch) {
        return std::ranges::find_if(order, [branch](const RefPtr<Node>& child) { return child.get() == branch; });
    };
    return rank(below[shared]) < rank(above[shared]);
}

// Pieces have two identities here: the square a face-down piece stands on decides how it moves,
// and its true kind shows only once it has moved. Points are numbered nine to a row from the
// opponent's side, as at the open table.
class CoUpJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Sits down as player 1, red, opposite a bot that moves only through `botMoves`, and waits for the first move.
    void sitAtTable()
    {
        sandbox.setBotPace(std::chrono::hours(1));
        // At this table the 10 gives each side a match clock of ten minutes, as the first test
        // checks, while a single move may take a minute.
        join({.game = sandbox::kCoUp, .bots = 1, .turnSeconds = 10});
        await("the first move", [this] { return served->isPlaying() && game().view().turn != 0; });
        settle();
    }

    const CoUpScene& table() const { return dynamic_cast<const CoUpScene&>(*screen()); }
    const sandbox::CoUp& game() const { return dynamic_cast<const sandbox::CoUp&>(*served->game()); }

    Vec2 cellOnScreen(int index) const
    {
        const Cell& cell = *table().board().cells.at(static_cast<std::size_t>(index));
        return table().find<Sprite>("banco_1")->toWorld(cell.getPosition());
    }

    // Returns null for a point without a piece, so tests can also check that a point has become
    // empty.
    const Chess* pieceAt(int index) const
    {
        const auto found = std::ranges::find(table().pieces(), index, &Chess::getIndex);
        return found == table().pieces().end() ? nullptr : found->get();
    }

    // Nothing here tells whether the server took the move, so a test can also use it for a move
    // that must be refused. By the time it returns, the piece has landed.
    void moveOwn(int from, int to)
    {
        tapAt(cellOnScreen(from));
        tapAt(cellOnScreen(to));
        settle();
        advance(0.5F);
    }

    sandbox::User& bot() const { return *served->userAt(2); }
    // Hands the server a request as the bot: 2 moves, 21 asks to take back, 22 answers such a
    // request and 4 grants it, 15 answers a resignation.
    void botDoes(const JsonObject& request)
    {
        served->act(bot(), JsonDocument(request.toString()));
        settle();
        advance(0.5F);
    }

    void closeNotices()
    {
        while (find<DialogNotifyLayer>())
            back();
    }

    const Button& button(const char* name) const { return *table().find<Button>(name); }
};
using CoUpLook = InBothShapes<CoUpJourney>;
INSTANTIATE_IN_BOTH_SHAPES(CoUpLook);

TEST_P(CoUpLook, AFaceDownPieceMovesAsItsSquareAndShowsItsFace)
{
    sitAtTable();
    ASSERT_EQ(table().pieces().size(), 32U);
    EXPECT_EQ(pieceAt(64)->getChessSprite().picture().name(), "res/cotuong/do.png") << "face down";
    EXPECT_EQ(pieceAt(85)->getChessSprite().picture().name(), "res/cotuong/7_do.png") << "the general is open";
    EXPECT_EQ(table().clocks().first, "10 : 00");
    advance(30);
    EXPECT_TRUE(seats().bottom().isTurnTimerRunning()) << "a move may take a minute of a ten-minute match";

    // The client cannot show the true kind yet, so it is read from the server. It must be read
    // before the move, because the point is empty afterwards.
    const int truePiece = game().position().at(64).piece;
    tapAt(cellOnScreen(64)); // moves as the cannon of its square
    tapAt(cellOnScreen(67));
    // The cell gets its new value while the piece is still on its way. The face-down list follows
    // only on landing, so the next lines see the two out of step and, a third of a second later,
    // in step.
    await("the move", [this] { return table().board().cells.at(67)->getValueChess() != 0; });
    EXPECT_EQ(table().board().listBoardUpside.at(64), 1) << "the face-down list changes when the piece lands";
    advance(0.35F);
    EXPECT_EQ(table().board().listBoardUpside.at(64), 0);
    advance(0.5F);
    ASSERT_NE(pieceAt(67), nullptr);
    EXPECT_EQ(pieceAt(67)->getChessValue(), truePiece);
    EXPECT_EQ(pieceAt(67)->getChessSprite().picture().name(), Chess::pictureOf(truePiece, 2, false));
    EXPECT_EQ(pieceAt(67)->getIsChessFlip(), 0);
    advance(3);
    EXPECT_NE(table().clocks().second, "10 : 00") << "the opponent's clock runs";
    // Thirty seconds went by before the move, which takes ten minutes down to 9 : 30.
    EXPECT_EQ(table().clocks().first, "9 : 30") << "the stopped clock shows its new time only when it runs again";
    picture("coup/revealed");

    EXPECT_FALSE(table().find<Button>("Button_XinThua")->isVisible()) << "not on the opponent's turn";
}

TEST_F(CoUpJourney, TheOwnFaceUpMoveMayBeTakenBackWhenTheOpponentAgrees)
{
    sitAtTable();
    tapAt(cellOnScreen(85)); // the general is the only piece that starts face up
    tapAt(cellOnScreen(76));
    // Waits only for the cell to change and not for the landing, because the button has to be seen
    // hidden in between. `moveOwn()` would already be past that moment.
    await("the move", [this] { return table().board().cells.at(76)->getValueChess() != 0; });
    EXPECT_FALSE(button("Button_Undo").isVisible()) << "offered once the piece has landed";
    advance(0.35F);
    ASSERT_TRUE(button("Button_Undo").isVisible()) << "a face-up move may be taken back";
    EXPECT_EQ(button("Button_Undo").title(), text::fill(tr("title_xin_di_lai"), 3));

    tap("Button_Undo");
    ASSERT_TRUE(showsText(tr("title_require_undo")));
    tapText(tr("accept_btn_upper"));
    settle();
    // The refusal uses up one of the three requests but leaves the move standing, so the player
    // may ask again.
    botDoes({{"cmd", 22}, {"aon", false}});
    EXPECT_TRUE(showsText(tr("title_di_lai_fail")));
    EXPECT_EQ(button("Button_Undo").title(), text::fill(tr("title_xin_di_lai"), 2)) << "a refusal costs one";
    EXPECT_TRUE(button("Button_Undo").isVisible());
    closeNotices();

    tap("Button_Undo");
    tapText(tr("accept_btn_upper"));
    settle();
    // The bot agrees this time. The general must return to 85 on the server and on the screen, and
    // the turn must be the player's again.
    botDoes({{"cmd", 4}});
    EXPECT_EQ(game().position().at(85).piece, 7);
    ASSERT_NE(pieceAt(85), nullptr);
    EXPECT_EQ(pieceAt(85)->getChessValue(), 7) << "the board is the server's again";
    EXPECT_EQ(pieceAt(76), nullptr);
    EXPECT_FALSE(button("Button_Undo").isVisible());
    EXPECT_EQ(table().find<Label>("Text_Number")->text(), "") << "the move is gone from the list";

    moveOwn(85, 76);
    EXPECT_EQ(game().position().at(76).piece, 7) << "the own turn again";
    EXPECT_EQ(button("Button_Undo").title(), text::fill(tr("title_xin_di_lai"), 1)) << "the server's count";
    // The turn has passed to the bot with the move before, so these taps must have no effect.
    moveOwn(76, 85);
    EXPECT_EQ(game().position().at(76).piece, 7) << "not on the opponent's turn";
}

TEST_F(CoUpJourney, ATakeBackKeepsThePiecesTakenBeforeIt)
{
    sitAtTable();
    // From row 7 to row 0 of column 1, with only the piece on 19 in between: that is the one
    // screen a cannon needs to take.
    moveOwn(64, 1); // the cannon of the square takes the face-down horse over its screen
    // The reference is kept across the take-back, so the checks at the end look at the very sprite
    // that showed the captured piece.
    const Sprite& taken = *table().find<Node>("Panel_Chess_1")->find<Sprite>("Sprite_1");
    ASSERT_TRUE(taken.isVisible());
    botDoes({{"cmd", 2}, {"ido", 4}, {"idn", 13}});
    moveOwn(85, 76);
    ASSERT_TRUE(button("Button_Undo").isVisible());

    tap("Button_Undo");
    tapText(tr("accept_btn_upper"));
    settle();
    botDoes({{"cmd", 4}});
    // The null case turns into 0, so a missing piece fails the test with a message and is not
    // dereferenced.
    ASSERT_EQ(pieceAt(85) ? pieceAt(85)->getChessValue() : 0, 7) << "the move is taken back";
    EXPECT_TRUE(taken.isVisible()) << "the server sends no new list when the move took nothing";
    EXPECT_TRUE(taken.find<Sprite>("Sprite_Status_Up")->isVisible()) << "taken face down";
}

TEST_P(CoUpLook, TheOpponentAsksToTakeBackAndIsAnswered)
{
    sitAtTable();
    moveOwn(85, 76);
    botDoes({{"cmd", 2}, {"ido", 4}, {"idn", 13}});
    EXPECT_FALSE(button("Button_Undo").isVisible()) << "only after the own move";
    const std::string botNick = bot().account.nick;
    // The refusal has to come first: it leaves the bot's move in place, so there is still
    // something to take back in the second round.
    for (const bool agree : {false, true}) {
        botDoes({{"cmd", 21}});
        ASSERT_TRUE(showsText(text::fill(tr("title_confirm_undo"), botNick))) << agree;
        picture("coup/undo-asked");
        agree ? tapText(tr("accept_btn_upper")) : tapText(tr("deny_btn_upper"));
        settle();
        advance(0.5F);
        // After a refusal the bot's general is still on 13 and point 4 is empty; after consent it
        // is back on 4. Both outcomes are thus covered by comparing with `agree`.
        EXPECT_EQ(game().position().at(4).piece == 7, agree);
        EXPECT_EQ(pieceAt(4) != nullptr, agree) << "the board follows the server";
    }
}

TEST_F(CoUpJourney, ATakeBackAskedWhileThePlayerIsAwayIsAskedAgainOnComingBack)
{
    sitAtTable();
    moveOwn(85, 76);
    botDoes({{"cmd", 2}, {"ido", 4}, {"idn", 13}});
    // The connection is cut after the bot's move and before its request, so the question can reach
    // the player only with what the server sends on return.
    sandbox.cutConnection(kPlayer);
    botDoes({{"cmd", 21}});
    await("a new connection", [this] { return !me().isAway(); });
    settle();
    ASSERT_TRUE(showsText(text::fill(tr("title_confirm_undo"), bot().account.nick)));
    tapText(tr("accept_btn_upper"));
    settle();
    advance(0.5F);
    EXPECT_EQ(game().position().at(4).piece, 7) << "the move is taken back";
}

TEST_P(CoUpLook, AnOpponentWhoAlwaysRefusesGreysTheButtonUntilTheNextGame)
{
    sitAtTable();
    moveOwn(85, 76);
    botDoes({{"cmd", 2}, {"ido", 4}, {"idn", 13}});
    for (const auto& [event, name] :
         {std::pair(JsonObject{{"cmd", 22}, {"aon", false}, {"adu", true}}, "Button_Undo"),
          std::pair(JsonObject{{"cmd", 16}, {"iah", false}, {"cou", 2}, {"adx", true}}, "Button_CauHoa")}) {
        // The events go to the client alone, and no such refusal took place on the server. The
        // flag that comes with each refusal is what must grey the button.
        sandbox.sendEvent(kPlayer, "pm", event);
        settle();
        EXPECT_FALSE(button(name).isEnabled()) << name;
        EXPECT_EQ(button(name).color(), colors::kGray) << name;
    }
    closeNotices();
    picture("coup/refused");

    tapText(tr("chess_btn_resign"));
    tapText(tr("accept_btn_upper"));
    await("the end", [this] { return !served->isPlaying(); });
    await(
        "the next game", [this] { return served->isPlaying(); }, 30);
    settle();
    // The refusals belonged to the finished game, so both buttons must work and have their own
    // colour again.
    for (const char* name : {"Button_Undo", "Button_CauHoa"}) {
        EXPECT_TRUE(button(name).isEnabled()) << name;
        EXPECT_EQ(button(name).color(), colors::kWhite) << name;
    }
}

TEST_P(CoUpLook, TheResultsSayWhoWonAndWhoseTimeRanOut)
{
    sitAtTable();
    // No game has ended yet, so the menu must answer with a notice that there is no result.
    chooseInMenu("key_title_sub_menu_result");
    EXPECT_TRUE(showsText(tr("no_result")));
    back();

    // One second more than a move may take. The player loses on this limit although the match
    // clock still has about nine minutes.
    advance(61); // a move may take a minute of a ten-minute match
    await("the end", [this] { return !served->isPlaying(); });
    settle();
    // Each seat's gold rises beside its plate, clear of the match clocks and the series scores.
    std::vector<std::pair<std::string, engine::Rect>> kept;
    for (const char* clock : {"Node_Time_1", "Node_Time_2"})
        kept.emplace_back(clock,
                          table().find<Node>(clock)->findIf<Label>([](const Node&) { return true; })->worldBounds());
    for (const char* score : {"Text_Win_One", "Text_Win_Two"})
        kept.emplace_back(score, table().find<Label>(score)->worldBounds());
    // Makes sure there is gold to look at; with none the loop would pass without checking
    // anything.
    ASSERT_EQ(findAll<GoldFly>().size(), 2U);
    for (float shown = 0; shown < 3; shown += 0.25F) {
        for (const GoldFly* fly : findAll<GoldFly>()) {
            const Label& figure = *fly->findIf<Label>([](const Node&) { return true; });
            for (const auto& [what, area] : kept)
                EXPECT_FALSE(figure.worldBounds().intersects(area))
                    << figure.text() << " covers " << what << " at " << shown << " s";
        }
        advance(0.25F);
    }
    EXPECT_FALSE(find<ResultEndGameDialog>()) << "the box does not open by itself";
    chooseInMenu("key_title_sub_menu_result");
    EXPECT_TRUE(showsText(tr("lose_hetgio"))) << "lost on time";
    picture("coup/results");
}

TEST_F(CoUpJourney, ResultsAskedForAfterEachGameOpenUnderTheTopBar)
{
    sitAtTable();
    // Has to be set before the game ends. In the test above it is left alone, and there the box
    // must stay closed.
    app().isShowEndMatch = true;
    advance(61);
    await("the end", [this] { return !served->isPlaying(); });
    settle();
    advance(1);
    const auto* box = find<ResultEndGameDialog>();
    ASSERT_TRUE(box) << "the player asked for it";
    EXPECT_LT(box->z(), find<TopPanelTLMN>()->z());
}

TEST_F(CoUpJourney, BackInTheGameTheStoppedClockShowsTheFullMatchUntilItRuns)
{
    sitAtTable();
    // Both sides spend time before the break, 20 seconds and then 30, so that neither real clock
    // stands at ten minutes when the player comes back.
    advance(20);
    moveOwn(85, 76);
    advance(30);
    botDoes({{"cmd", 2}, {"ido", 4}, {"idn", 13}});
    const auto secondsOf = [](const std::string& shown) {
        int minutes = 0, seconds = 0;
        EXPECT_EQ(std::sscanf(shown.c_str(), "%d : %d", &minutes, &seconds), 2) << shown;
        // The label "9 : 30" becomes 9 * 60 + 30 = 570, which can be compared with the server's
        // seconds.
        return minutes * 60 + seconds;
    };
    const auto clockLeft = [this](int seat) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(game().clockOf(seat)).count());
    };

    sandbox.cutConnection(kPlayer);
    await("the snapshot", [this] { return !me().isAway() && !table().pieces().empty(); });
    settle();
    // Two seconds of tolerance cover the time for settling and the cutting down to whole seconds.
    EXPECT_NEAR(secondsOf(table().clocks().first), clockLeft(1), 2) << "the running clock has its real time";
    EXPECT_EQ(table().clocks().second, "10 : 00") << "the stopped one shows the full match";
    // The bot has used 30 of its 600 seconds. This proves that the full time on its stopped clock
    // is not its real time, without which the check before would show nothing.
    ASSERT_LT(clockLeft(2), 600 - 25);

    // The player's move sets the bot's clock running, and only then does its label take on the
    // real time.
    moveOwn(76, 85);
    advance(2);
    EXPECT_NEAR(secondsOf(table().clocks().second), clockLeft(2), 2) << "and starts from its real time";
}

/// A game's stages, seen in both window shapes.

TEST_P(CoUpLook, BothClocksRunIntoTheRedAndTheNextGameStartsGreen)
{
    constexpr Color kGreen{32, 255, 0}, kRed{255, 19, 0};
    const auto clockColour = [this](const char* place) {
        return table().find<Node>(place)->findIf<Label>([](const Node&) { return true; })->style().color;
    };
    sitAtTable();
    look("coup/start");
    moveOwn(64, 67); // a face-down piece moves as the cannon of its square
    look("coup/revealed");

    // Each side spends nearly its minute on every move, the generals stepping to and fro, until the ten minutes of
    // both are under half a minute.
    constexpr float kThinking = 57;
    // Nine rounds and the turn after them cost the bot 10 * 57 = 570 of its 600 seconds. The
    // player waits 9 * 57 + 52 = 565, and the short waits inside `botDoes()` run on his clock too.
    for (int move = 1; move < 10; ++move) {
        advance(kThinking);
        // Odd rounds step forward and even ones back. The ninth leaves the bot's general on 13,
        // from where the move after the loop brings it home to 4.
        botDoes({{"cmd", 2}, {"ido", move % 2 ? 4 : 13}, {"idn", move % 2 ? 13 : 4}});
        advance(kThinking);
        moveOwn(move % 2 ? 85 : 76, move % 2 ? 76 : 85);
    }
    advance(kThinking);
    botDoes({{"cmd", 2}, {"ido", 13}, {"idn", 4}});
    // Five seconds less than the other waits, so that the game is still on while the colours are
    // checked.
    advance(kThinking - 5);
    ASSERT_TRUE(served->isPlaying());
    EXPECT_EQ(clockColour("Node_Time_1"), kRed) << table().clocks().first;
    EXPECT_EQ(clockColour("Node_Time_2"), kRed) << table().clocks().second;
    look("coup/clocks-red", 0);

    await(
        "the loss on time", [this] { return !served->isPlaying(); }, 60);
    await(
        "the next game", [this] { return served->isPlaying(); }, 30);
    settle();
    EXPECT_EQ(table().clocks().first, "10 : 00");
    EXPECT_EQ(table().clocks().second, "10 : 00");
    EXPECT_EQ(clockColour("Node_Time_1"), kGreen);
    EXPECT_EQ(clockColour("Node_Time_2"), kGreen);
}

TEST_P(CoUpLook, TheTakeBackQuestionAndALossByChasing)
{
    sitAtTable();
    app().isShowEndMatch = true;
    moveOwn(85, 76);
    advance(0.35F);
    tap("Button_Undo");
    ASSERT_TRUE(showsText(tr("title_require_undo")));
    look("coup/ask-undo");
    tapText(tr("deny_btn_upper"));
    settle();

    // The player resigns, and the server tells the loss as one by chasing.
    sandbox.interceptFrames([](const sandbox::Frame& frame) {
        const JsonDocument body(frame.json);
        if (body["c"].asString() != "pm" || body["p"]["cmd"].asInt() != 13)
            return std::vector{frame};
        sandbox::Frame chased = frame;
        // Works on the raw text: six characters are exchanged for six others, and the rest of the
        // frame stays as the server wrote it. If the text is not there, the frame goes out
        // unchanged.
        const auto at = chased.json.find(R"("dd":0)");
        if (at != std::string::npos)
            chased.json.replace(at, 6, R"("dd":1)");
        return std::vector{chased};
    });
    botDoes({{"cmd", 2}, {"ido", 4}, {"idn", 13}});
    tapText(tr("chess_btn_resign"));
    tapText(tr("accept_btn_upper"));
    settle();
    // The bot would not answer by itself at its pace of an hour. Its consent ends the game, and
    // the result then passes through the hook above.
    botDoes({{"cmd", 15}, {"iat", true}});
    await("the end", [this] { return !served->isPlaying(); });
    await("the results", [this] { return find<ResultEndGameDialog>() != nullptr; });
    sandbox.interceptFrames({});
    EXPECT_TRUE(showsText(tr("lose_duoidai")));
    // The seats' gold rises beside their plates, where the board that opens by itself reaches: it passes beneath.
    const ResultEndGameDialog& board = *find<ResultEndGameDialog>();
    // The bounds of the background picture are taken as the board's visible area.
    const Rect frame =
        board.findIf<NineSlice>([](const NineSlice& part) { return part.picture().name() == "bg_dialog.png"; })
            ->worldBounds();
    ASSERT_EQ(findAll<GoldFly>().size(), 2U);
    look("coup/lost-by-chasing", 1);
    int met = 0;
    // Ends early once no gold is left. Each time a figure overlaps the board it is counted, and
    // its flight must then come before the board in drawing order.
    for (float shown = 0; shown < 4.5F && !findAll<GoldFly>().empty(); shown += 0.25F) {
        for (const GoldFly* fly : findAll<GoldFly>())
            if (fly->findIf<Label>([](const Node&) { return true; })->worldBounds().intersects(frame)) {
                ++met;
                EXPECT_TRUE(drawnUnder(*fly, board)) << "a gold over the result board at " << shown << " s";
            }
        advance(0.25F);
    }
    // The order is checked only where the two overlap, so at least one overlap has to be proven.
    // Only the wide shape is sure to have one; in the other the count may stay 0.
    if (GetParam() == Driver::kWide) {
        EXPECT_GT(met, 0) << "the top seat's gold starts level with the board, which at 16:9 reaches the seat";
    }
}

TEST_P(CoUpLook, AWatchersViewAndTheResults)
{
    sandbox.setBotPace(std::chrono::seconds(1));
    join({.game = sandbox::kCoUp, .bots = 2, .turnSeconds = 10});
    await(
        "a game under way", [this] { return served->isPlaying() && !table().pieces().empty(); }, 30);
    advance(8);
    ASSERT_EQ(me().seat, -1);
    look("coup/watching");

    // From here on neither bot moves, so the game can end only by time. The wait of 700 seconds is
    // longer than a whole match clock of 600.
    sandbox.setBotPace(std::chrono::hours(1));
    await(
        "the end", [this] { return !served->isPlaying(); }, 700);
    settle();
    chooseInMenu("key_title_sub_menu_result");
    ASSERT_TRUE(find<ResultEndGameDialog>());
    look("coup/results");
}

} // namespace
