/*
 * Lets the player tick Facebook friends in a grid and invite them through the platform host. setUp
 * registers the dialog as the host's listener and asks for a first page; onLoadListFriend shows
 * that page and ticks it. The invite button records the ticked ids in sentIds_ and passes them to
 * the host. When onLoadIDFB reports back, those friends leave the grid, the server is told, and an
 * emptied grid asks for the next page by the stored cursor. The ticks live in the shared friend
 * objects, not in the cells.
 */
#include "ui/social/friends/ListFriendFBDialog.h"

#include "core/util/CoreUtils.h"
#include "engine/services/KeyValueStore.h"
#include "ui/framework/pictures/DownloadFile.h"
#include "ui/framework/widgets/GridView.h"
#include "webservice/ListHolders.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr const char* kFriendsKey = "listfriendfb";
// Holds where the next page starts: written with each page that arrives and read once the grid has
// run empty.
constexpr const char* kCursorKey = "afterfb";
constexpr const char* kInvitedKey = "invitefb";
/// Inside the frame, whatever size the network's picture has.
constexpr Size kAvatarSize{112, 112};
/// A page's friends are all ticked a moment after they appear.
constexpr float kTickDelay = 0.5F;

engine::KeyValueStore& store()
{
    return *engine::KeyValueStore::getInstance();
}

} // namespace

ItemUser6::ItemUser6()
{
    setSize(kCellSize);
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, "ItemFriendFB.csb");
    auto* panel = layout_->get<Node>("Panel_Main");
    tick_ = panel->add<CheckBox>({.at = layout_->get<Node>("Panel_Main/Node_CheckBox")->position()},
                                 "friendlist/check_box.png", "friendlist/icon_check.png");
    // The box takes no touches, so a tap anywhere on the cell reaches the grid. Its handler
    // changes the friend's mark and then the tick.
    tick_->setTouchable(false);
    avatar_ = layout_->get<Sprite>("Panel_Main/Sprite_Avatar");
    avatar_->setVisible(true);
    name_ = layout_->get<Label>("Panel_Main/Text_Name");
}

void ItemUser6::setInfoA(const std::string& id, const std::string& avatarUrl, const std::string& name)
{
    avatar_->setName(id);
    // The default picture goes in first, so a cell used again does not show the former friend's
    // face while the new one loads.
    avatar_->setPicture("ava_default.png");
    name_->setText(name);
    DownloadFile::getInstance()->DownloadAndGetLinkLocal(avatarUrl, id, avatar_, false, kAvatarSize);
    avatar_->stretchTo(kAvatarSize); // a picture from the cache comes at once, at its own size
}

// The short pulse to 1.1 and back runs on every call, so a reload pulses the cells it fills as
// well as a tapped one.
void ItemUser6::setScaleCheckBox(bool selected)
{
    selected_ = selected;
    tick_->setChecked(selected);
    tick_->run(sequence(scaleTo(0.1F, 1.1F), scaleTo(0.1F, 1.0F)));
}

void ListFriendFBDialog::onExit()
{
    Z708BaseDialog::onExit();
    WebServiceManager::getInstance()->getMail("");
    // The host holds a pointer to this dialog, so it is cleared on leaving; otherwise a late
    // answer would call a dialog that is gone.
    if (PlatformHelper* host = PlatformHelper::getInstance())
        host->setGetFriendFBListener(nullptr);
}

void ListFriendFBDialog::setUp()
{
    Z708BaseDialog::setUp();
    auto* layout = content().add<Layout>({.anchor = anchors::kBottomLeft}, "ListFriendfFB.csb");
    layout->setSize(screenSize());
    auto* area = layout->get<Node>("Panel_Main/Panel_Content");
    auto* bar = layout->get<Node>("Panel_Main/Panel_Content/Panel_Content1");

    checkAll_ = bar->add<CheckBox>({.at = layout->get<Node>("Node_CheckAll")->position(), .name = "checkAll"},
                                   "friendlist/check_box.png", "friendlist/icon_check.png");
    // The box has already changed when this runs, so btnCheckBoxClick reads the new state. The
    // button beside it leaves the box alone, which is why btnCheckAll flips it itself.
    checkAll_->onChange([this](bool) {
        playClick();
        btnCheckBoxClick();
    });

    const float gridLeft = checkAll_->width();
    grid_ = area->add<GridView>(
        {.at = {gridLeft, bar->position().y + bar->height()}, .anchor = anchors::kBottomLeft, .name = "grid"},
        Size(area->width() - gridLeft, area->height() - bar->height()), kColumns, Direction::Vertical,
        FillOrder::TopDown);
    rows_.emplace(*grid_, ItemUser6::kCellSize, [](ItemUser6& cell, const RefPtr<FriendFacebookInfo>& info, int) {
        cell.setInfoA(info->getID(), info->getAvatarFB(), info->getName());
        cell.setScaleCheckBox(info->getIsSelected());
    });
    rows_->onTap([this](const RefPtr<FriendFacebookInfo>& info, int index) {
        playClick();
        info->setIsSelected(!info->getIsSelected());
        // The mark is changed first and holds even if no cell is found for the index; a cell
        // filled later reads it from the friend.
        if (ItemUser6* cell = rows_->rowAt(index))
            cell->setScaleCheckBox(info->getIsSelected());
    });

    layout->get<Button>("Button_CheckAll")->onClick([this] { btnCheckAll(); });
    onTap(layout->get<Button>("Button_back"), [this] { btnCloseClick(); });
    onTap(layout->get<Button>("Button_Invite"), [this] { btnMoiClick(); });
    rewardTitle_ = layout->get<Label>("Text_TitleEvent");
    rewardCoin_ = layout->get<Sprite>("Sprite_Coin");
    rewardGold_ = layout->get<Label>("Text_NumberGold");
    for (Node* node : {rewardTitle_, rewardCoin_, static_cast<Node*>(rewardGold_)})
        node->setVisible(false);
    addTouchEventListener();

    PlatformHelper* host = PlatformHelper::getInstance();
    // The listener is set before the friends are requested below, and after the grid and rows are
    // built, because the answers go straight into them.
    if (host)
        host->setGetFriendFBListener(this);
    WebServiceManager::getInstance()->ConfigEventInviteFriend();
    app().showLoading("");
    store().setString(kInvitedKey, "");
    if (host)
        host->callPlatform(PlatformRequest::LoadFacebookFriends, "");
}

// Looks only among the ids of the latest invitation, since btnMoiClick clears the list each time.
bool ListFriendFBDialog::checkExist(const std::string& id) const
{
    return ListFriendFacebook::checkExist(sentIds_, id);
}

void ListFriendFBDialog::btnCloseClick()
{
    // ListFriendFBManager was given references to the same friend objects, so ticks left here
    // would outlive the dialog.
    for (const auto& info : rows_->items())
        info->setIsSelected(false);
    removeFromParent();
}

// Marks the friends and lets the reload redraw the cells. The check-all box is not touched, so
// callers must bring it into line themselves.
void ListFriendFBDialog::selectAll(bool selected)
{
    allSelected_ = selected;
    for (const auto& info : rows_->items())
        info->setIsSelected(selected);
    grid_->reload();
}

void ListFriendFBDialog::btnCheckBoxClick()
{
    selectAll(checkAll_->isChecked());
}

void ListFriendFBDialog::btnCheckAll()
{
    const bool select = !checkAll_->isChecked();
    checkAll_->setChecked(select);
    pulse(*checkAll_);
    selectAll(select);
}

void ListFriendFBDialog::pulse(Node& node)
{
    node.run(sequence(scaleTo(0.1F, 1.1F), scaleTo(0.1F, 1.0F)));
}

// With A and C ticked out of A, B and C, the host gets "C,A" and sentIds_ holds C, then A. The
// pending ids change only if something is ticked.
void ListFriendFBDialog::btnMoiClick()
{
    sentIds_.clear();
    std::string ids;
    const auto& friends = rows_->items();
    // The host has always been sent the last ticked friend first.
    for (auto info = friends.rbegin(); info != friends.rend(); ++info) {
        if ((*info)->getIsSelected()) {
            ids += (*info)->getID() + ",";
            sentIds_.push_back((*info)->getID());
        }
    }
    if (!ids.empty()) {
        // Drops the comma after the last id. The check for an empty string is needed, since
        // pop_back on one is undefined.
        ids.pop_back();
        ListFriendFBManager::getInstance()->pendingInviteIds = ids;
        store().setString(kInvitedKey, "");
    }
    if (PlatformHelper* host = PlatformHelper::getInstance())
        host->callPlatform(PlatformRequest::InviteFacebookFriends, ids);
}

void ListFriendFBDialog::showFriends(std::vector<RefPtr<FriendFacebookInfo>> friends)
{
    // The manager gets its list before the vector is moved into the rows; the other way round it
    // would receive a moved-from list.
    ListFriendFBManager::getInstance()->setListFriendFB(friends);
    rows_->setItems(std::move(friends));
}

// A new page replaces the one on show. Its raw text and its cursor are stored before the rows
// change, ready for the request that follows an emptied grid.
void ListFriendFBDialog::onLoadListFriend(const std::string& friends)
{
    app().hideLoading();
    store().setString(kFriendsKey, friends);
    ListFriendFacebook page;
    page.parse(friends);
    store().setString(kCursorKey, page.getCursorsAfter());
    showFriends(page.listData);
    after(kTickDelay, [this] {
        // Looked up when the delay ends, not when the page came, as the rows may have changed in
        // between.
        if (!rows_->items().empty()) {
            checkAll_->setChecked(true);
            selectAll(true);
        } else {
            grid_->reload();
        }
    });
}

// An empty text leaves everything as it is. Who leaves the grid is decided by sentIds_; the ids
// given here go on to the server. Of five friends with three sent, two stay; if all five were
// sent, the next page is requested.
void ListFriendFBDialog::onLoadIDFB(const std::string& invitedIds)
{
    if (invitedIds.empty())
        return;
    std::vector<RefPtr<FriendFacebookInfo>> left = rows_->items();
    std::erase_if(left, [this](const auto& info) { return checkExist(info->getID()); });
    // Read before the move below, after which the vector no longer tells whether friends were
    // left.
    const bool emptied = left.empty();
    ListFriendFBManager::getInstance()->setListFriendFB(left);
    rows_->setItems(std::move(left));
    if (emptied) {
        app().showLoading("");
        if (PlatformHelper* host = PlatformHelper::getInstance())
            host->callPlatform(PlatformRequest::LoadFacebookFriends, store().getString(kCursorKey));
    }
    // The remaining friends were not part of the invitation, so the check-all box is cleared; a
    // new page ticks it again.
    if (allSelected_) {
        allSelected_ = false;
        checkAll_->setChecked(false);
    }
    WebServiceManager::getInstance()->InviteFriend(invitedIds);
}

// The amount is drawn as the server wrote it and parsed only to see if it is above zero; otherwise
// the whole line stays hidden. A title at x 100 and 200 wide puts the coin at 310, and a coin 40
// wide puts the amount at 358.
void ListFriendFBDialog::showReward(const ConfigEventInviteFB& event)
{
    const bool paid = CoreUtils::stringToInt64(event.getGold()) > 0;
    rewardGold_->setText(event.getGold());
    // The line's parts follow its title, however long the language makes it.
    rewardCoin_->setX(rewardTitle_->x() + rewardTitle_->width() + 10);
    rewardGold_->setX(rewardCoin_->x() + rewardCoin_->width() + 8);
    for (Node* node : {rewardTitle_, rewardCoin_, static_cast<Node*>(rewardGold_)})
        node->setVisible(paid);
}

void ListFriendFBDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (auto* invited = Api::kInviteFriend.match(api, reply)) {
        if (invited->succeeded())
            app().showDialogNotify(invited->getMess());
    } else if (auto* event = Api::kInviteFriendEvent.match(api, reply)) {
        if (event->succeeded())
            showReward(*event);
    }
}
