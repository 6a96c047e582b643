/*
 * Shows guild history tables in a test scene and feeds them JSON replies as the web service would.
 * Each test adds a table first, then hands a parsed reply to the listeners of a named API, and
 * reads back rows, totals, cell texts and the fold state. The API name decides which table takes a
 * reply, so several tables can share the scene. Nothing is fetched over a network: the replies are
 * literals in the tests.
 */
#include "ui/guild/GuildHistoryTables.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/guild/QuanLyBangScroll.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr Size kArea{1040, 400};

class HistoryTables : public FrameworkTest {
protected:
    template <class Table>
    Table* show()
    {
        auto* table = stage().scene()->add<Table>({.z = ZOrder::Dialog}, 3, kArea, kArea);
        settle();
        return table;
    }
    // The reply is a local that ends with this call, so the checks afterwards read only the table.
    // The Reply type has to match the API name, because the listeners receive no more than the
    // name and a pointer.
    template <class Reply>
    static void deliver(const char* api, const char* text)
    {
        Reply reply;
        reply.parse(text);
        WebServiceManager::getInstance()->callbackListeners(api, &reply);
    }
};

TEST_F(HistoryTables, ARefusalEmptiesTheTableAndZeroesItsTotals)
{
    auto* given = show<TableLSGGoldDongGop>();
    // The totals are the reply's own totalGold and totalExp, not sums of the rows: the rows add up
    // to -1234562 gold, yet T0 has to show -1.234.567.
    deliver<ListGoldDongGopDiemCongHien>("GetHistoryGoldAssociation_DiemTichLuy",
                                         R"({"status":1,"data":{"totalGold":-1234567,"totalExp":9000,"data":[
            {"index":1,"NickName":"lan","gold":-1234567,"exp":9000},{"index":2,"NickName":"hoa","gold":5,"exp":0}]}})");
    settle();
    ASSERT_EQ(given->items().size(), 2U) << "the points reply fills the gold table too";
    EXPECT_EQ(given->total("T0"), "-1.234.567 Gold");
    EXPECT_EQ(given->total("T1"), "9.000 Exp");
    EXPECT_EQ(given->rowAt(0)->columnText("Panel_LabelGoldDongGop"), "-1.234.567 G");
    EXPECT_EQ(given->rowAt(0)->columnText("Panel_labelSTT"), "1 ");
    // Panel_2 follows the index field, not the place in the list: index 1 shows it here, while the
    // level table's first row, with index 2, hides it.
    EXPECT_TRUE(given->rowAt(0)->layout().get("Panel_2")->isVisible()) << "by the row's own number";
    screenshot("guild/gold-history-table");

    // This reply carries one row, so a table that wrongly took it would drop from two rows to one.
    deliver<ListTransferGoldAssociation>("GetHistoryGoldAssociation_TransferOwner",
                                         R"({"status":1,"data":{"data":[{"index":1}]}})");
    EXPECT_EQ(given->items().size(), 2U) << "another table's reply";
    // The refusal comes under another API name than the reply that filled the table, and both
    // belong to this table. It has to clear the rows and totals within the call, as no settle
    // follows.
    deliver<ListGoldDongGopDiemCongHien>("GetHistoryGoldAssociation_GoldDongGop",
                                         R"({"status":0,"message":"Không được."})");
    EXPECT_TRUE(given->items().empty());
    EXPECT_EQ(given->total("T0"), "0 Gold");
    EXPECT_EQ(given->total("T1"), "0 Exp");
}

TEST_F(HistoryTables, EachTableTakesTheRepliesOfItsKindsAndShowsItsColumns)
{
    auto* levels = show<TableLSGTangGold>();
    deliver<ListLevelGoldAssociation>(
        "GetHistoryGoldAssociation_GoldTangLenLevel",
        R"({"status":1,"data":{"upGold":70000,"totalGoldCollect":2000000,"data":[{"index":2,"nick":"lan",
            "goldTichLuy":2000000,"goldTangTichLuy":35000,"expTichLuy":1200,"goldExp":21000,"goldLogin":14000,
            "goldTang":70000}]}})");
    settle();
    EXPECT_EQ(levels->total("T0"), "70.000 Gold");
    EXPECT_EQ(levels->total("T1"), "2.000.000 Gold");
    ItemLSBLevelGoldCell* row = levels->rowAt(0);
    // Stops the test here if there is no row, since the next lines dereference it.
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->layout().get("Panel_2")->isVisible());
    EXPECT_EQ(row->columnText("Panel_labelStt"), "2");
    EXPECT_EQ(row->columnText("Panel_LabelExpTichLuy"), "1.200");
    EXPECT_EQ(row->columnText("Panel_LabelTongGold"), "70.000 G");

    auto* turnover = show<TableLSGDoangSo>();
    deliver<ListDoanhSoAssociation>("GetHistoryGoldAssociation_DoanhSoBang",
                                    R"({"status":1,"data":{"totalRevenue":450000,"data":[
                                        {"Stt":1,"Date":"28/12/2026","Revenue":450000}]}})");
    settle();
    EXPECT_EQ(turnover->total("T"), "450.000 Gold");
    EXPECT_EQ(turnover->rowAt(0)->columnText("Panel_LabelThoiGian"), "28/12/2026");
    EXPECT_EQ(levels->items().size(), 1U) << "the level table keeps its rows";

    auto* members = stage().scene()->add<TableQLBUserScrolll>({.z = ZOrder::Dialog}, 3, kArea);
    deliver<ListSearchManagerAssociation>("GetSearchManageAssociation",
                                          R"({"status":1,"data":{"data":[{"uid":9007199254740993,
                                              "nick":"nguoichoi_rat_dai_ten","goldCont":1500000}]}})");
    settle();
    ASSERT_EQ(members->items().size(), 1U);
    // This uid is 2^53 + 1, which a double cannot hold. Parsing it through floating point would
    // give 9007199254740992.
    EXPECT_EQ(members->items()[0]->getUID(), 9007199254740993LL);
    // The cell keeps the first 16 of the 21 characters and adds three dots; nick() must stay
    // uncut.
    EXPECT_EQ(members->rowAt(0)->columnText("Panel_labelNick"), "nguoichoi_rat_da...");
    EXPECT_EQ(members->rowAt(0)->nick(), "nguoichoi_rat_dai_ten") << "the transfer takes the whole name";
}

TEST_F(HistoryTables, ALongListFoldsNearItsTopAndUnfoldsFurtherDown)
{
    auto* table = show<TableLSBChuyenGold>();
    std::string rows;
    // Thirty rows make the list much longer than its area, so it can scroll to 400. The comma goes
    // before each row but the first to keep the array valid JSON.
    for (int index = 1; index <= 30; ++index)
        rows += fmt::format(R"({}{{"index":{},"nick":"n{}","gold":1000}})", index > 1 ? "," : "", index, index);
    deliver<ListTransferGoldAssociation>("GetHistoryGoldAssociation_TransferGoldAss",
                                         fmt::format(R"({{"status":1,"data":{{"data":[{}]}}}})", rows).c_str());
    settle();
    TableView& list = table->list();
    // The order matters. Past the upper mark the table unfolds, at 100 it keeps the state it came
    // with, and only near the top does it fold. The gap between the marks stops small movements
    // around one value from flipping it back and forth.
    list.setScrolled(400);
    EXPECT_TRUE(table->isExpanded());
    list.setScrolled(100);
    EXPECT_TRUE(table->isExpanded()) << "between the two marks nothing changes";
    list.setScrolled(10);
    EXPECT_FALSE(table->isExpanded());

    auto* turnover = show<TableLSGDoangSo>();
    // The rows are reused with the transfer list's keys, as only the fold state is checked here
    // and no cell text.
    deliver<ListDoanhSoAssociation>("GetHistoryGoldAssociation_DoanhSoBang",
                                    fmt::format(R"({{"status":1,"data":{{"data":[{}]}}}})", rows).c_str());
    turnover->list().setScrolled(400);
    EXPECT_FALSE(turnover->isExpanded()) << "the turnover never unfolds";
}

} // namespace
