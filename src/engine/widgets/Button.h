#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// `add<Button>({.at = corner}, "btn_close.png")->onClick([this] { hide(); });`
/// Without a picture for the state, a pressed button darkens (unless it zooms) and a disabled one turns grey.
/// Its children fade and zoom with it.
class Button : public ImageView {
public:
    static constexpr float kPressZoom = 1.08F;

    explicit Button(Picture normal = {}, Picture pressed = {}, Picture disabled = {});

    /// How large the button is drawn while pressed; 1 at first. The touch area stays as it is.
    void setPressZoom(float zoom = kPressZoom) { pressZoom_ = zoom; }

    std::string title() const { return title_ ? title_->text() : std::string(); }
    /// A title that is too wide for the button shrinks to fit.
    void setTitle(std::string title);
    void setTitle(std::string title, TextStyle style);
    /// For the title's font and colours. The next `setTitle` fits it to the button again.
    Label* titleLabel();
    /// Moves the title away from the middle, to clear an icon.
    void setTitleOffset(Vec2 offset);

protected:
    void onResized() override { placeTitle(); }
    void draw(Canvas& canvas) override;
    void drawWithChildren(Canvas& canvas) override;

private:
    void placeTitle();

    Picture pressedPicture_;
    Picture disabledPicture_;
    RefPtr<Label> title_;
    Vec2 titleOffset_;
    float pressZoom_ = 1;
};

} // namespace engine
