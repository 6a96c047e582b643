#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/tables/taixiu/TaiXiuScene.h"

/// The amount in a typed text: its leading digits, with the dots that group them skipped. It saturates rather than
/// overflow; a text without digits is 0.
long long typedAmount(std::string_view text);

/// The bet on one spot: what it is and pays, what the room has put on it and who, and the amount to add.
class BidDialog : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

    /// Fills it for the touched spot; called once, right after it is made.
    void passData(const TaiXiuSpot& spot);

    void show() override {}
    void hide() override {}

    long long amount() const { return amount_; }

protected:
    void setUp() override;

private:
    enum class Unit { Thousand, Million, Billion };

    void addUnits();
    void addAmountBox();
    void addInfoBid();
    void updateList();
    void selectUnit(Unit unit);
    long long getCurrentRate() const;
    void updateBet();
    void processButtonBet();
    void confirm();
    void close();

    Layout* layout_ = nullptr;
    EditBox* amountBox_ = nullptr;
    Button* confirmButton_ = nullptr;
    std::array<CheckBox*, 3> units_{};
    TableView* rowsTable_ = nullptr;
    TaiXiuSpot spot_;
    long long amount_ = 0;
    std::vector<RefPtr<TableBetItemModel>> rows_;
};
