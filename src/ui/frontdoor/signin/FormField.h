#pragma once

#include "ui/framework/Ui.h"

class ToolTip;

/// The language key of what is wrong with a field; nothing when it passes.
using FieldProblem = std::optional<std::string_view>;

/// A row of a form: an edit box with its clear button, and a tool tip to the left of the row.
class FormField : public Node {
public:
    static constexpr Size kSize{460, 68};

    struct Description {
        std::string name;
        int boxTag = 0;
        int clearTag = 0;
        std::string placeholderKey;
        /// Without an icon the box is a short one, and leaves the left half of the row free.
        std::string icon;
        bool isPassword = false;
    };

    explicit FormField(Description description) : description_(std::move(description)) {}

    EditBox& box() const { return *box_; }
    std::string text() const { return box_->text(); }
    void setText(std::string_view text);
    /// Shows the problem, or hides the tip if there is none, and says whether the field passed.
    bool report(FieldProblem problem);

protected:
    void setUp() override;

private:
    void addBox(float left, const char* skin, float right);
    void addClearButton();
    void touchBtnRemoveEvent(TouchPhase phase);
    /// There is a clear button only where there is something to clear.
    void showClearButton();

    Description description_;
    EditBox* box_ = nullptr;
    Button* clear_ = nullptr;
    ToolTip* tip_ = nullptr;
};
