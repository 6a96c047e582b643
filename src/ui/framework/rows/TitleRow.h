#pragma once

#include "ui/framework/Ui.h"

/// A game's name in the game list of the top lists, framed when it is the game shown.
class TitleTopItemCell : public Node {
public:
    TitleTopItemCell();

    void setdata(const std::string& text) { label_->setText(text); }
    void setTouch(bool selected);

private:
    NineSlice* normal_;
    NineSlice* selected_;
    Label* label_;
};

/// A game's name in the game tabs of the achievements, marked and golden when it is the game shown.
class TitleAchItemCell : public Node {
public:
    TitleAchItemCell();

    void setdata(const std::string& text) { label_->setText(text); }
    void setTouch(bool selected);

private:
    NineSlice* selected_;
    Label* label_;
};
