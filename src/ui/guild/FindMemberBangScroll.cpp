/*
 * Searches the members of one guild and shows each as a row with a friend request and, for the
 * owner, a gold transfer. find() clears the rows and asks the server; onWebserviceSuccess() takes
 * three kinds of reply: the members, the answer to a friend request and the profile asked for by a
 * tap. owner_ comes with the members and decides the transfer button when the rows are filled.
 */
#include "ui/guild/FindMemberBangScroll.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/guild/LetterSearch.h"
#include "webservice/ApiTags.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr int kTransferTag = 1;
constexpr int kBefriendTag = 2;
constexpr int kSearchZ = 100;

} // namespace

ItemFindMemberCell::ItemFindMemberCell(float width) : GuildPlayerRow("ItemFindmember.csb", width)
{
    ownerAction("btn_CG", kTransferTag, [this] { onButtonTouch(kTransferTag); });
    // This button is kept in a field because its visibility changes with the member shown.
    befriend_ = action("btn_KB", kBefriendTag, [this] { onButtonTouch(kBefriendTag); });
}

void ItemFindMemberCell::setIsOwner(bool owner)
{
    setButton(owner);
}

void ItemFindMemberCell::setItem(const FindMemberInfo& info, int index)
{
    // The id and the name are stored because a button is pressed long after the fill, when the
    // info is no longer at hand.
    uid_ = info.getuidFMI();
    nick_ = info.getnickFMI();
    // The gold arrives as text and only gets its unit: "1500" is shown as "1500 G".
    show(nick_, info.getavatarFMI(), info.getpuidFMI(), info.getrCoinFMI() + " G", index);
    // The server answers a request to oneself.
    befriend_->setVisible(!info.getIsFriend());
}

void ItemFindMemberCell::onButtonTouch(int tag) const
{
    // Any tag other than the transfer's sends a friend request, so a third button would need a
    // branch of its own.
    if (tag == kTransferTag)
        openDialog(dialogs::GoldTransfer{
            .type = dialogs::GoldTransfer::kFromGuild, .nickName = nick_, .tag = DialogTag::TransferTo});
    else
        WebServiceManager::getInstance()->sendAddFriend(std::to_string(uid_));
}

FindMemberBangScroll::FindMemberBangScroll(int guildId, Size size) : guildId_(guildId), size_(size)
{
    setSize(size);
}

void FindMemberBangScroll::setUp()
{
    auto* root = add<Layout>({.z = kSearchZ}, "FindBangScroll.csb");
    root->setSize(size_);
    // The flag that tells a letter from a typed text is ignored, since both are sent with kMode.
    search_ = std::make_unique<LetterSearch>(
        *root, LetterSearch::Look{.secondRowStep = 50, .placeholderKey = "placeHolder_NoiDung_mem"},
        [this](const std::string& key, bool) { find(key); });
    search_->fitWidth(size_.width);
    const Size resultSize = root->get("PanelMain/Panel_KetQua")->size();

    auto* table = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, resultSize, Direction::Vertical,
                                 FillOrder::TopDown);
    rows_.emplace(
        *table, Size(size_.width, ItemFindMemberCell::kHeight),
        [this](ItemFindMemberCell& row, const RefPtr<FindMemberInfo>& member, int index) {
            row.setIsOwner(owner_);
            row.setItem(*member, index);
        },
        [width = size_.width] { return make<ItemFindMemberCell>(width); });
    rows_->onTap([](const RefPtr<FindMemberInfo>& member, int) {
        playClick();
        // This only asks for the profile; the popup opens when the reply reaches
        // onWebserviceSuccess().
        requestProfile(std::to_string(member->getuidFMI()));
    });
    table->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<ItemFindMemberCell>(Rows::kRowTag))
            row->highLight(on);
    });
}

void FindMemberBangScroll::find(const std::string& key)
{
    // The old rows go at once, so they are not taken for the answer to the new search.
    rows_->setItems({});
    app().showLoading("");
    WebServiceManager::getInstance()->GetAssociationMember(std::to_string(guildId_), key, kMode);
}

void FindMemberBangScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (const LoadFindMember* members = Api::kGuildMembers.match(api, reply)) {
        // A refusal brings no members, and says nothing.
        owner_ = members->getIsAssOwner();
        // owner_ has to be set before this call, because filling a row reads it.
        rows_->setItems(members->listData);
        app().hideLoading();
        search_->box().setText("");
    } else if (const MessInfo* asked = Api::kAddFriend.match(api, reply)) {
        app().hideLoading();
        showReplyMessage(*asked);
    } else if (const UserInfo* info = Api::kUserInfo.match(api, reply)) {
        openProfile(*info, ProfilePlace::kMemberSearch);
    }
}
