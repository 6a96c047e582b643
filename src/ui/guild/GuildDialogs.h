#pragma once

class DialogRegistry;

/// Tells the registry how to open the guild dialog and a guild's card.
void registerGuildDialogs(DialogRegistry& registry);
