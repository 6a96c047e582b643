#pragma once

#include "ui/framework/Ui.h"

/// The guild dialog that holds the node, or the running scene when it is in none.
Node& guildDialogOf(const Node& inside);

/// Opens the card of a guild over the guild dialog that holds the node, in the place of a card that is open there.
void openGuildCard(const Node& inside, int guildId);
