/*
 * Shows a button as one of up to three pictures and gives it an optional title, whose label is
 * made when first needed. Changes of title, offset and size end in `placeTitle`, which works out
 * position and scale afresh. A press either zooms the button with its children or changes its
 * picture or tint.
 */
#include "engine/widgets/Button.h"

namespace engine {

namespace {
constexpr Color kPressedTint{205, 205, 205};
constexpr float kWidestTitle = 0.9F;
} // namespace

Button::Button(Picture normal, Picture pressed, Picture disabled)
    : ImageView(std::move(normal)), pressedPicture_(std::move(pressed)), disabledPicture_(std::move(disabled))
{
    setPassesOpacity(true);
    setTouchable(true);
}

void Button::setTitle(std::string title)
{
    titleLabel()->setText(std::move(title));
    placeTitle();
}

void Button::setTitle(std::string title, TextStyle style)
{
    // The style goes first, so that the fit is measured on the text as it will look.
    titleLabel()->setStyle(std::move(style));
    setTitle(std::move(title));
}

Label* Button::titleLabel()
{
    if (!title_) {
        title_ = make<Label>();
        title_->setAlignment(Align::Center);
        placeTitle();
    }
    if (!title_->parent())
        addChild(title_);
    return title_.get();
}

void Button::setTitleOffset(Vec2 offset)
{
    titleOffset_ = offset;
    placeTitle();
}

void Button::placeTitle()
{
    if (!title_)
        return;
    // On a button 200 wide the title has 180, so one 240 wide is scaled by 0.75.
    const float room = width() * kWidestTitle;
    title_->setPosition(center() + titleOffset_);
    title_->setScale(room > 0 && title_->width() > room ? room / title_->width() : 1);
}

void Button::draw(Canvas& canvas)
{
    if (!isEnabled() && !disabledPicture_.empty())
        drawFilling(canvas, disabledPicture_);
    else if (isPressed() && !pressedPicture_.empty() && pressedPicture_ != picture())
        drawFilling(canvas, pressedPicture_);
    else
        drawFilling(canvas, picture(), isPressed() && pressZoom_ == 1 ? kPressedTint : enabledTint());
}

void Button::drawWithChildren(Canvas& canvas)
{
    if (!isPressed())
        return ImageView::drawWithChildren(canvas);
    // The offset keeps the centre still: with the centre at 50 and a zoom of 1.08 it is -4, and -4
    // + 54 is 50 again.
    canvas.transformed(Transform::of(center() * (1 - pressZoom_), 0, {pressZoom_, pressZoom_}),
                       [&] { ImageView::drawWithChildren(canvas); });
}

} // namespace engine
