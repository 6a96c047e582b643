#pragma once

#include "ui/framework/Ui.h"
#include "ui/guild/BangHoiDialog_renew.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Where a pane of the guild dialog goes: the dialog, the area it fills and the guild it is about.
struct GuildPaneSite {
    BangHoiDialog_renew& dialog;
    Node& area;
    int guildId;
    bool isLeader;
};

/// Puts its pane on the site: emptying the area first and tagging the pane `BangHoiDialog_renew::kPaneTag` when it
/// fills the area, or laying it over the dialog when it is an overlay.
using GuildPaneMaker = std::function<void(const GuildPaneSite&)>;
using GuildPanes = std::map<std::string, GuildPaneMaker, std::less<>>;

/// The keys of the tabs that have no menu; a menu entry's key is its icon's name.
namespace guildpanes {
inline constexpr std::string_view kCreateTab = "tab_create";
inline constexpr std::string_view kNewsTab = "tab_news";
inline constexpr std::string_view kQuickNewsTab = "tab_quick_news";

/// Empties the site's area and fills it with one pane, made from `args` and tagged `BangHoiDialog_renew::kPaneTag`.
template <class Pane, class... Args>
void fill(const GuildPaneSite& site, Args&&... args)
{
    site.area.removeAllChildren();
    site.area.add<Pane>({.anchor = anchors::kBottomLeft, .tag = BangHoiDialog_renew::kPaneTag},
                        std::forward<Args>(args)...);
}

// Each family of panes adds its makers in a file of its own.
void addSearchPanes(GuildPanes& panes);     // search, creation and member search
void addMemberPanes(GuildPanes& panes);     // join requests, invitations, absentees, deputies
void addManagementPanes(GuildPanes& panes); // management, gold history and the history tables
void addNewsPanes(GuildPanes& panes);       // top lists, news, honours and the web-page panes
} // namespace guildpanes

/// Every pane of the guild dialog by its key, made once.
const GuildPanes& guildPanes();
