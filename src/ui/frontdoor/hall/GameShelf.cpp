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

    table_->setPageLength(kPageWidth);
    table_->setRows<GameCell>(games_, kCellSize, [](GameCell& cell, const GameInfo& game) {
        cell.tile->setItem(game);
        cell.tile->select(game.getGameID() == rooms().getCurrentGameID());
    });
    table_->onCellHighlight([](TableCell& cell, bool on) { static_cast<GameCell&>(cell).tile->highlight(on); });
    table_->onCellTap([this](TableCell& cell) { onChosen_(games_[cell.index()]); });
    table_->onScroll([this] { onScrolled(); });
}

void GameShelf::setGames(std::vector<GameInfo> games)
{
    games_ = std::move(games);
    const int pages = (static_cast<int>(games_.size()) + kTilesPerPage - 1) / kTilesPerPage;
    pageBar_->setPageBar(pages);
    pageBar_->setVisible(pages > 1);
    table_->reload();
}

const GameInfo* GameShelf::findGame(int gameId) const
{
    const auto found = std::ranges::find(games_, gameId, &GameInfo::getGameID);
    return found == games_.end() ? nullptr : &*found;
}

void GameShelf::onScrolled()
{
    // The page that is coming in from the right. The view is a little wider than a page, and that rim does not count.
    const int page = std::max(0, static_cast<int>(std::ceil(table_->scrolled() / kPageWidth)));
    pageBar_->updateSelectPage(page);
    GCLog::writeLog("end scroll {}", page);
}
