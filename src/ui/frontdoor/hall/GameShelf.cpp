/*
 * Lays the games out as tiles in a horizontal table and keeps the page bar's dots in step with the
 * scrolling. The table's callbacks read games_ by index when a cell is filled or tapped, so that
 * list and the table have to change together. Choosing a tile only hands its game to onChosen_;
 * the selection moves once the owner has set the current game and called refreshSelection().
 */
#include "ui/frontdoor/hall/GameShelf.h"

#include "core/util/GCLog.h"
#include "ui/frontdoor/hall/GameItem.h"
#include "ui/frontdoor/hall/PageBar.h"

namespace {

constexpr Size kCellSize{280, 440};
constexpr int kTilesPerPage = 4;
constexpr float kPageWidth = kTilesPerPage * kCellSize.width;

class GameCell : public TableCell {
public:
    GameItem* tile = nullptr;

protected:
    void setUp() override { tile = add<GameItem>({.at = kCellSize.center(), .tag = 123}); }
};

} // namespace

void GameShelf::setUp()
{
    table_ = add<TableView>({.at = {0, center().y - kCellSize.height / 2}, .tag = 1, .name = "games"},
                            Size(kDesignWidth, kCellSize.height), Direction::Horizontal, FillOrder::TopDown);
    pageBar_ = add<PageBar>({.at = {0, 100}});

    table_->setSource({
        .count = [this] { return static_cast<int>(games_.size()); },
        .cellSize = [](int) { return kCellSize; },
        .makeCell = [] { return make<GameCell>(); },
        .fillCell =
            [this](TableCell& cell, int index) {
                // The cast relies on makeCell producing nothing but GameCell.
                GameItem& tile = *static_cast<GameCell&>(cell).tile;
                tile.setItem(games_[index]);
                tile.select(games_[index].getGameID() == rooms().getCurrentGameID());
            },
    });
    // The cells are taller than the tiles and reach over the page bar: only the tile itself answers.
    table_->onCellHighlight([this](TableCell& cell, bool on) {
        GameItem& tile = *static_cast<GameCell&>(cell).tile;
        // A release comes with on false and so ends the highlight wherever the touch is.
        tile.highlight(on && tile.hitTest(table_->touch().position));
    });
    table_->onCellTap([this](TableCell& cell) {
        if (static_cast<GameCell&>(cell).tile->hitTest(table_->touch().position))
            onChosen_(games_[cell.index()]);
    });
    table_->onScroll([this] { onScrolled(); });
}

int GameShelf::pageCount() const
{
    // Rounds up so that a part-filled page counts: 5 games give (5 + 3) / 4 = 2, and no games give
    // 3 / 4 = 0.
    return (static_cast<int>(games_.size()) + kTilesPerPage - 1) / kTilesPerPage;
}

void GameShelf::setGames(std::vector<GameInfo> games)
{
    games_ = std::move(games);
    const int pages = pageCount();
    pageBar_->setPageBar(pages);
    pageBar_->setVisible(pages > 1);
    table_->reload();
}

const GameInfo* GameShelf::findGame(int gameId) const
{
    // The pointer leads into games_, so it must not be kept across the next setGames().
    const auto found = std::ranges::find(games_, gameId, &GameInfo::getGameID);
    return found == games_.end() ? nullptr : &*found;
}

void GameShelf::onScrolled()
{
    // The page that fills most of the view; at the end of the shelf the last one, however few tiles it has.
    const float scrolled = table_->scrolled();
    const bool atEnd = scrolled >= table_->maxScrolled() - 0.5F;
    // A page is 4 * 280 = 1120 wide, so a scroll of 600 gives 0.54 and rounds to page 1. An empty
    // shelf gives 0 - 1 = -1 at its end, which the outer max lifts to 0.
    const int page = std::max(atEnd ? pageCount() - 1 : static_cast<int>(std::lround(scrolled / kPageWidth)), 0);
    pageBar_->updateSelectPage(page);
    GCLog::writeLog("end scroll {}", page);
}
