/*
 * Gathers the pane makers of all four families into one map, built on the first call.
 */
#include "ui/guild/GuildPanes.h"

const GuildPanes& guildPanes()
{
    static const GuildPanes panes = [] {
        GuildPanes all;
        guildpanes::addSearchPanes(all);
        guildpanes::addMemberPanes(all);
        guildpanes::addManagementPanes(all);
        guildpanes::addNewsPanes(all);
        return all;
    }();
    return panes;
}
