#include "ui/guild/SubOwnerScroll.h"

#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/widgets/GridView.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

#include <fmt/format.h>

namespace {

constexpr int kGridTag = 1;
constexpr int kDeputyColumns = 3;
constexpr int kChooserColumns = 5;
constexpr float kChooserCellWidth = 222;
constexpr float kFaceScale = 1.15F;
constexpr Color kNumberColor{65, 255, 5};
constexpr float kMarkDelay = 0.2F;
/// Longer names are cut there and end in "...".
constexpr std::size_t kLongestName = 14;

/// How far up from the end a page of `added` members puts the view, in heights of the grid.
float pageScroll(int added)
{
    if (added >= 16)
        return 1.5F;
    if (added >= 11)
        return 1.F;
    return added >= 1 ? 0.5F : 0.F;
}

} // namespace

GuildPortrait::GuildPortrait(Size size, bool numbered)
{
    setSize(size);
    root_ = add<Node>({.name = "root"});
    root_->setSize(size);
    root_->add<NineSlice>({.at = size.center(), .name = "bg"}, "mail/bg_chung_linebox.png",
                          Size(size.width - 12, size.height - 12));

    highlight_ = root_->add<NineSlice>({.at = size.center(), .z = 1, .name = "bg_hight", .visible = false},
                                       "title_9x9_dialog.png", Size(size.width - 8, size.height - 8));
    // The texts take the bottom, and the face in its frame fills the rest.
    const float texts = numbered ? 72 : 48;
    const float scale = std::min(kFaceScale, (size.height - texts - 24) / (Z708BaseAvatar::kSide * 1.1F));
    const float side = Z708BaseAvatar::kSide * scale;
    const Vec2 face{size.width / 2, texts + (size.height - texts) / 2};
    avatar_ = root_->add<Z708BaseAvatar>({.at = face, .scale = scale, .z = 2});
    frame_ = root_->add<Sprite>({.at = face, .z = 3}, "ava_border.png");
    frame_->setScale(side / frame_->width() * 1.1F);
    emptyPortrait_ = root_->add<Sprite>({.at = face, .z = 2, .name = "avatar_chuaco"}, "banghoi/avatar_chuaco.png");
    emptyPortrait_->setScale(side / emptyPortrait_->width());
    const Vec2 corner = face + Vec2(side * 0.42F, side * 0.36F);
    removeMark_ = root_->add<Sprite>({.at = corner, .z = 4, .name = "panel_Xoa"}, "banghoi/mark_xoa.png");
    addMark_ = root_->add<Sprite>({.at = corner, .z = 4, .name = "panel_Them"}, "banghoi/mark_them.png");
    number_ =
        root_->add<Label>({.at = {size.width / 2, 54}, .z = 2, .name = "label_Sub"}, "", kBoldFont, 22, kNumberColor);
    name_ = root_->add<Label>({.at = {size.width / 2, 24}, .z = 2, .name = "label_name"}, "", kRegularFont, 24);
}

void GuildPortrait::highlight(bool on)
{
    highlight_->setVisible(on);
}

void GuildPortrait::pulse(Node& mark)
{
    mark.run(sequence(scaleTo(0.1F, 1.2F, 1.1F), scaleTo(0.1F, 1.F, 1.F)));
}

void GuildPortrait::showPlayer(const std::string& avatar, long long id)
{
    avatar_->load(avatar, id);
    avatar_->setVisible(true);
    frame_->setVisible(true);
    emptyPortrait_->setVisible(false);
}

void GuildPortrait::showEmpty()
{
    avatar_->setVisible(false);
    frame_->setVisible(true);
    emptyPortrait_->setVisible(true);
}

void ItemMemberCell::setItem(const SubOwerInfo& deputy, int index)
{
    const bool isDeputy = deputy.getAssSubOwnerId() != 0;
    if (isDeputy)
        showPlayer(deputy.getAssSubOwnerAvatar(), deputy.getAssSubOwnerId());
    else
        showEmpty();
    removeMark_->setVisible(isDeputy);
    addMark_->setVisible(!isDeputy);
    number_->setText(isDeputy ? fmt::format("{} {}", tr("_numBangPho"), index) : "");
    name_->setText(text::shorten(deputy.getAssSubOwnerNick(), kLongestName));
}

void ItemMemberCell2::setItem(const FindMemberInfo& member, int /*index*/)
{
    showPlayer(member.getavatarFMI(), member.getpuidFMI());
    removeMark_->setVisible(false);
    addMark_->setVisible(true);
    number_->setVisible(false);
    name_->setText(text::shorten(member.getnickFMI(), kLongestName));
}

SubOwnerScroll::SubOwnerScroll(int guildId, Size size) : guildId_(guildId)
{
    setSize(size);
    const Size cellSize(std::min(ItemMemberCell::kSize.width, size.width / kDeputyColumns),
                        ItemMemberCell::kSize.height);
    const float gridWidth = cellSize.width * kDeputyColumns;
    grid_ = add<GridView>({.at = {(size.width - gridWidth) / 2, 0}, .anchor = anchors::kBottomLeft, .tag = kGridTag},
                          Size(gridWidth, size.height), kDeputyColumns, Direction::Vertical, FillOrder::TopDown);
    deputies_.emplace(
        *grid_, cellSize,
        [](ItemMemberCell& cell, const RefPtr<SubOwerInfo>& deputy, int index) { cell.setItem(*deputy, index); },
        [cellSize] { return make<ItemMemberCell>(cellSize); });
    deputies_->onTap([this](const RefPtr<SubOwerInfo>& entry, int index) { tapped(*entry, index); });
    grid_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* portrait = cell.child<ItemMemberCell>(Deputies::kRowTag))
            portrait->highlight(on);
    });
    showDeputies({});
    WebServiceManager::getInstance()->GetSubOwnerAssociation(std::to_string(guildId_), "");
    app().showLoading();
}

void SubOwnerScroll::showDeputies(const std::vector<RefPtr<SubOwerInfo>>& deputies)
{
    std::vector<RefPtr<SubOwerInfo>> entries{makeRef<SubOwerInfo>()};
    entries.insert(entries.end(), deputies.begin(), deputies.end());
    deputies_->setItems(std::move(entries));
}

void SubOwnerScroll::tapped(const SubOwerInfo& entry, int index)
{
    playClick();
    ItemMemberCell* cell = deputies_->rowAt(index);
    if (entry.getAssSubOwnerId() != 0) {
        if (cell)
            GuildPortrait::pulse(cell->removeMark());
        // Removed at once, without a question: the pane shows the server's answer.
        WebServiceManager::getInstance()->UpdateSubOwner(std::to_string(entry.getAssSubOwnerId()), "0");
        return;
    }
    if (cell)
        GuildPortrait::pulse(cell->addMark());
    run(sequence(delay(kMarkDelay), call(guarded([this] { openChooser(); }))));
}

void SubOwnerScroll::openChooser()
{
    Node* guild = stage().scene()->child("BangHoiDialog");
    Node& host = guild ? *guild : static_cast<Node&>(*stage().scene());
    if (host.child("CreateSubOwnerDialog"))
        return;
    host.add<CreateSubOwnerDialog>(
        {.z = ZOrder::Dialog, .tag = CreateSubOwnerDialog::kTag, .name = "CreateSubOwnerDialog"},
        CreateSubOwnerDialog::kTag, guildId_);
}

void SubOwnerScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (const auto* list = Api::kGuildDeputies.match(api, reply)) {
        app().hideLoading();
        // A refusal carries no deputies: the "add" slot stays alone.
        showDeputies(list->succeeded() ? list->listSubOwner : std::vector<RefPtr<SubOwerInfo>>{});
    } else if (const auto* answer = Api::kUpdateDeputy.match(api, reply)) {
        if (answer->getStatus() == WebStatus::kTokenExpired)
            return; // sent again with a new token
        app().hideLoading();
        showReplyMessage(*answer);
        WebServiceManager::getInstance()->GetSubOwnerAssociation(std::to_string(guildId_), "");
    }
}

CreateSubOwnerDialog::CreateSubOwnerDialog(int tag, int guildId)
    : FullScreenDialog(tag, {.title = tr("cl_lapbangpho"), .panelInset = 95}), guildId_(guildId)
{}

void CreateSubOwnerDialog::setUp()
{
    FullScreenDialog::setUp();
    const Rect panel = frame().panel().bounds();
    auto* main = content().add<Node>({.name = "PanelMain"});

    const Rect box(Vec2(panel.left() + 10, panel.top() - 90), Size(panel.size.width - 20, 80));
    main->add<NineSlice>({.at = box.origin, .anchor = anchors::kBottomLeft}, "createroom/gamble_box.png", box.size);
    auto* find = addButton(*main, {.anchor = anchors::kLeft, .z = 2, .name = "btn_Tim"}, "friendlist/btn_search.png",
                           [this] { search(); });
    find->setPosition({box.right() - find->width() - 15, box.origin.y + box.size.height / 2});
    const float boxLeft = box.left() + 25;
    searchBox_ = main->add<EditBox>(
        {.at = {boxLeft, box.origin.y + box.size.height / 2}, .anchor = anchors::kLeft, .z = 1, .name = "Panel_key"},
        Size(find->position().x - 15 - boxLeft, box.size.height * 0.9F));
    searchBox_->setPlaceholder(fmt::format("{}/{}", tr("menu_searchNick"), tr("menu_searchMatk")));
    searchBox_->setTextStyle({kRegularFont, 28});
    searchBox_->setPlaceholderStyle({kRegularFont, 28, Color{255, 246, 224, 150}});
    searchBox_->setMaxLength(kLongestSearch);
    searchBox_->onChange([this](const std::string& text) { searchText_ = text; });

    constexpr float kMoreHeight = 60;
    const float cellWidth = std::min(kChooserCellWidth, (panel.size.width - 10) / kChooserColumns);
    const Size gridSize(cellWidth * kChooserColumns, box.origin.y - 10 - kMoreHeight - panel.origin.y);
    grid_ = main->add<GridView>(
        {.at = {panel.left() + (panel.size.width - gridSize.width) / 2, panel.origin.y + kMoreHeight},
         .anchor = anchors::kBottomLeft,
         .tag = kGridTag,
         .name = "Panel"},
        gridSize, kChooserColumns, Direction::Vertical, FillOrder::TopDown);
    const Size cellSize(cellWidth, gridSize.height / 2);
    members_.emplace(
        *grid_, cellSize,
        [](ItemMemberCell2& cell, const RefPtr<FindMemberInfo>& member, int index) { cell.setItem(*member, index); },
        [cellSize] { return make<ItemMemberCell2>(cellSize); });
    members_->onTap([this](const RefPtr<FindMemberInfo>& member, int index) { appoint(*member, index); });
    grid_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* portrait = cell.child<ItemMemberCell2>(Members::kRowTag))
            portrait->highlight(on);
    });
    grid_->onScroll([this] { checkMore(); });

    more_ = main->add<Node>(
        {.at = {panel.center().x, panel.origin.y + kMoreHeight / 2}, .z = 2, .name = "Text_more", .visible = false});
    addButton(*more_, {.name = "B"}, "banghoi/btn_xem_them.png", [this] { more(); });

    ask(1, false);
}

bool CreateSubOwnerDialog::showsMore() const
{
    return more_->isVisible();
}

void CreateSubOwnerDialog::search()
{
    searchedText_ = searchText_;
    ask(1, false);
}

// The next page keeps to the last search, whatever the box holds since.
void CreateSubOwnerDialog::more()
{
    ask(page_ + 1, true);
}

void CreateSubOwnerDialog::ask(int page, bool append)
{
    askedPage_ = page;
    append_ = append;
    WebServiceManager::getInstance()->GetAssociationMemberNotOwner(std::to_string(guildId_), searchedText_, "1",
                                                                   std::to_string(page));
    app().showLoading();
}

void CreateSubOwnerDialog::checkMore()
{
    const float view = grid_->size().height;
    const float content = grid_->contentSize().height;
    if (content > view)
        more_->setVisible(grid_->offset().y >= (view - content) + static_cast<float>(page_) * view);
}

void CreateSubOwnerDialog::appoint(const FindMemberInfo& member, int index)
{
    playClick();
    if (ItemMemberCell2* cell = members_->rowAt(index))
        GuildPortrait::pulse(cell->addMark());
    run(sequence(delay(kMarkDelay), call([id = member.getuidFMI()] {
                     WebServiceManager::getInstance()->UpdateSubOwner(std::to_string(id), "1");
                 })));
}

void CreateSubOwnerDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (const auto* page = Api::kDeputyCandidates.match(api, reply)) {
        app().hideLoading();
        if (!page->succeeded())
            return; // the page stays where it was
        page_ = askedPage_;
        if (!append_) {
            members_->setItems(page->listData);
            checkMore();
            return;
        }
        std::vector<RefPtr<FindMemberInfo>> all = members_->items();
        all.insert(all.end(), page->listData.begin(), page->listData.end());
        const int added = static_cast<int>(all.size()) - kPageSize * (page_ - 1);
        const float distance = grid_->scrolled();
        members_->setItems(std::move(all));
        grid_->setScrolled(distance);
        if (const float up = pageScroll(added); up > 0)
            grid_->setOffset({0, -up * grid_->size().height});
        checkMore();
    } else if (const auto* answer = Api::kUpdateDeputy.match(api, reply)) {
        if (answer->getStatus() == WebStatus::kTokenExpired)
            return;
        app().hideLoading();
        removeFromParent();
    }
}
