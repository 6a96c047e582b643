/*
 * Registers the makers of the guild search, guild creation and member search panes.
 */
#include "ui/guild/FindBangScroll.h"
#include "ui/guild/FindMemberBangScroll.h"
#include "ui/guild/GuildPanes.h"
#include "ui/guild/TaoBangScroll.h"

namespace guildpanes {

void addSearchPanes(GuildPanes& panes)
{
    panes.emplace("icon_tim_bang",
                  [](const GuildPaneSite& site) { fill<FindBangScroll>(site, 1, site.area.size(), site.area.size()); });
    // Creation is about no existing guild, so the site's guild id is not passed on, unlike in the
    // member search.
    panes.emplace(kCreateTab, [](const GuildPaneSite& site) { fill<TaoBangScroll>(site, -1, site.area.size()); });
    panes.emplace("tim_user",
                  [](const GuildPaneSite& site) { fill<FindMemberBangScroll>(site, site.guildId, site.area.size()); });
}

} // namespace guildpanes
