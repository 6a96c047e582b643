/*
 * Builds tables of numbered rows and checks how they place, reuse, scroll and reload their cells.
 * addTable() fills a 400 x 200 view whose lower left corner is at {0, 100}, so it covers y 100 to
 * 300 and shows four rows of 50. Taps, clicks and highlights go as words into `events`, and
 * heard() hands them over and empties the list, so a check sees what happened since the one
 * before. `offset()` is where the content's lower left corner lies in the view, while `scrolled()`
 * counts from the start of the rows.
 */
#include "engine/widgets/WidgetFixture.h"

#include <numeric>

using namespace engine;

namespace {

/// Shows its number, and has a button at x 250 to 350.
class Row : public TableCell {
public:
    Label* label = nullptr;
    Button* button = nullptr;

protected:
    void setUp() override
    {
        label = add<Label>({.at = {50, 25}});
        button = add<Button>({.at = {300, 25}}, "red");
    }
};

class TableViewTest : public WidgetFixture {
protected:
    TableView* addTable(int count, FillOrder order = FillOrder::TopDown, Direction direction = Direction::Vertical)
    {
        // The tests change this vector later and reload the table, so it has to be a member that
        // outlives this call.
        rows.resize(count);
        std::iota(rows.begin(), rows.end(), 0);
        auto* table = scene->add<TableView>({.at = {0, 100}}, Size(400, 200), direction, order);
        table->setRows<Row>(rows, {400, 50}, [this](Row& row, int number) {
            row.label->setText(std::to_string(number));
            // A cell is reused for other rows, so the click asks it for its index at that moment
            // instead of keeping `number`.
            row.button->onClick([this, &row] { events.push_back(fmt::format("button{}", row.index())); });
            cellsSeen.insert(&row);
        });
        table->onCellTap([this](TableCell& cell) { events.push_back(fmt::format("tap{}", cell.index())); });
        return table;
    }
    /// Holds still before letting go, so that nothing is flung.
    void dragSlowly(Vec2 from, Vec2 to)
    {
        input().press(from);
        input().move(to);
        advance(0.2F);
        input().release(to);
    }

    std::vector<int> rows;
    std::set<Row*> cellsSeen;
};

TEST_F(TableViewTest, StartsAtTheTopInEitherFillOrder)
{
    // The offset is the view's height less the content's: 200 - 10 * 50 = -300, and 200 - 2 * 50 =
    // 100, which keeps a short list at the top. The tap lands 10 below the upper edge and so names
    // the row lying there.
    const struct {
        int count;
        FillOrder order;
        float offset;
        const char* topRow;
    } cases[] = {
        {10, FillOrder::TopDown, -300, "tap0"}, {10, FillOrder::BottomUp, -300, "tap9"},
        {2, FillOrder::TopDown, 100, "tap0"},   {2, FillOrder::BottomUp, 100, "tap1"},
        {0, FillOrder::TopDown, 200, ""},
    };
    for (const auto& [count, order, offset, topRow] : cases) {
        auto* table = addTable(count, order);
        EXPECT_EQ(table->offset(), Vec2(0, offset)) << count;
        tapAt({50, 290});
        EXPECT_EQ(heard(), topRow) << count;
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ReusesCellsAndEndsExactlyAtZero)
{
    auto* table = addTable(60);
    for (int i = 0; i < 40; ++i)
        turnWheel({50, 200}, -1);
    advance(1);
    EXPECT_EQ(table->offset().y, 0);
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("56", "57", "58", "59"));
    // Four rows fill the view, and a fifth shows while the edges cut two. The set forgets no cell,
    // so a new cell for each row would be noticed here.
    EXPECT_LE(cellsSeen.size(), 5U);
}

TEST_F(TableViewTest, TakesSizesPerRowAndLaysOutGrids)
{
    auto* table = addTable(0);
    TableSource source{[] { return 7; }, [](int index) { return Size(100, 10 * (index + 1)); },
                       [] { return make<TableCell>(); }, [](TableCell&, int) {}};
    table->setSource(source);
    // 10 + 20 + ... + 70 = 280. Rows 0 and 1 take 30 from the top, so row 2, itself 30 high,
    // begins at 280 - 60 = 220. Rows 0 to 5 take 210, more than the view's 200, so row 6 has no
    // cell.
    EXPECT_EQ(table->contentSize().height, 280);
    EXPECT_EQ(table->cellAt(2)->bounds(), Rect(0, 220, 100, 30));
    EXPECT_FALSE(table->cellAt(6));

    source.cellSize = [](int) { return Size(100, 100); };
    table->setLanes(3);
    table->setSource(source);
    // Seven cells in three lanes make three lines, 300 high. Cell 4 is the second of the second
    // line: x 100, y 300 - 200 = 100. The last line holds cell 6 alone, so the second tap below
    // hits an empty place.
    EXPECT_EQ(table->cellRect(4), Rect(100, 100, 100, 100));
    table->scrollToEnd();
    tapAt({50, 150});
    tapAt({150, 150});
    EXPECT_EQ(heard(), "tap6");
}

TEST_F(TableViewTest, ADragIsNoTapAndAButtonTakesItsTapAlone)
{
    auto* table = addTable(20);
    table->onCellHighlight(
        [&](TableCell& cell, bool on) { events.push_back(fmt::format("{}{}", on ? '+' : '-', cell.index())); });
    tapAt({50, 225});
    tapAt({300, 225});
    EXPECT_EQ(heard(), "+1 -1 tap1 button1");

    dragSlowly({50, 125}, {50, 145});
    EXPECT_EQ(heard(), "+3 -3");
    // The list has moved by 20, so the finger now starts on the button of row 3. The drag takes
    // the touch away from it, and 20 + 400 = 420.
    dragSlowly({300, 145}, {300, 545});
    advance(1);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(table->scrolled(), 420);
}

TEST_F(TableViewTest, WhatIsScrolledOutOfViewIsNeitherSeenNorTouched)
{
    // Row 0 now reaches from y 275 to 325 and its button from 280 to 320, so the view's edge at
    // 300 cuts both.
    addTable(20)->setScrolled(25);
    EXPECT_EQ(pixelAt({300, 295}), colors::kRed);
    EXPECT_NE(pixelAt({300, 305}), colors::kRed);
    tapAt({300, 305});
    tapAt({50, 305});
    EXPECT_EQ(heard(), "");
}

TEST_F(TableViewTest, AFlingRunsOnUntilAPressThatIsNoTap)
{
    auto* table = addTable(200);
    drag({50, 110}, {50, 290}, 0.1F);
    advance(0.1F);
    const float caughtAt = table->scrolled();
    // The finger itself went 180, so the rest comes from the fling.
    EXPECT_GT(caughtAt, 250);
    tapAt({50, 200});
    advance(1);
    EXPECT_EQ(table->scrolled(), caughtAt);
    EXPECT_EQ(heard(), "");
}

TEST_F(TableViewTest, SpringsBackFromPastTheEndUnlessBouncingIsOff)
{
    auto* table = addTable(20);
    dragSlowly({50, 290}, {50, 190});
    // Past the start the rows follow the finger at half its way: 100 becomes 50.
    EXPECT_EQ(table->scrolled(), -50);
    advance(1);
    EXPECT_EQ(table->scrolled(), 0);
    table->setBounces(false);
    dragSlowly({50, 290}, {50, 190});
    EXPECT_EQ(table->scrolled(), 0);
}

TEST_F(TableViewTest, PagesComeToRestWhole)
{
    auto* table = addTable(3, FillOrder::TopDown, Direction::Horizontal);
    table->setPageLength(500);
    // Content of 3 * 400 in a view of 400 scrolls by 800 at most, so pages of 500 rest at 0, -500
    // and -800. A slow drag of 100 falls back, a quick one turns the page. Each step starts where
    // the one before it came to rest.
    const std::pair<std::function<void()>, float> steps[] = {
        {[&] {
             dragSlowly({390, 200}, {290, 200});
         },
         0},
        {[&] {
             drag({390, 200}, {290, 200}, 0.1F);
         },
         -500},
        {[&] {
             turnWheel({50, 200}, -1);
         },
         -800},
        {[&] {
             turnWheel({50, 200}, 1);
         },
         -500},
    };
    for (const auto& [act, offset] : steps) {
        act();
        advance(1);
        EXPECT_EQ(table->offset(), Vec2(offset, 0));
    }
}

TEST_F(TableViewTest, ReloadsAtOnceFromInsideItsOwnCallbacks)
{
    auto* table = addTable(10);
    table->onScroll([&] {
        // Growing `rows` makes the second condition false, so a scroll event during the reload
        // does not start another. Ten rows end at 500 - 200 = 300, and that distance from the
        // start is kept.
        if (table->offset().y == 0 && rows.size() == 10) {
            rows.resize(20, 99);
            table->reloadInPlace();
        }
    });
    table->scrollToEnd();
    EXPECT_EQ(table->count(), 20);
    EXPECT_EQ(table->scrolled(), 300);

    table->onCellTap([&](TableCell&) {
        rows = {7};
        table->reload();
        EXPECT_THAT(shownTexts(), testing::ElementsAre("7"));
    });
    tapAt({50, 200});
    EXPECT_EQ(table->count(), 1);
}

TEST_F(TableViewTest, SurvivesItsRowsChangingUnderTheFinger)
{
    auto* table = addTable(20);
    input().press({300, 275});
    table->reloadInPlace();
    input().release({300, 275});
    EXPECT_EQ(heard(), "button0");

    rows.clear();
    tapAt({50, 275});
    // This would bring up rows 4 to 7, which the emptied vector no longer has. The table was not
    // told of the change.
    dragSlowly({50, 110}, {50, 290});
    EXPECT_EQ(heard(), "");
}

TEST_F(TableViewTest, TheWheelPassesThroughRowsButNotThroughAVeil)
{
    auto* table = addTable(20);
    auto* veil = scene->add<Panel>(screenSize());
    veil->setTouchable(true);
    turnWheel({300, 225}, -1);
    advance(1);
    EXPECT_EQ(table->scrolled(), 0);
    veil->setVisible(false);
    turnWheel({300, 225}, -1);
    advance(1);
    EXPECT_GT(table->scrolled(), 0);
}

} // namespace
