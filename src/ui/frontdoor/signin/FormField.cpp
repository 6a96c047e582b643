/*
 * Builds one form row and keeps its three parts in step: the text, the clear button and the tip.
 * The box is made before the clear button, whose visibility is read from the box's text. Editing
 * hides the tip, because its complaint was about the old text; report() brings it back when the
 * owner finds a new problem.
 */
#include "ui/frontdoor/signin/FormField.h"

#include "ui/framework/widgets/ToolTip.h"

namespace {

constexpr int kMaxLength = 50;
constexpr float kIconRoom = 46;
constexpr float kClearRoom = 44;

} // namespace

void FormField::setUp()
{
    setSize(kSize);
    setAnchor(anchors::kCenter);
    if (description_.icon.empty()) {
        // Without an icon the box runs from 230 to 460, the right half of the row. With one it
        // runs from 46 to 416, between the icon and the clear button.
        addBox(width() / 2, "login/editbox_capcha.png", width());
    } else {
        add<Sprite>({.at = center()}, "login/editbox.png");
        add<Sprite>({.at = {30, center().y}}, description_.icon);
        addBox(kIconRoom, "login/spr_lobby_1_1.png", width() - kClearRoom);
    }
    addClearButton();
    tip_ = add<ToolTip>({.at = {kIconRoom - 50, center().y}, .z = 500});
}

void FormField::addBox(float left, const char* skin, float right)
{
    box_ = add<EditBox>(
        {.at = {left, center().y}, .anchor = anchors::kLeft, .tag = description_.boxTag, .name = description_.name},
        Size(right - left, height()), skin);
    box_->setTextStyle({kRegularFont, 30});
    box_->setPlaceholderStyle({kRegularFont, 24});
    box_->setPlaceholder(tr(description_.placeholderKey));
    box_->setPassword(description_.isPassword);
    // Only a default: the owner may set a shorter limit through box().
    box_->setMaxLength(kMaxLength);
    box_->onChange([this](const std::string&) {
        tip_->hide();
        showClearButton();
    });
}

void FormField::addClearButton()
{
    clear_ = add<Button>(
        {.at = {width() - 28, center().y}, .tag = description_.clearTag, .name = description_.name + "Clear"},
        "login/btn_remove.png");
    clear_->onTouch([this](TouchPhase phase) { touchBtnRemoveEvent(phase); });
    showClearButton();
}

void FormField::setText(std::string_view text)
{
    box_->setText(text);
    showClearButton();
}

void FormField::showClearButton()
{
    clear_->setVisible(!box_->text().empty());
}

void FormField::touchBtnRemoveEvent(TouchPhase phase)
{
    if (phase == TouchPhase::Moved)
        return;
    playClick();
    // Goes to the box directly, since the field's own setText() would hide the button while it is
    // still pressed.
    box_->setText("");
    // The button stays until the finger lifts, so that the press keeps its end.
    if (phase == TouchPhase::Began)
        return;
    showClearButton();
    // Only a completed press gives the keyboard to the box; one that is cancelled leaves the text
    // cleared and the button hidden.
    if (phase == TouchPhase::Ended)
        box_->beginEditing();
}

bool FormField::report(FieldProblem problem)
{
    if (problem)
        tip_->show(tr(*problem));
    else
        tip_->hide();
    return !problem;
}
