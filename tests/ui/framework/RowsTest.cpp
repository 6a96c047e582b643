/*
 * Fills the rows of the top lists, the gold history, the news and the game titles from their data
 * and checks the texts, medals, backgrounds and colours they show. Each TEST_P runs once in a wide
 * and once in a squarish window. Single rows are put on the screen, filled with setdata and given
 * time to draw before their texts are sought. Whole lists mostly go through `list`, which binds a
 * RowList to a new table, and `look`, which settles the screen and takes a picture.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/panes/RowList.h"
#include "ui/framework/rows/RankedRow.h"
#include "ui/framework/rows/TitleRow.h"
#include "webservice/models/EventModels.h"
#include "webservice/models/ExchangeModels.h"
#include "webservice/models/GuildTopModels.h"
#include "webservice/models/PaymentModels.h"
#include "webservice/models/TopListModels.h"

namespace {

RefPtr<TopUserByGameInfo> player(const std::string& nick, const std::string& gold, int level = 12)
{
    auto made = makeRef<TopUserByGameInfo>();
    made->setNickName(nick);
    made->setGold(gold);
    made->setLevel(level);
    return made;
}

TopChangeCardInfo exchange(const std::string& nick, const std::string& prize = "Thẻ Viettel 50.000")
{
    TopChangeCardInfo made;
    made.setNick(nick);
    made.setAmount(prize);
    made.setCreate("29/12 10:15");
    return made;
}

struct Rows : FrameworkTest, testing::WithParamInterface<bool> {
    Rows() : FrameworkTest(GetParam() ? kWide : kSquarish) {}

    /// A list of these rows over the screen, each filled as the top lists fill theirs.
    template <class Row, class Item>
    void list(const std::vector<Item>& items, Size cellSize, std::function<void(Row&, const Item&)> fill,
              float height = 0)
    {
        // A height of 0 stands for the whole screen less 15 at either end: a screen 600 high gives
        // a table of 570.
        auto* table = screen->add<TableView>({.at = {15, 15}},
                                             Size(cellSize.width, height > 0 ? height : screenSize().height - 30),
                                             Direction::Vertical, FillOrder::TopDown);
        auto rows =
            std::make_shared<RowList<Item, Row>>(*table, cellSize, [fill](Row& row, const Item& item, int index) {
                fill(row, item);
                // Row types not derived from RankedRow get neither rank nor mark here and need not
                // have these methods. The index counts from 0, so rows 0, 2 and 4 are marked.
                if constexpr (std::is_base_of_v<RankedRow, Row>) {
                    row.setSTT(index);
                    row.setTouch(index % 2 == 0);
                }
            });
        rows->setItems(items);
        // Keeps the list alive after this call, while its table is on the screen. shared_ptr<void>
        // lets lists of different types share one vector and still destroys each as its own type.
        lists_.push_back(rows);
    }
    // Settles first, so the picture shows the finished state. The window's shape is part of the
    // name, as in "framework/rows-guilds-wide", so the two runs do not write the same picture.
    void look(const std::string& name)
    {
        settle();
        screenshot(fmt::format("framework/{}-{}", name, GetParam() ? "wide" : "squarish"));
    }

    std::vector<std::shared_ptr<void>> lists_;
};

// The parameter is true for the wide window; the last argument turns it into the ending of the
// test's name, such as "/Wide".
INSTANTIATE_TEST_SUITE_P(Window, Rows, testing::Bool(), [](auto wide) { return wide.param ? "Wide" : "Squarish"; });

TEST_P(Rows, TheFirstRanksHaveMedalsAndEveryRankItsNumber)
{
    std::vector<RefPtr<TopUserByGameInfo>> players;
    for (const char* nick : {"Thu Hà", "Minh Anh", "Bảo Ngọc", "Quốc Huy", "Lan Chi", "Đức Trí", "Hồng Nhung", "Tuấn"})
        players.push_back(player(nick, "1250000"));
    list<TopUserItemCell, RefPtr<TopUserByGameInfo>>(players, {818, 70},
                                                     [](auto& row, const auto& item) { row.setdata(*item); });
    look("rows-top-user");

    // Ranks 1 to 3 have circle_0.png to circle_2.png, one each; rank 8 is tried for those behind
    // them, with circle_3.png.
    for (const auto& [rank, medal] : {std::pair{1, 0}, {2, 1}, {3, 2}, {8, 3}}) {
        const Node* number = findText(std::to_string(rank));
        ASSERT_TRUE(number) << rank;
        const auto* shown = number->parent()->findIf<Sprite>(
            [](const Sprite& sprite) { return sprite.picture().name().starts_with("res/taixiu/circle_"); });
        ASSERT_TRUE(shown) << rank;
        EXPECT_EQ(shown->picture().name(), fmt::format("res/taixiu/circle_{}.png", medal)) << rank;
    }
}

TEST_P(Rows, GoldTextIsGroupedAndWhatIsNoNumberShowsZero)
{
    auto* row = screen->add<TopUserItemCell>({.at = {100, 300}});
    // The same row takes all four values, so each fill must replace the last. A sign stays before
    // the first group, and three digits get no dot.
    for (const auto& [gold, shown] :
         {std::pair{"1000000", "1.000.000"}, {"-5000", "-5.000"}, {"999", "999"}, {"nhiều lắm", "0"}}) {
        row->setdata(*player("Thu Hà", gold));
        stepFrame();
        EXPECT_TRUE(findText(shown)) << gold;
    }
    auto* rich = screen->add<TopDaiGiaItemCell>({.at = {15, 200}});
    auto info = makeRef<TopDaiGiaInfo>();
    info->setNickName("Đại gia");
    // Beyond the range of 32 bits, so the amount must stay 64-bit all the way to the text.
    info->setGold(-1'234'567'890'123);
    rich->setdata(*info);
    stepFrame();
    EXPECT_TRUE(findText("-1.234.567.890.123"));
}

TEST_P(Rows, LongNamesAreCutAtTheirOwnLimits)
{
    // The limit is 12 bytes: twelve plain letters stay whole and a thirteenth brings the cut.
    // "Nguyễn Th" has 11 bytes, as ễ takes three, and the next letter, ị, would make 14.
    const struct {
        const char* nick;
        const char* shown;
    } exchanges[] = {
        {"abcdefghijkl", "abcdefghijkl"},
        {"abcdefghijklm", "abcdefghijkl..."},
        {"Nguyễn Thị Ánh", "Nguyễn Th..."}, // the cut never splits a letter
    };
    auto* row = screen->add<TopChangeCardCell>({.at = {0, 300}});
    for (const auto& [nick, shown] : exchanges) {
        row->setdata(exchange(nick));
        stepFrame();
        EXPECT_TRUE(findText(shown)) << nick;
    }

    auto* guildRow = screen->add<TopGuideItemCell>({.at = {15, 200}});
    TopAssociationLevelInfo guild;
    guild.setMember("30");
    guild.setLevel("4");
    // Guild names follow another rule: 19 characters show whole, while at 20 the dots are added
    // although no letter goes.
    for (const auto& [name, shown] : {std::pair{"Bang Hoi Rong Vang1", "Bang Hoi Rong Vang1"},
                                      {"Bang Hoi Rong Vang12", "Bang Hoi Rong Vang12..."}}) {
        guild.setAssName(name);
        guildRow->setdata(guild);
        stepFrame();
        EXPECT_TRUE(findText(shown)) << name;
    }
    EXPECT_TRUE(findText("30 " + tr("text_member")));
    EXPECT_TRUE(findText("Level 4"));
}

TEST_P(Rows, ARowShownAgainShowsOnlyItsNewData)
{
    auto* row = screen->add<TopChangeCardCell>({.at = {0, 300}});
    row->setdata(exchange("Thu Hà", "Thẻ Mobifone 20.000"));
    // No frame runs between the two fills; a label that the second one left alone would still show
    // the first exchange's nick or card.
    row->setdata(exchange("Minh Anh", ""));
    stepFrame();
    EXPECT_FALSE(showsText("Thu Hà"));
    EXPECT_FALSE(showsText("Mobifone"));
    EXPECT_TRUE(findText("Minh Anh"));
}

TEST_P(Rows, TheListsOfRichestGuildsAndExchangesLookTheirPart)
{
    std::vector<RefPtr<TopDaiGiaInfo>> rich;
    for (const auto& [nick, gold] :
         {std::pair{"Thu Hà", 975'500'000LL}, {"Minh Anh", 12'000'000LL}, {"Bảo Ngọc", 975'500LL}}) {
        rich.push_back(makeRef<TopDaiGiaInfo>());
        rich.back()->setNickName(nick);
        rich.back()->setGold(gold);
    }
    list<TopDaiGiaItemCell, RefPtr<TopDaiGiaInfo>>(rich, {1106, 70},
                                                   [](auto& row, const auto& item) { row.setdata(*item); });
    look("rows-richest");
    // The next list is laid in the same place, so the old table has to go or the next picture
    // would hold both.
    for (TableView* table : findAll<TableView>())
        table->removeFromParent();

    std::vector<RefPtr<TopAssociationLevelInfo>> guilds;
    for (const char* name : {"Rồng Vàng", "Phượng Hoàng Lửa Đỏ Rực Rỡ", "Bạch Hổ"}) {
        guilds.push_back(makeRef<TopAssociationLevelInfo>());
        guilds.back()->setAssName(name);
        guilds.back()->setMember("42");
        guilds.back()->setLevel("7");
    }
    list<TopGuideItemCell, RefPtr<TopAssociationLevelInfo>>(guilds, {1106, 70},
                                                            [](auto& row, const auto& item) { row.setdata(*item); });
    look("rows-guilds");
    for (TableView* table : findAll<TableView>())
        table->removeFromParent();

    list<TopChangeCardCell, TopChangeCardInfo>(
        {exchange("Thu Hà"), exchange("Minh Anh", "100.000 Gold"), exchange("Bảo Ngọc")}, {1136, 70},
        [](auto& row, const auto& item) { row.setdata(item); });
    look("rows-exchanges");
}

/// The rows that mark every second row by showing their background, where the top lists leave it out.
TEST_P(Rows, TheListRowsShowTheirBackgroundOnTheMarkedRows)
{
    std::vector<RefPtr<TopUserWinGameInfo>> winners;
    for (const auto& [nick, gold] : {std::pair{"Thu Hà", 975'500'000LL}, {"Minh Anh", -12'000LL}}) {
        winners.push_back(makeRef<TopUserWinGameInfo>());
        winners.back()->setNickName(nick);
        winners.back()->setGold(gold);
    }
    list<TopUserWinGameCell, RefPtr<TopUserWinGameInfo>>(winners, {1106, 70},
                                                         [](auto& row, const auto& item) { row.setdata(*item); });
    std::vector<RefPtr<TopDoiThuongInfo>> exchanges;
    for (const char* nick : {"Bảo Ngọc", "Quốc Huy"}) {
        exchanges.push_back(makeRef<TopDoiThuongInfo>());
        exchanges.back()->setNick(nick);
        exchanges.back()->setAmount("50.000");
        exchanges.back()->setDate("28/12/2026");
    }
    // The last argument, 140, is the height of two rows of 70. The winners' table starts from the
    // same corner and is still on the screen, so a full-height table here would cover it.
    list<TopDoiThuongItemCell, RefPtr<TopDoiThuongInfo>>(
        exchanges, {1106, 70}, [](auto& row, const auto& item) { row.setdata(*item); }, 140);
    look("rows-wins-and-card-exchanges");

    EXPECT_TRUE(findText("975.500.000"));
    EXPECT_TRUE(findText("-12.000"));
    EXPECT_TRUE(findText(tr("title_card")));
    EXPECT_TRUE(findText("28/12/2026"));

    // Not put on the screen: setTouch acts on the row's own background at once, without a frame.
    // Both values are tried, so the result cannot merely be the state the row starts in.
    HistoryCoinItemCell row;
    const auto* background =
        row.findIf<NineSlice>([](const NineSlice& slice) { return slice.picture().name() == "spr_lobby_item_2.png"; });
    ASSERT_TRUE(background);
    row.setTouch(true);
    EXPECT_TRUE(background->isVisible());
    row.setTouch(false);
    EXPECT_FALSE(background->isVisible());
}

TEST_P(Rows, AGoldMovementShowsItsAmountsBeforeTheirWordsAndAShortReason)
{
    auto* row = screen->add<HistoryCoinItemCell>({.at = {15, 300}});
    HistoryCoinInfo movement;
    movement.setCreateDate("29/12/2026 08:15");
    movement.setCurrentCoin("1.250.000");
    movement.setValueCoin("-50.000");
    // 17 characters fit; the eighteenth brings the cut, which keeps the first 17 and adds the
    // dots.
    for (const auto& [reason, shown] :
         {std::pair{"Chuyen gold cho A", "Chuyen gold cho A"}, {"Chuyen gold cho AB", "Chuyen gold cho A..."}}) {
        movement.setNameReason(reason);
        row->setdata(movement);
        stepFrame();
        EXPECT_TRUE(findText(shown)) << reason;
    }
    for (const char* amount : {"1.250.000", "-50.000"}) {
        const auto* label = dynamic_cast<const Label*>(findText(amount));
        ASSERT_TRUE(label) << amount;
        // The word must lie to the right of its amount and start exactly 10 beyond the amount's
        // right edge: for an amount at x 200 with a width of 90, at 300. A word belonging to
        // another amount would fail that check.
        const auto* word = row->findIf<Label>(
            [&](const Label& other) { return other.text() == "Gold" && other.position().x > label->position().x; });
        ASSERT_TRUE(word) << amount;
        EXPECT_FLOAT_EQ(label->position().x + label->width() + 10, word->position().x) << amount;
    }

    auto* news = screen->add<ListNewsCell>({.at = {15, 400}});
    ListNewsInfo article;
    article.setTitle("Khai trương giải đấu Tiến lên mùa xuân");
    news->setdata(article);
    look("rows-gold-movement-and-news");
    EXPECT_TRUE(findText("Khai trương giải đấu Tiến lên mùa xuân"));
}

TEST_P(Rows, TheChosenGameStandsOut)
{
    const std::vector<std::string> games{"Tiến lên miền Nam", "Sâm lốc", "Phỏm", "Mậu binh"};
    // Each table is as high as its four rows, 4 × 80 here and 4 × 62 below, so the cells asked for
    // at the end are all within view.
    auto* tops = screen->add<TableView>({.at = {15, 100}}, Size(320, 320), Direction::Vertical, FillOrder::TopDown);
    RowList<std::string, TitleTopItemCell> topRows(*tops, {319, 80}, [](auto& row, const std::string& game, int index) {
        row.setdata(game);
        row.setTouch(index == 1);
    });
    topRows.setItems(games);
    auto* achievements =
        screen->add<TableView>({.at = {400, 100}}, Size(450, 248), Direction::Vertical, FillOrder::TopDown);
    RowList<std::string, TitleAchItemCell> achievementRows(*achievements, {450, 62},
                                                           [](auto& row, const std::string& game, int index) {
                                                               row.setdata(game);
                                                               row.setTouch(index == 2);
                                                           });
    achievementRows.setItems(games);
    look("rows-game-titles");

    // Takes the first label found in the cell and checks for neither a missing cell nor a missing
    // label, so the lists must be filled and settled before it is called.
    const auto colourOf = [&](const TableView& table, int index) {
        return table.cellAt(index)->findIf<Label>([](const Label&) { return true; })->style().color;
    };
    // The two kinds of row use white the other way round: the chosen game is white in the first
    // table, the games not chosen are white in the second.
    EXPECT_EQ(colourOf(*tops, 1), colors::kWhite);
    EXPECT_EQ(colourOf(*tops, 0), (Color{200, 198, 190}));
    EXPECT_EQ(colourOf(*achievements, 2), (Color{219, 199, 24}));
    EXPECT_EQ(colourOf(*achievements, 0), colors::kWhite);
}

} // namespace
