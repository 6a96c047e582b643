#pragma once

// What every screen needs: the engine, the core's singletons under short names, and the house style of buttons.

#include "base/Log.h"
#include "base/Text.h"
#include "core/GameId.h"
#include "core/SceneId.h"
#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "core/Z708Message.h"
#include "core/rooms/Z708RoomManager.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"

// Screens live in the global namespace and speak these two vocabularies on every line.
using namespace engine;
using namespace Z708::Core;

inline Z708Application& app()
{
    return *Z708Application::getInstance();
}

inline Z708RoomManager& rooms()
{
    return *Z708RoomManager::getInstance();
}

/// The table that the player is at; null in the lobby.
Z708Room* currentRoom();
bool isOwnUser(long long userId);
/// The name under which every player of a tournament plays, so that nobody knows whom they play against.
inline constexpr std::string_view kTournamentName = "Z708";
/// Sends a request to the game server.
void sendToServer(MessagePtr message);
/// Forgets the profile and the own user, and turns the automatic sign-in off.
void forgetSignIn();

/// A message on the running screen, with only a close button.
void showNotice(const std::string& message);

void playSound(std::string_view name);
void playClick();
/// The sound of a dialog coming up.
void playAppear();

/// Runs the handler on a click, after the click sound.
void onTap(Touchable* widget, std::function<void()> handler);
/// Clicks at every phase of a touch, and runs the handler when one ends on the widget.
void onRelease(Touchable* widget, std::function<void()> handler);
/// A button that zooms while pressed and clicks audibly.
Button* addButton(Node& parent, const Placement& placement, Picture picture, std::function<void()> handler);
/// The round close button, named "close".
Button* addCloseButton(Node& parent, const Placement& placement, std::function<void()> handler);

/// Draws the label smaller, never larger, so that its whole text takes at most `width`.
void fitWidth(Label& label, float width);

/// The edges of the screens' backdrops: the room's lacquer, and the green felt of a board that fills the screen.
inline constexpr Color kRoomEdge{38, 11, 17};
inline constexpr Color kFeltEdge{12, 72, 52};

/// The dark brown of a title on a yellow button.
inline constexpr Color kOnYellow{149, 48, 0};

/// The key-value entries behind the player's switches.
namespace Switch {
struct Entry {
    bool isOn() const;
    void set(bool on) const;

    const char* key;
    bool byDefault;
};
inline constexpr Entry kSound{"isSound", true};
inline constexpr Entry kShake{"isShake", true};
inline constexpr Entry kDenyInvitations{"isAllowDeny", false};
} // namespace Switch
