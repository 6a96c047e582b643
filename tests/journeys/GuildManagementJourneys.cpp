/*
 * Drives the leader's two guild tools, the contribution search and the gold history, by taps,
 * typed text and calendar answers, then compares what the panes show with what the sandbox server
 * received and holds. The fixture founds the guild and writes three gifts into its ledger, and the
 * totals that the tests expect are sums of those gifts. A search is a tap, a wait for the web
 * reply and settled frames, and rows are read only after that. Faults come from disturbing a reply
 * before its request goes out, expiring the token, or signing in as a plain member.
 */
#include "core/platform/PlatformIds.h"
#include "journeys/GuildDialogJourney.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/DateRangeForm.h"
#include "ui/guild/GuildHistoryTables.h"
#include "ui/guild/GuildMenus.h"
#include "ui/guild/LichSuGoldScroll.h"
#include "ui/guild/QuanLyBangScroll.h"
#include "ui/wallet/transfer/SecondPassword.h"
#include "ui/wallet/transfer/TransGoldScence.h"
#include "webservice/WebServiceManager.h"

#include <fmt/format.h>

#include <chrono>

namespace {

constexpr const char* kOwnGuild = "Trúc Xanh";
constexpr const char* kMember = "lanphuong";

/// The day `days` before today, as the calendar writes it.
std::string dayBefore(int days)
{
    // Goes back by whole spans of 24 hours from the present instant, and only then turns the
    // result into a local date, so the answer depends on the clock and time zone of the machine.
    const auto then =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - std::chrono::hours(24 * days));
    std::tm local{};
    localtime_r(&then, &local);
    // tm_mon counts from 0 and tm_year from 1900: 5 March 2024 is held as 5, 2 and 124, and comes
    // out as "05/03/2024".
    return fmt::format("{:02}/{:02}/{:04}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

bool isInside(const engine::Node& node, const engine::Node& ancestor)
{
    // The walk starts at the node itself, so a node counts as inside itself; it ends with false
    // once a node without a parent has been passed.
    for (const engine::Node* at = &node; at; at = at->parent())
        if (at == &ancestor)
            return true;
    return false;
}

/// A leader whose guild has a member; what they gave is in the guild's ledger, one gift outside the default month.
class GuildManagement : public GuildDialogJourney {
protected:
    explicit GuildManagement(engine::Size windowSize = kWide) : GuildDialogJourney(windowSize)
    {
        sandbox.addAccount(kMember, "secret1", 0);
        sandbox.foundGuild(kPlayer, kOwnGuild, 4'000'000);
        sandbox.joinGuild(kMember, kOwnGuild);
        // Name, gold, points and days ago. Within 30 days the ledger holds 1,500,000 + 800,000 =
        // 2,300,000 gold and 2,300 points; a range of 60 days adds the third gift and brings the
        // member to 1,750,000 gold and 1,750 points. Changing a number here changes the totals
        // expected in the tests below.
        sandbox.contributeToGuild(kMember, 1'500'000, 1'500, 3);
        sandbox.contributeToGuild(kMember, 250'000, 250, 50);
        sandbox.contributeToGuild(kPlayer, 800'000, 800, 1);
    }

    // Gives null when the guild dialog does not open or the overlay is not found after the tap, so
    // callers assert the result before using it. The wait for replies comes before the search for
    // the overlay because the tools ask the server for their default dates on opening.
    template <class Overlay>
    Overlay* openTool(const char* entryKey)
    {
        if (!openGuild())
            return nullptr;
        tapText(tr(entryKey));
        awaitWebReplies();
        settle();
        return find<Overlay>();
    }
    void choose(DropDown& menu, const std::string& text)
    {
        tap(&menu);
        advance(1);
        // Looks afresh at each call, as the labels on show change once the list is dragged. Only
        // labels under this menu count, since the same text may stand elsewhere on the screen.
        const auto shown = [&] {
            return findAll<Label>([&](Label& label) { return label.text() == text && isInside(label, menu); });
        };
        if (shown().empty()) { // further down the list
            // The predicate accepts the first TableView under the menu. There is a single drag of
            // 200 units, so an entry that is still out of view after it fails the assertion below.
            auto* list = menu.findIf<TableView>([](const engine::Node&) { return true; });
            drag(list->worldBounds().center(), list->worldBounds().center() + engine::Vec2(0, 200));
            advance(1);
        }
        const auto labels = shown();
        // A fatal assertion in a helper leaves only the helper: the calling test goes on with the
        // old choice and reports its own failures too.
        ASSERT_FALSE(labels.empty()) << text;
        tap(labels.front());
        advance(1);
    }
    void search()
    {
        tap("btn_tim");
        awaitWebReplies();
        settle();
    }
    /// The day that the host's calendar answers.
    void pickDay(const char* button, const std::string& day)
    {
        // The platform's answer carries the day alone, so the button tapped just before is what
        // decides whether the start or the end is filled. Settling afterwards gives the delayed
        // write time to happen.
        tap(button);
        host->callbackPlatform(PlatformCallback::DatePicked, day);
        settle();
    }
    std::string lastSent(const char* api, const char* parameter)
    {
        const auto calls = sandbox.webCalls(api);
        // The placeholder keeps back() from being called on an empty list, and makes a request
        // that was never sent readable in the failure message.
        return calls.empty() ? "(none)" : calls.back().decoded(parameter);
    }
};

using GuildManagementTour = InBothShapes<GuildManagement>;
INSTANTIATE_IN_BOTH_SHAPES(GuildManagementTour);

TEST_P(GuildManagementTour, TheLeaderSearchesContributionsByDatesAndCriteria)
{
    auto* pane = openTool<QuanLyBangScroll>("cl_quanlybang");
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->name(), "QuanLyBangScroll");
    EXPECT_EQ(pane->tag(), QuanLyBangScroll::kTag);
    EXPECT_EQ(pane->dates().start(), dayBefore(30)) << "the server's default month";
    EXPECT_EQ(pane->dates().end(), dayBefore(0));
    EXPECT_TRUE(showsText("Tra cứu từ"));
    // The result panel stays hidden until a search has brought rows.
    EXPECT_FALSE(pane->layout().get("Panel/PanelResult")->isVisible());

    search();
    ASSERT_TRUE(pane->layout().get("Panel/PanelResult")->isVisible());
    const auto& rows = pane->results().items();
    // Three gifts are in the ledger but two rows come back: the gifts are summed by giver.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->getNick(), kMember);
    ASSERT_TRUE(pane->results().rowAt(0));
    EXPECT_EQ(pane->results().rowAt(0)->columnText("Panel_LabelChuyenTuGoldBang"), "1.500.000 G")
        << "the gift of fifty days ago is outside the month";
    EXPECT_EQ(lastSent("GetSearchManageAssociation", "search"), "0") << "an empty value is sent as 0";
    look("guild/management");

    // The calendar is asked with the server's bounds, and its day is written a tenth of a second later.
    tap("btn_lichFrom");
    ASSERT_FALSE(host->requests.empty());
    EXPECT_EQ(host->requests.back().id, PlatformRequest::PickDate);
    // The request's text is the earliest and the latest day allowed, joined by a comma.
    EXPECT_EQ(host->requests.back().text, dayBefore(180) + "," + dayBefore(0));
    host->callbackPlatform(PlatformCallback::DatePicked, dayBefore(60));
    // 0.05 seconds is before the delayed write and the old day must still stand; the next 0.1
    // brings the total to 0.15, past the delay.
    advance(0.05F);
    EXPECT_EQ(pane->dates().start(), dayBefore(30));
    advance(0.1F);
    EXPECT_EQ(pane->dates().start(), dayBefore(60));
    search();
    // 1,500,000 + 250,000: the start is now 60 days back, so the gift of fifty days ago counts.
    EXPECT_EQ(pane->results().rowAt(0)->columnText("Panel_LabelChuyenTuGoldBang"), "1.750.000 G");

    // Points of at least 1.600: the grouped amount is what goes.
    choose(pane->menu(), tr("menu_DiemTichLuy"));
    EXPECT_EQ(pane->criterion(), QuanLyBangScroll::kPointsGiven);
    EXPECT_FALSE(pane->layout().get("Panel/PanelResult")->isVisible()) << "opening the list hid the results";
    EXPECT_FALSE(pane->layout().get("Panel/PanelInput/Text_5")->isVisible());
    // The range of 60 days is still set, and the member passes only because of it: 1,500 + 250 =
    // 1,750 points reach 1,600, while 1,500 alone would not. The owner's 800 stay below.
    fillIn("value", "1600");
    pressKey(EditKey::Enter);
    settle();
    EXPECT_EQ(pane->valueBox().text(), "1.600");
    // The box now holds its own grouped text, so this second confirmation checks that the dot is
    // read as a separator and that grouping again changes nothing.
    tap("value");
    pressKey(EditKey::Enter);
    settle();
    EXPECT_EQ(pane->valueBox().text(), "1.600") << "confirmed again, it stays";
    search();
    EXPECT_EQ(lastSent("GetSearchManageAssociation", "search"), "1.600");
    ASSERT_EQ(pane->results().items().size(), 1U);
    EXPECT_EQ(pane->results().items()[0]->getNick(), kMember);

    // By name, any text: the value box is emptied by the choice and not regrouped.
    choose(pane->menu(), tr("menu_NickEmail"));
    EXPECT_EQ(pane->valueBox().text(), "");
    // Capitals and only a part of the name: the search must still find "lanphuong".
    fillIn("value", "PHUONG");
    pressKey(EditKey::Enter);
    settle();
    EXPECT_EQ(pane->valueBox().text(), "PHUONG");
    search();
    ASSERT_EQ(pane->results().items().size(), 1U);
    EXPECT_EQ(sandbox.webCalls("GetSearchManageAssociation").back()["criterion"], "4")
        << "the criterion travels as it stands";

    tap("buttonClose");
    settle();
    EXPECT_FALSE(find<QuanLyBangScroll>());
}

TEST_P(GuildManagementTour, AMemberRowSendsGuildGoldBehindTheSecondPassword)
{
    // Set before the tool is opened, so that the transfer further down has a password to be
    // checked against.
    sandbox.setSecondPassword(kPlayer, "matkhau22");
    auto* pane = openTool<QuanLyBangScroll>("cl_quanlybang");
    ASSERT_TRUE(pane);
    search();
    ASSERT_TRUE(pane->results().rowAt(0));
    tap(pane->results().rowAt(0)->layout().get<Button>("Button_1"));
    awaitWebReplies();
    settle();
    auto* transfer = find<TransGoldScence>();
    ASSERT_TRUE(transfer);
    EXPECT_TRUE(isInside(*transfer, *openedDialog(DialogTag::Guild))) << "over the guild dialog";
    EXPECT_TRUE(showsText(kMember));
    look("guild/management-transfer");

    fillIn("amount", "300000");
    // Three steps lead to the payment: the transfer button, the confirming notice, then the dialog
    // for the second password. No gold moves before the last one is answered correctly.
    tap("transfer");
    settle();
    tapText(tr("accept_btn_upper"));
    awaitWebReplies();
    settle();
    ASSERT_TRUE(openedDialog<EnterPass>(DialogTag::EnterPassword));
    fillIn("password", "saimatkhau");
    tap("finish");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Mật khẩu cấp hai không đúng."));
    EXPECT_TRUE(openedDialog(DialogTag::EnterPassword)) << "a wrong password keeps the dialog";
    // The member's account was created with 0 gold, so any other amount would mean that the
    // refused attempt had paid.
    EXPECT_EQ(sandbox.account(kMember).gold, 0);
    // The refusal's notice is closed first; the password dialog is still open and is filled in
    // again.
    closeNotice();
    fillIn("password", "matkhau22");
    tap("finish");
    awaitWebReplies();
    settle();
    EXPECT_FALSE(openedDialog(DialogTag::EnterPassword));
    EXPECT_EQ(sandbox.account(kMember).gold, 300'000);
    // The gold comes out of the guild's fund and not the leader's own purse: 4,000,000 - 300,000 =
    // 3,700,000.
    EXPECT_EQ(sandbox.guildGold(kPlayer), 3'700'000);
    closeNotice();

    // The row's own tap opens the same dialog; the transfer is in the guild's history now.
    transfer->removeFromParent();
    // The transfer dialog outlives a successful payment. It had to be taken away by hand, or the
    // last check would find the old one and prove nothing about the tap on the row.
    settle();
    tapAt(pane->results().rowAt(0)->layout().get("Panel_labelNick")->worldBounds().center());
    settle();
    EXPECT_TRUE(find<TransGoldScence>());
}

TEST_P(GuildManagementTour, TheLeaderReadsTheSixHistoriesWithTheirTotals)
{
    auto* pane = openTool<LichSuGoldScroll>("cl_lsgold");
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->tag(), LichSuGoldScroll::kTag);
    EXPECT_EQ(pane->dates().start(), dayBefore(30));
    EXPECT_EQ(pane->dates().end(), dayBefore(0)) << "the to box is the server's current day";
    // The class of the table tells which history is shown. The pane replaces its table when a kind
    // is chosen, so the tests fetch table() again after choose() and don't go on with an earlier
    // pointer.
    ASSERT_TRUE(dynamic_cast<TableLSBChuyenGold*>(pane->table()));
    EXPECT_EQ(pane->table()->kind(), guildDialog()->guildId())
        << "the first table is made for the guild the history was opened for";

    // The owner's gifts, and the guild's: none has been made.
    search();
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["kind"], "1");
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["field"], "1");
    EXPECT_TRUE(pane->layout().get("Panel/PanelResult")->isVisible());

    choose(pane->kindMenu(), tr("menu_GoldDongGop"));
    auto* given = dynamic_cast<TableLSGGoldDongGop*>(pane->table());
    ASSERT_TRUE(given);
    EXPECT_TRUE(pane->layout().get("Panel/PanelInput/panelInputGold")->isVisible());
    EXPECT_FALSE(pane->layout().get("Panel/PanelInput/panelTK")->isVisible());
    search();
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["field"], "3") << "the extra 3 of kind 3";
    ASSERT_EQ(given->items().size(), 2U);
    // The member's 1,500,000 and the owner's 800,000 within the month; the line below adds their
    // points, 1,500 + 800.
    EXPECT_EQ(given->total("T0"), "2.300.000 Gold");
    EXPECT_EQ(given->total("T1"), "2.300 Exp");
    ASSERT_TRUE(given->rowAt(0));
    EXPECT_EQ(given->rowAt(0)->columnText("Panel_LabelGoldDongGop"), "1.500.000 G");
    EXPECT_TRUE(given->rowAt(0)->layout().get("Panel_2")->isVisible()) << "the server's first row is number 1";
    EXPECT_FALSE(given->rowAt(1)->layout().get("Panel_2")->isVisible());
    look("guild/gold-history-given");

    choose(pane->kindMenu(), tr("menu_DiemTichLuy"));
    ASSERT_TRUE(dynamic_cast<TableLSGGoldDongGop*>(pane->table()));
    EXPECT_TRUE(pane->layout().get("Panel/PanelInput/panelInputDiem")->isVisible());
    // The limit lies between the two givers, 1,500 points and 800, so exactly one row and its
    // 1.500 Exp must remain.
    fillIn("points", "1000");
    search();
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["kind"], "4");
    EXPECT_EQ(lastSent("GetHistoryGoldAssociation", "search"), "1000");
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["field"], "3");
    auto* points = dynamic_cast<TableLSGGoldDongGop*>(pane->table());
    ASSERT_EQ(points->items().size(), 1U) << "only the member gave 1.000 points or more";
    EXPECT_EQ(points->total("T1"), "1.500 Exp");

    choose(pane->kindMenu(), tr("menu_GoldTangBan"));
    ASSERT_TRUE(dynamic_cast<TableLSGTangGold*>(pane->table()));
    EXPECT_FALSE(pane->layout().get("Panel/PanelInput/panelInputDiem")->isVisible());
    search();
    // The kind before this one sent "1000" and "3"; both must be gone, so neither the points box
    // nor the extra field is carried over to a kind that does not use them.
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["search"], "");
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["field"], "");
    EXPECT_EQ(dynamic_cast<ColumnTableBase*>(pane->table())->total("T0"), "0 Gold") << "no level gained yet";

    choose(pane->kindMenu(), tr("menu_DoanhSo"));
    auto* turnover = dynamic_cast<TableLSGDoangSo*>(pane->table());
    ASSERT_TRUE(turnover);
    search();
    EXPECT_EQ(sandbox.webCalls("GetHistoryGoldAssociation").back()["kind"], "6");
    EXPECT_EQ(turnover->total("T"), "0 Gold");

    // Choosing the kind shown again still gives a new, empty table.
    choose(pane->kindMenu(), tr("menu_DoanhSo"));
    EXPECT_NE(pane->table(), turnover);

    pressBack();
    settle();
    EXPECT_FALSE(find<LichSuGoldScroll>()) << "the back key closes the history first";
    EXPECT_TRUE(openedDialog(DialogTag::Guild));
}

TEST_P(GuildManagementTour, TransfersShowInTheHistoryAndTheSearchTypeOnlyChangesTheSearch)
{
    auto* pane = openTool<LichSuGoldScroll>("cl_lsgold");
    ASSERT_TRUE(pane);
    // A transfer made elsewhere reaches the guild's ledger.
    sandbox.setSecondPassword(kPlayer, "matkhau22");
    // Called on the service directly, without the transfer dialog, so the open history has to
    // learn of the payment from its own search.
    WebServiceManager::getInstance()->TransferAssociation(kMember, "120000", "", "matkhau22", "", "");
    awaitWebReplies();
    settle();
    closeNotice();
    // Kept only to be compared: choosing a kind gives a new table, choosing a search type must
    // leave this very object in place.
    ColumnTableBase* table = pane->table();
    choose(pane->searchTypeMenu(), tr("menu_searchNick"));
    EXPECT_EQ(pane->searchType(), 2);
    EXPECT_EQ(pane->table(), table) << "the search type leaves the table";
    fillIn("search", "lan");
    search();
    auto* transfers = dynamic_cast<TableLSBChuyenGold*>(pane->table());
    ASSERT_EQ(transfers->items().size(), 1U);
    EXPECT_EQ(transfers->rowAt(0)->columnText("Panel_LabelGoldChuyen"), "120.000 G");
    // The cell's text ends with a space, and the comparison is exact.
    EXPECT_EQ(transfers->rowAt(0)->columnText("Panel_labelSTT"), "1 ");
    look("guild/gold-history-transfers");
}

TEST_P(GuildManagementTour, WithoutTheDefaultRangeTheGoldHistoryAsksForEachDay)
{
    // Must come before openTool, which triggers the request; the tool then starts with empty
    // dates.
    sandbox.disturbReply("GetHistoryGoldAssociationDistanceDate", {.httpStatus = 500});
    auto* pane = openTool<LichSuGoldScroll>("cl_lsgold");
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->dates().start(), "");
    tap("btn_tim");
    look("guild/gold-history-no-start");
    EXPECT_TRUE(showsText(tr("lang_DayStart")));
    tapText(tr("accept_btn_upper"));
    settle();
    EXPECT_FALSE(showsText(tr("lang_DayStart")));

    pickDay("btn_lichFrom", dayBefore(2));
    tap("btn_tim");
    look("guild/gold-history-no-end");
    EXPECT_TRUE(showsText(tr("lang_DayEnd")));
    // Both taps on the search button were stopped by the notices, so no history request may have
    // left the client.
    EXPECT_TRUE(sandbox.webCalls("GetHistoryGoldAssociation").empty());
}

/// What the server says no to, a renewed token and calls that fail.
class GuildManagementFaults : public GuildManagement {};

// TEST_F on a fixture that keeps the default window size: these fault tests run once, not in both
// shapes.
TEST_F(GuildManagementFaults, WithoutTheDefaultRangeTheSearchAsksForTheDays)
{
    sandbox.disturbReply("GetHistoryGoldAssociationDistanceDate", {.httpStatus = 500});
    sandbox.disturbReply("GetMinMaxSearchManageAssociation", {.body = R"({"status":0,"message":"Lỗi"})"});
    auto* pane = openTool<QuanLyBangScroll>("cl_quanlybang");
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->dates().start(), "");
    EXPECT_FALSE(isLoading());
    tap("btn_tim");
    settle();
    EXPECT_TRUE(showsText(tr("lang_DayStart")));
    EXPECT_TRUE(sandbox.webCalls("GetSearchManageAssociation").empty());
    closeNotice();
    tap("btn_lichTo");
    // The two bounds are joined whatever they hold, so two empty ones leave the bare comma.
    EXPECT_EQ(host->requests.back().text, ",") << "no bounds from a refused reply";
    host->callbackPlatform(PlatformCallback::DatePicked, dayBefore(0));
    settle();
    tap("btn_tim");
    settle();
    EXPECT_TRUE(showsText(tr("lang_DayStart"))) << "the end alone is not enough";
    closeNotice();
    pickDay("btn_lichFrom", dayBefore(2));
    // Start two days ago, end nine days ago: both boxes are filled, so the client's own check
    // passes and the wrong order is left for the server to refuse.
    pickDay("btn_lichTo", dayBefore(9));

    search();
    EXPECT_TRUE(showsText("Ngày bắt đầu phải trước ngày kết thúc.")) << "the server's refusal";
    EXPECT_TRUE(pane->results().items().empty());
    EXPECT_FALSE(pane->layout().get("Panel/PanelResult")->isVisible());
    closeNotice();

    pickDay("btn_lichTo", dayBefore(0));
    // The reply with status 1002 must lead to a new token and a repeated request without the
    // player noticing; the two rows prove that the repeat arrived.
    sandbox.expireToken(kPlayer);
    search();
    EXPECT_FALSE(find<DialogNotifyLayer>() && find<DialogNotifyLayer>()->isShown()) << "1002 shows nothing";
    EXPECT_EQ(pane->results().items().size(), 2U) << "sent again with a new token";

    // The rows of the search before are still in the table, and must survive a reply that breaks
    // off.
    sandbox.disturbReply("GetSearchManageAssociation", {.cut = true});
    search();
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(pane->results().items().size(), 2U) << "a failed call changes nothing";
}

TEST_F(GuildManagementFaults, TheServerRefusesAMembersLeaderOnlyRequests)
{
    // Created with the shared password because signIn() is given only a name. From signIn on, the
    // client acts as this plain member, while kPlayer remains the owner on the server.
    sandbox.addAccount("thanhvien", kPassword);
    sandbox.joinGuild("thanhvien", kOwnGuild);
    sandbox.setSecondPassword("thanhvien", "matkhau22");
    signIn("thanhvien");
    WebServiceManager::getInstance()->TransferAssociation(kMember, "100000", "", "matkhau22", "", "");
    awaitWebReplies();
    settle();
    EXPECT_EQ(sandbox.guildGold(kPlayer), 4'000'000) << "only the owner pays out of the fund";
    EXPECT_EQ(sandbox.account(kMember).gold, 0);

    auto* dialog = openGuild();
    ASSERT_TRUE(dialog);
    // The leader's tool is missing from the member's menu, which is why the panes below are added
    // to the dialog by hand.
    EXPECT_TRUE(std::ranges::find(dialog->menuIcons(), "quan_ly_bang") == dialog->menuIcons().end());
    // Were the tools there anyway, the server would answer nothing of the guild's gold.
    auto* search = dialog->add<QuanLyBangScroll>(dialog->guildId(), dialog->size());
    awaitWebReplies();
    settle();
    tap(search->layout().get<Button>("btn_tim"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Chỉ bang chủ mới xem được sổ vàng của bang."));
    EXPECT_TRUE(search->results().items().empty());
    closeNotice();
    // Taken off before the history is added, so that only one tool lies over the dialog; the
    // pointer is not used after this.
    search->removeFromParent();
    auto* history = dialog->add<LichSuGoldScroll>(dialog->guildId(), dialog->size());
    awaitWebReplies();
    settle();
    choose(history->kindMenu(), tr("menu_GoldDongGop"));
    tap(history->layout().get<Button>("btn_tim"));
    awaitWebReplies();
    settle();
    auto* given = dynamic_cast<TableLSGGoldDongGop*>(history->table());
    ASSERT_TRUE(given);
    EXPECT_TRUE(given->items().empty());
    // A refused search leaves the table's total at zero, so nothing of the 2,300,000 gold given
    // this month shows through.
    EXPECT_EQ(given->total("T0"), "0 Gold");
}

} // namespace
