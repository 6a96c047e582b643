#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// One row of the result board.
struct ResultEndGameItemModel {
    long long userId = 0;
    std::string userName = "asdasdasd";
    double goldChange = 1'000'000;
    std::string resultText = "An trang";
};

class GameResultItemCell : public TableCell {
public:
    void loadData(const ResultEndGameItemModel& row);
    void setIndex(int index);

protected:
    void setUp() override;

private:
    Label* addColumn(float x, float width, float fontSize);

    NineSlice* strip_ = nullptr;
    Sprite* badge_ = nullptr;
    Label* rank_ = nullptr;
    Label* name_ = nullptr;
    Label* gold_ = nullptr;
    Label* result_ = nullptr;
};

/// The result board of a match, with the box that turns its automatic showing off.
class ResultEndGameDialog : public Z708BaseNotifyDialog {
public:
    using Z708BaseNotifyDialog::Z708BaseNotifyDialog;

    /// A row with user id 0 is a remark: only its result text shows.
    void initResultDialog(IDialogCloseListener* listener, bool showClose, std::vector<ResultEndGameItemModel> rows);
    void show() override;
    void hide() override { removeFromParent(); }

protected:
    void onBtnCloseClicked() override { hide(); }

private:
    std::vector<ResultEndGameItemModel> rows_;
};
