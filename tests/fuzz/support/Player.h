#pragma once

#include "core/events/SystemEvents.h"
#include "fuzz/support/FreshClient.h"
#include "fuzz/support/Script.h"

#include <memory>

/// The server's message of a step: a number as the head is a system request, and a word is an extension command.
Z708::Core::MessagePtr messageOf(const Step& step);

/// Stands where the screens do: listens to both dispatchers, reads what the events bring, and passes extension events
/// to the message manager of the game that is being played.
class Player {
public:
    Player();
    ~Player();

    /// "table Phom" sits down at that game and gives nothing, and so do the steps of the live tables, "wait 4.5",
    /// "tap [568,320]", "press 3" and "drag 3 7". Any other step gives its `messageOf`.
    Z708::Core::MessagePtr follow(const Step& step);

private:
    class Listener;

    FreshClient client_;
    std::unique_ptr<Listener> listener_;
};
