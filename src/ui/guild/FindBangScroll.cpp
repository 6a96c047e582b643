#include "ui/guild/FindBangScroll.h"

#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/guild/InfoBangOther.h"
#include "ui/guild/LetterSearch.h"
#include "webservice/ApiTags.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr float kAvatarScale = 0.85F;
constexpr float kGap = 10;
constexpr Color kGolden{250, 210, 80};
constexpr float kFactsColumn = 0.62F;
constexpr std::size_t kLongestOwner = 16;
constexpr Color kCaption{255, 246, 224, 190};

/// "Caption: value", the value bold.
Label* addFact(Node& parent, Vec2 at, const std::string& caption, const char* name)
{
    auto* label = parent.add<Label>({.at = at, .anchor = {0, 0.5F}}, caption + ":", kRegularFont, 24, kCaption);
    return parent.add<Label>({.at = at + Vec2(label->width() + 8, 0), .anchor = {0, 0.5F}, .name = name}, "", kBoldFont,
                             24);
}

} // namespace

TopGuildItemSearchKeyCell::TopGuildItemSearchKeyCell(float width)
{
    const Size size(width, kHeight);
    setSize(size);
    item_ = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_Item"});
    item_->setSize(size);
    item_->add<NineSlice>({.anchor = anchors::kBottomLeft, .name = "bg"}, "spr_lobby_item_2.png", size);
    item_->add<NineSlice>({.anchor = anchors::kBottomLeft, .name = "bg_hight", .visible = false},
                          "banghoi/row_highlight.png", size);

    auto* holder = item_->add<Node>({.at = {kGap, 0}, .anchor = anchors::kBottomLeft, .name = "panelAva"});
    holder->setSize({kHeight, kHeight});
    const Vec2 middle(kHeight / 2, kHeight / 2);
    avatar_ = holder->add<Z708BaseAvatar>({.at = middle, .scale = kAvatarScale});
    holder->add<Sprite>({.at = middle}, "_0003_Layer-2-copy.png");

    const float left = kGap + kHeight + 2 * kGap;
    name_ = item_->add<Label>({.at = {left, kHeight * 0.7F}, .anchor = {0, 0.5F}, .name = "TvalueNameBangHoi"}, "",
                              kBoldFont, 30, kGolden);
    nameWidth_ = width * kFactsColumn - left - kGap;
    owner_ = addFact(*item_, {left, kHeight * 0.3F}, tr("_bangchu"), "TvalueBangChu");
    level_ = addFact(*item_, {width * kFactsColumn, kHeight * 0.7F}, tr("_capbac"), "TvalueLevel");
    members_ = addFact(*item_, {width * kFactsColumn, kHeight * 0.3F}, tr("_thanhvien"), "TvalueMember");
}

void TopGuildItemSearchKeyCell::setItem(const GuideKeySearchInfo& info)
{
    item_->child("bg")->setVisible(index_ % 2 == 1);
    avatar_->load(info.getGKSavata(), info.getGKSId());
    owner_->setText(text::shorten(info.getGKSOwner(), kLongestOwner));
    level_->setText(std::to_string(info.getGKSLevel()));
    members_->setText(std::to_string(info.getGKSMemberCount()));
    name_->setText(info.getGKSAssname());
    // A long name is drawn smaller rather than over the facts.
    name_->setScale(std::min(1.0F, nameWidth_ / std::max(name_->width(), 1.0F)));
}

void TopGuildItemSearchKeyCell::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

FindBangScroll::FindBangScroll(int kind, Size size, Size expandedSize) : BaseBHLayer(kind), size_(size)
{
    normalSize_ = size;
    expandedSize_ = expandedSize;
    setSize(size);
}

void FindBangScroll::setUp()
{
    auto* root = add<Node>({.anchor = anchors::kBottomLeft, .name = "PanelMain"});
    root->setSize(size_);
    search_ = make<LetterSearch>(
        LetterSearch::Look{.placeholderKey = "placeHolder_NoiDung"},
        [this](const std::string& key, bool byLetter) { find(key, byLetter ? kByLetter : kByName); });
    const float scale = std::min(1.0F, size_.width / LetterSearch::kLettersSize.width);
    find_ = root->addChild(search_, {.at = {0, size_.height}, .anchor = anchors::kTopLeft, .scale = scale});
    const float findHeight = LetterSearch::kLettersSize.height * scale + kGap;
    results_ = root->add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_KetQua"});
    results_->setSize({size_.width, size_.height - findHeight});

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
        Node* dialog = stage().scene()->child("BangHoiDialog");
        auto* card = make<InfoBangOther>(guild->getGKSId());
        card->setName("InfoBangOther");
        (dialog ? dialog : stage().scene())->addChild(card);
    });
    table_->onCellHighlight([](TableCell& cell, bool on) {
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
    table_->setSize(expanded ? expandedSize_ : results_->size());
    setSize(expanded ? expandedSize_ : size_);
    find_->setVisible(!expanded);
}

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
    app().hideLoading();
    // A refusal brings no guilds.
    rows_->setItems(found->listData);
}
