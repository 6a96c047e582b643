#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/FindBangScroll.h"
#include "ui/guild/FindMemberBangScroll.h"
#include "ui/guild/GuildPanes.h"
#include "ui/guild/TaoBangScroll.h"

namespace guildpanes {

namespace {

/// Fills the area with one pane of its size.
template <class Pane, class... Args>
void fill(const GuildPaneSite& site, Args&&... args)
{
    site.area.removeAllChildren();
    site.area.add<Pane>({.anchor = anchors::kBottomLeft, .tag = BangHoiDialog_renew::kPaneTag},
                        std::forward<Args>(args)...);
}

} // namespace

void addSearchPanes(GuildPanes& panes)
{
    panes.emplace("icon_tim_bang",
                  [](const GuildPaneSite& site) { fill<FindBangScroll>(site, 1, site.area.size(), site.area.size()); });
    panes.emplace(kCreateTab, [](const GuildPaneSite& site) { fill<TaoBangScroll>(site, -1, site.area.size()); });
    panes.emplace("tim_user",
                  [](const GuildPaneSite& site) { fill<FindMemberBangScroll>(site, site.guildId, site.area.size()); });
}

} // namespace guildpanes
