/*
 * Registers the makers of the leader's two tools under their pane names. A maker adds its overlay
 * to the dialog, at the dialog's full size.
 */
#include "ui/guild/GuildPanes.h"

#include "ui/framework/Tags.h"
#include "ui/guild/LichSuGoldScroll.h"
#include "ui/guild/QuanLyBangScroll.h"

namespace guildpanes {
namespace {

/// The leader's tools lie over the whole dialog, once each.
template <class Overlay>
GuildPaneMaker overlay()
{
    return [](const GuildPaneSite& site) {
        // The name checked here is the one given to the new overlay below, so asking again while
        // it is open changes nothing.
        if (site.dialog.child(Overlay::kName))
            return;
        site.dialog.add<Overlay>({.anchor = anchors::kBottomLeft,
                                  .z = ZOrder::Dialog,
                                  .tag = Overlay::kTag,
                                  .name = std::string(Overlay::kName)},
                                 site.guildId, site.dialog.size());
    };
}

} // namespace

void addManagementPanes(GuildPanes& panes)
{
    panes.emplace("quan_ly_bang", overlay<QuanLyBangScroll>());
    panes.emplace("lich_su_gold", overlay<LichSuGoldScroll>());
}

} // namespace guildpanes
