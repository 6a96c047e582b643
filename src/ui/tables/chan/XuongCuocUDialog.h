#pragma once

#include "games/models/ChanModels.h"
#include "games/rules/CardIds.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/tables/chan/CardChan.h"

/// The winner's declaration: the winning hand fanned out and, before the countdown ends, the combinations declared from
/// 23 rows (in A and VIP rooms), or the server's proposal confirmed (in B rooms). The time-out sends the plain win.
class XuongCuocUDialog : public Z708BaseDialog {
public:
    static constexpr int kRows = 23;

    using Z708BaseDialog::Z708BaseDialog;

    void setdata(const std::string& name, int playerNo, int seconds);
    /// The winning cards go to the end of the hand, framed.
    void showbaiXoe(CardIds hand, const CardIds& winningCards);
    void setRoomAorVIP() { cleanAllPoint(); }
    void setRoomB(const ChanUserUModel& model);

    /// A tap on a row: its count goes up, and wraps to 0 above its largest.
    void updatePoint(int row);
    void cleanPoint(int row);
    void cleanAllPoint();
    /// The declaration ids in row order; the plain win when nothing is chosen.
    CardIds recoverList() const;
    bool checkNULL() const;
    int count(int row) const { return rowCounts_.at(row); }
    const std::string& summary() const { return summary_; }

    /// The declaration id of a row's count, 0 for a count that the row lacks.
    static int recoverItem(int count, int row);
    /// The clip for a row's new count; -1 for none. `counts` are those of every row, the new one included.
    static int clipOf(int row, const std::array<int, 25>& counts);
    static int largestCount(int row);

protected:
    void setUp() override;

private:
    void cover(const CardIds& ids);
    void updateString();
    void refreshRow(int row);
    void send(const CardIds& ids);
    void updateClose();

    Layout* rootNode_ = nullptr;
    std::array<int, 25> rowCounts_{};
    std::vector<Layout*> items_;
    int countdown_ = 0;
    std::string summary_;
    int playerNo_ = 0;
    bool sent_ = false;
};
