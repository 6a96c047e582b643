/*
 * Lays tabs side by side and keeps at most one of them marked. A tap and `select` both set the
 * selected id, from which `showChosen` derives the look of each tab, so whatever changes the id
 * has to call it afterwards. Only a tap tells the handler. The id -1 stands for no choice, hence
 * tabs need ids of 0 or more.
 */
#include "ui/framework/panes/TabStrip.h"

namespace {

constexpr const char* kChosen = "title_9x9_dialog.png";
constexpr const char* kShade = "bgcolor_tab1.png";
constexpr const char* kPlain = "lobby/bg_tab_room.png";
constexpr const char* kBadge = "home/notify_status.png";

} // namespace

TabStrip::TabStrip(TabLook look, Size tabSize, Retap retap) : look_(look), tabSize_(tabSize), retap_(retap)
{
    setSize({0, tabSize.height});
}

void TabStrip::addTab(Tab tab)
{
    const Size size(tab.width > 0 ? tab.width : tabSize_.width, tabSize_.height);
    // The strip's width so far is where the next tab starts, so it is read before the strip grows:
    // tabs 100 and 150 wide start at 0 and 100 and leave the strip 250 wide.
    const Vec2 at(width(), 0);
    setSize({width() + size.width, size.height});

    auto* area = add<Widget>({.at = at, .anchor = anchors::kBottomLeft}, size);
    // Kept apart because `tab` is moved into the entry below, while the tap and the first choice
    // still need its id.
    const int id = tab.id;
    area->onClick([this, id] {
        if (!isEnabled(id) || (id == selected_ && retap_ == Retap::Ignore))
            return;
        playClick();
        // Marked first, so that the handler already reads the new tab from `selected()`.
        select(id);
        if (onChoose_)
            onChoose_(id);
    });
    // A shaded tab is framed beneath its shade; a framed strip shows one look or the other.
    const bool shaded = look_ == TabLook::Shaded;
    Entry entry{
        .tab = std::move(tab),
        .area = area,
        .chosenLook = area->add<NineSlice>({.anchor = anchors::kBottomLeft}, kChosen, size),
        .otherLook =
            area->add<NineSlice>({.anchor = anchors::kBottomLeft, .z = shaded ? 1 : 0}, shaded ? kShade : kPlain, size),
        .title = nullptr,
        // Over the next tab.
        .badge = add<Sprite>({.at = at + Vec2(size.width, size.height), .z = 10, .visible = false}, kBadge),
        .count = nullptr,
    };
    entry.title = area->add<Label>({.at = size.center() + entry.tab.titleOffset, .z = 5}, entry.tab.title, kBoldFont,
                                   entry.tab.titleSize);
    entry.title->setTextColor(colors::kWhite);
    entry.count = add<Label>({.at = entry.badge->position(), .z = 11, .visible = false}, "", kBoldFont, 20);
    entry.enabled = !entry.tab.title.empty();
    tabs_.push_back(std::move(entry));
    // While none is chosen, the first tab with a title is picked, without telling the handler.
    // This also holds for a tab added after the chosen one was disabled.
    if (selected_ < 0 && tabs_.back().enabled)
        selected_ = id;
    showChosen();
}

void TabStrip::select(int id)
{
    if (isEnabled(id)) {
        selected_ = id;
        showChosen();
    }
}

void TabStrip::setEnabled(int id, bool enabled)
{
    if (Entry* entry = find(id)) {
        entry->enabled = enabled;
        entry->title->setVisible(enabled);
        // No other tab steps in, and enabling this one again doesn't bring the choice back.
        if (!enabled && selected_ == id)
            selected_ = -1;
        showChosen();
    }
}

bool TabStrip::isEnabled(int id) const
{
    const Entry* entry = find(id);
    return entry && entry->enabled;
}

void TabStrip::setBadge(int id, int count)
{
    if (Entry* entry = find(id)) {
        entry->badge->setVisible(count > 0);
        entry->count->setVisible(count > 0);
        entry->count->setText(std::to_string(count));
    }
}

Rect TabStrip::tabRect(int id) const
{
    const Entry* entry = find(id);
    return entry ? entry->area->bounds() : Rect();
}

TabStrip::Entry* TabStrip::find(int id)
{
    const auto found = std::ranges::find(tabs_, id, [](const Entry& entry) { return entry.tab.id; });
    return found == tabs_.end() ? nullptr : &*found;
}

const TabStrip::Entry* TabStrip::find(int id) const
{
    return const_cast<TabStrip*>(this)->find(id);
}

void TabStrip::showChosen()
{
    for (Entry& entry : tabs_) {
        const bool chosen = entry.tab.id == selected_;
        entry.chosenLook->setVisible(chosen || look_ == TabLook::Shaded);
        entry.otherLook->setVisible(!chosen);
    }
}
