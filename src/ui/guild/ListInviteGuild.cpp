/*
 * Shows the guild invitations a player received and sends the answer to one of them. RequestedRows
 * does the round trip: it asks for the list, fills the cells and, once an answer has been handled,
 * asks again. Replies reach it through onWebserviceSuccess(), so that forwarding must stay for the
 * list to fill.
 */
#include "ui/guild/ListInviteGuild.h"

#include "webservice/WebServiceManager.h"

namespace {

constexpr int kAcceptTag = 1;
constexpr int kRefuseTag = 2;

} // namespace

ItemGuidInviteMemberCell::ItemGuidInviteMemberCell(std::function<void(int ownerId, bool accept)> answer)
    : answer_(std::move(answer))
{
    auto* layout = add<Layout>({.anchor = anchors::kBottomLeft}, "ItemLoiMoi.csb");
    layout->setSize(stage().size());
    item_ = layout->get("Panel_Item");
    setSize(item_->size());
    for (auto [name, tag] :
         {std::pair{"Panel_Item/btn_Acc", kAcceptTag}, std::pair{"Panel_Item/btn_Deny", kRefuseTag}}) {
        auto* button = layout->get<Button>(name);
        button->setTag(tag);
        // `ownerId_` is read at the tap, not when the button is bound, so a cell that is filled
        // again answers for the invitation it shows now.
        onTap(button, [this, accept = tag == kAcceptTag] { answer_(ownerId_, accept); });
    }
}

// Reads `index_` for the background, so setIndex() has to come first. Rows 1, 3, 5 get the band;
// rows 0, 2, 4 do not.
void ItemGuidInviteMemberCell::setItem(const InviteJoinAssociationInfo& invitation)
{
    item_->child("bg")->setVisible(index_ % 2 != 0);
    item_->find<Label>("TvalueMess")->setText(invitation.getMessageAss());
    item_->find<Label>("TvalueTime")->setText(invitation.getInviteDate());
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
    // Built here rather than in the constructor because it needs the table just added. Until then
    // the optional is empty, and invitations() must not be called.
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
        [] {
            return make<ItemGuidInviteMemberCell>([](int ownerId, bool accept) {
                app().showLoading();
                WebServiceManager::getInstance()->AnswerInviteJoinAssociation(std::to_string(ownerId),
                                                                              accept ? "1" : "0");
            });
        });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        // A cell without a row under this tag yields null and is skipped.
        if (auto* row = cell.child<ItemGuidInviteMemberCell>(RowList<int, ItemGuidInviteMemberCell>::kRowTag))
            row->highlight(on);
    });
    table_->onScroll([this] { onScrolled(); });
    // Comes last, when the rows and the table's callbacks are in place to take the answer.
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
    // The base class decides when to unfold; this makes the table follow the layer's new size.
    fitTo(*table_);
}
