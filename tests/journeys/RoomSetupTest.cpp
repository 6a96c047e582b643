/*
 * Opens the dialog for a table's terms, taps and types in it as a player would, and compares what
 * it shows and the JSON it sends with fixed expectations. The usual path is openFor() or
 * openSettings(), then taps, then confirm(), whose result is held against terms(). The same dialog
 * sends "cr" for a new table, "rsg" for a table that exists, "asfnm" during a match and "iv" for
 * an invitation. In a quiet lobby nobody answers, so a case sees just the client's side; the tests
 * with a real table also check what the server made of the request.
 */
#include "journeys/InBothShapes.h"
#include "journeys/RoomJourney.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/rooms/CreateRoom.h"
#include "ui/framework/rooms/MenuRateBet.h"
#include "ui/framework/rooms/RoomChoosers.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Keys = std::vector<const char*>;

// The expected body of a request, compared as text, so the order of the keys counts as much as
// their values. For example, terms(30, 1000, "1,0", 4) gives
// {"to":30,"bc":1000,"rules":"1,0","cmp":4,"isGopGa":false,"isolo":false}.
std::string terms(int turnTime, long long bet, std::string_view rules, int seats, bool solo = false)
{
    // Doubled braces are fmt's way to write a literal brace, and a bool is written as true or
    // false, which is also valid JSON.
    return fmt::format(R"({{"to":{},"bc":{},"rules":"{}","cmp":{},"isGopGa":false,"isolo":{}}})", turnTime, bet, rules,
                       seats, solo);
}

class RoomSetup : public RoomJourney {
protected:
    using RoomJourney::RoomJourney;

    // The dialog is opened without arguments, so the game and the group have to be in place before
    // it is made.
    void openFor(int gameId, const std::string& groupName = "B1")
    {
        choose(gameId, groupName);
        CreateRoom::openForNewTable();
        stepFrame();
    }
    // Clears away what an earlier case of the same loop has left, then selects the game and its
    // group. This lets a test try many dialogs in one lobby.
    void choose(int gameId, const std::string& groupName = "B1")
    {
        // A request that the quiet server never answers leaves the loading cover up, and the next
        // case has to begin without it.
        app().hideLoading();
        if (auto* open = find<CreateRoom>())
            open->removeFromParent();
        settle();
        rooms().setCurrentGameID(gameId);
        rooms().getCurrentGroupRoom()->setGroupName(groupName);
    }
    // The false says that no match is going on, so OK sends "rsg"; with true it would be "asfnm".
    void openSettings(Z708Room& room)
    {
        CreateRoom::openForSettings(*screen(), room, false, nullptr);
        settle();
    }

    /// As "Miền Nam*|Đếm lá", with a star on those that are on.
    std::string shownRules() const
    {
        // Any one rule leads to the parent that holds them all, and the parent's children come in
        // the order they are kept there. Children that are not rules fall out at the cast. A game
        // without rules has no ItemRule to start from, so the loop gets an empty list and the
        // result is empty too.
        std::vector<std::string> rows;
        for (const RefPtr<Node>& node :
             find<ItemRule>() ? find<ItemRule>()->parent()->children() : std::vector<RefPtr<Node>>())
            if (const auto* row = dynamic_cast<ItemRule*>(node.get()))
                rows.push_back(row->children().front()->shownText() + (row->isCheck() ? "*" : ""));
        return fmt::to_string(fmt::join(rows, "|"));
    }
    // Taps go in the order given, and a key listed twice is tapped twice, which is how a case
    // switches a rule on and off again.
    void tapRules(const Keys& keys)
    {
        for (const char* key : keys)
            tapText(tr(key));
    }
    std::string bet() const { return find<EditBox>("Edit_Bet")->text(); }
    // Enter ends the editing, and with it the text is brought within the limits. A test that wants
    // the text still unfinished when OK is tapped calls fillIn() alone.
    void typeBet(std::string_view text)
    {
        fillIn("Edit_Bet", text);
        pressKey(EditKey::Enter);
        settle();
    }
    void openUnits()
    {
        tap(find<MenuRateBet>());
        settle();
    }
    // Taps OK and returns the body of the last request with this command. The result is empty if
    // there has been none, which the tests for blocked requests rely on.
    std::string confirm(const std::string& command)
    {
        tap("Button_Ok");
        return lastRequest(command);
    }
};

using RoomSetupInAnyWindow = InBothShapes<RoomSetup>;
INSTANTIATE_IN_BOTH_SHAPES(RoomSetupInAnyWindow);

// Each row holds a game, its group, the rules on offer and the request sent when nothing is
// changed. The group matters as well as the game: Chan starts with no rule on in B1 and sends
// none, while in VIP two rows with a label are starred and "1,2,2" is sent. The id 999 gets no
// rules, a turn time of 0 and 4 seats.
TEST_P(RoomSetupInAnyWindow, EachGameOffersItsRulesAndSendsItsDefaults)
{
    const struct {
        int game;
        const char* group;
        const char* shown;
        std::string sent;
    } cases[] = {
        {GameId::TLMN, "B1", "Miền Nam*|Đếm lá|Solo (2 người)", terms(30, 1000, "1,0", 4)},
        {GameId::SamLoc, "B1", "Sâm giàu nghèo|Solo (2 người)", terms(30, 1000, "0,0", 4)},
        {GameId::MauBinh, "B1", "Solo (2 người)", terms(90, 1000, "", 4)},
        {GameId::Phom, "B1", "Tất cả|Ù thông|Chốt hạ, ù đè|Ù K|Đồng hoa|Cá K|Tự hạ ù|Solo (2 người)",
         terms(30, 1000, "", 4)},
        {GameId::Poker, "B1", "Tẩy tối đa|Số người chơi", terms(30, 1000, "", 9)},
        {GameId::XiTo, "B1", "Tự theo lá 2|Tẩy tối đa|Solo (2 người)", terms(30, 1000, "", 4)},
        {GameId::Lieng, "B1", "Solo (2 người)", terms(30, 1000, "", 6)},
        {GameId::Chan, "B1", "Luật báo|Nuôi gà|Solo (2 người)", terms(30, 1000, "", 4)},
        {GameId::Chan, "VIP", "Luật báo*|Bỏ ù*|Nuôi gà|Ù xuông|Solo (2 người)|Không ù xuông|*|Ù dưới 4 điểm",
         terms(30, 1000, "1,2,2", 4)},
        {GameId::ChanOld, "A", "Luật báo|Nuôi gà|Solo (2 người)", terms(30, 1000, "", 4)},
        {GameId::CoTuong, "B1", "", terms(30, 1000, "", 2)},
        {GameId::CoUp, "B1", "Ăn quân", terms(900, 1000, "", 2)},
        {GameId::TaiXiu, "B1", "", terms(0, 1000, "", 4)},
        {GameId::XocDia, "B1", "", terms(0, 1000, "", 4)},
        {999, "B1", "", terms(0, 1000, "", 4)},
    };
    enterQuietLobby();
    std::size_t requests = 0;
    for (const auto& game : cases) {
        const std::string name = fmt::format("create-{}-{}", game.game, game.group);
        SCOPED_TRACE(name);
        openFor(game.game, game.group);
        look("rooms/" + name, 0);
        EXPECT_EQ(shownRules(), game.shown);
        EXPECT_TRUE(tryTap(findText(tr("room_create"))));
        EXPECT_EQ(lastRequest("cr"), game.sent);
        // The total must go up by exactly one per dialog, so a tap that sends nothing, or sends
        // twice, is noticed even where two games have equal terms.
        EXPECT_EQ(sandbox.gameRequests("cr").size(), ++requests);
        EXPECT_TRUE(isLoading());
    }
}

// Starts from the defaults of the test above and taps from there. Miền Nam and Đếm lá exclude each
// other: tapping the one that is on moves the star to the other, so "1,0" becomes "2,0". Solo
// brings the seats down to 2. The same two taps in Chan send "1,6" in group B1 but "6" in group A.
TEST_F(RoomSetup, TappedRulesDecideTheRequest)
{
    const struct {
        int game;
        const char* group;
        Keys taps;
        std::string sent;
    } cases[] = {
        {GameId::TLMN, "B1", {"luat_demla"}, terms(30, 1000, "2,0", 4)},
        {GameId::TLMN, "B1", {"luat_miennam", "luat_solo"}, terms(30, 1000, "2,0", 2, true)}, // one is always on
        {GameId::SamLoc, "B1", {"luat_samgiaungheo"}, terms(30, 1000, "1,0", 4)},
        {GameId::SamLoc, "B1", {"luat_samgiaungheo", "luat_samgiaungheo"}, terms(30, 1000, "0,0", 4)},
        {GameId::Phom, "B1", {"menu_searchAll"}, terms(30, 1000, "4,1,5,3,2,10", 4)},
        {GameId::Phom,
         "B1",
         {"luat_solo", "rule_u_k", "menu_searchAll", "menu_searchAll"},
         terms(30, 1000, "", 2, true)},
        {GameId::XiTo, "B1", {"luat_taymax", "luat_tudongtheola2"}, terms(30, 1000, "1,3", 4)},
        {GameId::Poker, "B1", {"luat_taymax"}, terms(30, 1000, "1", 9)},
        {GameId::Lieng, "B1", {"luat_solo"}, terms(30, 1000, "", 2, true)},
        {GameId::Chan, "B1", {"Chan_LuatBao", "Chan_LuatChoiNuoiGa"}, terms(30, 1000, "1,6", 4)},
        {GameId::Chan, "A", {"Chan_LuatBao", "Chan_LuatChoiNuoiGa"}, terms(30, 1000, "6", 4)},
        {GameId::Chan,
         "VIP",
         {"Chan_LuatBao", "Chan_LuatUXuong", "Chan_LuatUDuoi4Diem"},
         terms(30, 1000, "1,2,2,5", 4)},
        {GameId::CoUp, "B1", {"rule_an_quan"}, terms(900, 1000, "1", 2)},
    };
    enterQuietLobby();
    for (const auto& game : cases) {
        openFor(game.game, game.group);
        tapRules(game.taps);
        EXPECT_EQ(confirm("cr"), game.sent) << game.game << " " << game.group;
    }
}

// Select all is on exactly while all six rules are. Five taps leave it off, the sixth turns it on,
// and taking back any one, here rule_u_k, turns it off. The bar in the searched text matters: "Tất
// cả|" is not found in "Tất cả*|", so the two states cannot be confused.
TEST_F(RoomSetup, PhomsSelectAllFollowsItsSixRules)
{
    enterQuietLobby();
    openFor(GameId::Phom);
    tapRules({"rule_chot_ha_u_de", "rule_u_thong", "rule_u_k", "rule_dong_hoa", "rule_ca_k"});
    EXPECT_THAT(shownRules(), HasSubstr("Tất cả|"));
    tapRules({"rule_tu_ha_u"});
    EXPECT_THAT(shownRules(), HasSubstr("Tất cả*|"));
    tapRules({"rule_u_k"});
    EXPECT_THAT(shownRules(), HasSubstr("Tất cả|"));
}

// A room whose name begins with Default offers fewer rows: TLMN loses its solo row, and Chan keeps
// nothing but that row and sends no rules although the room has "1". Phom's rules go out in the
// dialog's own order, "4,1,5,3,2,10", whatever order the room listed them in.
TEST_F(RoomSetup, SettingsShowTheRoomAsItIs)
{
    const struct {
        int game;
        const char* room;
        const char* rules;
        bool solo;
        const char* shown;
        std::string sent;
    } cases[] = {
        {GameId::TLMN, "7", "2,0", true, "Miền Nam|Đếm lá*|Solo (2 người)*", terms(15, 3000, "2,0", 2, true)},
        {GameId::TLMN, "Default7", "1,0", false, "Miền Nam*|Đếm lá", terms(15, 3000, "1,0", 4)},
        {GameId::Phom, "7", "1,2,3,4,5,10", false,
         "Tất cả*|Ù thông*|Chốt hạ, ù đè*|Ù K*|Đồng hoa*|Cá K*|Tự hạ ù*|Solo (2 người)",
         terms(15, 3000, "4,1,5,3,2,10", 4)},
        {GameId::Poker, "7", "1", false, "Tẩy tối đa*|Số người chơi", terms(15, 3000, "1", 5)},
        {GameId::Chan, "Default7", "1", false, "Solo (2 người)", terms(15, 3000, "", 4)},
        {GameId::CoUp, "7", "", false, "Ăn quân", terms(15, 3000, "", 2)}, // a turn time that is not on offer stays
    };
    enterQuietLobby();
    for (const auto& game : cases) {
        SCOPED_TRACE(game.shown);
        choose(game.game);
        Z708Room& room = imagineRoom(game.room, 3000);
        room.stringVariables["rules"] = game.rules;
        room.boolVariables["isolo"] = game.solo;
        // Poker is the one case here that sends this number back, since its dialog has a field for
        // the seats. The others send 4, or 2 for solo and for CoUp.
        room.intVariables["cmp"] = 5;
        openSettings(room);
        screenshot(fmt::format("rooms/settings-{}-{}", game.game, game.room));
        EXPECT_EQ(shownRules(), game.shown);
        EXPECT_EQ(confirm("rsg"), game.sent);
        // Settings close on OK without waiting for an answer, which the silent server would never
        // give.
        EXPECT_FALSE(find<CreateRoom>());
    }
}

// A typed bet is rounded down and then kept between the limits: 12345 becomes 12.000, 700 becomes
// 500, and 3 is lifted to the minimum of 500. The twenty nines do not fit in 64 bits, yet they end
// at the upper limit rather than at a wrapped number.
TEST_F(RoomSetup, TheBetStaysWithinItsLimits)
{
    enterQuietLobby();
    rooms().getCurrentGroupRoom()->setMinBet(500);
    openFor(GameId::TLMN);
    EXPECT_EQ(bet(), "500");

    const std::pair<const char*, const char*> typed[] = {
        {"12345", "12.000"}, {"700", "500"}, {"99999999999999999999", "66.000"}, {"3", "500"}};
    for (const auto& [text, shown] : typed) {
        typeBet(text);
        EXPECT_EQ(bet(), shown) << text;
    }
    // Clear may show 0, which is below the minimum, so that the buttons can add up from nothing: 0
    // + 5.000 + 10.000 is 15.000. The minimum comes back when OK is tapped, and 500 is sent.
    tap("Button_Clear");
    EXPECT_EQ(bet(), "0");
    tap("Button_Bet_5");
    tap("Button_Bet_10");
    EXPECT_EQ(bet(), "15.000");
    tap("Button_Clear");
    EXPECT_EQ(confirm("cr"), terms(30, 500, "1,0", 4));

    // In a Default room the bet is fixed, so the button leaves 2.500 as it was.
    choose(GameId::TLMN);
    openSettings(imagineRoom("Default1", 2500));
    tap("Button_Bet_1");
    EXPECT_EQ(bet(), "2.500");
}

// No Enter is pressed here, so OK itself has to finish the editing. A seat count outside the range
// goes to 9 from either side: 12 and 1 both send 9, not the nearest limit.
TEST_F(RoomSetup, OKTakesWhatIsStillBeingTyped)
{
    enterQuietLobby();
    for (const auto& [typed, seats] : {std::pair("7", 7), std::pair("12", 9), std::pair("1", 9)}) {
        openFor(GameId::Poker);
        fillIn("Edit_Seats", typed);
        EXPECT_EQ(confirm("cr"), terms(30, 1000, "", seats)) << typed;
    }
    openFor(GameId::Poker);
    fillIn("Edit_Bet", "8000");
    EXPECT_EQ(confirm("cr"), terms(30, 8000, "", 9));
}

TEST_P(RoomSetupInAnyWindow, TheClosedUnitListShowsTheUnitInForce)
{
    enterQuietLobby();
    // Gives the player enough for a bet in the millions; in the limits test above the bet stops at
    // 66.000.
    app().ownUser->numberVariables["c"] = 900'000'000;
    openFor(GameId::TLMN);
    openUnits();
    look("rooms/units");
    EXPECT_TRUE(showsText("Tỷ") && showsText("Triệu") && showsText("Nghìn"));
    // Aims at the place of OK while the list is open. The list takes the tap and closes, and no
    // request goes out.
    tapAt(find("Button_Ok")->worldBounds().center());
    EXPECT_THAT(lastRequest("cr"), IsEmpty());
    EXPECT_TRUE(showsText("Nghìn") && !showsText("Tỷ"));
    tap("Button_Bet_1");
    EXPECT_EQ(bet(), "2.000");

    // Changing the unit keeps the bet and changes just what a button adds: 2.000 plus 5 million is
    // 5.002.000.
    openUnits();
    tapText("Triệu");
    settle();
    EXPECT_TRUE(showsText("Triệu") && !showsText("Nghìn"));
    tap("Button_Bet_5");
    EXPECT_EQ(bet(), "5.002.000");
}

TEST_F(RoomSetup, AnInvitationCarriesTheTerms)
{
    enterQuietLobby();
    app().ownUser->intVariables["lvn"] = 6;
    CreateRoom::openForInvitation(4321);
    tapText("15 giây");
    tapRules({"luat_solo"});
    advance(1); // the switch has slid across
    screenshot("rooms/invite");
    // Written out in full, as an invitation has more keys than terms() and puts them in another
    // order. The uid comes from the call, "ln" from the player's "lvn", and "cmp" is 2 because
    // solo was tapped.
    EXPECT_EQ(
        confirm("iv"),
        R"({"uid":4321,"pos":-1,"ln":6,"to":15,"bc":1000,"rules":"1,0","isGopGa":false,"isolo":true,"cmp":2,"emn":"noimage.gif"})");
    EXPECT_FALSE(find<CreateRoom>());
}

// The second way of closing taps beside the dialog, right where the quick join button lies. The
// check for "qp" at the end makes sure that this tap did not reach the button beneath. Once
// maintenance is announced, OK sends no "cr" either.
TEST_F(RoomSetup, NothingIsSentOnClosingOrBeforeMaintenance)
{
    enterLobby();
    for (const bool byButton : {true, false}) {
        tap("createRoom");
        byButton ? tap("close") : tapAt(find("quickJoin")->worldBounds().center());
        settle();
        EXPECT_FALSE(find<CreateRoom>());
    }
    tap("createRoom");
    app().setSystemMaintenance(10, 30);
    settle();
    pressBack();
    settle();
    openFor(GameId::TLMN);
    EXPECT_THAT(confirm("cr"), IsEmpty());
    EXPECT_THAT(lastRequest("qp"), IsEmpty());
}

TEST_P(RoomSetupInAnyWindow, ATableIsCreatedAndThenChangedByItsOwner)
{
    enterLobby();
    tap("createRoom");
    tap("Button_Bet_5");
    tapText("15 giây");
    tapRules({"luat_demla"});
    tap("Button_Ok");
    awaitScene(SceneId::TLMN);
    // A reference to the server's own settings, so the comparison after the second OK sees the
    // change without looking the table up again.
    const sandbox::TableSettings& settings = sandbox.tableOf(kPlayer)->settings();
    EXPECT_EQ(settings, (sandbox::TableSettings{.bet = 6000, .turnSeconds = 15, .rules = "2,0"}));

    tapWhenReady("roomPlate");
    settle();
    look("rooms/settings-owner");
    EXPECT_EQ(bet(), "6.000");
    EXPECT_EQ(shownRules(), "Miền Nam|Đếm lá*|Solo (2 người)");
    typeBet("9000");
    tapText("20 giây");
    tapRules({"luat_miennam"});
    EXPECT_EQ(confirm("rsg"), terms(20, 9000, "1,0", 4));
    EXPECT_EQ(settings, (sandbox::TableSettings{.bet = 9000, .turnSeconds = 20, .rules = "1,0"}));
    EXPECT_TRUE(findText("9.000"));
    // The plate still ends at the right edge after its text has changed.
    EXPECT_EQ(find("roomPlate")->worldBounds().right(), kDesignWidth);
}

// The command differs from that for a table at rest, and the client's own room takes the new turn
// time at once: it goes from 15 to 30 though no server has answered.
TEST_F(RoomSetup, SettingsMadeDuringAMatchAreForTheNextOne)
{
    enterQuietLobby();
    Z708Room& room = imagineRoom("7", 3000);
    CreateRoom::openForSettings(*screen(), room, true, nullptr);
    settle();
    tapText("30 giây");
    tapRules({"luat_demla"});
    EXPECT_EQ(confirm("asfnm"), terms(30, 3000, "2,0", 4));
    EXPECT_THAT(lastRequest("rsg"), IsEmpty());
    EXPECT_EQ(room.getTimeout(), 30);
}

TEST_P(RoomSetupInAnyWindow, AGuestsSettingsAreSentAndRefused)
{
    joinTable({.bots = 1, .bet = 2000, .turnSeconds = 15});
    // The card has to be up before the settings open, or the later check that it has gone would
    // prove nothing.
    await("the arrival card", [this] { return find<DialogNotifyDataLayer>() != nullptr; });
    tapWhenReady("roomPlate");
    // The settings come in from the right edge, at the height where their layout centres them.
    const Node& panel = *find<CreateRoom>()->find("Panel_Main");
    for (const float seconds : {0.F, 0.1F, 0.3F}) {
        advance(seconds);
        EXPECT_FLOAT_EQ(panel.worldBounds().center().y, screenSize().height / 2) << seconds << " s in";
    }
    EXPECT_FLOAT_EQ(panel.worldBounds().right(), kDesignWidth);
    settle();
    look("rooms/settings-guest");
    EXPECT_FALSE(find<DialogNotifyDataLayer>()) << "the arrival card gives way to the settings";
    // Puts everything a guest could change into one line: the bet, the rules, the chosen turn time
    // and whether the unit list is open. One comparison after each tap then covers them all.
    const auto shown = [this] {
        const auto checked = findAll<ItemTimeOut>([](ItemTimeOut& row) { return row.isCheck(); });
        return fmt::format("{} {} {} {}", bet(), shownRules(), checked.at(0)->getvalue(),
                           find<MenuRateBet>()->isExpand());
    };
    // Taps every control inside the content except OK and expects no effect. Those without a size
    // are passed over, as they have no middle to tap. The checks are ASSERTs because one change
    // would make each later comparison fail as well.
    for (const Node* control : findAll<Node>([this](Node& node) {
             return dynamic_cast<Touchable*>(&node) && node.isWithin(find("Panel_Content")) &&
                    node.name() != "Button_Ok";
         }))
        if (const Vec2 middle = control->worldBounds().center(); !control->size().empty()) {
            tapAt(middle);
            ASSERT_EQ(shown(), "2.000 Miền Nam*|Đếm lá|Solo (2 người) 15 false") << control->name();
            ASSERT_FALSE(find<EditBox>("Edit_Bet")->isEditing());
        }
    // A copy this time, not a reference, since it must keep the state from before the request.
    const sandbox::TableSettings before = sandbox.tableOf(kPlayer)->settings();
    EXPECT_EQ(confirm("rsg"), terms(15, 2000, "1,0", 4)) << "OK sends the settings as they are shown";
    awaitText("Chỉ chủ bàn mới được làm việc này.");
    look("rooms/settings-guest-refused");
    EXPECT_EQ(sandbox.tableOf(kPlayer)->settings(), before);
    EXPECT_FALSE(find<CreateRoom>());
}

} // namespace
