#pragma once

#include "games/models/TaiXiuModels.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"

class ListHistory;

/// The rounds to list, newest first: those in which the player bet, then every other round with its dice alone.
std::vector<RefPtr<HistoryBetItemModel>> historyRows(const std::vector<RefPtr<HistoryBetItemModel>>& history);

/// The room's recent rounds: dice, size and parity, and what each own bet paid.
class TaiXiuHistory : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

    void hide() override;
    /// The rounds as listed.
    const std::vector<RefPtr<HistoryBetItemModel>>& rows() const { return rows_; }

protected:
    void setUp() override;

private:
    void fillRow(TableCell& cell, int index);

    std::vector<RefPtr<HistoryBetItemModel>> rows_;
    ListHistory* list_ = nullptr;
};
