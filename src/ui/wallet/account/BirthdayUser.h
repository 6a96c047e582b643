#pragma once

#include "ui/framework/Ui.h"

/// Hears the value chosen in a birthday picker, with the picker's type.
class IMenuUpdateUserInfor {
public:
    virtual void onSelectBirthday(int value, int type) = 0;

protected:
    ~IMenuUpdateUserInfor() = default;
};

/// A drop-down for one part of a birthday: a box that shows the chosen value and unfolds into a list of the values.
class BirthdayUser : public Node {
public:
    static constexpr float kClosedHeight = 80;
    static constexpr float kOpenHeight = 260;

    explicit BirthdayUser(std::vector<int> values);
    ~BirthdayUser() override;

    void setListener(IMenuUpdateUserInfor* listener) { listener_ = listener; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }

    void expand(bool open);
    /// While open, or growing or folding.
    bool isExpand() const { return expanded_ || animating_; }
    /// What the box shows.
    std::string shownValue() const;

    void addTouchEventListener();
    void removeTouchEventListener();

protected:
    void setUp() override;

private:
    void update(float elapsed);
    void choose(int index);

    std::vector<int> values_;
    std::string valueText_;
    IMenuUpdateUserInfor* listener_ = nullptr;
    int type_ = 0;
    bool expanded_ = false;
    bool animating_ = false;
    bool touchBeganInList_ = false;
    NineSlice* box_ = nullptr;
    Label* label_ = nullptr;
    TableView* list_ = nullptr;
    ListenerId touches_ = 0;
};
