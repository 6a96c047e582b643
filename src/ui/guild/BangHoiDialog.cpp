#include "ui/guild/BangHoiDialog.h"

#include "engine/graphics/PictureCache.h"
#include "ui/guild/GuildPages.h"
#include "ui/guild/ListInviteGuild.h"
#include "webservice/ApiTags.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"
#include <span>

namespace {

constexpr float kTabHeight = 64;
constexpr float kBarHeight = kTabHeight + MenuCell::kHeight + 10;
constexpr float kMargin = FullScreenFrame::kMargin;
constexpr int kRowTag = 123;
constexpr std::size_t kLongestTabName = 16;
constexpr std::size_t kTabNameCut = 13;

struct Entry {
    const char* icon;
    const char* key;
    int id;
};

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
constexpr int kMemberIds[] = {1, 3, 4, 5, 7, 8, 9};
constexpr int kOtherIds[] = {1, 3, 4, 5, 7, 8, 10, 9};
constexpr Entry kNoGuildEntries[] = {
    {"dang_ky_bang", "cl_dangky", 11}, {"quy_dinh", "cl_quidinh", 12}, {"", "cl_loimoigianhap", 20}};
constexpr Entry kTopEntries[] = {
    {"bangmanh", "cl_topthang", 13},          {"bangnapthe", "cl_topthecao", 14},
    {"bangtichluygold", "cl_toptichluy", 17}, {"banglenlevel", "cl_toplevel", 15},
    {"bangthuongnhieu", "cl_topthuong", 16},  {"phubang", "cl_topphubang", 18},
};
constexpr const char* kTabTitles[] = {"cl_bangtoi", "guild_old_tab_tops", "guild_tab_quick_news", "guild_tab_search",
                                      "guild_old_tab_join"};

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
    static int month = 0;
    return month;
}

} // namespace

void MenuCell::setItem(const ControlModel& model, float width, bool selected)
{
    const Size size{width, kHeight};
    if (!normal_) {
        normal_ = add<NineSlice>({.name = "normal"}, "btn_normal_item_menuleft.png", size);
        selected_ = add<NineSlice>({.name = "selected"}, "btn_active_item_menuleft.png", size);
        icon_ = add<Sprite>({.anchor = anchors::kLeft, .z = 1, .name = "icon"});
        label_ = add<Label>({.anchor = anchors::kLeft, .z = 1, .name = "label"}, "", kBoldFont, 23);
    }
    setSize(size);
    for (NineSlice* plate : {normal_, selected_}) {
        plate->setSize({size.width - 6, size.height - 6});
        plate->setPosition(size.center());
    }
    selected_->setVisible(selected);
    const bool hasIcon = !model.icon.empty() && !pictures().tryGet(model.icon).empty();
    icon_->setVisible(hasIcon);
    if (hasIcon)
        icon_->setPicture(model.icon);
    label_->setText(model.name);
    // The icon and the name together, in the middle of the plate.
    const float iconWidth = hasIcon ? icon_->width() + 5 : 0;
    const float left = (size.width - iconWidth - label_->width()) / 2;
    icon_->setPosition({left, size.height / 2});
    label_->setPosition({left + iconWidth, size.height / 2});
}

BangHoiControlBar::BangHoiControlBar(float width)
{
    setSize({width, kBarHeight});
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

    auto* panelTab =
        add<Node>({.at = {0, MenuCell::kHeight + 10}, .anchor = anchors::kBottomLeft, .name = "panel_tab"});
    panelTab->setSize({width, kTabHeight});
    for (int tab = 1; tab <= kTabCount; ++tab)
        buildTab(tab, width);
    tabs_[kJoin - 1]->setVisible(false);

    auto* panelSubtab = add<Node>({.anchor = anchors::kBottomLeft, .name = "panel_subtab"});
    panelSubtab->setSize({width, MenuCell::kHeight + 10});
    strip_ = panelSubtab->add<TableView>({.at = {2, 5}, .anchor = anchors::kBottomLeft, .tag = 1},
                                         Size(width - 6, MenuCell::kHeight), Direction::Horizontal);
    strip_->setSource({
        .count = [this] { return static_cast<int>(current_.size()); },
        .cellSize =
            [this](int) {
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

void BangHoiControlBar::buildTab(int tab, float width)
{
    Node& panelTab = *child("panel_tab");
    const float tabWidth = width / kTabCount;
    const Size size{tabWidth - 6, kTabHeight - 6};
    Button* button = addButton(panelTab,
                               {.at = {tabWidth * (static_cast<float>(tab) - 0.5F), kTabHeight / 2},
                                .tag = tab,
                                .name = "tab" + std::to_string(tab)},
                               {}, [this, tab] { setTab(tab); });
    button->setSize(size);
    button->setPressZoom(1);
    button->add<NineSlice>({.at = size.center()}, "btn_normal_item_menuleft.png", size);
    button->add<NineSlice>({.at = size.center(), .z = 1, .name = "select", .visible = false},
                           "btn_active_item_menuleft.png", size);
    button->add<Label>({.at = size.center(), .z = 2, .name = "label"}, tr(kTabTitles[tab - 1]), kBoldFont, 24);
    tabs_[tab - 1] = button;
}

bool BangHoiControlBar::isTabShown(int tab) const
{
    return tab >= 1 && tab <= kTabCount && tabs_[tab - 1]->isVisible();
}

std::string BangHoiControlBar::tabTitle(int tab) const
{
    return tabs_[tab - 1]->child<Label>("label")->text();
}

void BangHoiControlBar::setTab(int tab)
{
    for (Button* button : tabs_)
        button->child("select")->setVisible(button->tag() == tab);
    tab_ = tab;
    if (listener_)
        listener_->onTabClicked(tab);
    updateUI();
}

void BangHoiControlBar::updateUI()
{
    refreshStrip();
    if (!current_.empty() && listener_)
        listener_->onSubTabClicked(current_[selected_].id);
}

void BangHoiControlBar::refreshStrip()
{
    selected_ = 0;
    switch (tab_) {
    case kOwn: current_ = home_ ? (leader_flag_ ? leader_ : member_) : other_; break;
    case kTops: current_ = tops_; break;
    case kJoin: current_ = noGuild_; break;
    default: current_.clear(); break;
    }
    child("panel_subtab")->setVisible(!current_.empty());
    strip_->reload();
}

void BangHoiControlBar::chooseSubTab(int index)
{
    if (index < 0 || index >= static_cast<int>(current_.size()))
        return;
    selected_ = index;
    strip_->reloadInPlace();
    if (listener_)
        listener_->onSubTabClicked(current_[index].id);
}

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

void BangHoiControlBar::setIsHome(bool home, const std::string& name)
{
    home_ = home;
    const std::string shown = name.size() > kLongestTabName ? std::string(text::cut(name, kTabNameCut)) + "..." : name;
    tabs_[kOwn - 1]->child<Label>("label")->setText(home ? tr("cl_bangtoi") : shown);
}

void BangHoiControlBar::setBangChu(bool isLeader)
{
    leader_flag_ = isLeader;
    refreshStrip();
}

void BangHoiControlBar::setThang(int month)
{
    if (monthShown_)
        return;
    monthShown_ = true;
    for (std::size_t i = 0; i < 3 && i < tops_.size(); ++i)
        tops_[i].name += " " + std::to_string(month);
    if (tab_ == kTops)
        refreshStrip();
}

BangHoiDialog::BangHoiDialog(int tag, int guildId)
    : FullScreenDialog(tag, {.title = tr("guild_title")}), guildId_(guildId)
{}

int BangHoiDialog::topsMonth()
{
    return heldTopsMonth();
}

void BangHoiDialog::setUp()
{
    FullScreenDialog::setUp();
    const Rect panel = frame().panel().bounds();
    const float width = panel.size.width - 2 * kMargin;
    const float height = panel.size.height - kMargin;
    main_ = content().add<Node>(
        {.at = panel.origin + Vec2(kMargin, 0), .anchor = anchors::kBottomLeft, .name = "PanelMain"});
    main_->setSize({width, height});
    contentSize_ = {width, height - kBarHeight - 5};
    paneSize_ = {width, height - kBarHeight - 8};
    newsSize_ = {width, height - kTabHeight - 5};
    fullSize_ = {width, height};
    content_ = main_->add<Node>({.anchor = anchors::kBottomLeft, .name = "content"});
    content_->setSize(contentSize_);
    content_->setClipping(true);
    bar_ =
        main_->add<BangHoiControlBar>({.at = {0, height - kBarHeight}, .anchor = anchors::kBottomLeft, .z = 1}, width);
    bar_->setListener(this);

    const ProfileModel* own = profile();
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

void BangHoiDialog::emptyContent()
{
    content_->removeAllChildren();
    content_->setSize(contentSize_);
}

void BangHoiDialog::onTabClicked(int tab)
{
    tab_ = tab;
    emptyContent();
    expandLayer(false);
    if (tab == BangHoiControlBar::kQuickNews)
        content_->add<TinNhanhBangHoi>({.anchor = anchors::kBottomLeft}, guildId_, newsSize_);
    // The guild search is the current guild dialog's.
}

void BangHoiDialog::onSubTabClicked(int id)
{
    emptyContent();
    subTab_ = id;
    expandLayer(false);
    switch (id) {
    case 4: content_->add<ThaoLuanBangHoi>({.anchor = anchors::kBottomLeft}, guildId_, paneSize_); break;
    case 12:
        if (!stage().scene()->child(QuyDinhBangScoll::kTag))
            stage().scene()->add<QuyDinhBangScoll>(
                {.z = 2000, .tag = QuyDinhBangScoll::kTag, .name = QuyDinhBangScoll::kName}, 1);
        break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: {
        // The ids in the order of the kinds 1 to 6.
        constexpr int kKindOfId[] = {1, 2, 6, 5, 3, 4};
        auto* top =
            content_->add<TopScroll>({.anchor = anchors::kBottomLeft}, kKindOfId[id - 13], paneSize_, fullSize_);
        top->setListener(this);
        top->setListenSwitchGuild(this);
        break;
    }
    case 20: {
        auto* invitations =
            content_->add<ListInviteGuild>({.anchor = anchors::kBottomLeft}, guildId_, paneSize_, fullSize_);
        invitations->setListener(this);
        break;
    }
    default: logs::info("guild sub-tab {}", id); break;
    }
}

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
    if (on == expanded_)
        return;
    expanded_ = on;
    main_->stopAllActions();
    // Unfolded, the pane takes the bar's place too.
    bar_->setVisible(!on);
    content_->setSize(on ? fullSize_ : contentSize_);
}

void BangHoiDialog::askForOwnProfile() const
{
    if (const ProfileModel* own = profile())
        WebServiceManager::getInstance()->getUserInfo(std::to_string(own->getUID()));
}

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
        if (!isOwnUserInfo(*info) || (subTab_ != 1 && subTab_ != 20))
            return;
        app().hideLoading();
        ProfileModel* own = profile();
        const int guildId = static_cast<int>(std::strtol(info->getAssID().c_str(), nullptr, 10));
        own->setAssID(guildId);
        own->setAssNameID(info->getAssName());
        guildId_ = guildId;
        bar_->setCoBang(guildId > 0);
        bar_->setBangChu(false);
        bar_->setIsHome(guildId > 0, info->getAssName());
        bar_->setTab(guildId > 0 ? BangHoiControlBar::kOwn : BangHoiControlBar::kJoin);
    } else {
        for (const auto& tag : {Api::kTopGuildStrength, Api::kTopGuildDeposit, Api::kTopGuildContribution,
                                Api::kTopGuildWealth, Api::kTopGuildReward, Api::kTopGuildLevelUp})
            if (const auto* top = tag.match(api, reply)) {
                app().hideLoading();
                bar_->setThang(top->getMonth());
                heldTopsMonth() = top->getMonth();
            }
    }
}
