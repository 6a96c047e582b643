/*
 * Tries out the bar at the top of the game tables, mostly as a separate bar laid over the lobby,
 * and checks its menu, texts, pot, arrangements and switches. The fixture registers itself as both
 * click listeners of the bar, and both callbacks append to one list, heard, so tests can compare
 * the numbers reported and their order. imagineRoom provides the room whose variables the bar
 * depends on, so tests fill these in before the calls that need them. The last test sits down at a
 * table instead and looks at the requests sent from there.
 */
#include "journeys/InBothShapes.h"
#include "journeys/RoomJourney.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TopBar : public RoomJourney, public IItemClick, public ISubMenuClickListener {
protected:
    using RoomJourney::RoomJourney;

    void onItemClick(int id) override { heard.push_back(id); }
    void onItemClicked(int id) override { heard.push_back(id); }

    /// A bar of its own, over a bare floor.
    TopPanelTLMN& addBar(int sceneId)
    {
        // An earlier floor goes first, together with its bar, so that a search by name cannot meet
        // two bars. A reference from an earlier call must not be used after this.
        screen()->removeChildByName("floor");
        auto* floor = screen()->add<Layer>({.z = ZOrder::Dialog, .name = "floor"});
        // Taps that miss the bar stop at the floor and do not reach the lobby beneath.
        floor->blockInput();
        floor->add<ImageView>({.at = floor->center()}, "spr_tlmn_bg.png", floor->size());
        auto* bar = floor->add<TopPanelTLMN>(sceneId);
        bar->setItemClickListener(this);
        bar->setSubMenuClickListener(this);
        return *bar;
    }

    std::vector<int> heard;
};

using TopBarLook = InBothShapes<TopBar>;
INSTANTIATE_IN_BOTH_SHAPES(TopBarLook);

TEST_P(TopBarLook, TheMenuReportsEachTablesOwnNumbers)
{
    enterQuietLobby();
    // The numbers follow the order of the rows tapped below. Leaving the room is 2 at one table
    // and 1 at the other, so a listener has to know which table it serves.
    const std::pair<int, std::vector<int>> cases[] = {{SceneId::TLMN, {2, 1, 5, 4, 0}},
                                                      {SceneId::TaiXiu, {1, 0, 5, 4}}};
    for (const auto& [sceneId, ids] : cases) {
        TopPanelTLMN& bar = addBar(sceneId);
        for (const char* row : {"exit_room", "sound", "shake", "purchase", "result"}) {
            tap("menu");
            settle();
            picture(fmt::format("bar/menu-{}", sceneId));
            // TaiXiu has four numbers for five rows, so one row is missing from its menu. The tap
            // in the middle of the screen then closes the menu without a report.
            if (!tryTap(findText(tr(std::string("key_title_sub_menu_") + row))))
                tapAt(screenSize().center());
            settle();
            EXPECT_FALSE(bar.isMenuOpen() || showsText(tr("key_title_sub_menu_exit_room")));
        }
        // Takes the numbers out and leaves the list empty, so that the next table is compared with
        // its own reports only.
        EXPECT_EQ(std::exchange(heard, {}), ids);
    }
}

TEST_F(TopBar, TheRoomPlateHoldsItsTexts)
{
    enterQuietLobby();
    imagineRoom("7", 1000).intVariables["MID"] = 12;
    TopPanelTLMN& bar = addBar(SceneId::TLMN);
    // The number from MID follows the name in brackets. Default3 is left out, which leaves just
    // "(12)", while a name that already contains 12 still gets the number added.
    const struct {
        const char *name, *bet, *title;
    } cases[] = {{"Default3", "1.000.000.000", "(12)"},
                 {"Bàn của Minh Anh", "500", "Bàn của Minh Anh(12)"},
                 {"Bàn số 12", "1.000.000", "Bàn số 12(12)"}};
    for (const auto& room : cases) {
        bar.setNameAndGold(room.name, room.bet);
        ASSERT_TRUE(findText(room.title) && findText(room.bet)) << room.name;
        // These bounds count from the plate's own left edge, so a negative value would mean that a
        // long name or bet sticks out.
        for (const RefPtr<Node>& part : find("roomPlate")->children())
            EXPECT_GE(part->bounds().left(), 0) << room.name;
    }
}

TEST_F(TopBar, ATournamentHasNeitherChatNorSettings)
{
    enterQuietLobby();
    // With rti other than 0 the room is a tournament: both buttons only show a notice, and the
    // listeners hear nothing.
    imagineRoom("Chung kết", 1000).intVariables["rti"] = 5;
    addBar(SceneId::TLMN).setNameAndGold("Chung kết", "1.000");
    EXPECT_FALSE(showsText("Chung kết("));
    for (const char* button : {"chat", "roomPlate"}) {
        tap(button);
        settle();
        EXPECT_TRUE(showsText(tr("tournament_notify"))) << button;
        tap("close");
        settle();
    }
    EXPECT_THAT(heard, IsEmpty());

    // The bar is not built anew, so the same buttons must notice the changed room and report 1 and
    // 100.
    currentRoom()->intVariables["rti"] = 0;
    tap("chat");
    tap("roomPlate");
    EXPECT_THAT(heard, ElementsAre(1, 100));
}

TEST_P(TopBarLook, ChansChickGrowsUpAtTenBets)
{
    enterQuietLobby();
    Z708Room& room = imagineRoom("7", 0);
    TopPanelTLMN& bar = addBar(SceneId::Chan);
    bar.setPosForU9La();
    bar.setTotalGa(1);
    bar.setEnableTotalGa();

    // At a bet of 1000 the bird changes at 10 * 1000: 9,900 still shows gacon, 10,000 shows galon.
    // It does not change back when the total drops to 2,000, and with a bet of 0 even 50,000
    // leaves it small.
    const struct {
        double bet;
        long long total;
        const char *text, *bird;
    } steps[] = {{0, 50'000, "50.000", "gacon"},
                 {1000, 9'900, "9.900", "gacon"},
                 {1000, 10'000, "10.000", "galon"},
                 {1000, 2'000, "2.000", "galon"}};
    for (const auto& step : steps) {
        room.numberVariables["bc"] = step.bet;
        bar.setTotalGa(step.total);
        advance(1.1F);
        picture(fmt::format("bar/pot-{}", step.total));
        EXPECT_TRUE(findText(step.text) && find(step.bird)) << step.text;
        EXPECT_FALSE(find("gacon") && find("galon"));
    }
    bar.setDisableTotalGa();
    EXPECT_FALSE(find("galon"));
}

TEST_F(TopBar, NoArrangementCoversAControl)
{
    enterQuietLobby();
    using Bar = TopPanelTLMN;
    // An arrangement is a list of calls run in the given order on a new bar. The scene number is
    // the same throughout, so the differences come from these calls.
    const struct {
        const char* table;
        std::vector<void (Bar::*)()> steps;
        bool jackpot;
    } cases[] = {{"tienlen", {}, true},
                 {"phom", {&Bar::setPosForU9La}, true},
                 {"xito", {&Bar::rePosition}, true},
                 {"lieng", {&Bar::setPosForLieng}, false},
                 {"poker", {&Bar::setPosForPoker}, false},
                 {"chess", {&Bar::visibleforCoTuong, &Bar::rePosition}, false},
                 {"taixiu", {&Bar::visibleforTaiXiu}, false}};
    for (const auto& arrangement : cases) {
        Bar& bar = addBar(SceneId::TLMN);
        for (const auto step : arrangement.steps)
            (bar.*step)();
        bar.setVisibleJactpot(arrangement.jackpot);
        bar.setNameAndGold("Bàn 12", "20.000");
        // The long sum, the room name and the chat count are filled in before the taps, so that a
        // text covering a control would be noticed.
        bar.updateJackpot(1'250'000'000);
        bar.notifyChat(3);
        screenshot(fmt::format("bar/{}", arrangement.table));
        // The node found is used without a check, so an arrangement has to hide a control it does
        // not want and not remove it.
        for (const char* name : {"star", "jackpot", "chat", "menu"})
            if (const Node* control = bar.find(name); control->isShown()) {
                EXPECT_TRUE(tryTap(control)) << arrangement.table << " " << name;
            }
        // The plate slides towards the settings that come in, and stops short of the switches.
        const Node* plate = bar.find("roomPlate");
        if (!plate->isShown())
            continue;
        tap(plate);
        settle();
        // The parent of the switch is compared, not the switch alone, so the whole block around it
        // must stay free of the plate.
        for (const char* name : {"star", "jackpot"})
            if (const Node* control = bar.find(name); control->isShown()) {
                EXPECT_FALSE(control->parent()->worldBounds().intersects(plate->worldBounds()))
                    << arrangement.table << " " << name << " beside the room plate";
            }
        bar.closeSetting();
    }
}

TEST_F(TopBar, TheSwitchesTellTheServer)
{
    joinTable({.bots = 0, .bet = 20'000});
    // The switch has to be on the screen before it can be tapped further down.
    find<TopPanelTLMN>()->setVisibleJactpot(true);
    tap("star");
    EXPECT_EQ(lastRequest("shlr"), R"({"sm":1,"iat":true})");
    EXPECT_TRUE(find<CheckBox>("star")->isChecked());
    screenshot("bar/table");
    tap("jackpot");
    EXPECT_EQ(lastRequest("jpat"), R"({"iat":true})");
    EXPECT_TRUE(showsText(tr("add_jackpot_apply")));
}

} // namespace
