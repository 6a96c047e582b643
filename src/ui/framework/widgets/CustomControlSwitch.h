#pragma once

#include "ui/framework/Ui.h"

/// The face of a switch: the mask, tinted, and within it a strip of an on half, a thumb and an off half.
class CustomControlSwitchSprite : public Sprite {
public:
    CustomControlSwitchSprite(Picture mask, Picture on, Picture off, Picture thumb);

    void addLabels(Label* onLabel, Label* offLabel);
    void slideTo(bool on, bool animated);

private:
    Node* strip_;
    Sprite* on_;
    Sprite* off_;
    Sprite* thumb_;
};

/// An on/off switch that a tap flips. It starts on.
class CustomControlSwitch : public Widget {
public:
    CustomControlSwitch(Picture mask, Picture on, Picture off, Picture thumb, Label* onLabel = nullptr,
                        Label* offLabel = nullptr);

    Z708_PROPERTY(Color, OnColor)
    Z708_PROPERTY(Color, OffColor)

    bool isOn() const { return on_; }
    /// Tells the handler, also when the value is the same.
    void setOn(bool on, bool animated = false);
    void setOnNotEvent(bool on) { showState(on, true); }
    void onChange(std::function<void(bool on)> handler) { onChange_ = std::move(handler); }

protected:
    void setUp() override { setTouchable(true); }
    void handleTouch(TouchPhase phase) override;
    void onStateChanged() override { face_->setOpacity(isEnabled() ? 255 : 128); }

private:
    void showState(bool on, bool animated);

    CustomControlSwitchSprite* face_;
    bool on_ = true;
    std::function<void(bool)> onChange_;
};
