/*
 * Runs the full-screen guild dialog: tabs choose a mode, the mode decides between a menu with a
 * right-hand area and a single centre area, and a pane fills that area. Apart from the guild
 * information, panes come from the guildPanes() table, looked up by a tab's key or a menu entry's
 * icon name; a notice stands in where no maker is found. Replies to creating, joining or leaving a
 * guild change the stored state, empty the areas and then call updateUI(). The base classes at the
 * top let a scrolling pane ask its listener for more room.
 */
#include "ui/guild/BangHoiDialog_renew.h"

#include "ui/framework/panes/RowList.h"
#include "ui/guild/BangInfo.h"
#include "ui/guild/GuildPanes.h"
#include "webservice/ApiTags.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"

#include <array>
#include <cmath>

namespace {

// The distance from one row to the next, with the gap included.
constexpr float kCellHeight = 73;
/// Above and below the picture of a menu row.
constexpr float kCellGap = 4;
constexpr int kRowTag = 123;

// The icon does double duty: it names the picture and is the key by which openPane() finds the
// pane's maker. Renaming one therefore also affects which pane opens.
struct MenuEntry {
    const char* labelKey;
    const char* icon;
};

constexpr std::array kMemberEntries{
    MenuEntry{"cl_thongtinbang", "thong_tin_bang"}, MenuEntry{"cl_gianhapbang", "gia_nhap_bang"},
    MenuEntry{"cl_khonglogin", "ko_login"},         MenuEntry{"cl_usermoi", "user_moi"},
    MenuEntry{"cl_vinhdanhuser", "vinhdanhuser"},   MenuEntry{"cl_thaoluan", "thao_luan"},
    MenuEntry{"cl_timthanhvien", "tim_user"},
};
constexpr std::array kLeaderEntries{
    MenuEntry{"cl_thongtinbang", "thong_tin_bang"},
    MenuEntry{"cl_gianhapbang", "gia_nhap_bang"},
    MenuEntry{"cl_khonglogin", "ko_login"},
    MenuEntry{"cl_lapbangpho", "lap_bang_hoi"},
    MenuEntry{"cl_quanlybang", "quan_ly_bang"},
    MenuEntry{"cl_lsgold", "lich_su_gold"},
    MenuEntry{"cl_usermoi", "user_moi"},
    MenuEntry{"cl_vinhdanhuser", "vinhdanhuser"},
    MenuEntry{"cl_thaoluan", "thao_luan"},
    MenuEntry{"cl_timthanhvien", "tim_user"},
};
// The first entry is the pane that setDefault() opens in search mode, so reordering changes the
// default.
constexpr std::array kSearchEntries{
    MenuEntry{"cl_timbang", "icon_tim_bang"},      MenuEntry{"cl_topthang", "bangmanh"},
    MenuEntry{"cl_toptichluy", "bangtichluygold"}, MenuEntry{"cl_topphubang", "phubang"},
    MenuEntry{"cl_topthuong", "bangthuongnhieu"},  MenuEntry{"cl_toplevel", "banglenlevel"},
};

/// The tab buttons of the layout, by their tags.
constexpr std::array<std::pair<int, const char*>, 5> kTabs{{
    {BangHoiDialog_renew::kTopBang, "topbang"},
    {BangHoiDialog_renew::kTaoBang, "taobang"},
    {BangHoiDialog_renew::kTinNhanh, "tinnhanh"},
    {BangHoiDialog_renew::kBangToi, "bangtoi"},
    {BangHoiDialog_renew::kSuKien, "sukien"},
}};
constexpr const char* kTabAtRest = "bgcolor_tab1.png";
constexpr const char* kTabChosen = "bg_top.png";

// The own guild is the fallback here and in tabOfMode(), and the two switches must stay inverses,
// because setDefault() lights the tab from the mode.
int modeOfTab(int tab)
{
    switch (tab) {
    case BangHoiDialog_renew::kTopBang: return BangHoiDialog_renew::kSearch;
    case BangHoiDialog_renew::kTaoBang: return BangHoiDialog_renew::kCreate;
    case BangHoiDialog_renew::kTinNhanh: return BangHoiDialog_renew::kQuickNews;
    case BangHoiDialog_renew::kSuKien: return BangHoiDialog_renew::kNews;
    default: return BangHoiDialog_renew::kOwnGuild;
    }
}

int tabOfMode(int mode)
{
    switch (mode) {
    case BangHoiDialog_renew::kSearch: return BangHoiDialog_renew::kTopBang;
    case BangHoiDialog_renew::kCreate: return BangHoiDialog_renew::kTaoBang;
    case BangHoiDialog_renew::kQuickNews: return BangHoiDialog_renew::kTinNhanh;
    case BangHoiDialog_renew::kNews: return BangHoiDialog_renew::kSuKien;
    default: return BangHoiDialog_renew::kBangToi;
    }
}

ProfileModel* profile()
{
    return ProfileManager::getInstance()->getProfile();
}

int ownGuildId()
{
    return profile() ? profile()->getAssID() : 0;
}

} // namespace

// Acts only on a change. The listener resizes its panel before doExpand() lets the pane adapt;
// without a listener only the flag is kept.
void BaseBHLayer::expand(bool on)
{
    if (on == expanded_)
        return;
    expanded_ = on;
    if (!listener_)
        return;
    listener_->expandLayer(on);
    doExpand();
}

// Folds near the lowest offset and unfolds well away from it. With a view of 500 and content of
// 1200, spare is -700: offsets up to -680 fold, those above -550 unfold, and between them the
// state stays, so small movements don't make it flip back and forth.
void BaseBHLayer::followScroll(const TableView& list, float viewHeight)
{
    constexpr float kFoldWithin = 20;
    constexpr float kUnfoldBeyond = 150;
    const float spare = viewHeight - list.contentSize().height;
    // A list that fits the view has nothing to scroll and never changes the state.
    if (spare >= 0)
        return;
    const float offset = list.offset().y;
    if (offset <= spare + kFoldWithin)
        expand(false);
    else if (offset > spare + kUnfoldBeyond)
        expand(true);
}

// Gives the list and the pane the same size for the current state, so it has to run after
// expanded_ has changed, as it has by the time doExpand() is called.
void BaseBHLayer::fitTo(TableView& list)
{
    const Size size = isExpanded() ? expandedSize_ : normalSize_;
    list.setSize(size);
    setSize(size);
}

itemMenuLeft::itemMenuLeft()
{
    setSize(kSize);
    auto* root = add<Layout>("nodeItemMenuTabLeft.csb");
    plate_ = root->get<Sprite>("Sprite");
    icon_sprite_ = root->get<Sprite>("Sprite/S");
    label_ = root->get<Label>("Sprite/T");
    // Limits the text to the room right of its starting point, less a margin of 10.
    label_->setMaxWidth(kSize.width - label_->x() - 10);
}

void itemMenuLeft::setItem(const std::string& labelKey, const std::string& icon)
{
    icon_ = icon;
    icon_sprite_->setPicture("banghoi/" + icon + ".png");
    label_->setText(tr(labelKey));
}

void itemMenuLeft::changTexture(bool lit)
{
    lit_ = lit;
    plate_->setPicture(lit ? "btn_active_item_menuleft.png" : "btn_normal_item_menuleft.png");
}

BangHoiDialog_renew::BangHoiDialog_renew(int tag, int guildId)
    : FullScreenDialog(tag, {.title = tr("guild_title")}), guildId_(guildId)
{}

// Finds the layout's areas and tabs, builds the menu and opens the first pane for a player with or
// without a guild.
void BangHoiDialog_renew::setUp()
{
    FullScreenDialog::setUp();
    frame().exitButton().setTag(kCloseTag);
    frame().exitButton().setName("buttonClose");
    const Rect panel = frame().panel().bounds();
    auto* layout = content().add<Layout>({.at = panel.origin}, "BangHoi_renew.csb");
    layout->setSize(panel.size);
    body_ = layout->get("PanelMain");
    tabLeft_ = layout->get("PanelMain/PanelTabLeft");
    right_ = layout->get("PanelMain/PanelContentRight");
    center_ = layout->get("PanelMain/PanelContentCenter");
    for (const auto& [tab, name] : kTabs) {
        auto* button = layout->get<Button>(std::string("panel_tab/") + name);
        button->setTag(tab);
        onRelease(button, [this, tab = tab] { chooseTab(tab); });
        tabButtons_.push_back(button);
    }

    // The menu keeps its top under the tabs and shows whole rows, so that the frame's edge never cuts one in two;
    // a list longer than that scrolls. The last row may lose the gap below its picture.
    const float rows = std::max(std::floor((tabLeft_->height() + kCellGap) / kCellHeight), 1.0F);
    // With an area 500 high, (500 + 4) / 73 rounds down to 6 rows, giving 6 * 73 - 4 = 434. The
    // area then moves up by the lost 66 to keep its top. At least one row is kept, however low the
    // area is.
    const float menuHeight = rows * kCellHeight - kCellGap;
    tabLeft_->setY(tabLeft_->y() + tabLeft_->height() - menuHeight);
    tabLeft_->setSize({tabLeft_->width(), menuHeight});
    const float menuWidth = tabLeft_->width();
    menu_ = tabLeft_->add<TableView>({.anchor = anchors::kBottomLeft}, tabLeft_->size(), Direction::Vertical,
                                     FillOrder::TopDown);
    // The callbacks read the two menu lists on each call, so a change to the lists needs a
    // reload() to become visible.
    menu_->setSource({
        .count = [this] { return static_cast<int>(menuLabelKeys_.size()); },
        .cellSize = [menuWidth](int) { return Size(menuWidth, kCellHeight); },
        .makeCell =
            [] {
                auto* cell = make<TableCell>();
                cell->addChild(make<itemMenuLeft>(), {.at = {7, kCellGap}, .tag = kRowTag});
                return cell;
            },
        .fillCell =
            [this](TableCell& cell, int index) {
                auto* item = cell.child<itemMenuLeft>(kRowTag);
                item->setItem(menuLabelKeys_[index], menuIcons_[index]);
                // Rows that are created or reused while scrolling take their light from
                // selectedIndex_, which is why it must be kept along with the pictures set
                // directly elsewhere.
                item->changTexture(index == selectedIndex_);
            },
    });
    menu_->onCellTap([this](TableCell& cell) { chooseEntry(cell.index()); });

    // An id below 1 means no guild, and the dialog then starts with the creation pane in the
    // centre and no menu.
    if (guildId_ < 1) {
        tabMode_ = kCreate;
        showTabButtons(false);
        tabLeft_->setVisible(false);
        center_->setVisible(true);
        right_->setVisible(false);
    } else {
        tabMode_ = kOwnGuild;
        showTabButtons(true);
        tabLeft_->setVisible(true);
        right_->setVisible(true);
        center_->setVisible(false);
    }
    // The menu lists are still empty here. In own-guild mode the reply to the guild request fills
    // them once the role is known.
    setDefault();
}

Button* BangHoiDialog_renew::tabButton(int tab) const
{
    const auto found = std::ranges::find(tabButtons_, tab, &Node::tag);
    return found == tabButtons_.end() ? nullptr : *found;
}

void BangHoiDialog_renew::showTabButtons(bool inAGuild)
{
    // A player founds a guild or has one; the other tabs keep what the layout gives them.
    for (Button* button : tabButtons_) {
        if (button->tag() == kTaoBang)
            button->setVisible(!inAGuild);
        else if (button->tag() == kBangToi)
            button->setVisible(inAGuild);
    }
}

// The size is put back because the new picture may bring its own. This lights one tab only;
// putting the others at rest is the work of offUiTab().
void BangHoiDialog_renew::lightTab(int tab)
{
    if (Button* button = tabButton(tab)) {
        const Size size = button->size();
        button->setPicture(kTabChosen);
        button->setSize(size);
    }
}

bool BangHoiDialog_renew::isTabShown(int tab) const
{
    const Button* button = tabButton(tab);
    return button && button->isVisible();
}

// Fills labels and icons together, so that one index fits both lists. An unknown kind keeps the
// current entries and only reloads them.
void BangHoiDialog_renew::updateListNameItem(int kind)
{
    const auto fill = [this](const auto& entries) {
        menuLabelKeys_.clear();
        menuIcons_.clear();
        for (const MenuEntry& entry : entries) {
            menuLabelKeys_.emplace_back(entry.labelKey);
            menuIcons_.emplace_back(entry.icon);
        }
    };
    switch (kind) {
    case kMemberMenu: fill(kMemberEntries); break;
    case kLeaderMenu: fill(kLeaderEntries); break;
    case kSearchMenu: fill(kSearchEntries); break;
    default: break;
    }
    menu_->reload();
}

void BangHoiDialog_renew::emptyAreas()
{
    right_->removeAllChildren();
    center_->removeAllChildren();
}

void BangHoiDialog_renew::offUiTab()
{
    emptyAreas();
    // Every tab at rest, at the size it had.
    const Size size = tabButton(kBangToi)->size();
    for (Button* button : tabButtons_) {
        button->setPicture(kTabAtRest);
        button->setSize(size);
    }
}

// Shows the areas that belong to tabMode_ and opens its first pane. Callers set the mode and empty
// the areas beforehand; a pane left behind would keep the new one from being added.
void BangHoiDialog_renew::updateUI()
{
    if (tabMode_ == kOwnGuild || tabMode_ == kSearch) {
        tabLeft_->setVisible(true);
        right_->setVisible(true);
        center_->setVisible(false);
        // A member never sees the leader's entries, not even before the guild's profile tells the role.
        updateListNameItem(tabMode_ == kOwnGuild ? (isLeader_ ? kLeaderMenu : kMemberMenu) : kSearchMenu);
        setDefault();
        return;
    }
    tabLeft_->setVisible(false);
    right_->setVisible(false);
    center_->setVisible(true);
    // A centre pane that is already there is kept, and its tab is not lit again.
    if (center_->child(kPaneTag))
        return;
    // Reached after leaving a guild as well, where the founding tab has to replace the own
    // guild's.
    if (tabMode_ == kCreate)
        showTabButtons(false);
    setDefault();
}

// Sends guildId_, which therefore has to be current. The reply arrives as Api::kGuildProfile,
// takes the loading sign away and tells the role.
void BangHoiDialog_renew::askForOwnGuild()
{
    app().showLoading("");
    WebServiceManager::getInstance()->getInfoGuild(std::to_string(guildId_));
}

void BangHoiDialog_renew::addOwnGuildPane()
{
    // Both setDefault() and the guild profile's reply come here, and the tag keeps the second call
    // from stacking another pane on the first.
    if (!right_->child(kPaneTag))
        right_->add<BangInfo>({.anchor = anchors::kBottomLeft, .tag = kPaneTag}, 3423, guildId_, right_->size());
}

void BangHoiDialog_renew::addAbsentPane(Node& area)
{
    if (area.child(kPaneTag))
        return;
    auto* pane = area.add<Node>({.anchor = anchors::kBottomLeft, .tag = kPaneTag, .name = "absent"});
    pane->setSize(area.size());
    auto* notice = pane->add<Label>({.at = {area.size().width / 2, area.size().height / 2}},
                                    tr("feature_not_available"), kRegularFont, 30);
    notice->setMaxWidth(area.size().width - 60);
}

// Selects the first entry, lights the tab of the current mode and opens its default pane. The
// menu's entries must already be those of the mode, since only their lighting is changed here.
void BangHoiDialog_renew::setDefault()
{
    selectedIndex_ = 0;
    for (int index = 0; index < static_cast<int>(menuIcons_.size()); ++index)
        if (TableCell* cell = menu_->cellAt(index))
            cell->child<itemMenuLeft>(kRowTag)->changTexture(index == 0);
    lightTab(tabOfMode(tabMode_));
    switch (tabMode_) {
    case kOwnGuild:
        // The pane is added without waiting for the reply, which later brings the menu that fits
        // the role.
        askForOwnGuild();
        addOwnGuildPane();
        break;
    case kSearch: openPaneOrNotice(kSearchEntries.front().icon, *right_); break;
    case kCreate: openPaneOrNotice(guildpanes::kCreateTab, *center_); break;
    case kNews: openPaneOrNotice(guildpanes::kNewsTab, *center_); break;
    case kQuickNews: openPaneOrNotice(guildpanes::kQuickNewsTab, *center_); break;
    default: break;
    }
}

// Hands the area to the maker registered under the key and returns false if there is none, leaving
// the notice to the caller. The maker gets the role as known at this moment, so a pane opened
// before the guild profile arrives sees isLeader_ as it was.
bool BangHoiDialog_renew::openPane(std::string_view key, Node& area)
{
    const GuildPanes& panes = guildPanes();
    const auto maker = panes.find(key);
    if (maker == panes.end())
        return false;
    maker->second({.dialog = *this, .area = area, .guildId = guildId_, .isLeader = isLeader_});
    return true;
}

void BangHoiDialog_renew::openPaneOrNotice(std::string_view key, Node& area)
{
    // An area that already has a pane is left alone. Otherwise the maker is tried first and the
    // notice is added only if there is none.
    if (!area.child(kPaneTag) && !openPane(key, area))
        addAbsentPane(area);
}

void BangHoiDialog_renew::chooseTab(int tab)
{
    // A hidden tab can't be chosen, nor can a number that belongs to no button.
    if (!isTabShown(tab))
        return;
    // Has to come before lightTab(), as it puts the resting picture on every tab, the chosen one
    // included.
    offUiTab();
    lightTab(tab);
    tabMode_ = modeOfTab(tab);
    updateUI();
    if (tab == kTopBang || tab == kBangToi)
        selectedIndex_ = 0;
}

void BangHoiDialog_renew::chooseEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(menuIcons_.size()))
        return;
    // Every touch opens its entry afresh, the one shown too; a leader's tool lies over an empty area.
    right_->removeAllChildren();
    // The own guild's menu goes through its own method because its information pane is made
    // directly and not looked up in the table.
    if (tabMode_ == kOwnGuild)
        openOwnGuildEntry(menuIcons_[index]);
    else if (!openPane(menuIcons_[index], *right_))
        showNotice(tr("feature_not_available"));
    selectedIndex_ = index;
    // Only the rows' pictures are changed, which needs no reload of the list. The selection moves
    // even when the entry had no pane and a notice was shown.
    for (int i = 0; i < static_cast<int>(menuIcons_.size()); ++i)
        if (TableCell* cell = menu_->cellAt(i))
            cell->child<itemMenuLeft>(kRowTag)->changTexture(i == index);
}

void BangHoiDialog_renew::openOwnGuildEntry(const std::string& icon)
{
    if (icon == "thong_tin_bang")
        right_->add<BangInfo>({.anchor = anchors::kBottomLeft, .tag = kPaneTag}, guildId_, guildId_, right_->size());
    else if (!openPane(icon, *right_))
        showNotice(tr("feature_not_available"));
}

// Each branch updates the profile and the dialog's own fields before updateUI(), because that call
// reads the mode, the role and the guild id to build the view and send the next request.
void BangHoiDialog_renew::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (auto* guild = Api::kGuildProfile.match(api, reply)) {
        app().hideLoading();
        // Other guilds' profiles arrive here too: with own guild 5, a reply for 8 must not change
        // the role. The test for ids below 1 is needed because a player without a guild has id 0,
        // which would match a reply with id 0.
        if (!guild->succeeded() || guild->getIdG() != ownGuildId() || guild->getIdG() < 1 || tabMode_ == kSearch)
            return;
        // Stored even when another tab is open, so that the next visit to the own guild starts
        // with the right menu.
        isLeader_ = guild->getisHostG();
        if (tabMode_ != kOwnGuild)
            return;
        updateListNameItem(isLeader_ ? kLeaderMenu : kMemberMenu);
        addOwnGuildPane();
    } else if (auto* created = Api::kCreateGuild.match(api, reply)) {
        app().hideLoading();
        if (!created->succeeded())
            return;
        app().showDialogNotify(created->getMess());
        if (ProfileModel* own = profile()) {
            // The profile takes the new id at once, since the guild profile requested by
            // updateUI() is accepted only if it matches ownGuildId().
            own->setAssID(created->getIdG());
            own->setAssNameID(created->getNameG());
            logs::info("................................. id= {} , name = {}", created->getIdG(), created->getNameG());
            WebServiceManager::getInstance()->getUserInfo(std::to_string(own->getUID()));
        }
        // Set before updateUI(), whose request and information pane both use it.
        guildId_ = created->getIdG();
        emptyAreas();
        tabMode_ = kOwnGuild;
        // The new member's tabs show before the own guild's pane.
        showTabButtons(true);
        updateUI();
    } else if (auto* left = Api::kLeaveGuild.match(api, reply)) {
        app().hideLoading();
        // A refusal keeps the player in the guild; the renewal of a token shows nothing and is sent again.
        if (!acceptReply(*left))
            return;
        showReplyMessage(*left);
        emptyAreas();
        if (ProfileModel* own = profile()) {
            // Cleared along with guildId_ below, so that both agree on no guild when a later reply
            // reads the id back from the profile.
            own->setAssID(0);
            own->setAssNameID("");
            WebServiceManager::getInstance()->getUserInfo(std::to_string(own->getUID()));
        }
        guildId_ = 0;
        // Without this the next guild's menu would begin with the leader's entries.
        isLeader_ = false;
        tabMode_ = kCreate;
        updateUI();
    } else if (auto* joined = Api::kJoinGuild.match(api, reply)) {
        if (joined->getStatus() != 10)
            return;
        // Emptied first, or the search pane still in the right area would keep updateUI() from
        // adding a fresh one.
        emptyAreas();
        app().hideLoading();
        tabMode_ = kSearch;
        showTabButtons(true);
        updateUI();
    } else if (api == "userinfo") {
        // Takes the id from the stored profile and not from this reply, and leaves the open pane
        // as it is.
        guildId_ = ownGuildId();
    }
}
