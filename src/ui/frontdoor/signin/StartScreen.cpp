/*
 * Lays out the animated logo on the left and four sign-in buttons on the right, each wired to one
 * of the handlers given at construction. Showing and hiding reuse the staggered fades of
 * SubScreen, while the buttons' touchability is switched separately around them.
 */
#include "ui/frontdoor/signin/StartScreen.h"

namespace {

constexpr float kChangeSeconds = 1;

} // namespace

void StartScreen::setUp()
{
    addLogo();
    addMenu();
}

void StartScreen::addLogo()
{
    const Vec2 logo(width() * 0.41F, height() * 0.53F);
    for (auto* light :
         {add<SkeletalAnimation>({.at = {logo.x, height()}}, "login/light_logo2.json", "login/light_logo2.atlas"),
          add<SkeletalAnimation>({.at = logo}, "login/light_logo1.json", "login/light_logo1.atlas")}) {
        light->loop("animation");
        light->setFrameInterval(kSlowMotionFrames);
    }
    add<Label>({.at = logo - Vec2(0, 172)}, tr("text_login"), kRegularFont, 28);
    add<Label>({.at = logo - Vec2(0, 210)}, tr("text_login1"), kRegularFont, 28);
}

void StartScreen::addMenu()
{
    constexpr float kGap = 10;
    const float step = Picture("login/btn_login.png").size().height;
    // All rows derive from the button picture's height. With a height of 80 this is 60, which puts
    // the four buttons at +150, +60, -60 and -160 from the middle.
    const float besideMiddle = step / 2 + 2 * kGap;
    const auto addItem = [this](const char* name, const char* picture, float y, const std::function<void()>& handler) {
        const Placement placement{.at = {width() * 0.92F, center().y + y}, .anchor = anchors::kRight, .name = name};
        menu_.push_back(addButton(*this, placement, picture, handler));
    };
    addItem("facebook", "login/btn_loginfb.png", besideMiddle + step + kGap, handlers_.facebook);
    addItem("google", "login/btn_logingp.png", besideMiddle, handlers_.google);
    addItem("ownAccount", "login/btn_login.png", -besideMiddle, handlers_.ownAccount);
    addItem("newAccount", "login/btn_signup.png", -besideMiddle - 1.25F * step, handlers_.newAccount);
}

void StartScreen::setMenuEnabled(bool enabled)
{
    for (Button* item : menu_)
        item->setTouchable(enabled); // a disabled button would turn grey as it fades
}

void StartScreen::appear()
{
    SubScreen::appear();
    // Gives back the touches that disappear() took, once the entrance has had its second.
    after(kChangeSeconds, [this] { setMenuEnabled(true); });
}

void StartScreen::disappear()
{
    // Touches end at once, so a fading button can no longer call its handler.
    setMenuEnabled(false);
    fadeAway(kChangeSeconds);
}
