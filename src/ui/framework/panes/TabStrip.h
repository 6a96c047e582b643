#pragma once

#include "ui/framework/Ui.h"

/// How the chosen tab of a strip stands out from the others.
enum class TabLook {
    /// Every tab is framed, and a shade lies over all but the chosen one.
    Shaded,
    /// The chosen tab is framed and the others are plain.
    Framed,
};

/// What a tap on the tab that is chosen already does.
enum class Retap {
    /// Clicks and tells the handler again: the screen loads the tab's page again.
    Renotify,
    /// Nothing, not even the click.
    Ignore,
};

/// A row of tabs on a panel's top edge, from its left. A tap on a tab that can be chosen clicks, marks it and tells
/// the handler; a tap on a disabled tab does nothing at all, and one on the chosen tab what the strip's `Retap` says.
///
///     auto* tabs = add<TabStrip>({.at = {15, panelTop - 80}}, TabLook::Framed, Size(panel.width / 3, 80));
///     tabs->addTab(kFriends, tr("friend"));
///     tabs->addTab(kInvite, tr("invitefriend"));
///     tabs->onChoose([this](int tab) { showPage(tab); });
class TabStrip : public Node {
public:
    struct Tab {
        int id = 0;
        /// A tab without a title is drawn but can't be chosen.
        std::string title;
        /// The strip's tab width when 0.
        float width = 0;
        float titleSize = 30;
        /// From the middle of the tab.
        Vec2 titleOffset;
    };

    TabStrip(TabLook look, Size tabSize, Retap retap = Retap::Renotify);

    /// Right of the last tab. The first tab added is the chosen one.
    void addTab(Tab tab);
    void addTab(int id, std::string title) { addTab({.id = id, .title = std::move(title)}); }
    /// Marks the tab as a tap does, without telling the handler. An unknown or disabled tab changes nothing.
    void select(int id);
    int selected() const { return selected_; }
    /// A disabled tab keeps its place and look of a tab that is not chosen, and loses its title.
    void setEnabled(int id, bool enabled);
    bool isEnabled(int id) const;
    /// A count on the tab's top right corner; 0 or less hides it.
    void setBadge(int id, int count);
    void onChoose(std::function<void(int id)> handler) { onChoose_ = std::move(handler); }

    /// Where the tab lies in the strip; empty for an unknown tab.
    Rect tabRect(int id) const;

private:
    struct Entry {
        Tab tab;
        Widget* area;
        NineSlice* chosenLook;
        NineSlice* otherLook;
        Label* title;
        Sprite* badge;
        Label* count;
        bool enabled = true;
    };

    Entry* find(int id);
    const Entry* find(int id) const;
    void showChosen();

    TabLook look_;
    Size tabSize_;
    Retap retap_;
    std::vector<Entry> tabs_;
    int selected_ = -1;
    std::function<void(int)> onChoose_;
};
