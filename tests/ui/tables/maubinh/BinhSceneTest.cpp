/*
 * Plays the server for a BinhScene: the tests parse JSON into the models that the scene takes,
 * call its handlers directly and look at the nodes, texts, sounds and log lines that follow. A
 * deal opens the arrangement, later calls mark who has finished, and a comparison lays out the
 * hands; a reconnect enters that course part-way. open() makes the room anew, so room variables
 * are set after opening and before the message that depends on them. What the table sends brings
 * up a box, which back() and closeLostConnection() clear out of the way.
 */
#include "ui/tables/maubinh/BinhScene.h"
#include "ui/tables/common/TableTest.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"

#include "engine/services/Audio.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/dialogs/DialogConnectNetworkLayer.h"
#include "ui/framework/widgets/TournamentClock.h"

#include "fixtures/LogCapture.h"

namespace {

/// The own user (7) on seat 1, users 2 and 3 on seats 2 and 3.
class BinhTable : public TableTest {
protected:
    BinhScene& openTable() { return *open<BinhScene>(GameId::MauBinh, 1, {2, 3}); }

    /// Of the screen seat of that server seat.
    int count(int serverSeat, std::string_view name) const
    {
        // The server seat is used directly as the number in the node's name. That holds while the
        // own user sits at 1, since the bottom node, numbered 1, then shows position 1.
        const Node* board = table().find(fmt::format("Node_Player_{}", serverSeat));
        // Nodes named "secret" hang on the board itself, the cards in its Panel_Card.
        const Node& holder = name == "secret" ? *board : *board->child("Panel_Card");
        return static_cast<int>(
            std::ranges::count_if(holder.children(), [&](const auto& node) { return node->name() == name; }));
    }
    BinhScene& table() const { return *stage().scene()->child<BinhScene>(IBaseScene::kLayerTag); }

    /// Players 1 to 3 are users 7, 2 and 3; `statuses` by player.
    static std::string playerList(const std::array<int, 3>& statuses)
    {
        // Doubled braces come out of fmt as single ones. An st of 1 marks a player who has
        // finished, 0 one who is still arranging.
        return fmt::format(R"({{"md":[{{"pn":1,"pos":1,"uid":7,"st":{}}},{{"pn":2,"pos":2,"uid":2,"st":{}}},)"
                           R"({{"pn":3,"pos":3,"uid":3,"st":{}}}]}})",
                           statuses[0], statuses[1], statuses[2]);
    }
    /// Every listed user finished with a chi won each.
    static std::string comparison(const std::vector<int>& users = {kOwnId, 2, 3})
    {
        // The three lists run in parallel, one entry a user in the same order, so they have to
        // grow together. One test of rows, still empty at the first user, settles the comma for
        // all three. Each user gets the same 13 cards, so a count of 13 on a seat means one hand
        // and 26 would mean two.
        std::string rows, cards, finished;
        for (const int user : users) {
            const char* comma = rows.empty() ? "" : ",";
            rows += fmt::format(R"({}[0,0,0,0,0,0,1,1,1,"Người {}"])", comma, user);
            cards += fmt::format("{}[{}]", comma, "0,1,2,3,4,5,6,7,8,9,10,11,12");
            finished += fmt::format("{}true", comma);
        }
        return fmt::format(R"({{"rs":[{}],"lc":[{}],"rul":[{}]}})", rows, cards, finished);
    }
    /// The cards on the board of a screen seat.
    int cardsAt(int screenSeat) const
    {
        // Takes the screen seat from 0, unlike count(), while the nodes are numbered from 1. This
        // works for a watcher too, whose view may start at another position.
        const Node* panel = table().find(fmt::format("Node_Player_{}", screenSeat + 1))->child("Panel_Card");
        return static_cast<int>(
            std::ranges::count_if(panel->children(), [](const auto& node) { return node->name() == "bai"; }));
    }
    /// The table has no server: what it sends brings up the box of a lost connection, which the back key closes first.
    void closeLostConnection()
    {
        const auto shown = [this] {
            const auto* box = table().findIf<DialogConnectNetworkLayer>([](auto&) { return true; });
            return box && box->isShown();
        };
        // The box is looked for again after each press, so the loop ends only once none is shown.
        while (shown()) {
            pressBack();
            advance(0.1F);
        }
    }
    void back()
    {
        // Otherwise the key would close the lost-connection box and not reach what lies under it.
        closeLostConnection();
        pressBack();
        advance(0.5F);
    }
    void reconnect(const std::string& status, const std::string& players, const std::string& more = "")
    {
        // The extra fields are spliced in right after the player list, so they have to begin with
        // their own comma.
        table().onReconnect(
            parseModel<BinhReconnect>(fmt::format(R"({{"Status":"{}","PlayerList":{}{}}})", status, players, more)));
        advance(0.2F);
    }
};

TEST_F(BinhTable, ADealInARoomOfAnyTurnTimeOpensTheArrangement)
{
    // An ordinary time, then the largest long long and its negative: a room variable of any size
    // must not keep the dialog from opening.
    for (const long long seconds : {60LL, 9'223'372'036'854'775'807LL, -9'223'372'036'854'775'807LL}) {
        SCOPED_TRACE(seconds);
        openTable();
        // Set after openTable(), which replaces the room, and before the deal.
        room->numberVariables["to"] = seconds;
        table().onChiaBai(parseModel<ChiaBaiModel>(
            R"({"lc":[0,1,2,3,4,5,6,7,8,9,10,11,12],"upi":[{"pn":1,"pos":1,"uid":7},{"pn":2,"pos":2,"uid":2}]})"));
        advance(0.2F);
        EXPECT_TRUE(table().findIf<BinhHandlerDialog>([](auto&) { return true; })->isShown());
    }
}

TEST_F(BinhTable, EachSeatsCrownAndLevelStandWhollyOnTheScreenTheCrownRightOfThePlateOnlyAtTheRightSeat)
{
    for (const Size window : {kWide, kSquarish}) {
        SCOPED_TRACE(window.height);
        setWindowSize(window);
        // All four seats are taken, so getUserInfo() below has a user on each of them, and the own
        // user is on screen seat 0.
        open<BinhScene>(GameId::MauBinh, 1, {2, 3, 4});
        /// Whole, and `margin` clear of the screen's edges.
        const auto inside = [screen = screenSize()](const Rect& shown, float margin) {
            return shown.left() >= margin && shown.bottom() >= margin && shown.right() <= screen.width - margin &&
                   shown.top() <= screen.height - margin;
        };
        for (int screenSeat = 0; screenSeat < 4; ++screenSeat) {
            SCOPED_TRACE(screenSeat);
            auto* seat =
                table().find(fmt::format("Node_Player_{}", screenSeat + 1))->findIf<Z708Player>([](const Z708Player&) {
                    return true;
                });
            seat->updateCB(seat->getUserInfo()->id); // each in turn owns the table
            const auto picture = [&](const char* name) {
                // Searches by picture, which finds a hidden sprite too: the own seat has its level
                // badge, but does not show it.
                return seat->findIf<Sprite>([name](const Sprite& sprite) { return sprite.picture().name() == name; });
            };
            const Sprite* crown = picture("icon_chuban.png");
            const Sprite* badge = picture("level.png");
            ASSERT_TRUE(crown && crown->isShown() && badge);
            EXPECT_EQ(badge->isShown(), screenSeat != 0) << "the own seat shows its plate alone";
            // Two booleans are compared, so this fails both when seat 1 has its crown on the left
            // and when another seat has it on the right.
            EXPECT_EQ(crown->worldBounds().center().x > seat->find("plate")->worldBounds().center().x,
                      seat->seatIndex == 1);
            EXPECT_TRUE(inside(crown->worldBounds(), 0));
            EXPECT_TRUE(!badge->isShown() || inside(badge->worldBounds(), 8)) << "clear of the edge";
        }
    }
}

TEST_F(BinhTable, ASnapshotBeforeTheResultMarksWhoHasFinished)
{
    for (const char* status : {"WAITTING_BINH", "CALCULATING_RESULT", "DEALING"}) {
        SCOPED_TRACE(status);
        openTable();
        // The hands of all three users come along, but the status lies before the result. User 2
        // alone is listed with st 1, so the other two must show no cards.
        reconnect(status, playerList({0, 1, 0}), R"(,"ResultMatch":)" + comparison());
        EXPECT_EQ(count(2, "bai"), 13) << "finished, face down";
        EXPECT_EQ(count(3, "bai"), 0);
        EXPECT_EQ(count(3, "secret"), 3) << "still arranging";
        EXPECT_EQ(count(1, "bai"), 0);
    }
}

TEST_F(BinhTable, TheOwnPlayerListedAsFinishedShowsOnlyTheCardsTheTableHolds)
{
    openTable();
    // The list says that he has finished, but no deal has reached this table, so there is no hand
    // of his to lay out.
    reconnect("WAITTING_BINH", playerList({1, 0, 0}));
    EXPECT_EQ(count(1, "bai"), 0) << "the arrangement was never dealt here";
    EXPECT_FALSE(table().find<BinhHandlerDialog>("")->isVisible());
}

TEST_F(BinhTable, ASnapshotAfterTheResultReplaysWhatItHolds)
{
    const std::string result =
        R"("DataResult":{"du":7,"rd":[[7,2000,9000,1,0,"Người 7"],[2,-2000,1000,1,0,"Người 2"]],)"
        R"("rmi":""})";
    // The comparison brings the cards and the money brings the gold, but the gold needs both:
    // without a comparison nothing is replayed, and without the money the cards are shown alone.
    const struct {
        const char* story;
        std::string more;
        int cards;
        bool gold;
    } cases[] = {
        {"both models", ",\"ResultMatch\":" + comparison() + "," + result, 13, true},
        {"no comparison", "," + result, 0, false},
        {"no money", ",\"ResultMatch\":" + comparison(), 13, false},
    };
    for (const auto& [story, more, cards, gold] : cases) {
        SCOPED_TRACE(story);
        openTable();
        // Nobody is listed as finished, so the 13 cards can only come from the comparison.
        reconnect("FINISH", playerList({0, 0, 0}), more);
        EXPECT_EQ(count(2, "bai"), cards);
        // With the 0.2 seconds spent in reconnect() this is 2.2 after the snapshot, just past the
        // start of the gold.
        advance(2);
        EXPECT_EQ(showsText("+2.000"), gold) << "the gold flies two seconds after the snapshot";
        advance(20);
        EXPECT_EQ(count(2, "bai"), cards) << "the show has run to its end";
    }
}

TEST_F(BinhTable, APlayerWhoLeavesDuringTheMatchIsShownInHisOldPlace)
{
    const struct {
        int own, leaver;
    } cases[] = {
        {kWatching, 3},
        {1, 3},
        {kWatching, 2}, // the watcher's view turns to the next seat, whose player then holds the leaver's old place
    };
    for (const auto [own, leaver] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", own, leaver));
        BinhScene& binh = *open<BinhScene>(GameId::MauBinh, own, {2, 3, 4});
        // Noted before he leaves: afterwards he is gone from the room, and a watcher's view may
        // have turned.
        const int leaverSeat = std::as_const(binh).seats().getPlayerWithUserId(leaver)->seatIndex;
        std::vector<int> players{2, 3, 4};
        std::string listed;
        // kWatching is -1, so a watching own user is left out of both the deal and the comparison.
        if (own > 0)
            players.push_back(kOwnId);
        // The others use one number as user id, position and player number; the own user, 7, takes
        // his seat for the last two.
        for (const int user : players)
            listed += fmt::format(R"({}{{"pos":{},"uid":{},"pn":{},"st":0}})", listed.empty() ? "" : ",",
                                  user == kOwnId ? own : user, user, user == kOwnId ? own : user);
        binh.onChiaBai(parseModel<ChiaBaiModel>(fmt::format(R"({{"lc":[],"upi":[{}],"mbt":0}})", listed)));
        advance(2);
        leave(leaver);
        // The hands still include the leaver's. In the last case the watcher's bottom seat goes
        // from position 2 to 3, so user 3 now stands where 2 stood, and drawing both hands there
        // would count 26.
        binh.onViewAll(parseModel<BinhViewAllModel>(comparison(players)));
        advance(0.2F);
        EXPECT_EQ(cardsAt(leaverSeat), 13) << "face down, one hand";
        advance(16);
        EXPECT_EQ(cardsAt(leaverSeat), 13) << "through the whole show";
    }
}

TEST_F(BinhTable, AWatcherOfATableForTwoAsksForNoSeat)
{
    // Capturing begins before the table opens, or a request sent on opening would be missed.
    const LogCapture log;
    open<BinhScene>(GameId::MauBinh, 0, {}, true);
    advance(0.5F);
    EXPECT_FALSE(log.contains("Send Join Room"));
}

TEST_F(BinhTable, TheDealerIsWarnedWhenNobodyElseSitsWhoeverWatches)
{
    const LogCapture log;
    BinhScene& binh = *open<BinhScene>(GameId::MauBinh, 1, {});
    // admit() puts him in the room without an event to the table. Being in the room must not make
    // him an opponent, even with 0 for a position instead of -1.
    admit(9, 0); // watching, at position 0
    binh.onDealerUser(kOwnId);
    tap("Button_DealCard");
    EXPECT_TRUE(showsText(tr("warning_notenoughtplayer")));
    EXPECT_FALSE(log.contains("Send Start Game"));
}

TEST_F(BinhTable, FinishingTwiceAndReopeningRedrawsThePiles)
{
    BinhScene& binh = openTable();
    reconnect("WAITTING_BINH", playerList({0, 0, 0}));
    // Here 2 is both the user's id and his player number. The second call must leave 13 cards, not
    // add another 13.
    binh.onBinhFinish(2);
    binh.onBinhFinish(2);
    EXPECT_EQ(count(2, "bai"), 13);
    EXPECT_EQ(count(2, "secret"), 0);
    // Reopening goes the other way: the cards go and the three hidden piles come back.
    binh.onChangeCardFinish(2);
    EXPECT_EQ(count(2, "bai"), 0);
    EXPECT_EQ(count(2, "secret"), 3);
    // A second snapshot draws the boards again, so a finish still remembered from before would
    // bring the 13 cards back.
    reconnect("WAITTING_BINH", playerList({0, 0, 0}));
    EXPECT_EQ(count(2, "bai"), 0) << "the reopening took the player off the finished list";
}

} // namespace

TEST_F(BinhTable, TheTableOpensSilentlyWithTheBetInShortAndALostPlayerKeepsHisSeatUntilHeLeaves)
{
    openTable(); // the room's bet is 1000
    EXPECT_TRUE(showsText(formatGoldShort(1000)));
    EXPECT_FALSE(showsText(formatGold(1000)));
    EXPECT_THAT(Audio::getInstance()->playedEffects(),
                testing::Not(testing::Contains(testing::HasSubstr("VaoBanChoi"))));
    // No match has been dealt, and the plain seated table would free the seat now. This table
    // waits until the user has left the room.
    tell<UserLostRoomDataModel>(room->getZ708UserByUserID(2));
    EXPECT_EQ(seating(), "723+");
    leave(2);
    EXPECT_EQ(seating(), "7+3+");
}

TEST_F(BinhTable, TheStartButtonStaysUntilTheDealAndTheDealerIsNotAskedToConfirmHisOwnStart)
{
    const LogCapture log;
    openTable();
    // The own user is the dealer but not the host, so the test keeps the two roles apart.
    room->hostUserId = 2;
    room->isChanged = true; // the owner changed the rules
    table().onDealerUser(kOwnId);
    tap("Button_DealCard");
    EXPECT_TRUE(log.contains("Send Start Game"));
    EXPECT_TRUE(table().find("Button_DealCard")->isShown()) << "pressed again if the server does not start";
    // The changed rules would be a reason to ask, but the dealer's own start has to be confirmed
    // without a question.
    table().onConfirmStart(parseModel<ConfirmStartModel>(R"({"to":60,"bc":1000,"rules":[]})"));
    EXPECT_TRUE(log.contains("Send Confirm Start Game")) << "at once, without a box";
    table().onChiaBai(parseModel<ChiaBaiModel>(
        R"({"lc":[0,1,2,3,4,5,6,7,8,9,10,11,12],"upi":[{"pn":1,"pos":1,"uid":7},{"pn":2,"pos":2,"uid":2}]})"));
    EXPECT_FALSE(table().find("Button_DealCard")->isShown());
}

TEST_F(BinhTable, TheChatAndTheResultsAskedForLieOverTheArrangementAndTheClock)
{
    openTable();
    table().onChiaBai(parseModel<ChiaBaiModel>(
        R"({"lc":[0,1,2,3,4,5,6,7,8,9,10,11,12],"upi":[{"pn":1,"pos":1,"uid":7},{"pn":2,"pos":2,"uid":2}]})"));
    advance(2);
    // Kept as the level to beat: whatever the player opens during the arrangement has to lie above
    // it.
    const int arrangement = table().findIf<BinhHandlerDialog>([](auto&) { return true; })->z();
    static_cast<IItemClick&>(table()).onItemClick(0); // the chat
    const ListChat* chat = table().findIf<ListChat>([](auto&) { return true; });
    ASSERT_TRUE(chat && chat->isShown());
    EXPECT_GT(chat->z(), arrangement);
    static_cast<ISubMenuClickListener&>(table()).onItemClicked(TopPanelTLMN::kResultItem);
    const Node* results = table().child(DialogTag::ResultBoard);
    ASSERT_TRUE(results);
    // The results have to top the clock and the chat as well, since the chat is still open when
    // they are asked for.
    EXPECT_GT(results->z(), table().findIf<TournamentClock>([](auto&) { return true; })->z());
    EXPECT_GT(results->z(), chat->z());
}

TEST_F(BinhTable, TheBottomSeatStandsInTheMiddleForAWatcherAndLeftOfItsCardsForThePlayer)
{
    open<BinhScene>(GameId::MauBinh, kWatching, {2, 3});
    const Node& node = *table().find("Node_Player_1");
    const auto seatX = [&] {
        const auto* seat = node.findIf<Z708Player>([](const Z708Player&) { return true; });
        // Measured from the board's own origin, so the size of the window does not matter.
        return seat->worldBounds().center().x - node.toWorld({}).x;
    };
    EXPECT_NEAR(seatX(), 0, 1);
    // Sitting down moves the seat 300 to the left of the board's origin, and standing up has to
    // bring it back.
    sit(kOwnId, 1);
    EXPECT_NEAR(seatX(), -300, 1);
    stand(kOwnId);
    EXPECT_NEAR(seatX(), 0, 1);
}

TEST_F(BinhTable, ABoxLeftOpenOutlastsTheNextDealOverTheArrangementWhichGoesOnOnceItIsClosed)
{
    // Sets the time on each call, because openTable() gives every case a new room.
    const auto deal = [this] {
        room->numberVariables["to"] = 60;
        table().onChiaBai(parseModel<ChiaBaiModel>(
            R"({"lc":[0,4,8,12,16,20,24,28,32,36,40,44,48],"upi":[{"pn":1,"pos":1,"uid":7},{"pn":2,"pos":2,"uid":2}]})"));
        advance(2);
    };
    const struct {
        const char* box;
        int tag;
        std::function<void()> open;
    } cases[] = {
        {"the results asked for before the deal", DialogTag::ResultBoard,
         [this] { static_cast<ISubMenuClickListener&>(table()).onItemClicked(TopPanelTLMN::kResultItem); }},
        {"the question about leaving the match before", DialogTag::LeaveTable,
         [&] {
             // The question comes up during a first match, so the deal in the loop below is the
             // second one at this table.
             deal();
             back();
         }},
    };
    for (const auto& [story, tag, openBox] : cases) {
        SCOPED_TRACE(story);
        openTable();
        openBox();
        ASSERT_TRUE(table().child(tag));
        deal();
        const auto& dialog = *table().findIf<BinhHandlerDialog>([](auto&) { return true; });
        ASSERT_TRUE(dialog.isShown());
        ASSERT_TRUE(table().child(tag)) << "the deal leaves it open";
        // The lost-connection box would block the tap as well. With it gone, a failed tap shows
        // that the box under test lies in front.
        closeLostConnection();
        EXPECT_FALSE(tryTap(table().find("Button_Change"))) << "and it lies over the arrangement";

        back();
        EXPECT_FALSE(table().child(tag));
        // Taken before the tap, so that a different order afterwards shows that the button worked.
        const CardIds dealt = dialog.slotCards();
        // Cleared once more, because a box that came up in the meantime would take the tap meant
        // for the dialog.
        closeLostConnection();
        tap("Button_Change");
        EXPECT_NE(dialog.slotCards(), dealt) << "the arrangement is in reach while its time runs";
    }
}

TEST_F(BinhTable, APlayerLeftOutOfTheMatchIsAskedHowToLeaveByTheBackKeyButLeavesAtOnceFromTheMenu)
{
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "the back key" : "the menu");
        openTable();
        // A deal that counts the others only: the own player keeps his seat, but takes no part.
        table().onChiaBai(parseModel<ChiaBaiModel>(
            R"({"lc":[],"upi":[{"pn":2,"pos":2,"uid":2,"st":0},{"pn":3,"pos":3,"uid":3,"st":0}]})"));
        advance(2);
        // These two are the premise of the test: the own player is still seated, yet not in the
        // match. Without it the ways out below would prove nothing.
        ASSERT_EQ(seating(), "723+");
        ASSERT_FALSE(std::as_const(table()).seats().bottom().getIsPlaying());
        bool toLobby = false;
        // Stands in for the lobby: it notes that the table asked for it and creates no scene. It
        // captures this pass's toLobby by reference, so each pass registers its own.
        app().registerScene(SceneId::Lobby, [&](int) {
            toLobby = true;
            return nullptr;
        });
        if (backKey)
            back();
        else
            static_cast<ISubMenuClickListener&>(table()).onItemClicked(TopPanelTLMN::kLeaveItem);
        // One of the two happens and not the other: the key brings the question and no lobby, the
        // menu brings the lobby and no question.
        EXPECT_EQ(findText(tr("exitroom_now")) != nullptr, backKey);
        EXPECT_EQ(toLobby, !backKey);
    }
}
