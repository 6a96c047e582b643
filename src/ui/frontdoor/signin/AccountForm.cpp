/*
 * Builds a titled frame of form rows and moves the keyboard between them. A form calls addFrame()
 * first, since that sets the top from which rows are measured, and then addField() for each row;
 * the order of those calls is the order of Tab and Enter. A box that ends its editing leads to
 * onFieldLeft(), which shows or hides the tip and picks the next box.
 */
#include "ui/frontdoor/signin/AccountForm.h"

namespace {

constexpr float kFrameWidth = 520;
constexpr float kFrameX = 810;
constexpr float kHandOverSeconds = 0.1F;
// Marks the delayed hand-over, so that leaving another field or stopInput() can cancel it.
constexpr int kHandOverAction = 1234;

} // namespace

void AccountForm::addFrame(const std::string& titleKey, float frameHeight)
{
    setVisible(false);
    add<ImageView>({.at = {290, height() * 0.66F}}, "login/logo.png", Size(330, 225));
    const auto* frame =
        add<NineSlice>({.at = {kFrameX, center().y - 16}}, "ui/panel.png", Size(kFrameWidth, frameHeight));
    frameTop_ = {kFrameX, frame->bounds().top()};
    auto* title = add<Sprite>({.at = frameTop_}, "login/title.png");
    title->add<Label>({.at = title->center() + Vec2(0, 4)}, tr(titleKey), kBoldFont, 30);
}

FormField* AccountForm::addField(float distance, FormField::Description description,
                                 std::function<FieldProblem()> checkOnLeaving)
{
    auto* field = add<FormField>({.at = belowTop(distance)}, std::move(description));
    // The index is taken before push_back(), so it is the field's own place in the list. The check
    // runs on leaving and sees the text of that moment.
    field->box().onReturn(
        [this, index = fields_.size(), check = std::move(checkOnLeaving)] { onFieldLeft(index, check()); });
    fields_.push_back(field);
    return field;
}

void AccountForm::onFieldLeft(std::size_t index, FieldProblem problem)
{
    FormField& field = *fields_[index];
    const std::optional<EditKey> key = field.box().endingKey();
    if (!key && field.text().empty())
        return; // the player only clicked elsewhere, and is not scolded for that
    const bool passed = field.report(problem);

    // Wraps round for Tab: in a form of four, field 3 leads to field 0. Enter in a last field that
    // passes moves nothing.
    EditBox& next = fields_[(index + 1) % fields_.size()]->box();
    stopActions(kHandOverAction);
    if (key == EditKey::Tab)
        next.beginEditing();
    else if (key != EditKey::Enter)
        return;
    else if (!passed)
        field.box().beginEditing();
    else if (&field != fields_.back())
        after(
            kHandOverSeconds, [&next] { next.beginEditing(); }, kHandOverAction);
}

void AccountForm::appear()
{
    SubScreen::appear();
    // Needs at least one field: front() of an empty vector is undefined.
    fields_.front()->box().beginEditing();
}

void AccountForm::stopInput()
{
    stopActions(kHandOverAction);
    for (FormField* field : fields_) {
        field->box().endEditing();
        field->report({});
    }
}
