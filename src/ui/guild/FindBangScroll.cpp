/*
 * Searches guilds by a letter or a typed text and lists the answers as table rows. find() clears
 * the rows, shows the loading sign and sends the request; the reply comes to
 * onWebserviceSuccess(), which hides the sign and hands the guilds to rows_. The row filler must
 * call setIndex() before setItem(), which reads the index. setUp() builds the search box and the
 * table that the other methods rely on.
 */
#include "ui/guild/FindBangScroll.h"

#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/guild/InfoBangOther.h"
#include "ui/guild/LetterSearch.h"
#include "webservice/ApiTags.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr float kAvatarScale = 0.85F;
constexpr float kCaptionGap = 8;

} // namespace

TopGuildItemSearchKeyCell::TopGuildItemSearchKeyCell(float width)
{
    root_ = add<Layout>("itemTimbang.csb");
    // The row is as wide as its list, whichever dialog holds it.
    root_->setSize({width, root_->height()});
    item_ = root_->get("Panel_Item");
    setSize(item_->size());
    auto* holder = root_->get("Panel_Item/panelAva");
    const Vec2 middle(holder->width() / 2, holder->height() / 2);
    avatar_ = holder->add<Z708BaseAvatar>({.at = middle, .scale = kAvatarScale});
    holder->add<Sprite>({.at = middle}, "_0003_Layer-2-copy.png");

    name_ = root_->get<Label>("Panel_Item/TvalueNameBangHoi");
    owner_ = root_->get<Label>("Panel_Item/TvalueBangChu");
    level_ = root_->get<Label>("Panel_Item/TvalueLevel");
    members_ = root_->get<Label>("Panel_Item/TvalueMember");
    // Each fact follows its caption, however long the language makes it.
    for (const auto& [caption, value] :
         {std::pair{"Tbangchu", owner_}, std::pair{"Tcapbac", level_}, std::pair{"Tthanhvien", members_}}) {
        const auto* label = root_->get<Label>(std::string("Panel_Item/") + caption);
        // A caption at x 100 that is 60 wide puts its value at x 168.
        value->setX(label->x() + label->width() + kCaptionGap);
    }
    // The name and the leader stop short of the level's column.
    const float column = root_->get("Panel_Item/Tcapbac")->x() - kCaptionGap;
    // With the level's caption at x 400 and the name at x 150, the column ends at 392 and the name
    // may take 242. Both widths are measured once here and used at each fill.
    nameWidth_ = column - name_->x();
    ownerWidth_ = column - owner_->x();
}

void TopGuildItemSearchKeyCell::setItem(const GuideKeySearchInfo& info)
{
    // The background shows on odd rows: 1 and 3 have it, 0 and 2 do not.
    item_->child("bg")->setVisible(index_ % 2 == 1);
    avatar_->load(info.getGKSavata(), info.getGKSId());
    owner_->setText(info.getGKSOwner());
    // The fit comes after the text is set, since it depends on how wide the new text is.
    fitWidth(*owner_, ownerWidth_);
    level_->setText(std::to_string(info.getGKSLevel()));
    members_->setText(std::to_string(info.getGKSMemberCount()));
    name_->setText(info.getGKSAssname());
    // A long name or leader is drawn smaller rather than over the facts.
    fitWidth(*name_, nameWidth_);
}

void TopGuildItemSearchKeyCell::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

// The base holds the normal and expanded sizes; size_ keeps the folded size for this class's own
// layout, scrolling and unfolding.
FindBangScroll::FindBangScroll(int kind, Size size, Size expandedSize) : BaseBHLayer(kind), size_(size)
{
    normalSize_ = size;
    expandedSize_ = expandedSize;
    setSize(size);
}

void FindBangScroll::setUp()
{
    root_ = add<Layout>("FindBangScroll.csb");
    root_->setSize(size_);
    // A chosen letter is sent with mode "1" and a typed text with mode "2".
    search_ = std::make_unique<LetterSearch>(
        *root_, LetterSearch::Look{.placeholderKey = "placeHolder_NoiDung"},
        [this](const std::string& key, bool byLetter) { find(key, byLetter ? kByLetter : kByName); });
    search_->fitWidth(size_.width);
    results_ = root_->get("PanelMain/Panel_KetQua");

    // The result panel's size is read after the root and the search panel have been fitted to the
    // pane.
    table_ = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, results_->size(), Direction::Vertical,
                            FillOrder::TopDown);
    rows_.emplace(
        *table_, Size(size_.width, TopGuildItemSearchKeyCell::kHeight),
        [](TopGuildItemSearchKeyCell& row, const RefPtr<GuideKeySearchInfo>& guild, int index) {
            row.setIndex(index);
            row.setItem(*guild);
        },
        [width = size_.width] { return make<TopGuildItemSearchKeyCell>(width); });
    rows_->onTap([](const RefPtr<GuideKeySearchInfo>& guild, int) {
        playClick();
        // The card goes into the guild dialog if the scene has one under this name, otherwise
        // straight into the scene.
        Node* dialog = stage().scene()->child("BangHoiDialog");
        auto* card = make<InfoBangOther>(guild->getGKSId());
        card->setName("InfoBangOther");
        (dialog ? dialog : stage().scene())->addChild(card);
    });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        // A cell may hold no row, so the child is checked before it is lit.
        if (auto* row = cell.child<TopGuildItemSearchKeyCell>(Rows::kRowTag))
            row->highlight(on);
    });
    table_->onScroll([this] { onScrolled(); });
}

void FindBangScroll::find(const std::string& key, const char* mode)
{
    // The list empties only once a search is sure to be sent.
    rows_->setItems({});
    app().showLoading("");
    WebServiceManager::getInstance()->SearchAssName(key, mode);
}

void FindBangScroll::onScrolled()
{
    followScroll(*table_, size_.height);
}

void FindBangScroll::doExpand()
{
    const bool expanded = isExpanded();
    // Unfolded, the table takes the whole expanded size because the search panel is hidden.
    // Folded, it goes back to the result panel's size while the pane itself goes back to size_.
    table_->setSize(expanded ? expandedSize_ : results_->size());
    setSize(expanded ? expandedSize_ : size_);
    search_->panel().setVisible(!expanded);
}

// Does nothing without a listener or when the index lies outside the results: with three guilds, 0
// to 2 are passed on, -1 and 3 are not.
void FindBangScroll::callBackSwitchGuild(int index) const
{
    if (switchListener_ && index >= 0 && index < static_cast<int>(results().size()))
        switchListener_->onSwitch(results()[static_cast<std::size_t>(index)]->getGKSId(),
                                  results()[static_cast<std::size_t>(index)]->getGKSAssname());
}

void FindBangScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    const ListGuideKeySearch* found = Api::kSearchGuild.match(api, reply);
    // A renewed token brings the answer again.
    if (!found || found->getStatus() == WebStatus::kTokenExpired)
        return;
    // The sign is hidden only for a search reply that counts, so it stays up while a renewed token
    // is awaited.
    app().hideLoading();
    // A refusal brings no guilds.
    rows_->setItems(found->listData);
}
