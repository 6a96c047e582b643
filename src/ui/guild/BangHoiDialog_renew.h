#pragma once

#include "ui/framework/panes/FullScreenDialog.h"

#include <string_view>
#include <vector>

/// The base of the scrolling guild panes: it records whether the pane is unfolded, and tells a listener when that
/// changes. Inside the guild dialog no pane has a listener, so `expand` only records the flag.
class IBHLayerListener {
public:
    virtual ~IBHLayerListener() = default;
    virtual void expandLayer(bool expanded) = 0;
};

class BaseBHLayer : public Node {
public:
    explicit BaseBHLayer(int kind) : kind_(kind) {}

    void setListener(IBHLayerListener* listener) { listener_ = listener; }
    /// A change of the flag tells the listener and then the pane; the same value again does nothing.
    void expand(bool on);
    bool isExpanded() const { return expanded_; }
    int kind() const { return kind_; }

protected:
    virtual void doExpand() {}
    /// A list scrolled back within 20 of its start folds the pane, one scrolled 150 beyond unfolds it; a list whose
    /// rows fit in `viewHeight` changes nothing.
    void followScroll(const TableView& list, float viewHeight);
    /// The pane and its list take the size of the state they are in.
    void fitTo(TableView& list);

    Size normalSize_;
    Size expandedSize_;

private:
    int kind_;
    bool expanded_ = false;
    IBHLayerListener* listener_ = nullptr;
};

/// One entry of the guild dialog's left menu: its icon and its label on a plate that is lit while chosen.
class itemMenuLeft : public Node {
public:
    static constexpr Size kSize{316, 65};

    itemMenuLeft();
    void setItem(const std::string& labelKey, const std::string& icon);
    void changTexture(bool lit);
    bool isLit() const { return lit_; }
    const std::string& icon() const { return icon_; }

private:
    Sprite* plate_ = nullptr;
    Sprite* icon_sprite_ = nullptr;
    Label* label_ = nullptr;
    std::string icon_;
    bool lit_ = false;
};

/// The one screen of everything about guilds: five tabs along the top, a menu on the left that follows the tab and
/// the player's role, and the area where the chosen pane lives. It follows the replies that change the player's
/// membership (create, leave, join) whichever screen asked for them.
class BangHoiDialog_renew : public FullScreenDialog {
public:
    /// The tabs, by their buttons' tags.
    enum Tab { kTopBang = 2, kTaoBang = 3, kTinNhanh = 4, kBangToi = 5, kSuKien = 6 };
    /// What the dialog shows: 0 creation, 1 own guild, 2 guild news, 3 quick news, 4 search and tops.
    enum Mode { kCreate = 0, kOwnGuild = 1, kNews = 2, kQuickNews = 3, kSearch = 4 };
    /// Menu kinds.
    enum MenuKind { kMemberMenu = 1, kLeaderMenu = 3, kSearchMenu = 4 };
    /// The pane of an area carries this tag, and so does the close button.
    static constexpr int kPaneTag = 1;
    static constexpr int kCloseTag = 1;

    BangHoiDialog_renew(int tag, int guildId);

    int guildId() const { return guildId_; }
    int tabMode() const { return tabMode_; }
    bool isLeader() const { return isLeader_; }
    int selectedIndex() const { return selectedIndex_; }
    const std::vector<std::string>& menuIcons() const { return menuIcons_; }
    /// Whether the tab's button is offered: creation without a guild, the own guild with one.
    bool isTabShown(int tab) const;

    void updateListNameItem(int kind);
    void updateUI();
    void setDefault();
    void offUiTab();
    /// As a tap on the tab's button.
    void chooseTab(int tab);
    /// As a tap on the menu entry.
    void chooseEntry(int index);

    Node& contentRight() const { return *right_; }
    Node& contentCenter() const { return *center_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    Button* tabButton(int tab) const;
    void showTabButtons(bool inAGuild);
    /// The tab's button takes the chosen look, at its size.
    void lightTab(int tab);
    void addOwnGuildPane();
    /// Fills the area with the notice that the pane is not there yet.
    void addAbsentPane(Node& area);
    /// Puts the pane of that key (see `guildPanes`) on the area; false if there is none.
    bool openPane(std::string_view key, Node& area);
    /// Fills an empty area with the pane of that key, or with the notice.
    void openPaneOrNotice(std::string_view key, Node& area);
    void openOwnGuildEntry(const std::string& icon);
    void emptyAreas();
    void askForOwnGuild();

    int guildId_;
    int tabMode_ = kOwnGuild;
    bool isLeader_ = false;
    int selectedIndex_ = 0;
    std::vector<std::string> menuLabelKeys_;
    std::vector<std::string> menuIcons_;
    std::vector<Button*> tabButtons_;

    Node* body_ = nullptr;
    Node* tabLeft_ = nullptr;
    Node* right_ = nullptr;
    Node* center_ = nullptr;
    TableView* menu_ = nullptr;
};
