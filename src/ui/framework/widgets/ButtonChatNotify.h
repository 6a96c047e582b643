#pragma once

#include "ui/framework/Ui.h"

/// The chat button, with the number of unread lines on a badge.
class ButtonChatNotify : public Button {
public:
    ButtonChatNotify()
        : Button("btn_chat.png"),
          badge_(add<Sprite>({.at = {70, 50}, .z = 2}, "status_chat.png")),
          count_(badge_->add<Label>({.at = badge_->center()}, "0", kRegularFont, 20))
    {}

    void setStatus(int count)
    {
        badge_->setVisible(count > 0);
        count_->setText(std::to_string(count));
    }

private:
    Sprite* badge_;
    Label* count_;
};
