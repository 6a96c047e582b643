#pragma once

#include "games/models/XocDiaModels.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"

/// A row of `XocDia_Table`: a player with the bets of the running match, or one of my past matches with its coins and
/// what each of my bets won or lost.
class XocDia_TableItem : public TableCell {
public:
    static constexpr Size kSize{870, 171};

    explicit XocDia_TableItem(int kind) : kind_(kind) {}

    void setItemUSERINTABLE(const TableBetItemModel& row);
    void setItemLICHSUGOLD(const XocDiaHistoryBetItemModel& record);

protected:
    void setUp() override;

private:
    int kind_;
    Layout* itemLayout_ = nullptr;
};

/// The Xoc Dia table's full-screen list, in two kinds: the users of the room with their bets on the spots and their
/// gold, least gold first; or my last matches. It copies the lists when it opens and sends nothing.
class XocDia_Table : public Z708BaseDialog {
public:
    static constexpr int kHistory = 4002;
    static constexpr int kUsers = 4003;

    explicit XocDia_Table(int kind) : Z708BaseDialog(kind), kind_(kind) {}

    /// The rows of the users kind: the bet table's, with the gold of those still in the room, and everybody else in
    /// the room without bets; sorted by gold, smallest first.
    void setDataUserTable(std::vector<RefPtr<TableBetItemModel>> rows);
    std::size_t rowCount() const { return kind_ == kHistory ? historyRows_.size() : userRows_.size(); }
    const std::vector<RefPtr<TableBetItemModel>>& userRows() const { return userRows_; }

protected:
    void setUp() override;

private:
    int kind_;
    TableView* tableView_ = nullptr;
    std::vector<RefPtr<TableBetItemModel>> userRows_;
    std::vector<RefPtr<XocDiaHistoryBetItemModel>> historyRows_;
};
