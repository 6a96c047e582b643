#include "ui/guild/VinhDanhUserScroll.h"

#include "ui/framework/Money.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr Color kGreen{65, 254, 2};
constexpr Color kCaption{236, 214, 170};
constexpr Color kGoldText{255, 222, 74};
constexpr float kAvatarScale = 0.8F;
/// In bytes, so that the name stays clear of what the member gave.
constexpr std::size_t kLongestName = 20;

} // namespace

ItemVinhDanhCell::ItemVinhDanhCell()
{
    setSize({1110, kHeight});
}

void ItemVinhDanhCell::setSize(Size size)
{
    if (size == size_)
        return;
    size_ = size;
    Node::setSize(size);
    // The row is built for its width the first time it is given one.
    removeAllChildren();
    item_ = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_Item"});
    item_->setSize(size);
    item_->add<NineSlice>({.at = size.center(), .name = "bg"}, "spr_lobby_item_2.png", size);
    item_->add<NineSlice>({.at = size.center(), .z = 5, .name = "bg_hight", .visible = false}, "title_9x9_dialog.png",
                          size);
    const float middle = size.height / 2;
    for (int rank = 1; rank <= 4; ++rank)
        item_->add<Sprite>({.at = {50, middle}, .z = 1, .name = "Sprite_" + std::to_string(rank), .visible = false},
                           "res/taixiu/circle_" + std::to_string(rank - 1) + ".png");
    rank_ = add<Label>({.at = {50, middle}, .z = 2, .visible = false}, "",
                       TextStyle{.font = kBoldFont, .size = 25, .outline = 2, .outlineColor = colors::kGray});

    const float side = Z708BaseAvatar::kSide * kAvatarScale;
    auto* holder =
        item_->add<Node>({.at = {95, middle - side / 2}, .anchor = anchors::kBottomLeft, .name = "panelAva"});
    holder->setSize({side, side});
    avatar_ = add<Z708BaseAvatar>({.at = {95 + side / 2, middle}, .scale = kAvatarScale, .z = 1});
    auto* frame = add<Sprite>({.at = avatar_->position(), .z = 2}, "ava_border.png");
    frame->setScale(side / frame->width() * 1.1F);

    const float left = 95 + side + 25;
    // The name over the member's gold, and what the member gave at the row's right edge.
    item_->add<Label>({.at = {left, middle + 18}, .anchor = anchors::kLeft, .z = 1, .name = "TvalueName"}, "",
                      kBoldFont, 26);
    auto* goldWord = item_->add<Label>({.at = {left, middle - 18}, .anchor = anchors::kLeft, .z = 1},
                                       tr("guild_honour_gold"), kRegularFont, 21, kCaption);
    item_->add<Label>(
        {.at = {left + goldWord->width() + 8, middle - 18}, .anchor = anchors::kLeft, .z = 1, .name = "TvalueGold"}, "",
        kBoldFont, 23, kGreen);
    const float right = size.width - 20;
    item_->add<Label>({.at = {right, middle + 18}, .anchor = anchors::kRight, .z = 1}, tr("guild_honour_given"),
                      kRegularFont, 21, kCaption);
    item_->add<Label>({.at = {right, middle - 16}, .anchor = anchors::kRight, .z = 1, .name = "TvalueName_0"}, "",
                      kBoldFont, 25, kGoldText);
}

void ItemVinhDanhCell::setItem(int position, const TopContributeAssociationInfo& member)
{
    item_->child("bg")->setVisible(position % 2 == 0);
    for (int rank = 1; rank <= 4; ++rank)
        item_->child("Sprite_" + std::to_string(rank))->setVisible(std::min(position, 3) == rank - 1);
    rank_->setVisible(position >= 3);
    rank_->setText(std::to_string(position + 1));
    item_->child<Label>("TvalueName")->setText(text::shorten(member.getNick(), kLongestName));
    item_->child<Label>("TvalueGold")->setText(formatGold(static_cast<double>(member.getCurCoin())) + " G");
    item_->child<Label>("TvalueName_0")->setText(formatGold(static_cast<double>(member.getContribute())) + " G");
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
    if (auto* info = Api::kUserInfo.match(api, reply); info && profileAsked_) {
        if (info->getStatus() != WebStatus::kTokenExpired)
            profileAsked_ = false;
        openProfile(*info, ProfilePlace::kGuildPane);
    }
}
