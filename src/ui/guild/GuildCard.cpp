/*
 * Finds the dialog around a node and shows a guild's card there, first removing a card of the same
 * name so that the two do not stack.
 */
#include "ui/guild/GuildCard.h"

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/guild/InfoBangOther.h"

namespace {

constexpr std::string_view kCardName = "InfoBangOther";

} // namespace

Node& guildDialogOf(const Node& inside)
{
    if (auto* dialog = inside.ancestor<Z708BaseDialog>())
        return *dialog;
    return *stage().scene();
}

void openGuildCard(const Node& inside, int guildId)
{
    Node& dialog = guildDialogOf(inside);
    dialog.removeChildByName(kCardName);
    dialog.add<InfoBangOther>({.name = std::string(kCardName)}, guildId);
}
