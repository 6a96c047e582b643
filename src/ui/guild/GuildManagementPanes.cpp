#include "ui/guild/GuildPanes.h"

namespace guildpanes {

void addManagementPanes(GuildPanes& panes)
{
    (void)panes;
}

} // namespace guildpanes
