/*
 * Runs a guild dialog made of a control bar and a content panel that holds one pane at a time. The
 * bar turns touches into onTabClicked() and onSubTabClicked(), and the dialog answers by emptying
 * the panel and adding the matching pane. Panes call back through onSwitch() to show another guild
 * and expandLayer() to take more room. Web replies update the player's profile first and then the
 * bar, whose setTab() opens the next pane. Whether there is a guild, whether it is the player's
 * own and who leads it must be set on the bar before setTab(), because the strip is chosen from
 * them.
 */
#include "ui/guild/BangHoiDialog.h"

#include "core/Z708Application.h"
#include "engine/graphics/PictureCache.h"
#include "ui/guild/FindBangScroll.h"
#include "ui/guild/GuildPages.h"
#include "ui/guild/ListInviteGuild.h"
#include "ui/guild/SubOwnerScroll.h"
#include "ui/guild/TaoBangScroll.h"
#include "ui/guild/TopScroll.h"
#include "webservice/ApiTags.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"
#include <span>

namespace {

constexpr int kRowTag = 123;
// A tab name of more than 16 bytes is cut with 13 as the limit and gets three dots, so 16 is also
// the length of a shortened plain ASCII name.
constexpr std::size_t kLongestTabName = 16;
constexpr std::size_t kTabNameCut = 13;

struct Entry {
    const char* icon;
    const char* key;
    int id;
};

// The order here is the order on the leader's strip. The ids are not positions: they are the
// values that onSubTabClicked() switches on.
constexpr Entry kLeaderEntries[] = {
    {"thong_tin_bang", "cl_thongtinbang", 1},
    {"gia_nhap_bang", "cl_gianhapbang", 3},
    {"thao_luan", "cl_thaoluan", 4},
    {"ko_login", "cl_khonglogin", 5},
    {"quan_ly_bang", "cl_quanlybang", 6},
    {"vinhdanhuser", "cl_vinhdanhuser", 7},
    {"user_moi", "cl_usermoi", 8},
    {"lich_su_gold", "cl_lsgold", 10},
    {"lap_bang_hoi", "cl_lapbangpho", 2},
    {"tim_user", "cl_timthanhvien", 9},
};
// These two lists pick entries from kLeaderEntries by id, and their own order decides the order on
// the strip.
constexpr int kMemberIds[] = {1, 3, 4, 5, 7, 8, 9};
constexpr int kOtherIds[] = {1, 3, 4, 5, 7, 8, 10, 9};
constexpr Entry kNoGuildEntries[] = {
    {"dang_ky_bang", "cl_dangky", 11}, {"quy_dinh", "cl_quidinh", 12}, {"", "cl_loimoigianhap", 20}};
constexpr Entry kTopEntries[] = {
    {"bangmanh", "cl_topthang", 13},          {"bangnapthe", "cl_topthecao", 14},
    {"bangtichluygold", "cl_toptichluy", 17}, {"banglenlevel", "cl_toplevel", 15},
    {"bangthuongnhieu", "cl_topthuong", 16},  {"phubang", "cl_topphubang", 18},
};

// An entry with an empty icon gives an empty path, which MenuCell::setItem() takes as no icon.
// Type 1 makes the strip use its wider cells.
ControlModel modelOf(const Entry& entry, int type = 0)
{
    return {.type = type,
            .id = entry.id,
            .icon = *entry.icon ? std::string("banghoi/") + entry.icon + ".png" : std::string(),
            .name = tr(entry.key)};
}

ProfileModel* profile()
{
    return ProfileManager::getInstance()->getProfile();
}

int& heldTopsMonth()
{
    // One value for all dialogs, kept after they close, so a later dialog can name the month
    // before any reply. 0 means that none has been heard.
    static int month = 0;
    return month;
}

} // namespace

MenuCell::MenuCell()
{
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, "subtabitem.csb");
}

// Cells are filled again for other entries, so everything that depends on the model is set each
// time, including the icon's visibility and the label's place.
void MenuCell::setItem(const ControlModel& model, float width, bool selected)
{
    const Size size{width, kHeight};
    setSize(size);
    layout_->setSize(size);
    layout_->get("selected")->setVisible(selected);
    Node* content = layout_->get("content");
    content->setPosition(size.center());
    auto* icon = layout_->get<Sprite>("content/icon");
    auto* label = layout_->get<Label>("content/label");
    // A path whose picture can't be found counts as no icon, and the name then starts at the left
    // edge of the content.
    const bool hasIcon = !model.icon.empty() && !pictures().tryGet(model.icon).empty();
    icon->setVisible(hasIcon);
    if (hasIcon)
        icon->setPicture(model.icon);
    label->setText(model.name);
    // With an icon 40 wide and a name 100 wide, the label starts at 45 and the content becomes 45
    // + 100 + 35 = 180 wide.
    label->setX(hasIcon ? icon->width() + 5 : 0);
    // The icon and the name together, about the middle of the plate.
    content->setSize({label->x() + label->width() + 35, kHeight});
    icon->setY(kHeight / 2);
    label->setY(kHeight / 2);
}

// Builds the entry lists before the strip, whose callbacks read them through current_. No listener
// is set yet, so the calls at the end only bring the bar into a defined state and open no pane.
BangHoiControlBar::BangHoiControlBar(float width)
{
    setSize({width, kHeight});
    // The outer loop runs over the ids, so the result follows their order: for kOtherIds, 10 comes
    // before 9. An id without an entry adds nothing.
    const auto fill = [](std::vector<ControlModel>& list, std::span<const int> ids) {
        for (const int id : ids)
            for (const Entry& entry : kLeaderEntries)
                if (entry.id == id)
                    list.push_back(modelOf(entry));
    };
    for (const Entry& entry : kLeaderEntries)
        leader_.push_back(modelOf(entry));
    fill(member_, kMemberIds);
    fill(other_, kOtherIds);
    for (const Entry& entry : kNoGuildEntries)
        noGuild_.push_back(modelOf(entry));
    for (const Entry& entry : kTopEntries)
        tops_.push_back(modelOf(entry, 1));

    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, "controlbar.csb");
    layout_->setSize(size());
    for (int tab = 1; tab <= kTabCount; ++tab) {
        auto* button = layout_->get<Button>("panel_tab/tab" + std::to_string(tab));
        button->setTag(tab);
        onTap(button, [this, tab] { setTab(tab); });
        tabs_[tab - 1] = button;
    }

    Node* panelSubtab = layout_->get("panel_subtab");
    strip_ = panelSubtab->add<TableView>({.at = {2, 5}, .anchor = anchors::kBottomLeft, .tag = 1},
                                         Size(width - 6, MenuCell::kHeight), Direction::Horizontal);
    strip_->setSource({
        .count = [this] { return static_cast<int>(current_.size()); },
        .cellSize =
            [this](int) {
                // A strip holds entries of a single type, so the first one decides the width for
                // all. The check for an empty list is needed because front() has no element to
                // return then.
                return Size(!current_.empty() && current_.front().type == 1 ? 360 : 250, MenuCell::kHeight);
            },
        .makeCell =
            [] {
                auto* cell = make<TableCell>();
                cell->addChild(make<MenuCell>(), {.anchor = anchors::kBottomLeft, .tag = kRowTag});
                return cell;
            },
        .fillCell =
            [this](TableCell& cell, int index) {
                // Must stay equal to the width given by cellSize, or the plate would not fill its
                // cell.
                const float cellWidth = current_.front().type == 1 ? 360 : 250;
                cell.child<MenuCell>(kRowTag)->setItem(current_[index], cellWidth, index == selected_);
            },
    });
    strip_->onCellTap([this](TableCell& cell) { chooseSubTab(cell.index()); });

    // As made: the own guild's tab, of a leader, before the guild is known.
    setTab(kOwn);
    setCoBang(true);
    setBangChu(false);
    setIsHome(false, "...");
    updateUI();
}

bool BangHoiControlBar::isTabShown(int tab) const
{
    return tab >= 1 && tab <= kTabCount && tabs_[tab - 1]->isVisible();
}

std::string BangHoiControlBar::tabTitle(int tab) const
{
    return tabs_[tab - 1]->find<Label>("label")->text();
}

// Lights the chosen tab and tells the listener about it, then rebuilds the strip and reports its
// first sub-tab. The order matters: the dialog empties its panel in both handlers, so the
// sub-tab's pane has to come last. Choosing the current tab again goes through all of this once
// more.
void BangHoiControlBar::setTab(int tab)
{
    for (Button* button : tabs_)
        button->find("select")->setVisible(button->tag() == tab);
    tab_ = tab;
    if (listener_)
        listener_->onTabClicked(tab);
    updateUI();
}

void BangHoiControlBar::updateUI()
{
    refreshStrip();
    // Quick news and search have no sub-tabs, so the pane that onTabClicked() opened for them
    // stays.
    if (!current_.empty() && listener_)
        listener_->onSubTabClicked(current_[selected_].id);
}

// Picks the entries for the current tab and flags and returns the selection to the first one. It
// does not call the listener, so the strip can change while the open pane stays.
void BangHoiControlBar::refreshStrip()
{
    selected_ = 0;
    switch (tab_) {
    // Leadership counts only while the own guild is shown; for another guild other_ is used
    // whatever leader_flag_ says.
    case kOwn: current_ = home_ ? (leader_flag_ ? leader_ : member_) : other_; break;
    case kTops: current_ = tops_; break;
    case kJoin: current_ = noGuild_; break;
    default: current_.clear(); break;
    }
    layout_->get("panel_subtab")->setVisible(!current_.empty());
    strip_->reload();
}

void BangHoiControlBar::chooseSubTab(int index)
{
    // Also covers an empty strip, where every index is out of range.
    if (index < 0 || index >= static_cast<int>(current_.size()))
        return;
    selected_ = index;
    strip_->reloadInPlace();
    if (listener_)
        listener_->onSubTabClicked(current_[index].id);
}

// Shows either the own guild's tab or the joining tab, never both. When the current tab is the one
// being hidden, tab_ moves to its counterpart and the listener hears of it. The strip and the lit
// tab are left as they were; the dialog brings them up to date with a following setTab().
void BangHoiControlBar::setCoBang(bool hasGuild)
{
    hasGuild_ = hasGuild;
    tabs_[kOwn - 1]->setVisible(hasGuild);
    tabs_[kJoin - 1]->setVisible(!hasGuild);
    const int hidden = hasGuild ? kJoin : kOwn;
    if (tab_ == hidden) {
        tab_ = hasGuild ? kOwn : kJoin;
        if (listener_)
            listener_->onTabClicked(tab_);
    }
}

// The name is used only for another guild; at home the tab has a fixed title. The new home_
// reaches the strip at the next refreshStrip().
void BangHoiControlBar::setIsHome(bool home, const std::string& name)
{
    home_ = home;
    const std::string shown = name.size() > kLongestTabName ? std::string(text::cut(name, kTabNameCut)) + "..." : name;
    tabs_[kOwn - 1]->find<Label>("label")->setText(home ? tr("cl_bangtoi") : shown);
}

void BangHoiControlBar::setBangChu(bool isLeader)
{
    leader_flag_ = isLeader;
    refreshStrip();
}

// The first call wins, as the month is appended to the stored names and a second call would append
// another one.
void BangHoiControlBar::setThang(int month)
{
    if (monthShown_)
        return;
    monthShown_ = true;
    for (std::size_t i = 0; i < 3 && i < tops_.size(); ++i)
        tops_[i].name += " " + std::to_string(month);
    // current_ is a copy of tops_, so a strip already on screen needs a refresh to show the longer
    // names.
    if (tab_ == kTops)
        refreshStrip();
}

BangHoiDialog::BangHoiDialog(int tag, int guildId) : Z708BaseDialog(tag), guildId_(guildId) {}

int BangHoiDialog::topsMonth()
{
    return heldTopsMonth();
}

// Sizes the panes from the layout, creates the bar and opens the first tab according to the
// player's own guild.
void BangHoiDialog::setUp()
{
    Z708BaseDialog::setUp();
    veil().setVisible(false);
    const Size screen = screenSize();
    content()
        .add<Sprite>({.at = {screen.width / 2, screen.height / 2}}, "spr_temp_lobby.png")
        ->setScaleY(screen.height / Z708Application::designSize.height);
    layout_ = content().add<Layout>({.anchor = anchors::kBottomLeft}, "BangHoi.csb");
    layout_->setSize(screen);
    main_ = layout_->get("PanelMain");
    Node* title = layout_->get("PanelMain/pannelTitle");
    auto* closeButton = layout_->get<Button>("PanelMain/pannelTitle/buttonClose");
    closeButton->setTag(0);
    onTap(closeButton, [this] { close(); });
    addTouchEventListener();
    listenToBackKey([this] {
        close();
        return true;
    });

    const float height = main_->height();
    const float width = main_->width();
    titleHeight_ = title->height();
    bar_ = main_->add<BangHoiControlBar>(
        {.at = {5, height - titleHeight_ - BangHoiControlBar::kHeight}, .anchor = anchors::kBottomLeft, .z = 1},
        width - 10);
    // Set before the setTab() below, which opens the first pane through this listener.
    bar_->setListener(this);
    const float bar = BangHoiControlBar::kHeight;
    // With a main panel 720 high and a title of 60, the pane height is 508, the news 570, the
    // expanded pane 630, the content 655 and the full size 720.
    paneSize_ = {width, height - bar - titleHeight_ - 8};
    newsSize_ = {width, height - 90 - titleHeight_};
    expandedSize_ = {width, height - 90};
    contentSize_ = {width, height - titleHeight_ - 5};
    fullSize_ = {width, height};
    content_ = layout_->get("PanelMain/content");
    content_->setSize(contentSize_);

    const ProfileModel* own = profile();
    // The player's own guild replaces the id given at construction; without a profile it is 0,
    // which leads to the joining tab.
    guildId_ = own ? own->getAssID() : 0;
    if (guildId_ > 0) {
        bar_->setCoBang(true);
        bar_->setTab(BangHoiControlBar::kOwn);
    } else {
        bar_->setCoBang(false);
        bar_->setBangChu(false);
        bar_->setTab(BangHoiControlBar::kJoin);
    }
    bar_->setIsHome(true, "");
    if (topsMonth() > 0)
        bar_->setThang(topsMonth());
}

void BangHoiDialog::close()
{
    if (Node* below = parent())
        below->setVisible(true);
    removeFromParent();
}

void BangHoiDialog::emptyContent()
{
    content_->removeAllChildren();
}

// Only quick news and search get their pane here. For the other tabs the bar calls
// onSubTabClicked() right afterwards, and that adds the pane.
void BangHoiDialog::onTabClicked(int tab)
{
    tab_ = tab;
    emptyContent();
    expandLayer(false);
    if (tab == BangHoiControlBar::kQuickNews) {
        content_->add<TinNhanhBangHoi>({.anchor = anchors::kBottomLeft}, guildId_, newsSize_);
    } else if (tab == BangHoiControlBar::kSearch) {
        auto* search =
            content_->add<FindBangScroll>({.anchor = anchors::kBottomLeft}, guildId_, newsSize_, expandedSize_);
        search->setListener(this);
        search->setListenSwitchGuild(this);
    }
}

// Opens the pane for a sub-tab. An id without a case still becomes subTab_ and leaves the panel
// empty, with a line in the log.
void BangHoiDialog::onSubTabClicked(int id)
{
    emptyContent();
    subTab_ = id;
    expandLayer(false);
    switch (id) {
    case 2: content_->add<SubOwnerScroll>({.anchor = anchors::kBottomLeft}, guildId_, paneSize_); break;
    case 4: content_->add<ThaoLuanBangHoi>({.anchor = anchors::kBottomLeft}, guildId_, paneSize_); break;
    case 11: {
        content_->setSize(contentSize_);
        auto* creation = content_->add<TaoBangScroll>({.anchor = anchors::kBottomLeft}, -1, paneSize_);
        creation->setListenSwitchGuild(this);
        break;
    }
    // In the content panel the rules take the pane's size.
    case 12: content_->add<QuyDinhBangScoll>({.anchor = anchors::kBottomLeft}, -1, paneSize_); break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: {
        // The ids in the order of the kinds 1 to 6.
        constexpr int kKindOfId[] = {1, 2, 6, 5, 3, 4};
        // The table is indexed by id - 13: id 15 reads slot 2 and gives kind 6, id 17 reads slot 4
        // and gives kind 3. The case labels keep the index within 0 to 5.
        auto* top =
            content_->add<TopScroll>({.anchor = anchors::kBottomLeft}, kKindOfId[id - 13], paneSize_, expandedSize_);
        top->setListener(this);
        top->setListenSwitchGuild(this);
        break;
    }
    case 20: {
        auto* invitations =
            content_->add<ListInviteGuild>({.anchor = anchors::kBottomLeft}, guildId_, paneSize_, expandedSize_);
        invitations->setListener(this);
        break;
    }
    default: logs::info("guild sub-tab {}", id); break;
    }
}

// Called by a pane when the player picks a guild. setIsHome() precedes setTab(), since the latter
// selects the strip by home_ and opens its first entry with the new guildId_.
void BangHoiDialog::onSwitch(int guildId, const std::string& guildName)
{
    guildId_ = guildId;
    const ProfileModel* own = profile();
    if (own && own->getAssID() > 0) {
        bar_->setCoBang(true);
        bar_->setIsHome(guildId == own->getAssID(), guildName);
    } else {
        bar_->setCoBang(false);
    }
    bar_->setTab(BangHoiControlBar::kOwn);
}

void BangHoiDialog::expandLayer(bool on)
{
    // Repeated requests are dropped, so a pane may ask again while scrolling without restarting
    // the slide.
    if (on == expanded_)
        return;
    expanded_ = on;
    // A slide still running would pull against the new one.
    main_->stopAllActions();
    const float x = main_->x();
    if (!on) {
        main_->run(moveTo(kSlideSeconds, {x, 0}));
        content_->setSize(contentSize_);
        content_->setY(0);
        return;
    }
    // Unfolded, the pane takes the whole window: the title slides away above it, and the bar too unless the guild
    // search is shown, whose tabs stay.
    const float bar = tab_ == BangHoiControlBar::kSearch ? 0 : BangHoiControlBar::kHeight;
    content_->setSize(fullSize_);
    // The content goes down by as much as the main panel goes up, except for the 5 left free at
    // the top. With height 720, title 60 and bar 144 it goes to -209 while the panel rises to 204,
    // leaving the lower edge at -5.
    content_->setY(contentSize_.height - fullSize_.height - bar);
    main_->run(moveTo(kSlideSeconds, {x, titleHeight_ + bar}));
}

// The answer comes back as Api::kUserInfo below, which is where the guild in the profile and the
// tabs change.
void BangHoiDialog::askForOwnProfile() const
{
    if (const ProfileModel* own = profile())
        WebServiceManager::getInstance()->getUserInfo(std::to_string(own->getUID()));
}

// Handles replies by their tag. Leaving a guild or answering an invitation changes nothing on the
// bar directly: success asks for the player's data, and that reply switches the tabs.
void BangHoiDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (const auto* guild = Api::kGuildProfile.match(api, reply)) {
        app().hideLoading();
        bar_->setBangChu(guild->getisHostG() != 0);
    } else if (const auto* left = Api::kLeaveGuild.match(api, reply)) {
        app().hideLoading();
        if (left->succeeded()) {
            showReplyMessage(*left);
            askForOwnProfile();
        }
    } else if (const auto* answered = Api::kAnswerGuildInvitation.match(api, reply)) {
        app().hideLoading();
        if (answered->succeeded())
            askForOwnProfile();
    } else if (const auto* info = Api::kUserInfo.match(api, reply)) {
        // Taken only for the player's own data and while sub-tab 1 or 20 is the current one;
        // otherwise the reply must not move the player to another tab.
        if (!isOwnUserInfo(*info) || (subTab_ != 1 && subTab_ != 20))
            return;
        app().hideLoading();
        ProfileModel* own = profile();
        // strtol gives 0 for text that doesn't start with a number, and 0 here means no guild.
        const int guildId = static_cast<int>(std::strtol(info->getAssID().c_str(), nullptr, 10));
        own->setAssID(guildId);
        own->setAssNameID(info->getAssName());
        guildId_ = guildId;
        bar_->setCoBang(guildId > 0);
        // The role isn't part of this reply, so the bar shows no leader's entries until a guild
        // profile says otherwise.
        bar_->setBangChu(false);
        bar_->setIsHome(guildId > 0, info->getAssName());
        bar_->setTab(guildId > 0 ? BangHoiControlBar::kOwn : BangHoiControlBar::kJoin);
    } else {
        for (const auto& tag : {Api::kTopGuildStrength, Api::kTopGuildDeposit, Api::kTopGuildContribution,
                                Api::kTopGuildWealth, Api::kTopGuildReward, Api::kTopGuildLevelUp})
            if (const auto* top = tag.match(api, reply)) {
                app().hideLoading();
                // The bar takes only the first month it hears, while the shared value below
                // follows each reply and serves dialogs opened later.
                bar_->setThang(top->getMonth());
                heldTopsMonth() = top->getMonth();
            }
    }
}
