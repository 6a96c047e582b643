/*
 * Fills two self-contained dialogs from their layouts: a scrolling list with a fixed number of
 * rows, and a notice that counts whole seconds down and takes itself off the screen.
 */
#include "ui/tables/chan/ChanNoticeDialogs.h"

namespace {

constexpr float kCellHeight = 150;
constexpr const char* kTimer = "countdown";

} // namespace

void KetQuaDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    auto* layout = add<Layout>("KetQuaDialog.csb");
    layout->setSize(size());
    layout->get<Button>("btnClose")->onClick([this] { removeFromParent(); });
    auto* area = layout->get<Node>("PanelList");
    auto* list = area->add<ScrollView>(area->size());
    list->setContentSize(Size(area->width(), kCellHeight * kRows));
    // Row 0 gets the largest y and so the top cell: with four rows of 150 it stands at 450, row 3
    // at 0.
    for (int row = 0; row < kRows; ++row)
        list->content()->add<Layout>({.at = {0, kCellHeight * static_cast<float>(kRows - 1 - row)}, .tag = row},
                                     "ItemKetQuaDialog.csb");
}

void XuongCuocDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    rootNode_ = add<Layout>("XuongCuocDialog.csb");
    rootNode_->setSize(size());
    rootNode_->playTimeline();
    rootNode_->get<Node>("Panel_content")->run(sequence(delay(1.0F), fadeIn(0.2F)));
}

void XuongCuocDialog::settime(float seconds)
{
    // The fraction is cut, so 3.9 counts as 3. setUp has to have run, as rootNode_ is null before
    // it.
    countdown_ = static_cast<int>(seconds);
    rootNode_->get<Label>("Texttime")->setText(std::to_string(std::max(countdown_, 0)));
    if (countdown_ <= 0)
        return removeFromParent();
    every(kTimer, 1.0F, [this](float) { updateClose(); });
}

void XuongCuocDialog::updateClose()
{
    // From 3 the ticks show 2, 1 and 0, and the third one closes the notice.
    countdown_ = std::max(0, countdown_ - 1);
    rootNode_->get<Label>("Texttime")->setText(std::to_string(countdown_));
    if (countdown_ == 0) {
        stopTimer(kTimer);
        removeFromParent();
    }
}
