#pragma once

#include "recording/RecordingHost.h"
#include "sandbox/Sandbox.h"
#include "support/Driver.h"
#include "ui/framework/Z708BaseScene.h"

#include <gmock/gmock.h>

/// The whole client against a sandbox in the same process, over real sockets. Both run on the driver's clock and take
/// turns on one thread, so a journey goes the same way however busy the machine is.
///
/// A step that does not arrive throws, which ends the test and says what the screen showed instead:
///
///     TEST_F(Journey, ...) { sandbox.addTable(); enterLobby(GameId::TLMN); tapText(tr("...")); }
class Journey : public testing::Test, public Driver {
protected:
    /// The account that every journey starts with.
    static constexpr const char* kPlayer = "minhanh";
    static constexpr const char* kPassword = "hoasen88";
    static constexpr long long kGold = 1'000'000;

    /// Long enough for a message to cross, and for a dialog or a menu to open or close.
    static constexpr float kSettleSeconds = 0.4F;

    using System = sandbox::System;
    using Texts = std::vector<std::string>;

    /// The lobbies are empty unless `populated`.
    explicit Journey(engine::Size windowSize = kWide, bool populated = false);

    // Each step first takes those before it that have not been taken.

    /// Starts the program, which shows the loading screen. A running one is ended first; its home is kept.
    void launch();
    /// Goes to the sign-in screen without sitting through the splash.
    void openSignIn();
    /// Fills in the sign-in form and confirms it, without waiting for the answer.
    void submitSignIn(const std::string& name = kPlayer, const std::string& password = kPassword);
    /// Ends in the hall, complete and with its replies in.
    void signIn(const std::string& name = kPlayer, const std::string& password = kPassword);
    /// Scrolls to the game's tile and taps it, without waiting for the answer.
    void tapGame(int gameId);
    /// Ends in the game's lobby.
    void enterLobby(int gameId = GameId::TLMN);
    /// Ends in the lobby of Tien Len's tournament, through its tab, on the tournament's own server.
    void enterTournament();

    /// The running screen; null before the launch.
    Z708BaseScene* screen() const;
    int sceneId() const { return screen() ? screen()->sceneId() : SceneId::None; }
    bool isLoading() const { return app().isHideLoading(); }

    /// Steps until the condition holds, and throws if it does not in time.
    void await(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
    void awaitText(std::string_view part, float seconds = kPatience);
    /// Until that screen runs and the one before it has closed.
    void awaitScene(int id);
    /// Until no web call is under way.
    void awaitWebReplies();
    /// Taps the node with that name as soon as a player could.
    void tapWhenReady(std::string_view name);
    /// Clicks into the edit box with that name and types over what it holds.
    void fillIn(std::string_view boxName, std::string_view text);

    void settle() { advance(kSettleSeconds); }
    /// Closes the notice on show, if there is one, by its close button.
    void closeNotice();

    /// The game server sends this to the player, and the screen settles.
    void receive(std::string_view command, const JsonObject& parameters);
    void receive(System id, const JsonObject& body);
    /// The parameters of each request with that command that the game server has got.
    Texts sent(const std::string& command) const;
    /// Those of the last one once the screen has settled; empty if there was none.
    std::string lastRequest(const std::string& command);
    /// Those of the last one, as soon as there is one.
    JsonDocument awaitRequest(const std::string& command);

    sandbox::Sandbox sandbox;
    /// Of the running program.
    RecordingHost* host = nullptr;
};
