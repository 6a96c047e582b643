/*
 * Shows the player's friends with a nickname search on one tab and ways to invite others on a
 * second. Opening the dialog sends two requests, one for the friends and one for the waiting
 * friend requests, and builds both pages at once; changing tabs only switches their visibility.
 * Friends and search results arrive in onWebserviceSuccess and share one table, so either replaces
 * the other. The count of waiting requests goes to the tab badge and to the button on the invite
 * page. A tap on a row asks for a profile, whose reply opens the pop-up.
 */
#include "ui/social/friends/FriendListScence.h"

#include "core/platform/PlatformHelper.h"
#include "core/util/CoreUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/panes/TabStrip.h"
#include "ui/social/friends/ListFriendFBDialog.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr float kTabHeight = 80;
/// The transfer button shows once the configuration turns the events on.
constexpr int kTransferFromEvents = 2;
constexpr float kAvatarScale = 0.67F;
constexpr float kRowWidth = 1110;

// Gives an empty name while no profile is loaded, so callers need no null check of their own.
std::string ownNick()
{
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    return profile ? profile->getNick() : std::string();
}

// False until the configuration is there. With the limit at 2, a value of 1 hides the transfer
// button and 2 or more shows it.
bool transfersShown()
{
    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    return config && config->getTatEvent() >= kTransferFromEvents;
}

Button* addPictureButton(Node& parent, const Placement& placement, Picture picture, std::function<void()> handler)
{
    auto* button = addButton(parent, placement, std::move(picture), std::move(handler));
    button->setPressZoom(1.05F);
    return button;
}

} // namespace

FriendItemCell::FriendItemCell()
    : MemberRow({.size = {screenSize().width - 30, kHeight},
                 .avatarScale = kAvatarScale,
                 .oddGround = "spr_lobby_item_2.png",
                 .highlight = true,
                 .gold = true})
{
    const float middle = kHeight / 2;
    online_ = add<Sprite>({.anchor = anchors::kLeft, .name = "online"}, "friendlist/icon_status.png");
    // Left of the row's middle by two icon widths: in a row 1250 wide with an icon of 30, x is 625
    // - 60 = 565. The offline icon takes the same spot, so just one of the two may be visible at a
    // time.
    online_->setPosition({width() / 2 - 2 * online_->width(), middle});
    offline_ = add<Sprite>({.at = online_->position(), .anchor = anchors::kLeft, .name = "offline", .visible = false},
                           "friendlist/icon_status_offline.png");
    // The transfer keeps its place when it is hidden, and the message button stays where it is.
    addAction("transferGold", "friendlist/transgold.png", [this] {
        touchBtnTransGoldEvent();
    })->setVisible(transfersShown());
    addAction("sendMessage", "friendlist/btn_sendmess.png", [this] { touchBtnSendMessage(); });
}

// For example "1234567" becomes "1.234.567", while "1.234.567" leaves by the first return and is
// never parsed as a number.
std::string FriendItemCell::goldText(const std::string& gold)
{
    if (gold.find('.') != std::string::npos)
        return gold;
    return text::groupDigits(CoreUtils::stringToInt64(gold), '.');
}

// The whole nickname and the id are kept for the buttons, which act long after the fill; just the
// drawn name is cut to kLongestName. A row may be filled again for another friend, so both icons
// are set each time.
void FriendItemCell::setItem(const FriendInfo& info, int index)
{
    setIndex(index);
    userId_ = info.getUid();
    nickName_ = info.getNickName();
    setGold(goldText(info.getGold()));
    setPlayer(text::shorten(nickName_, kLongestName), info.getAvatar(), CoreUtils::stringToInt64(userId_));
    // Only the exact text "offline" counts as offline. An empty or different status shows the
    // online icon.
    const bool offline = info.getStatusMess() == "offline";
    offline_->setVisible(offline);
    online_->setVisible(!offline);
}

// The dialog is added to the scene, not to the row, so it lies above the list and does not scroll
// or vanish with the cell.
void FriendItemCell::touchBtnSendMessage() const
{
    auto* dialog = make<SendMessageDialog>(DialogTag::SendMessage);
    dialog->setdata(ownNick(), userId_);
    stage().scene()->addChild(dialog, {.z = ZOrder::Dialog, .tag = DialogTag::SendMessage});
}

// The transfer names its receiver by nickname, so it must get the stored full one and not the
// shortened text on the row.
void FriendItemCell::touchBtnTransGoldEvent() const
{
    openDialog(dialogs::GoldTransfer{
        .type = dialogs::GoldTransfer::kToPlayer, .nickName = nickName_, .tag = DialogTag::TransferTo});
}

FriendListScence::FriendListScence(int tag) : FullScreenDialog(tag, {.title = tr("friendlist"), .panelInset = 190}) {}

// The base class sets up first, since the frame's panel and the content node are used right after
// it. The invite page starts hidden to agree with the friends tab being the first one.
void FriendListScence::setUp()
{
    FullScreenDialog::setUp();
    app().showLoading("");
    WebServiceManager::getInstance()->getFriendList();

    const Rect panel = frame().panel().bounds();
    friendsPage_ = content().add<Node>({.name = "friendsPage"});
    invitePage_ = content().add<Node>({.name = "invitePage", .visible = false});
    tabs_ = content().add<TabStrip>({.at = {panel.left(), panel.top()}, .z = 1}, TabLook::Framed,
                                    Size(panel.size.width / 3, kTabHeight));
    tabs_->addTab(kFriendsTab, tr("friend"));
    tabs_->addTab(kInviteTab, tr("invitefriend"));
    tabs_->onChoose([this](int tab) { showTab(tab); });
    addFriendsPage(panel);
    addInvitePage(panel);

    app().showLoading("");
    // Asked for at opening and not when the tab is chosen, so the badge can draw the player to a
    // page not yet seen.
    WebServiceManager::getInstance()->getListAddFriend();
}

void FriendListScence::addFriendsPage(const Rect& panel)
{
    // The box is 80 high and starts 90 below the panel's top, which leaves 10 above it and 10 at
    // each side. In a panel 600 high its bottom lies at 510, and the table below, after another
    // gap of 10, is 500 high.
    const Rect box(Vec2(panel.left() + 10, panel.top() - 90), Size(panel.size.width - 20, 80));
    friendsPage_->add<NineSlice>({.at = box.origin, .anchor = anchors::kBottomLeft}, "createroom/gamble_box.png",
                                 box.size);
    auto* search = addButton(*friendsPage_, {.anchor = anchors::kLeft, .z = 2, .name = "search"},
                             "friendlist/btn_search.png", [this] { searchWS(); });
    search->setPosition({box.right() - search->width() - 15, box.origin.y + box.size.height / 2});
    const float boxLeft = box.left() + 25;
    // The field ends 15 before the search button, whose left anchor makes its x the left edge. If
    // the button changes size, the field's width follows.
    searchBox_ = friendsPage_->add<EditBox>(
        {.at = {boxLeft, box.origin.y + box.size.height / 2}, .anchor = anchors::kLeft, .name = "searchBox"},
        Size(search->position().x - 15 - boxLeft, box.size.height * 0.9F));
    searchBox_->setPlaceholder(tr("search"));
    searchBox_->setTextStyle({kRegularFont, 25});
    searchBox_->setPlaceholderStyle({kRegularFont, 25, Color{255, 246, 224, 150}});
    searchBox_->setMaxLength(kLongestSearch);
    searchBox_->onReturn([this] { searchWS(); });

    const Size tableSize(panel.size.width, box.origin.y - 10 - panel.origin.y);
    auto* table = friendsPage_->add<TableView>(
        {.at = panel.origin, .anchor = anchors::kBottomLeft, .tag = kTableTag, .name = "friends"}, tableSize,
        Direction::Vertical, FillOrder::TopDown);
    // Replies put their friends into these rows, and shownFriends() reads them, so the table and
    // this optional must exist before either is used.
    rows_.emplace(*table, Size(kRowWidth, FriendItemCell::kHeight),
                  [](FriendItemCell& row, const FriendInfo& info, int index) { row.setItem(info, index); });
    // Nothing opens here yet; the profile comes with the reply in onWebserviceSuccess.
    rows_->onTap([](const FriendInfo& info, int) {
        playClick();
        requestProfile(info.getUid());
    });
    table->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<FriendItemCell>(RowList<FriendInfo, FriendItemCell>::kRowTag))
            row->highLight(on);
    });
}

// The text message button sits in the middle of the panel's height and the other two are placed
// from it, 10 above and 10 below. All are anchored at the bottom centre, so y is a lower edge: in
// a panel 500 high, a button of 100 stands 200 above the panel's bottom and the next one starts at
// 310.
void FriendListScence::addInvitePage(const Rect& panel)
{
    const float middle = panel.left() + panel.size.width / 2;
    auto* sms = addPictureButton(*invitePage_, {.anchor = anchors::kBottom, .name = "inviteBySms"},
                                 "friendlist/btn_invite_mess.png", [this] { onTouchBtnInviteMess(); });
    sms->setPosition({middle, panel.origin.y + (panel.size.height - sms->height()) / 2});
    // No click: the invitation dialog makes its own sound as it appears.
    auto* social = invitePage_->add<Button>({.anchor = anchors::kBottom, .name = "inviteSocial"},
                                            "friendlist/btn_invite_facebook.png");
    social->setPressZoom(1.05F);
    social->onClick([this] { onTouchBtnInviteFB(); });
    social->setPosition({middle, sms->position().y + sms->height() + 10});
    auto* requests = addPictureButton(*invitePage_, {.anchor = anchors::kBottom, .name = "friendRequests"},
                                      "friendlist/btn_add_friend.png", [this] { onTouchBtnAddFriend(); });
    requests->setPosition({middle, sms->position().y - requests->height() - 10});

    // From the bottom centre, half the width and the full height lead to the button's top right
    // corner. The badge and its number share that point and stay hidden until a count above zero
    // arrives.
    const Vec2 corner = requests->position() + Vec2(requests->width() / 2, requests->height());
    requestBadge_ = invitePage_->add<Sprite>({.at = corner, .z = 10, .visible = false}, "home/notify_status.png");
    requestCount_ =
        invitePage_->add<Label>({.at = corner, .z = 10, .name = "requestCount", .visible = false}, "", kBoldFont, 20);
}

// The pages are matched by tab value, so a new tab needs its own line here or choosing it shows an
// empty dialog.
void FriendListScence::showTab(int tab)
{
    friendsPage_->setVisible(tab == kFriendsTab);
    invitePage_->setVisible(tab == kInviteTab);
}

// Reached from the button and from the keyboard's return key alike. The text is sent as typed,
// without trimming.
void FriendListScence::searchWS()
{
    app().showLoading("");
    WebServiceManager::getInstance()->searchFriend(searchBox_->text());
}

// Keeps the tab, the badge and the number in step. Zero hides the badge and the number, which is
// also how a refused request is shown.
void FriendListScence::showRequestCount(int count)
{
    tabs_->setBadge(kInviteTab, count);
    requestBadge_->setVisible(count > 0);
    requestCount_->setVisible(count > 0);
    requestCount_->setText(count > 0 ? std::to_string(count) : "");
}

void FriendListScence::onTouchBtnInviteMess()
{
    // The host answers with text, so anything but "true" counts as no SIM, and so does a missing
    // host. The player then gets a notice instead.
    PlatformHelper* host = PlatformHelper::getInstance();
    // Before the comma the host puts the receivers, which the player picks there.
    if (host && host->callPlatformGetResult(PlatformResult::HasSim, "") == "true")
        host->callPlatform(PlatformRequest::SendInvitationSms, "," + tr("invite_text_for_game"));
    else
        app().showDialogNotify(tr("none_sim"));
}

void FriendListScence::onTouchBtnInviteFB()
{
    stage().scene()->addChild(make<ListFriendFBDialog>(DialogTag::SocialInvitation),
                              {.z = ZOrder::Dialog, .tag = DialogTag::SocialInvitation});
}

void FriendListScence::onTouchBtnAddFriend()
{
    openDialog(dialogs::FriendRequests{});
}

void FriendListScence::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    // The second match runs only when the first finds nothing, and both set the same pointer, so
    // friends and search results take one path.
    if (auto* list = Api::kFriendList.match(api, reply); list || (list = Api::kSearchFriend.match(api, reply))) {
        app().hideLoading();
        // The last of the two replies is what the table shows; a refusal empties it.
        rows_->setItems(list->succeeded() ? list->listData : std::vector<FriendInfo>{});
    } else if (auto* requests = Api::kFriendRequests.match(api, reply)) {
        app().hideLoading();
        showRequestCount(requests->succeeded() ? static_cast<int>(requests->listData.size()) : 0);
    } else if (auto* info = Api::kUserInfo.match(api, reply)) {
        openProfile(*info, ProfilePlace::kFriends);
    }
}
