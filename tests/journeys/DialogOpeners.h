#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// A wallet, social or guild dialog, or a pane that opens only within one of them, opened over the running screen
/// as the game opens it. The hostile player sets in from each, and the dialogs fuzzer feeds each its web replies.
struct DialogOpener {
    std::string_view name;
    /// The folder of src/ui whose web calls it answers.
    std::string_view family;
    std::function<void()> open;
    /// Opened before the sign-in rather than in the hall.
    bool beforeSignIn = false;
    /// The tag of the dialog that it leaves on the screen, for a pane within it 0.
    int dialog = 0;
};

const std::vector<DialogOpener>& dialogOpeners();
