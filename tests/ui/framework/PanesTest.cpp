/*
 * Exercises the building blocks of full-screen dialogs: the frame, tab strips, drop-downs, reused
 * list rows and the web service listener. Most tests open a sample dialog or add a single pane to
 * the screen, let it settle, tap it through the driver, and compare the callbacks it made with an
 * expected list. Those tests run once in a wide and once in a squarish window. Web replies are
 * parsed from text and handed straight to the listeners, so no server takes part. The tests
 * outside the window fixture check ordering, listener lifetime and profile matching without a
 * screen.
 */
#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/panes/DropDown.h"
#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/TabStrip.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A full-screen dialog with two kinds of tabs and a drop-down, as the wallet's dialogs are built.
class SampleDialog : public FullScreenDialog {
public:
    explicit SampleDialog(FrameStyle style) : FullScreenDialog(DialogTag::TopUp, std::move(style)) {}

    // The name is noted first, so a test can tell that a reply was heard even when nothing is
    // shown for it. A null reply is noted but not passed on.
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override
    {
        heard.push_back(api);
        if (reply)
            acceptReply(*reply);
    }

    TabStrip* tabs = nullptr;
    DropDown* kinds = nullptr;
    std::vector<std::string> heard;

protected:
    // The base goes first, because the panes below are placed by the bounds of the frame's panel.
    void setUp() override
    {
        FullScreenDialog::setUp();
        const Rect panel = frame().panel().bounds();
        // Each tab is a quarter of the panel wide, so the four tabs span it in either window
        // shape.
        tabs = content().add<TabStrip>({.at = {panel.left(), panel.top() - 80}}, TabLook::Framed,
                                       Size(panel.size.width / 4, 80));
        tabs->addTab(1, "Thẻ cào");
        tabs->addTab(4, "Cửa hàng");
        tabs->addTab(5, "Tỷ giá");
        // Without a title it can't be found by text, so tests reach it through tabRect(). A tap on
        // it chooses nothing.
        tabs->addTab({.id = 6, .title = ""});
        kinds = content().add<DropDown>(
            {.at = {panel.left() + 40, panel.top() - 120}, .anchor = anchors::kTopLeft},
            DropDown::Style{.size = {360, 60}},
            std::vector<DropDown::Entry>{
                {1, "Gold tích lũy"}, {2, "Điểm tích lũy"}, {3, "Mã tài khoản"}, {4, "Nick hoặc e-mail"}});
    }
};

struct Panes : FrameworkTest, testing::WithParamInterface<bool> {
    // GetParam() is static in GoogleTest, so it can be called here although the WithParamInterface
    // base is constructed only after FrameworkTest.
    Panes() : FrameworkTest(GetParam() ? kWide : kSquarish) {}

    // Returns once the dialog has had time to pop open, so that taps and text lookups meet it at
    // rest.
    SampleDialog* openSample(FrameStyle style = {.title = "Nạp Gold"})
    {
        auto* dialog = stage().scene()->add<SampleDialog>({.z = ZOrder::Dialog}, std::move(style));
        settle();
        return dialog;
    }
    // The window shape is part of the file name, so the two runs of a test don't overwrite each
    // other's picture.
    void look(const std::string& name)
    {
        settle();
        screenshot(fmt::format("framework/{}-{}", name, GetParam() ? "wide" : "squarish"));
    }
    // Calls the listeners directly; they have heard the reply by the time this returns.
    static void deliver(std::string_view api, WebReply& reply)
    {
        WebServiceManager::getInstance()->callbackListeners(std::string(api), &reply);
    }
};

INSTANTIATE_TEST_SUITE_P(Window, Panes, testing::Bool(), [](auto wide) { return wide.param ? "Wide" : "Squarish"; });

TEST_P(Panes, TheFrameCoversTheWindowAndItsWayOutClosesIt)
{
    for (const auto exit : {FrameStyle::Exit::Close, FrameStyle::Exit::Back}) {
        openSample({.title = "Nạp Gold", .exit = exit});
        look(exit == FrameStyle::Exit::Close ? "fullscreen-frame" : "fullscreen-frame-back");
        EXPECT_FALSE(tapsReachTheScreen());
        // Both kinds of exit go by the name "close", whichever look the frame has.
        tap("close");
        settle();
        EXPECT_FALSE(find<SampleDialog>());
        EXPECT_TRUE(tapsReachTheScreen());
    }
}

TEST_P(Panes, ATapOnATabMarksItAndTellsAlsoWhenItWasChosen)
{
    auto* dialog = openSample();
    std::vector<int> chosen;
    dialog->tabs->onChoose([&](int tab) { chosen.push_back(tab); });
    dialog->tabs->setBadge(4, 3);
    EXPECT_EQ(dialog->tabs->selected(), 1);
    look("tabs");

    // The second tap hits the tab that is already chosen and is reported again, hence 5, 5, 1. The
    // later taps on the untitled and the disabled tab add nothing.
    for (const char* title : {"Tỷ giá", "Tỷ giá", "Thẻ cào"})
        tapText(title);
    tapAt(dialog->tabs->toWorld(dialog->tabs->tabRect(6).center())); // the tab without a title
    dialog->tabs->setEnabled(4, false);
    tapAt(dialog->tabs->toWorld(dialog->tabs->tabRect(4).center()));
    EXPECT_THAT(chosen, ElementsAre(5, 5, 1));
    EXPECT_EQ(dialog->tabs->selected(), 1);
    EXPECT_FALSE(showsText("Cửa hàng")) << "a disabled tab loses its title";
    // The badge outlives the disabling of its tab; only a count of 0 takes it away.
    EXPECT_TRUE(showsText("3"));
    dialog->tabs->setBadge(4, 0);
    EXPECT_FALSE(showsText("3"));
}

TEST_P(Panes, AStripThatIgnoresRetapsIsSilentOnTheChosenAndTheDisabledTab)
{
    auto* strip = screen->add<TabStrip>({.at = {15, 300}}, TabLook::Shaded, Size(270, 80), Retap::Ignore);
    strip->addTab(1, "Thẻ cào");
    strip->addTab(4, "Cửa hàng");
    strip->addTab(5, "Tỷ giá");
    strip->setEnabled(5, false);
    std::vector<int> chosen;
    strip->onChoose([&](int tab) { chosen.push_back(tab); });
    settle();
    // The list of played effects keeps growing, so the test compares the count before and after
    // its taps instead of expecting a fixed total.
    const auto clicks = [] {
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    const auto before = clicks();
    // Tab 1 is chosen from the start, 5 is disabled, the first tap on 4 is taken and the second is
    // a retap: one choice and one click in all.
    for (const int tab : {1, 5, 4, 4})
        tapAt(strip->toWorld(strip->tabRect(tab).center()));
    EXPECT_THAT(chosen, ElementsAre(4));
    EXPECT_EQ(clicks() - before, 1) << "only the tab that was taken clicks";
    EXPECT_EQ(strip->selected(), 4);
}

TEST_P(Panes, TheShadedLookKeepsTheFrameUnderEveryTab)
{
    auto* strip = screen->add<TabStrip>({.at = {15, 300}}, TabLook::Shaded, Size(270, 80));
    strip->addTab(1, "Thẻ cào");
    strip->addTab(4, "Cửa hàng");
    strip->select(4);
    look("tabs-shaded");
    const auto shown = [&](const char* picture) {
        return findAll<NineSlice>([&](NineSlice& slice) { return slice.picture().name() == picture; }).size();
    };
    // One frame for each of the two tabs, whereas the shade appears on just one of them.
    EXPECT_EQ(shown("title_9x9_dialog.png"), 2U);
    EXPECT_EQ(shown("bgcolor_tab1.png"), 1U);
}

TEST_P(Panes, TheDropDownGrowsToItsLimitsAndPutsTheChoiceFirst)
{
    auto* dialog = openSample();
    DropDown& kinds = *dialog->kinds;
    std::vector<std::string> events;
    kinds.onChoose([&](const DropDown::Entry& entry) { events.push_back(fmt::format("chose {}", entry.id)); });
    kinds.onExpand([&](bool open) { events.push_back(open ? "open" : "closed"); });

    tapAt(findText("Gold tích lũy")->worldBounds().center());
    stepFrame();
    // 60 is the closed height given in the sample dialog's style, and 250 is the height at which
    // the open list stops growing. One frame must land strictly between them.
    EXPECT_GT(kinds.listHeight(), 60);
    EXPECT_LT(kinds.listHeight(), 250) << "it grows, a part of its height a frame";
    advance(1);
    EXPECT_EQ(kinds.listHeight(), 250);
    look("dropdown-open");

    tapText("Mã tài khoản");
    advance(1);
    EXPECT_EQ(kinds.listHeight(), 60);
    EXPECT_FALSE(kinds.isMoving());
    std::vector<int> order;
    for (const auto& entry : kinds.shown())
        order.push_back(entry.id);
    // The chosen entry moves to the front and the rest keep their order.
    EXPECT_THAT(order, ElementsAre(3, 1, 2, 4));
    // The closing is reported before the choice, so a choice handler runs when the list already
    // counts as closed.
    EXPECT_THAT(events, ElementsAre("open", "closed", "chose 3"));
    look("dropdown-closed");
}

TEST_P(Panes, ATouchOutsideTheOpenDropDownClosesItAndGoesOn)
{
    auto* dialog = openSample();
    std::vector<int> tabs;
    dialog->tabs->onChoose([&](int tab) { tabs.push_back(tab); });
    dialog->kinds->expand(true);
    advance(1);
    // This one tap has two effects: it shuts the list and still reaches the tab strip, which
    // chooses tab 4.
    tapText("Cửa hàng");
    advance(1);
    EXPECT_FALSE(dialog->kinds->isOpen());
    EXPECT_EQ(dialog->kinds->listHeight(), 60);
    EXPECT_THAT(tabs, ElementsAre(4));
    EXPECT_EQ(dialog->kinds->shown().front().id, 1) << "nothing was chosen";
}

// Entries 2 and 4 share the text "Hai". Choosing entry 2 therefore drops 4 as well and leaves 2,
// 1, 3, while choosing "Ba" keeps both of them.
TEST(DropDownOrder, TheChosenEntryLeadsAndItsNamesakesGo)
{
    const std::vector<DropDown::Entry> entries{{1, "Một"}, {2, "Hai"}, {3, "Ba"}, {4, "Hai"}};
    const auto ids = [](const std::vector<DropDown::Entry>& shown) {
        std::vector<int> made;
        for (const auto& entry : shown)
            made.push_back(entry.id);
        return made;
    };
    EXPECT_THAT(ids(DropDown::chosenFirst(entries, entries[2])), ElementsAre(3, 1, 2, 4));
    EXPECT_THAT(ids(DropDown::chosenFirst(entries, entries[1])), ElementsAre(2, 1, 3)) << "compared by text";
    EXPECT_THAT(ids(DropDown::chosenFirst(entries, entries[0])), ElementsAre(1, 2, 3, 4));
}

/// A row of a list, that counts how often it is made.
class CountedRow : public Node {
public:
    CountedRow() : label_(add<Label>({.at = {200, 35}}, "", kRegularFont, 28)) { ++made; }
    // The index counts from 0 but the text from 1, so the item at index 1 reads "2. ...".
    void show(const std::string& text, int index) { label_->setText(fmt::format("{}. {}", index + 1, text)); }

    // Static because the list makes the rows itself and the test has no other handle on their
    // number.
    static inline int made = 0;

private:
    Label* label_;
};

TEST_P(Panes, ARowListFillsReusedRowsWithTheirNewItem)
{
    // The counter is shared by the whole process and this test runs once per window shape, so it
    // must start from zero here.
    CountedRow::made = 0;
    // A height of 210 holds exactly three rows of 70, hence the three rows made below.
    auto* table = screen->add<TableView>({.at = {100, 100}}, Size(400, 210), Direction::Vertical, FillOrder::TopDown);
    RowList<std::string, CountedRow> rows(
        *table, {400, 70}, [](CountedRow& row, const std::string& text, int index) { row.show(text, index); });
    std::vector<std::string> tapped;
    rows.onTap([&](const std::string& item, int index) { tapped.push_back(fmt::format("{} {}", index, item)); });
    rows.setItems({"Thu Hà", "Minh Anh", "Bảo Ngọc"});
    stepFrame();
    EXPECT_EQ(CountedRow::made, 3);
    EXPECT_TRUE(showsText("2. Minh Anh"));

    // One item fewer than before: the first two rows must take new text, and the third must stop
    // showing its old one.
    rows.setItems({"Quốc Huy", "Lan"});
    stepFrame();
    EXPECT_EQ(CountedRow::made, 3) << "rows are used again";
    EXPECT_TRUE(showsText("1. Quốc Huy"));
    EXPECT_FALSE(showsText("Thu Hà"));
    EXPECT_FALSE(showsText("Bảo Ngọc"));
    tapText("2. Lan");
    EXPECT_THAT(tapped, ElementsAre("1 Lan"));
    ASSERT_TRUE(rows.rowAt(0));
    // Index 2 had a row under the first list, but lies past the end of the two items now set.
    EXPECT_FALSE(rows.rowAt(2));
}

TEST_P(Panes, ADialogHearsTheWebServiceWhileItLivesAndShowsRefusalsButTheRenewal)
{
    auto* dialog = openSample();
    MessInfo reply;
    // Status 1002 reaches the dialog like other replies, but its message stays off the screen. The
    // status 0 further down does get shown.
    reply.parse(R"({"status":1002,"message":"Hết phiên"})");
    deliver("transfergold", reply);
    EXPECT_THAT(dialog->heard, ElementsAre("transfergold"));
    settle();
    EXPECT_FALSE(showsText("Hết phiên")) << "the call will be sent again";
    reply.parse(R"({"status":0,"message":"Không đủ gold"})");
    deliver("transfergold", reply);
    settle();
    EXPECT_TRUE(showsText("Không đủ gold"));

    // Holds the dialog beyond its closing. Listening ends with the object, not with its leaving
    // the screen, so a dialog kept alive this way goes on hearing replies.
    const RefPtr<SampleDialog> kept(dialog);
    tap("close");
    settle();
    kept->heard.clear();
    deliver("transfergold", reply);
    EXPECT_THAT(kept->heard, ElementsAre("transfergold")) << "it still exists";
}

TEST(ScopedWebListenerTest, AGoneListenerHearsNothing)
{
    struct Counting : ScopedWebListener {
        void onWebserviceSuccess(const std::string&, WebReply*) override { ++heard; }
        int heard = 0;
    };
    MessInfo reply;
    // Creating the object is enough to register it, and destroying it must undo that. It lives on
    // the heap so that it can go between the two calls. No check follows the second call: the test
    // passes by getting through it.
    auto listener = std::make_unique<Counting>();
    WebServiceManager::getInstance()->callbackListeners("feedbackad", &reply);
    EXPECT_EQ(listener->heard, 1);
    listener.reset();
    WebServiceManager::getInstance()->callbackListeners("feedbackad", &reply); // would reach freed memory
}

// The uid is compared as text: "07" is refused although it equals 7 as a number. The status must
// be 1 and a profile must be set, too.
TEST(OwnUserInfo, OnlyASuccessAboutTheSignedInPlayer)
{
    auto profile = makeRef<ProfileModel>();
    profile->setUID(7);
    const struct {
        const char* reply;
        bool signedIn, expected;
    } cases[] = {
        {R"({"status":1,"data":[{"uid":"7"}]})", true, true},
        {R"({"status":1,"data":[{"uid":"8"}]})", true, false}, // a profile that a table asked for
        {R"({"status":0,"data":[{"uid":"7"}]})", true, false},
        {R"({"status":1,"data":[{"uid":"07"}]})", true, false},
        {R"({"status":1,"data":[{"uid":"7"}]})", false, false},
    };
    for (const auto& [text, signedIn, expected] : cases) {
        ProfileManager::getInstance()->setProfile(signedIn ? profile : nullptr);
        UserInfo info;
        info.parse(text);
        EXPECT_EQ(isOwnUserInfo(info), expected) << text << (signedIn ? "" : " signed out");
    }
    // The manager is shared by the whole process, so the player is signed out again for the tests
    // that follow.
    ProfileManager::getInstance()->setProfile(nullptr);
}

} // namespace
