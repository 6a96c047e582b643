/*
 * Offers two checkboxes that behave as one choice and reports the choice when the player confirms.
 * Each change goes through setCheckbox, which writes both boxes together, so one is checked and
 * the other is not. Closing the dialog reports a cancel instead.
 */
#include "ui/framework/dialogs/DialogExitGameLayer.h"

void OptionExitGame::setUp()
{
    setSize({500, 200});
    afterMatch_ = addRow(0, "exitroom_endmatch", true);
    now_ = addRow(afterMatch_->height() + 20, "exitroom_now", false);
    setCheckbox(true);
}

CheckBox* OptionExitGame::addRow(float y, const char* captionKey, bool afterMatch)
{
    auto* box = add<CheckBox>({.at = {0, y}, .anchor = anchors::kBottomLeft}, "createroom/checkbox_time_off.png",
                              "createroom/checkbox_time_on.png");
    // Unchecking a box selects the other one. For the lower row, checked gives true == true and
    // picks after the match; unchecked gives false == true and picks now.
    box->onChange([this, afterMatch](bool checked) { setCheckbox(checked == afterMatch); });
    const Vec2 middle = box->bounds().center();
    add<Label>({.at = {box->width() + 15, middle.y}, .anchor = anchors::kLeft}, tr(captionKey), kRegularFont, 30);

    // The button lies behind the box and caption and spans the full width, so a tap beside the box
    // also selects this row.
    auto* row = add<Button>({.at = {center().x, middle.y}, .z = -1}, "stran.png");
    row->setFixedSize({width(), 60});
    onTap(row, [this, afterMatch] { setCheckbox(afterMatch); });
    return box;
}

void OptionExitGame::setCheckbox(bool afterMatch)
{
    afterMatch_->setChecked(afterMatch);
    now_->setChecked(!afterMatch);
}

void DialogExitGameLayer::setUp()
{
    Z708BaseDialog::setUp();
    const NineSlice* frame = addFrame({kDesignWidth * 0.55F, height() / 2});
    const auto* option =
        content().add<OptionExitGame>({.at = center() - Vec2(0, 25), .anchor = anchors::kBottom, .z = 2});
    addCloseButtonOn(*frame, [this] {
        reportCancel(tag());
        removeFromParent();
    });
    addButton(content(), {.at = {center().x, frame->bounds().bottom() + 10}, .anchor = anchors::kBottom, .z = 1},
              "btn_dlg.png",
              [this, option] {
                  // The choice is read at the click, so the last one made counts, and it is
                  // reported before the dialog removes itself.
                  reportOK(tag(), option->getCheck());
                  removeFromParent();
              })
        ->setTitle(tr("standup"), {kBoldFont, 30});
}

void DialogExitGameLayer::showDialog(IDialogActionListener* listener)
{
    show();
    setActionDialogListener(listener);
}
