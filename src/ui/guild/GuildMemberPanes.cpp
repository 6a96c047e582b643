#include "ui/guild/GuildPanes.h"

namespace guildpanes {

void addMemberPanes(GuildPanes& panes)
{
    (void)panes;
}

} // namespace guildpanes
