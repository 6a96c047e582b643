#include "ui/guild/TopScroll.h"

#include "ui/framework/Money.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/guild/GuildCard.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr Color kFigure{255, 222, 74};
constexpr Color kCaption{236, 214, 170};
constexpr float kAvatarScale = 0.72F;
constexpr float kFigureWidth = 230;
/// In bytes, so that the name and the leader stay clear of the figure.
constexpr std::size_t kLongestName = 34;
constexpr std::size_t kLongestOwner = 22;

struct TopKind {
    ApiTag<ListGuideTopStrongMonth> tag;
    void (WebServiceManager::*request)();
    /// The figure's caption, a language key.
    const char* caption;
};

constexpr std::array<TopKind, 6> kKinds{{
    {Api::kTopGuildStrength, &WebServiceManager::getTopStrongAssInMonth, "guild_top_fund"},
    {Api::kTopGuildDeposit, &WebServiceManager::LoadTopDepositAssInMonth, "guild_top_deposit"},
    {Api::kTopGuildContribution, &WebServiceManager::LoadTopContributedAssInMonth, "guild_top_contributed"},
    {Api::kTopGuildWealth, &WebServiceManager::LoadTopPhuBang, "guild_top_fund"},
    {Api::kTopGuildReward, &WebServiceManager::LoadTopAssHighRewardUser, "guild_top_reward"},
    {Api::kTopGuildLevelUp, &WebServiceManager::LoadTopAssGradeUpLevel, "guild_top_points"},
}};

bool isKind(int kind)
{
    return kind >= 1 && kind <= static_cast<int>(kKinds.size());
}

std::string goldFigure(long long amount)
{
    return formatGold(static_cast<double>(amount)) + " G";
}

Label* addText(Node& parent, const char* name, Vec2 at, Vec2 anchor, float size, Color color = colors::kWhite,
               const char* font = kRegularFont)
{
    return parent.add<Label>({.at = at, .anchor = anchor, .name = name}, "", font, size, color);
}

} // namespace

TopGuildItemCell::TopGuildItemCell(float width)
{
    const Size size{width, kHeight};
    setSize(size);
    item_ = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_Item"});
    item_->setSize(size);
    item_->add<NineSlice>({.at = size.center(), .name = "bg"}, "spr_lobby_item_2.png", size);
    item_->add<NineSlice>({.at = size.center(), .z = 5, .name = "bg_hight", .visible = false}, "title_9x9_dialog.png",
                          size);

    auto* index = item_->add<Node>({.at = {12, 0}, .anchor = anchors::kBottomLeft, .z = 1, .name = "PanelIndex"});
    index->setSize({70, kHeight});
    auto* medals = index->add<Node>({.anchor = anchors::kBottomLeft, .name = "panel123"});
    medals->setSize(index->size());
    for (int rank = 0; rank < 3; ++rank)
        medals->add<Sprite>({.at = index->center(), .name = "Sprite_" + std::to_string(rank + 1)},
                            "res/taixiu/circle_" + std::to_string(rank) + ".png");
    auto* plain = index->add<Node>({.anchor = anchors::kBottomLeft, .name = "panel456"});
    plain->setSize(index->size());
    plain->add<Sprite>({.at = index->center()}, "res/taixiu/circle_3.png");
    index->add<Label>({.at = index->center(), .z = 2, .name = "Text_57"}, "",
                      TextStyle{.font = kBoldFont, .size = 25, .outline = 2, .outlineColor = colors::kGray});

    const float side = Z708BaseAvatar::kSide * kAvatarScale;
    auto* holder = item_->add<Node>(
        {.at = {95, (kHeight - side) / 2}, .anchor = anchors::kBottomLeft, .z = 1, .name = "panelAva"});
    holder->setSize({side, side});
    avatar_ = holder->add<Z708BaseAvatar>({.at = holder->center(), .scale = kAvatarScale});
    auto* frame = holder->add<Sprite>({.at = holder->center(), .z = 1}, "ava_border.png");
    frame->setScale(side / frame->width() * 1.1F);

    const float left = 95 + side + 22;
    addText(*item_, "TnameBangName", {left, kHeight - 32}, anchors::kLeft, 27, colors::kWhite, kBoldFont);
    // A kind's panel is made the first time the row shows that kind: a row seldom shows more than one.
}

Node* TopGuildItemCell::addKindPanel(int kind)
{
    const Size size = item_->size();
    auto* panel = item_->add<Node>({.anchor = anchors::kBottomLeft, .z = 1, .name = kKindPanels[kind - 1]});
    panel->setSize(size);
    const float left = 95 + Z708BaseAvatar::kSide * kAvatarScale + 22;

    auto* ownerWord = addText(*panel, "owner", {left, 56}, anchors::kLeft, 22, kCaption);
    ownerWord->setText(tr("guild_top_owner"));
    addText(*panel, "TvalueBangChu", {left + ownerWord->width() + 8, 56}, anchors::kLeft, 22);
    auto* levelWord = addText(*panel, "level", {left, 24}, anchors::kLeft, 22, kCaption);
    levelWord->setText(tr("guild_top_level"));
    addText(*panel, "TvalueLevel", {left + levelWord->width() + 8, 24}, anchors::kLeft, 22);
    auto* memberWord = addText(*panel, "members", {left + levelWord->width() + 60, 24}, anchors::kLeft, 22, kCaption);
    memberWord->setText(tr("guild_top_members"));
    addText(*panel, "TvalueMember", {memberWord->x() + memberWord->width() + 8, 24}, anchors::kLeft, 22);

    const float right = size.width - 20;
    auto* caption = addText(*panel, "caption", {right, 80}, anchors::kRight, 21, kCaption);
    caption->setText(tr(kKinds[kind - 1].caption));
    static constexpr std::array<const char*, 6> kFigures{"TvalueGold", "TvalueNapThe",     "TvalueTichLuy",
                                                         "TvalueGold", "TvalueThuongGold", "TvalueExp"};
    if (kind == TopScroll::kLevelUp) {
        addText(*panel, "TvalueExp", {right - kFigureWidth + 10, 42}, anchors::kLeft, 27, kFigure, kBoldFont);
        addText(*panel, "TvalueExp2", {right - kFigureWidth + 10, 42}, anchors::kLeft, 27, kCaption, kBoldFont);
    } else {
        addText(*panel, kFigures[kind - 1], {right, 42}, anchors::kRight, 27, kFigure, kBoldFont);
    }
    return panel;
}

void TopGuildItemCell::setItem(const GuideTopStrongInMonthInfo& guild)
{
    item_->child<Label>("TnameBangName")->setText(text::shorten(guild.getAssName(), kLongestName));
    // Only the list's own panel shows: a cell used again for another list keeps no figure of the last.
    for (int kind = 1; kind <= static_cast<int>(kKindPanels.size()); ++kind)
        if (Node* panel = item_->child(kKindPanels[kind - 1]))
            panel->setVisible(kind == kind_);
    if (!isKind(kind_))
        return;
    Node* own = item_->child(kKindPanels[kind_ - 1]);
    Node& panel = own ? *own : *addKindPanel(kind_);
    switch (kind_) {
    case TopScroll::kStrong:
    case TopScroll::kRich: panel.child<Label>("TvalueGold")->setText(goldFigure(guild.getAssGold())); break;
    case TopScroll::kDeposit: panel.child<Label>("TvalueNapThe")->setText(goldFigure(guild.getAssGoldRevene())); break;
    case TopScroll::kContributed:
        panel.child<Label>("TvalueTichLuy")->setText(goldFigure(guild.getAssGoldContribute()));
        break;
    case TopScroll::kReward: panel.child<Label>("TvalueThuongGold")->setText(goldFigure(guild.getAssReward())); break;
    case TopScroll::kLevelUp: {
        auto* points = panel.child<Label>("TvalueExp");
        auto* next = panel.child<Label>("TvalueExp2");
        points->setText(formatGold(static_cast<double>(guild.getAssExp())) + " /");
        next->setText(formatGold(guild.getAssexpNextLevel()));
        next->setX(points->x() + points->width() * points->scaleX() + 5);
        break;
    }
    default: break;
    }
    panel.child<Label>("TvalueBangChu")->setText(text::shorten(guild.getAssOwner(), kLongestOwner));
    panel.child<Label>("TvalueLevel")->setText(std::to_string(guild.getAssLevel()));
    panel.child<Label>("TvalueMember")->setText(std::to_string(guild.getAssMemBer()));

    Node& index = *item_->child("PanelIndex");
    index.child<Label>("Text_57")->setText(std::to_string(index_ + 1));
    const bool medal = index_ < 3;
    index.child("panel123")->setVisible(medal);
    index.child("panel456")->setVisible(!medal);
    index.child<Label>("Text_57")->setVisible(!medal);
    for (int rank = 0; rank < 3; ++rank)
        index.child("panel123")->child("Sprite_" + std::to_string(rank + 1))->setVisible(rank == index_);
    item_->child("bg")->setVisible(index_ % 2 != 0);
    avatar_->load(guild.getAssOwnerAVA(), guild.getAssId());
}

void TopGuildItemCell::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

TopScroll::TopScroll(int kind, Size size, Size expandedSize) : BaseBHLayer(kind)
{
    normalSize_ = size;
    expandedSize_ = expandedSize;
    setSize(size);
}

void TopScroll::setUp()
{
    table_ = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, normalSize_, Direction::Vertical,
                            FillOrder::TopDown);
    const int kind = this->kind();
    // Only the pane's own list: the reply of a list chosen before, coming late, is not this pane's.
    const TopKind own = isKind(kind) ? kKinds[kind - 1] : kKinds[0];
    rows_.emplace(
        *table_, Size(normalSize_.width, TopGuildItemCell::kHeight),
        [this](TopGuildItemCell& row, const RefPtr<GuideTopStrongInMonthInfo>& guild, int index) {
            row.setIndex(index);
            row.setKind(shownKind_);
            row.setItem(*guild);
        },
        RequestedRows<ListGuideTopStrongMonth, TopGuildItemCell>::Calls{
            .list = own.tag,
            .request = [request = own.request] { (WebServiceManager::getInstance()->*request)(); },
        },
        [width = normalSize_.width] { return make<TopGuildItemCell>(width); });
    rows_->rows().onTap([this](const RefPtr<GuideTopStrongInMonthInfo>& guild, int) {
        playClick();
        openGuildCard(*this, guild->getAssId());
    });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<TopGuildItemCell>(RowList<int, TopGuildItemCell>::kRowTag))
            row->highlight(on);
    });
    table_->onScroll([this] { onScrolled(); });
    if (isKind(kind)) {
        shownKind_ = kind;
        rows_->request();
    }
}

void TopScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // Whoever asked, a reply ends the wait.
    app().hideLoading();
    if (reply)
        rows_->hear(api, reply);
}

void TopScroll::callBackSwitchGuild(int index)
{
    const auto& guilds = rows();
    if (switchListener_ && index >= 0 && index < static_cast<int>(guilds.size()))
        switchListener_->onSwitch(guilds[index]->getAssId(), guilds[index]->getAssName());
}

void TopScroll::onScrolled()
{
    // Measured against the view as it is: against the folded height, an unfolded list could never fold again.
    followScroll(*table_, table_->height());
}

void TopScroll::doExpand()
{
    fitTo(*table_);
}
