/*
 * Fills a scrolling table with a guild's top contributors and opens a member's profile when a row
 * is tapped. The constructor only keeps the guild and the size. Once setUp has built the table and
 * its row filler, the list is requested, and the reply comes back through onWebserviceSuccess,
 * which offers it to the rows first. A tap sends a second request, and a flag links that request
 * to the reply that opens the pop-up.
 */
#include "ui/guild/VinhDanhUserScroll.h"

#include "ui/framework/Money.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr Color kGreen{65, 254, 2};
constexpr float kAvatarScale = 0.8F;
/// Between the nickname and the caption of what the member gave.
constexpr float kNameGap = 16;

} // namespace

ItemVinhDanhCell::ItemVinhDanhCell()
{
    // The layout supplies the named parts; the frame, avatar and rank number are added over it in
    // code. The avatar shares the frame's position but has the lower z, so the frame is drawn on
    // top of its edges.
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, "ItemVinhDanhUser.csb");
    item_ = layout_->get("Panel_Item");
    Node* place = layout_->get("Panel_Item/panelAva");
    auto* frame = layout_->add<Sprite>({.z = 2}, "_0003_Layer-2-copy.png");
    frame->setPosition(place->position() + Vec2(frame->width() / 2, frame->height() / 2));
    avatar_ = layout_->add<Z708BaseAvatar>({.at = frame->position(), .z = 1});
    for (int rank = 1; rank <= 4; ++rank)
        layout_->get("Panel_Item/Sprite_" + std::to_string(rank))->setVisible(false);
    rank_ = layout_->add<Label>({.at = layout_->get("Panel_Item/Sprite_4")->position(), .z = 2, .visible = false}, "",
                                TextStyle{.font = kBoldFont, .size = 25, .outline = 2, .outlineColor = colors::kGray});
    layout_->get<Label>("Panel_Item/TvalueGold")->setColor(kGreen);
}

// Only stores the size. The node and its layout take it in setItem, so this has to be called
// before the row is filled.
void ItemVinhDanhCell::setSize(Size size)
{
    size_ = size;
}

// Rows count from 0. Position 0 shows Sprite_1 and position 2 shows Sprite_3. From position 3 on,
// the minimum stays at 3, so Sprite_4 shows with the number over it: position 5 reads 6. Each part
// is set both ways, so a row filled again keeps nothing from its former member.
void ItemVinhDanhCell::setItem(int position, const TopContributeAssociationInfo& member)
{
    Node::setSize(size_);
    layout_->setSize(size_);
    item_->child("bg")->setVisible(position % 2 == 0);
    for (int rank = 1; rank <= 4; ++rank)
        item_->child("Sprite_" + std::to_string(rank))->setVisible(std::min(position, 3) == rank - 1);
    rank_->setVisible(position >= 3);
    rank_->setText(std::to_string(position + 1));
    // The whole nickname, drawn smaller when it would run into what the member gave.
    auto* name = layout_->get<Label>("Panel_Item/TvalueName");
    name->setText(member.getNick());
    const Node& given = *layout_->get("Panel_Item/given");
    // The room runs from the name's x to the left edge of "given", less the gap. With "given" at x
    // 600, 200 wide and anchored at 0.5, its edge is at 500; a name at x 150 then gets 500 - 150 -
    // 16 = 334.
    fitWidth(*name, given.x() - given.width() * given.anchor().x - name->x() - kNameGap);
    layout_->get<Label>("Panel_Item/TvalueGold")->setText(formatGold(static_cast<double>(member.getCurCoin())) + " G");
    layout_->get<Label>("Panel_Item/TvalueName_0")
        ->setText(formatGold(static_cast<double>(member.getContribute())) + " G");
    avatar_->load(member.getAvatar(), member.getUID());
    avatar_->setScale(kAvatarScale);
}

void ItemVinhDanhCell::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

VinhDanhUserScroll::VinhDanhUserScroll(int guildId, Size size) : guildId_(guildId)
{
    Node::setSize(size);
}

// The list is requested last, when the table, the filler and the tap handler are already in place.
// contributors() reads the optional that is filled here, so it must not be called earlier.
void VinhDanhUserScroll::setUp()
{
    table_ = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, size(), Direction::Vertical,
                            FillOrder::TopDown);
    const Size rowSize{width(), ItemVinhDanhCell::kHeight};
    contributors_.emplace(
        *table_, rowSize,
        [rowSize](ItemVinhDanhCell& row, const RefPtr<TopContributeAssociationInfo>& member, int index) {
            row.setSize(rowSize);
            row.setItem(index, *member);
        },
        RequestedRows<ListTopContributeAssociation, ItemVinhDanhCell>::Calls{
            .list = Api::kGuildHonours,
            .request =
                [guildId = guildId_] {
                    WebServiceManager::getInstance()->GetTopContributeAssociation(std::to_string(guildId));
                },
        });
    contributors_->rows().onTap([this](const RefPtr<TopContributeAssociationInfo>& member, int) {
        playClick();
        profileAsked_ = true;
        requestProfile(std::to_string(member->getUID()));
    });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<ItemVinhDanhCell>(RowList<int, ItemVinhDanhCell>::kRowTag))
            row->highlight(on);
    });
    contributors_->request();
}

void VinhDanhUserScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // Whoever asked, a reply ends the wait.
    app().hideLoading();
    if (!reply || contributors_->hear(api, reply))
        return;
    // An expired token leaves the flag set, so a later profile reply is still accepted as the
    // answer to the same tap. Other statuses clear it, and further profile replies are then
    // ignored until the next tap.
    if (auto* info = Api::kUserInfo.match(api, reply); info && profileAsked_) {
        if (info->getStatus() != WebStatus::kTokenExpired)
            profileAsked_ = false;
        openProfile(*info, ProfilePlace::kGuildPane);
    }
}
