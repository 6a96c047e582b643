#include "ui/guild/GuildPanes.h"

namespace guildpanes {

void addSearchPanes(GuildPanes& panes)
{
    (void)panes;
}

} // namespace guildpanes
