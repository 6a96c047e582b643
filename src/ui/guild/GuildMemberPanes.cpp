#include "ui/guild/GuildMemberLists.h"
#include "ui/guild/GuildPanes.h"
#include "ui/guild/SubOwnerScroll.h"

namespace guildpanes {
namespace {

/// A pane made from the guild's id and the size of its area, which it fills.
template <class Pane>
GuildPaneMaker filling()
{
    return [](const GuildPaneSite& site) { fill<Pane>(site, site.guildId, site.area.size()); };
}

} // namespace

void addMemberPanes(GuildPanes& panes)
{
    panes.emplace("gia_nhap_bang", filling<GiaNhapBangScroll>());
    panes.emplace("ko_login", filling<NotOnlineScroll>());
    panes.emplace("user_moi", filling<NewUserScroll>());
    panes.emplace("lap_bang_hoi", filling<SubOwnerScroll>());
}

} // namespace guildpanes
