#include "ui/guild/GuildPanes.h"

namespace guildpanes {

void addNewsPanes(GuildPanes& panes)
{
    (void)panes;
}

} // namespace guildpanes
