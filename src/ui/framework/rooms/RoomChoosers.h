#pragma once

// The rows from which the room dialog's choices are made.

#include "ui/framework/Ui.h"
#include "ui/framework/rooms/RoomListeners.h"
#include "ui/framework/rooms/RoomRules.h"

class CustomControlSwitch;
class NumberBox;

/// One rule with its switch. A tap anywhere on the row flips it.
class ItemRule : public Widget {
public:
    ItemRule(const RuleModel& rule, Size size, IMenuCreateRoomListener& listener);

    int getvalue() const { return id_; }
    int getGroup() const { return group_; }
    bool isCheck() const;
    /// Tells no listener.
    void setCheckbox(bool on);
    void disable();

    /// Puts a number in the switch's place. One that is typed outside the limits becomes `max`.
    void setHasEdit(int min, int max, int value);
    /// Always within the limits; 0 without a box.
    int getValueEditBox();

private:
    int id_;
    int group_;
    CustomControlSwitch* switch_;
    NumberBox* box_ = nullptr;
    int number_ = 0;
};

/// One choice of turn time. The listener, told of a tap, checks it and clears the others.
class ItemTimeOut : public Node {
public:
    ItemTimeOut(int seconds, const std::string& text, Size size, IMenuCreateRoomListener& listener);

    int getvalue() const { return seconds_; }
    bool isCheck() const { return box_->isChecked(); }
    void setCheckbox(bool checked) { box_->setChecked(checked); }
    void disable();

private:
    int seconds_;
    CheckBox* box_;
    Text* label_;
};
