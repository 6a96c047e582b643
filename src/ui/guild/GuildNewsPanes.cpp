/*
 * Registers the makers of the guild dialog's top lists, honours, discussion and news panes. Each
 * maker runs only when its pane is wanted, and takes the guild and the area's size from the site
 * it is given then.
 */
#include "ui/guild/GuildPages.h"
#include "ui/guild/GuildPanes.h"
#include "ui/guild/SuKienBangHoi.h"
#include "ui/guild/TopScroll.h"
#include "ui/guild/VinhDanhUserScroll.h"

namespace guildpanes {

void addNewsPanes(GuildPanes& panes)
{
    // The search menu's tops, by their icons. The deposits of the month have no entry.
    for (const auto& [key, kind] :
         {std::pair{"bangmanh", TopScroll::kStrong}, std::pair{"bangtichluygold", TopScroll::kContributed},
          std::pair{"phubang", TopScroll::kRich}, std::pair{"bangthuongnhieu", TopScroll::kReward},
          std::pair{"banglenlevel", TopScroll::kLevelUp}})
        panes[key] = [kind = kind](const GuildPaneSite& site) {
            // The maker holds its own copy of the kind, since it runs long after the loop's
            // variables are gone.
            fill<TopScroll>(site, kind, site.area.size(), site.area.size());
        };
    panes["vinhdanhuser"] = [](const GuildPaneSite& site) {
        fill<VinhDanhUserScroll>(site, site.guildId, site.area.size());
    };
    panes["thao_luan"] = [](const GuildPaneSite& site) { fill<ThaoLuanBangHoi>(site, site.guildId, site.area.size()); };
    // The map's operator[] wants a std::string, and a string_view does not convert to one by
    // itself.
    panes[std::string(kNewsTab)] = [](const GuildPaneSite& site) {
        fill<SuKienBangHoi>(site, site.guildId, site.area.size());
    };
    panes[std::string(kQuickNewsTab)] = [](const GuildPaneSite& site) {
        fill<TinNhanhBangHoi>(site, site.guildId, site.area.size());
    };
}

} // namespace guildpanes
