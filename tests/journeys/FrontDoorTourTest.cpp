/*
 * Takes one newcomer from the loading screen through sign-in, registration and the hall to a game
 * whose server is down, with a picture at each stop. The steps form one path, so each has to close
 * what it opened before the next begins.
 */
#include "journeys/InBothShapes.h"

namespace {

/// Every screen and state of the front door, in both shapes of the window.
class FrontDoorTour : public InBothShapes<Journey> {
protected:
    /// The parts of these screens come in one after another, which takes a while.
    void look(const std::string& name, float afterSeconds = 1.2F)
    {
        // The qualified name reaches the base class; without it this function would call itself.
        InBothShapes::look("frontdoor/" + name, afterSeconds);
    }
};

INSTANTIATE_IN_BOTH_SHAPES(FrontDoorTour);

TEST_P(FrontDoorTour, ANewcomerRegistersAndLooksAroundTheHall)
{
    launch();
    look("loading");
    awaitScene(SceneId::SignIn);
    look("start");
    tap("help");
    look("help");
    pressBack();
    advance(0.3F);

    tap("ownAccount");
    look("sign-in");
    // An existing account with a wrong password, to bring up the refusal.
    submitSignIn(kPlayer, "wrong");
    awaitWebReplies();
    look("refused");
    pressBack();
    tapWhenReady("back");

    tapWhenReady("newAccount");
    advance(1);
    // Confirmed with nothing filled in, to picture the form's reaction.
    tap("confirmRegistration");
    look("registration-empty");
    fillIn("newName", "thu_ha_2024");
    fillIn("newPassword", "matkhau1");
    fillIn("repeatedPassword", "matkhau1");
    fillIn("captchaAnswer", sandbox.captchaAnswer());
    look("registration");
    tap("confirmRegistration");
    awaitScene(SceneId::Hall);
    look("hall", 2.5F);
    // The eleven characters of "thu_ha_2024" are cut to seven and three dots.
    EXPECT_TRUE(findText("thu_ha_..."));

    // The turns add up: 5 notches, then 30 more from there.
    for (const auto& [notches, name] : {std::pair(-5, "hall-scrolled"), std::pair(-30, "hall-end")}) {
        turnWheel(screenSize().center(), static_cast<float>(notches));
        look(name);
    }
    tap("Panel_Menu");
    look("hall-menu");
    tapText(tr("title_logout"));
    look("sign-out");
    pressBack();
    advance(0.3F);

    // Stopped only now, so that the hall is already open and just the way into the game fails.
    sandbox.stopGameServer();
    tapGame(GameId::XocDia);
    look("hall-no-server", 3.5F);
    EXPECT_TRUE(showsText(tr("btn_retry")));
}

} // namespace
