#pragma once

#include <string>

namespace Z708::Core {

/// Extension event ids, with the command that each stands for.
namespace ExtensionEvent {
constexpr int Other = -1;
constexpr int JackpotUpdate = 0;      // "jpi"
constexpr int ConfirmStart = 1;       // "resg"
constexpr int Play = 3;               // "pm"
constexpr int EndMatch = 4;           // "em"
constexpr int Dealer = 5;             // "du"
constexpr int RoomGroups = 6;         // "lgi"
constexpr int Invite = 7;             // "iv"
constexpr int Emotion = 8;            // "ple"
constexpr int Chat = 9;               // "sc"
constexpr int Star = 10;              // "shlr"
constexpr int Reconnect = 11;         // "recodt"
constexpr int ConfirmInvite = 12;     // "cfi"
constexpr int UserInfo = 13;          // "gd"
constexpr int AddFriend = 14;         // "af"
constexpr int ConfirmFriend = 15;     // "caf"
constexpr int Kicked = 16;            // "los"
constexpr int Jackpot = 17;           // "jpat"
constexpr int SystemNotice = 18;      // "stn"
constexpr int TournamentClock = 19;   // "rtil"
constexpr int TournamentTimeout = 20; // "ttau"
constexpr int TournamentInfo = 21;    // "tif"
constexpr int Maintenance = 22;       // "mt"
} // namespace ExtensionEvent

/// One extension event. It ends with its dispatch: a listener copies what it keeps.
struct ExtensionEventModel {
    std::string command;
    int eventId = ExtensionEvent::Other;
    /// The value of "p" as compact JSON.
    std::string params;
};

class IExtensionEventListener {
public:
    virtual void onDispatchExtensionEvent(ExtensionEventModel* event) = 0;

protected:
    ~IExtensionEventListener() = default;
};

} // namespace Z708::Core
