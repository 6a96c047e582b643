#pragma once

#include "ui/frontdoor/signin/FormField.h"
#include "ui/frontdoor/signin/SubScreen.h"

/// What the sign-in and registration forms share: a titled frame of fields, and the keyboard's way through them.
/// Return in a field that passes goes on to the next; Tab always goes on.
class AccountForm : public SubScreen {
public:
    /// Also gives the keyboard to the first field.
    void appear() override;

protected:
    /// The open-id flag of a saved sign-in that no social network stands behind.
    static constexpr int kOwnAccount = 0;

    /// Fields and buttons are placed by their distance from the top of the frame.
    void addFrame(const std::string& titleKey, float frameHeight);
    Vec2 belowTop(float distance) const { return frameTop_ - Vec2(0, distance); }
    /// `checkOnLeaving` runs when the keyboard leaves the field.
    FormField* addField(float distance, FormField::Description description,
                        std::function<FieldProblem()> checkOnLeaving);
    const std::vector<FormField*>& fields() const { return fields_; }

    /// Gives the keyboard up, cancels a pending hand-over and hides the tips.
    void stopInput();

private:
    void onFieldLeft(std::size_t index, FieldProblem problem);

    Vec2 frameTop_;
    std::vector<FormField*> fields_;
};
