/*
 * Lists the leading guilds in one of six rankings, chosen by a kind from 1 to 6. The kind picks
 * the request to send and the reply to accept, and each row uses it again to pick the panel and
 * figure it shows. The pane builds its table in setUp(), asks for its list last, and fills rows as
 * replies are heard. A tap on a row opens that guild's card.
 */
#include "ui/guild/TopScroll.h"

#include "ui/framework/Money.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/guild/GuildCard.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr float kAvatarScale = 0.85F;
constexpr float kCaptionGap = 8;
/// Between the name or the leader and the list's figure.
constexpr float kFigureGap = 16;

// Works for any anchor: a label at 500, 100 wide and unscaled, begins at 400 when anchored on its
// right and at 500 when anchored on its left.
float leftOf(const Node& node)
{
    return node.x() - node.width() * node.scaleX() * node.anchor().x;
}

// Keeps a request and the tag of its reply side by side, so a pane cannot ask for one list and
// wait for another.
struct TopKind {
    ApiTag<ListGuideTopStrongMonth> tag;
    void (WebServiceManager::*request)();
};

// The position is the kind less one: kind 1 is the first entry. Reordering the entries would
// change what each kind asks for, while the row's panels, indexed the same way, would stay as they
// were.
constexpr std::array<TopKind, 6> kKinds{{
    {Api::kTopGuildStrength, &WebServiceManager::getTopStrongAssInMonth},
    {Api::kTopGuildDeposit, &WebServiceManager::LoadTopDepositAssInMonth},
    {Api::kTopGuildContribution, &WebServiceManager::LoadTopContributedAssInMonth},
    {Api::kTopGuildWealth, &WebServiceManager::LoadTopPhuBang},
    {Api::kTopGuildReward, &WebServiceManager::LoadTopAssHighRewardUser},
    {Api::kTopGuildLevelUp, &WebServiceManager::LoadTopAssGradeUpLevel},
}};

bool isKind(int kind)
{
    // Kinds count from 1, so 0 and 7 are both refused; callers index with kind - 1 only after this
    // check.
    return kind >= 1 && kind <= static_cast<int>(kKinds.size());
}

std::string goldFigure(long long amount)
{
    return formatGold(static_cast<double>(amount)) + " G";
}

} // namespace

TopGuildItemCell::TopGuildItemCell(float width)
{
    auto* root = add<Layout>("itemTopBang.csb");
    // The row is as wide as its list, whichever dialog holds it.
    root->setSize({width, root->height()});
    item_ = root->get("Panel_Item");
    setSize(item_->size());
    auto* holder = root->get("Panel_Item/panelAva");
    const Vec2 middle(holder->width() / 2, holder->height() / 2);
    avatar_ = holder->add<Z708BaseAvatar>({.at = middle, .scale = kAvatarScale});
    holder->add<Sprite>({.at = middle}, "_0003_Layer-2-copy.png");
    // In every kind's panel, each fact follows its caption however long the language makes it.
    for (const char* kind : kKindPanels) {
        // Done once for all the panels when the row is made, because its kind is given only later.
        Node& panel = *item_->child(kind);
        for (const auto& [caption, value] : {std::pair{"owner", "TvalueBangChu"}, std::pair{"level", "TvalueLevel"},
                                             std::pair{"members", "TvalueMember"}}) {
            const Node& label = *panel.child(caption);
            // A caption at 100 that is 60 wide puts its value at 168. This takes captions to be
            // anchored on their left and unscaled.
            panel.child(value)->setX(label.x() + label.width() + kCaptionGap);
        }
    }
}

// Reads kind_ and index_, so setKind() and setIndex() must have been called for this guild first.
void TopGuildItemCell::setItem(const GuideTopStrongInMonthInfo& guild)
{
    auto* name = item_->child<Label>("TnameBangName");
    name->setText(guild.getAssName());
    // Only the list's own panel shows: a cell used again for another list keeps no figure of the last.
    for (int kind = 1; kind <= static_cast<int>(kKindPanels.size()); ++kind)
        item_->child(kKindPanels[kind - 1])->setVisible(kind == kind_);
    // Without a known kind the row shows the name and no panel; the rest of the row is left as it
    // was.
    if (!isKind(kind_))
        return;
    Node& panel = *item_->child(kKindPanels[kind_ - 1]);
    const auto showGold = [&panel](const char* text, long long amount) {
        auto* figure = panel.child<Label>(text);
        figure->setText(goldFigure(amount));
        // The label is handed back because the leader's name is fitted against its left edge
        // further down.
        return figure;
    };
    Label* figure = nullptr;
    // Both rankings show the guild's gold, each in a label of the same name within its own panel.
    switch (kind_) {
    case TopScroll::kStrong:
    case TopScroll::kRich: figure = showGold("TvalueGold", guild.getAssGold()); break;
    case TopScroll::kDeposit: figure = showGold("TvalueNapThe", guild.getAssGoldRevene()); break;
    case TopScroll::kContributed: figure = showGold("TvalueTichLuy", guild.getAssGoldContribute()); break;
    case TopScroll::kReward: figure = showGold("TvalueThuongGold", guild.getAssReward()); break;
    // After the check above, only the level ranking is left for this branch. It needs two labels,
    // the experience so far and that of the next level.
    default: {
        figure = panel.child<Label>("TvalueExp");
        auto* next = panel.child<Label>("TvalueExp2");
        figure->setText(formatGold(static_cast<double>(guild.getAssExp())) + " /");
        next->setText(formatGold(guild.getAssexpNextLevel()));
        // Placed after the text is set, since it follows the drawn width: a figure at 200, 80 wide
        // at scale 0.5, puts the second label at 245.
        next->setX(figure->x() + figure->width() * figure->scaleX() + 5);
        break;
    }
    }
    // The whole name and leader, drawn smaller when they would run into the figure or its caption.
    fitWidth(*name, leftOf(*panel.child("caption")) - kFigureGap - name->x());
    auto* owner = panel.child<Label>("TvalueBangChu");
    owner->setText(guild.getAssOwner());
    // Needs the figure's final text, as a longer figure may begin further left. With its left edge
    // at 600 and the leader at 200, the name may take 600 - 16 - 200 = 384.
    fitWidth(*owner, leftOf(*figure) - kFigureGap - owner->x());
    panel.child<Label>("TvalueLevel")->setText(std::to_string(guild.getAssLevel()));
    panel.child<Label>("TvalueMember")->setText(std::to_string(guild.getAssMemBer()));

    Node& index = *item_->child("PanelIndex");
    index.child<Label>("Text_57")->setText(std::to_string(index_ + 1));
    // The index counts from 0, so 0 to 2 get a medal and index 3, the fourth guild, the plain
    // panel.
    const bool medal = index_ < 3;
    index.child("panel123")->setVisible(medal);
    index.child("panel456")->setVisible(!medal);
    // Each sprite is switched on or off, so a row used again loses its former medal; index 1
    // leaves only Sprite_2 on.
    for (int rank = 0; rank < 3; ++rank)
        index.child("panel123")->child("Sprite_" + std::to_string(rank + 1))->setVisible(rank == index_);
    // Shades every second row, beginning with the second.
    item_->child("bg")->setVisible(index_ % 2 != 0);
    avatar_->load(guild.getAssOwnerAVA(), guild.getAssId());
}

void TopGuildItemCell::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

TopGuildItemTinNhanhCell::TopGuildItemTinNhanhCell(float width)
{
    auto* root = add<Layout>("itemTinNhanh.csb");
    root->setSize({width, root->height()});
    item_ = root->get("Panel_Item");
    setSize(item_->size());
}

void TopGuildItemTinNhanhCell::highlight(bool on)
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
    // An unknown kind is bound to the first list but never requests it. The request keeps its own
    // copy of the method pointer, because `own` ends with this function.
    rows_.emplace(
        *table_, Size(normalSize_.width, TopGuildItemCell::kHeight),
        [this](TopGuildItemCell& row, const RefPtr<GuideTopStrongInMonthInfo>& guild, int index) {
            // The index and kind go in before the guild, as setItem() draws from both.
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
    // Comes last, once the rows and their handlers are in place. shownKind_ is set ahead of the
    // request so that the rows it brings find their panel.
    if (isKind(kind)) {
        shownKind_ = kind;
        rows_->request();
    }
}

void TopScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // Whoever asked, a reply ends the wait.
    app().hideLoading();
    // Needs rows_, so setUp() must have run before a reply is passed on; rows_ then takes only the
    // list it was bound to.
    if (reply)
        rows_->hear(api, reply);
}

void TopScroll::callBackSwitchGuild(int index)
{
    const auto& guilds = rows();
    // The index is a row's place in the current list: with ten guilds 0 to 9 are accepted, and -1,
    // 10 or an empty list do nothing. The listener gets the guild's id, not the index.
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
    // The table is made in setUp(), so the pane cannot be expanded before that.
    fitTo(*table_);
}
