#pragma once

#include "ui/framework/widgets/ListHistory.h"

/// The moves of the present game beside the board, numbered on every other row and coloured by who made them.
class ListHistoryStep : public Node {
public:
    static constexpr Size kLayerSize{200, 220};
    static constexpr Size kCellSize{210, 30};

    ListHistoryStep() { setSize(kLayerSize); }

    /// Takes the whole list again, and shows its newest rows when they do not all fit.
    void updateList(std::vector<std::string> texts, std::vector<int> players);
    void resizeTable(Size size);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    ListHistory& table() const { return *table_; }

protected:
    void setUp() override;

private:
    void fillRow(TableCell& cell, int index) const;

    std::vector<std::string> stepTexts_;
    std::vector<int> stepPlayers_;
    ListHistory* table_ = nullptr;
};
