#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// The first form of the feedback: a title, a content, a close button and a send button that sends nothing yet.
class GopYDialog : public Z708BaseDialog {
public:
    static constexpr int kCloseTag = 1;
    static constexpr int kSendTag = 2;

    explicit GopYDialog(int tag) : Z708BaseDialog(tag) {}

protected:
    void setUp() override;

private:
    EditBox* titleBox_ = nullptr;
    EditBox* contentBox_ = nullptr;
};
