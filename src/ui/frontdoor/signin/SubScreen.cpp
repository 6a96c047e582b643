/*
 * Brings the children in and out one after another by giving each a slightly longer delay.
 */
#include "ui/frontdoor/signin/SubScreen.h"

namespace {

constexpr float kAppearStagger = 0.05F;
constexpr float kFadeStagger = 0.01F;

} // namespace

void SubScreen::appear()
{
    // Also cancels a hide still pending from fadeAway(), which would otherwise blank the screen
    // just shown.
    stopAllActions();
    setVisible(true);
    setY(0);
    const Action entrance = parallel(fadeIn(0.3F), sequence(scaleTo(0.2F, 1.1F), scaleTo(0.1F, 1)));
    float wait = 0;
    for (const auto& part : children()) {
        part->stopAllActions();
        part->passOpacityDown();
        part->setOpacity(0);
        part->setScale(0.9F);
        // The wait grows per child: the first starts after 0.05 seconds, the third after 0.15.
        part->run(sequence(delay(wait += kAppearStagger), entrance));
    }
}

void SubScreen::fadeAway(float hideSeconds)
{
    float wait = 0;
    for (const auto& part : children()) {
        part->stopAllActions();
        part->run(sequence(delay(wait += kFadeStagger), fadeOut(0.2F)));
    }
    stopAllActions();
    run(sequence(delay(hideSeconds), setShown(false)));
}
