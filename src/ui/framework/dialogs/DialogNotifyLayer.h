#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// The message box: one text, with OK and Cancel or with only its close button, which answers as Cancel does.
class DialogNotifyLayer : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

    /// An empty text shows nothing. `question` is the tag that the listener hears.
    void showDialog(const std::string& text, bool twoButtons, IDialogActionListener* listener,
                    int question = Question::None);
    int question() const { return question_; }

protected:
    void setUp() override;

private:
    void fitFrameTo(const std::string& text);

    int question_ = Question::None;
    NineSlice* frame_ = nullptr;
    Label* label_ = nullptr;
    Button* ok_ = nullptr;
    Button* cancel_ = nullptr;
    Button* close_ = nullptr;
};
