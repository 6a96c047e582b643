#pragma once

#include "ui/frontdoor/signin/SubScreen.h"

/// The logo and the four ways in.
class StartScreen : public SubScreen {
public:
    /// The beams sway, the rays turn, the logo bobs and the sparks rise so slowly and softly that one frame in six
    /// shows them as well. They all move in the same frames, and a screen that sits there is drawn only in those.
    static constexpr int kSlowMotionFrames = 6;

    struct Handlers {
        std::function<void()> facebook;
        std::function<void()> google;
        std::function<void()> ownAccount;
        std::function<void()> newAccount;
    };

    explicit StartScreen(Handlers handlers) : handlers_(std::move(handlers)) {}

    void appear() override;
    void disappear() override;

protected:
    void setUp() override;

private:
    void addLogo();
    void addMenu();
    void setMenuEnabled(bool enabled);

    Handlers handlers_;
    std::vector<Button*> menu_;
};
