#pragma once

#include "ui/framework/Ui.h"
#include "webservice/models/GameListModels.h"

class PageBar;

/// The hall's tiles, four to a page, with the page bar below. They scroll freely, and the bar shows the page in view.
/// The tile of the current game is the selected one.
class GameShelf : public Layer {
public:
    explicit GameShelf(std::function<void(const GameInfo&)> onChosen) : onChosen_(std::move(onChosen)) {}

    /// Goes back to the first page.
    void setGames(std::vector<GameInfo> games);
    const std::vector<GameInfo>& games() const { return games_; }
    /// The first game with that id, or null.
    const GameInfo* findGame(int gameId) const;
    /// The current game has changed.
    void refreshSelection() { table_->reloadInPlace(); }

protected:
    void setUp() override;

private:
    int pageCount() const;
    void onScrolled();

    std::function<void(const GameInfo&)> onChosen_;
    std::vector<GameInfo> games_;
    TableView* table_ = nullptr;
    PageBar* pageBar_ = nullptr;
};
