#include "ui/guild/ListInviteGuild.h"

#include "webservice/WebServiceManager.h"

namespace {

constexpr Color kDate{236, 214, 170};
constexpr int kAcceptTag = 1;
constexpr int kRefuseTag = 2;

} // namespace

ItemGuidInviteMemberCell::ItemGuidInviteMemberCell(float width, std::function<void(int ownerId, bool accept)> answer)
    : answer_(std::move(answer))
{
    const Size size{width, kHeight};
    setSize(size);
    item_ = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_Item"});
    item_->setSize(size);
    item_->add<NineSlice>({.at = size.center(), .name = "bg"}, "spr_lobby_item_2.png", size);
    item_->add<NineSlice>({.at = size.center(), .z = 5, .name = "bg_hight", .visible = false}, "title_9x9_dialog.png",
                          size);
    const float middle = size.height / 2;
    float right = width - 15;
    for (const auto& [tag, name, picture] : {std::tuple{kRefuseTag, "btn_Deny", "friendlist/btn_tuchoi.png"},
                                             std::tuple{kAcceptTag, "btn_Acc", "friendlist/btn_dongy.png"}}) {
        Button* button =
            addButton(*item_, {.at = {right, middle}, .anchor = anchors::kRight, .z = 2, .tag = tag, .name = name},
                      picture, [this, accept = tag == kAcceptTag] { answer_(ownerId_, accept); });
        right -= button->width() + 15;
    }
    const float textWidth = right - 35;
    auto* message = item_->add<Label>({.at = {25, middle + 10}, .anchor = anchors::kLeft, .z = 1, .name = "TvalueMess"},
                                      "", kBoldFont, 24);
    message->setMaxWidth(textWidth);
    item_->add<Label>({.at = {25, 24}, .anchor = anchors::kLeft, .z = 1, .name = "TvalueTime"}, "", kRegularFont, 21,
                      kDate);
}

void ItemGuidInviteMemberCell::setItem(const InviteJoinAssociationInfo& invitation)
{
    item_->child("bg")->setVisible(index_ % 2 != 0);
    item_->child<Label>("TvalueMess")->setText(invitation.getMessageAss());
    item_->child<Label>("TvalueTime")->setText(invitation.getInviteDate());
    ownerId_ = invitation.getAssOwnerId();
}

void ItemGuidInviteMemberCell::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

void ItemGuidInviteMemberCell::setButton(bool visible)
{
    item_->child("btn_Acc")->setVisible(visible);
    item_->child("btn_Deny")->setVisible(visible);
}

ListInviteGuild::ListInviteGuild(int number, Size normalSize, Size expandedSize) : BaseBHLayer(number)
{
    normalSize_ = normalSize;
    expandedSize_ = expandedSize;
    setSize(normalSize);
}

void ListInviteGuild::setUp()
{
    table_ = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, normalSize_, Direction::Vertical,
                            FillOrder::TopDown);
    using Rows = RequestedRows<ListInviteJoinAssociationModel, ItemGuidInviteMemberCell>;
    invitations_.emplace(
        *table_, Size(normalSize_.width, ItemGuidInviteMemberCell::kHeight),
        [](ItemGuidInviteMemberCell& row, const RefPtr<InviteJoinAssociationInfo>& invitation, int index) {
            row.setIndex(index);
            row.setItem(*invitation);
        },
        Rows::Calls{
            .list = Api::kGuildInvitations,
            .request = [] { WebServiceManager::getInstance()->ListInviteJoinAssociation(); },
            .actions = {Api::kAnswerGuildInvitation},
            // Accepted or refused, the server's word is shown and the list asked for again.
            .reload = Rows::Reload::Always,
        },
        [width = normalSize_.width] {
            return make<ItemGuidInviteMemberCell>(width, [](int ownerId, bool accept) {
                app().showLoading();
                WebServiceManager::getInstance()->AnswerInviteJoinAssociation(std::to_string(ownerId),
                                                                              accept ? "1" : "0");
            });
        });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<ItemGuidInviteMemberCell>(RowList<int, ItemGuidInviteMemberCell>::kRowTag))
            row->highlight(on);
    });
    table_->onScroll([this] { onScrolled(); });
    invitations_->request();
}

void ListInviteGuild::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (reply)
        invitations_->hear(api, reply);
}

void ListInviteGuild::onScrolled()
{
    // Measured against the view as it is: against the folded height, an unfolded list could never fold again.
    followScroll(*table_, table_->height());
}

void ListInviteGuild::doExpand()
{
    fitTo(*table_);
}
