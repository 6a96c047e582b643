/*
 * Shows an on/off switch as one strip, holding both pictures and the thumb, that slides behind a
 * mask. A finished tap goes through `setOn`, which moves the strip and tells the listener, while
 * `showState` moves it silently.
 */
#include "ui/framework/widgets/CustomControlSwitch.h"

CustomControlSwitchSprite::CustomControlSwitchSprite(Picture mask, Picture on, Picture off, Picture thumb)
    : Sprite(std::move(mask))
{
    // A second copy of the mask's picture, laid over the first, limits the strip to its shape.
    auto* stencil = make<Sprite>(picture());
    stencil->setPosition(center());
    strip_ = add<MaskNode>(stencil)->add<Node>();
    on_ = strip_->add<Sprite>({.at = {0, center().y}, .anchor = anchors::kLeft}, std::move(on));
    // Without an "on" picture the mask's width stands in, so the thumb still has a place.
    const Vec2 joint(on_->picture().empty() ? width() : on_->width(), center().y);
    off_ = strip_->add<Sprite>({.at = joint, .anchor = anchors::kLeft}, std::move(off));
    thumb_ = strip_->add<Sprite>({.at = joint, .z = 1}, std::move(thumb));
    passOpacityDown();
}

void CustomControlSwitchSprite::addLabels(Label* onLabel, Label* offLabel)
{
    const Vec2 clearance(thumb_->width() / 6, 0);
    strip_->addChild(onLabel, {.at = on_->bounds().center() - clearance});
    strip_->addChild(offLabel, {.at = off_->bounds().center() + clearance});
}

void CustomControlSwitchSprite::slideTo(bool on, bool animated)
{
    // The thumb never moves within the strip, so the target is the same from any position. A thumb
    // 40 wide at 100 gives 20 - 100 + 5 = -75.
    const float offPosition = thumb_->width() / 2 - thumb_->x() + 5;
    const Vec2 target(on ? 0 : offPosition, 0);
    // Otherwise a slide still under way would go on moving the strip.
    strip_->stopAllActions();
    if (animated)
        strip_->run(moveTo(0.2F, target));
    else
        strip_->setPosition(target);
}

CustomControlSwitch::CustomControlSwitch(Picture mask, Picture on, Picture off, Picture thumb, Label* onLabel,
                                         Label* offLabel)
    : face_(add<CustomControlSwitchSprite>(std::move(mask), std::move(on), std::move(off), std::move(thumb)))
{
    face_->addLabels(onLabel, offLabel);
    face_->setPosition(face_->center());
    setSize(face_->size());
    setAnchor(anchors::kCenter);
}

void CustomControlSwitch::setOn(bool on, bool animated)
{
    showState(on, animated);
    fire(onChange_, on);
}

void CustomControlSwitch::showState(bool on, bool animated)
{
    on_ = on;
    face_->slideTo(on, animated);
    face_->setColor(on ? OnColor_ : OffColor_);
}

void CustomControlSwitch::handleTouch(TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        setOn(!on_, true);
}
