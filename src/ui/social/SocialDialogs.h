#pragma once

class DialogRegistry;

/// Tells the registry how to open the friends, profile, mail, events, notices, guide and top-list dialogs.
void registerSocialDialogs(DialogRegistry& registry);
