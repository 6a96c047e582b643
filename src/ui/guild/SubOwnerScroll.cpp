/*
 * Shows a guild's deputies as a grid and lets a tap remove one or open a chooser that appoints a
 * member. Neither view edits its own list on a tap: a change goes out through UpdateSubOwner, with
 * "0" to remove and "1" to appoint, and the pane then asks for the deputies again. The chooser
 * loads candidates page by page and moves its page number only when a page arrives. Both views
 * draw their entries with GuildPortrait, whose subclasses decide which mark, number and face show.
 */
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
// As long as the two steps of 0.1 in pulse() together, so the chooser opens, or the appointment is
// sent, when the mark has finished its pulse.
constexpr float kMarkDelay = 0.2F;
/// On each side of a name, inside the portrait's band.
constexpr float kNameMargin = 14;

/// How far up from the end a page of `added` members puts the view, in heights of the grid.
float pageScroll(int added)
{
    // A row of the chooser is half a view high and holds five members, so 16 to 20 new ones fill
    // four rows, or two views. Standing 1.5 views above the end leaves the last old row on top and
    // the first new one below it.
    if (added >= 16)
        return 1.5F;
    // 11 to 15 new members fill three rows, 1.5 views, so one view up again puts the first new row
    // at the bottom.
    if (added >= 11)
        return 1.F;
    return added >= 1 ? 0.5F : 0.F;
}

} // namespace

GuildPortrait::GuildPortrait(Size size)
{
    setSize(size);
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, "ItemMember.csb");
    layout_->setSize(stage().size());
    const Size item = layout_->get("Panel_Item")->size();
    // The smaller ratio wins, so the panel keeps its proportions and overflows neither way: a
    // panel twice as wide as the cell and equally high is drawn at half size.
    const float fit = std::min(size.width / item.width, size.height / item.height);
    layout_->setScale(fit);
    // The layout hangs from its bottom left corner, so spare width is split between both sides and
    // spare height is left underneath.
    layout_->setPosition({(size.width - item.width * fit) / 2, size.height - item.height * fit});

    Node* face = layout_->get("Panel_Item/Node_1");
    auto* frame = layout_->get<Sprite>("Panel_Item/frame");
    // The face fills its frame, which is a tenth wider than the avatar.
    const float side = frame->width() * frame->scaleX() / 1.1F;
    // A frame 220 wide drawn at scale 0.5 covers 110, which gives a face of 100; dividing by kSide
    // turns that into the avatar's scale.
    avatar_ = face->parent()->add<Z708BaseAvatar>(
        {.at = face->position(), .anchor = anchors::kCenter, .scale = side / Z708BaseAvatar::kSide, .z = 2});
    emptyPortrait_ = face->parent()->add<Sprite>({.at = face->position(), .z = 2}, "banghoi/avatar_chuaco.png");
    // Scaled by its own picture's width, so it takes the same side as the avatar and the two can
    // be swapped in place.
    emptyPortrait_->setScale(side / emptyPortrait_->width());
    highlight_ = layout_->get("Panel_Item/bg_hight");
    removeMark_ = layout_->get("Panel_Item/panel_Xoa");
    addMark_ = layout_->get("Panel_Item/panel_Them");
    number_ = layout_->get<Label>("Panel_Item/label_Sub");
    name_ = layout_->get<Label>("Panel_Item/label_name");
}

void GuildPortrait::showName(const std::string& nick)
{
    // The whole name, drawn smaller when it is wider than the band.
    name_->setText(nick);
    fitWidth(*name_, layout_->get("Panel_Item/bg")->width() - 2 * kNameMargin);
}

void GuildPortrait::highlight(bool on)
{
    highlight_->setVisible(on);
}

// The last step ends at scale 1 whatever the mark had before, so a mark must rest at that scale.
void GuildPortrait::pulse(Node& mark)
{
    mark.run(sequence(scaleTo(0.1F, 1.2F, 1.1F), scaleTo(0.1F, 1.F, 1.F)));
}

// Together with showEmpty() keeps exactly one of the two portraits visible; a cell may go from one
// state to the other.
void GuildPortrait::showPlayer(const std::string& avatar, long long id)
{
    avatar_->load(avatar, id);
    avatar_->setVisible(true);
    emptyPortrait_->setVisible(false);
}

void GuildPortrait::showEmpty()
{
    avatar_->setVisible(false);
    emptyPortrait_->setVisible(true);
}

// An id of 0 marks the "add" slot. Both marks and the number are set in either case, so a cell
// that held the other kind of entry keeps nothing of it.
void ItemMemberCell::setItem(const SubOwerInfo& deputy, int index)
{
    const bool isDeputy = deputy.getAssSubOwnerId() != 0;
    if (isDeputy)
        showPlayer(deputy.getAssSubOwnerAvatar(), deputy.getAssSubOwnerId());
    else
        showEmpty();
    removeMark_->setVisible(isDeputy);
    addMark_->setVisible(!isDeputy);
    // The slot holds index 0, so the first deputy has index 1 and the index serves as his number
    // unchanged.
    number_->setText(isDeputy ? fmt::format("{} {}", tr("_numBangPho"), index) : "");
    showName(deputy.getAssSubOwnerNick());
}

void ItemMemberCell2::setItem(const FindMemberInfo& member, int /*index*/)
{
    // The face is loaded with getpuidFMI(), while appoint() sends getuidFMI(); the two are not
    // interchangeable here.
    showPlayer(member.getavatarFMI(), member.getpuidFMI());
    removeMark_->setVisible(false);
    addMark_->setVisible(true);
    number_->setVisible(false);
    showName(member.getnickFMI());
}

SubOwnerScroll::SubOwnerScroll(int guildId, Size size) : guildId_(guildId)
{
    setSize(size);
    // A pane 900 wide would give 300 a column, so the cell stays at 250, the grid is 750 wide and
    // starts at 75. A pane 600 wide gives cells of 200 and no margin.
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
    // Puts the "add" slot up before the reply, so it can be seen while the list is on its way. It
    // needs deputies_ to be in place already.
    showDeputies({});
    WebServiceManager::getInstance()->GetSubOwnerAssociation(std::to_string(guildId_), "");
    app().showLoading();
}

void SubOwnerScroll::showDeputies(const std::vector<RefPtr<SubOwerInfo>>& deputies)
{
    // An entry made with no data stands for the slot; two deputies therefore give three entries.
    std::vector<RefPtr<SubOwerInfo>> entries{makeRef<SubOwerInfo>()};
    entries.insert(entries.end(), deputies.begin(), deputies.end());
    deputies_->setItems(std::move(entries));
}

void SubOwnerScroll::tapped(const SubOwerInfo& entry, int index)
{
    playClick();
    // Null when no cell shows that index; the pulse is then skipped but the action still goes
    // ahead.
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
    // Two quick taps on the slot can each schedule an opening within the delay; the second finds
    // the dialog by name and stops.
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
        // Asked again after a refusal as well as a success, so the grid follows the server. The
        // match goes by the call and not by who made it, so an appointment from the chooser
        // refreshes the grid too.
        WebServiceManager::getInstance()->GetSubOwnerAssociation(std::to_string(guildId_), "");
    }
}

CreateSubOwnerDialog::CreateSubOwnerDialog(int tag, int guildId)
    : FullScreenDialog(tag, {.title = tr("cl_lapbangpho"), .panelInset = 95}), guildId_(guildId)
{}

void CreateSubOwnerDialog::setUp()
{
    FullScreenDialog::setUp();
    auto* layout = content().add<Layout>({.anchor = anchors::kBottomLeft}, "DialogBangPho.csb");
    layout->setSize(stage().size());
    // The layout's own close button stands where the frame's would.
    frame().exitButton().setVisible(false);
    auto* close = layout->get<Button>("buttonClose");
    close->setTag(1);
    onRelease(close, [this] { removeFromParent(); });
    auto* find = layout->get<Button>("PanelMain/Panel/btn_Tim");
    find->setTag(2);
    onRelease(find, [this] { search(); });

    Node* key = layout->get("PanelMain/Panel/Panel_key");
    searchBox_ = key->parent()->add<EditBox>(
        {.at = key->position(), .anchor = anchors::kBottomLeft, .z = 1, .name = "searchBox"}, key->size());
    searchBox_->setPlaceholder(fmt::format("{}/{}", tr("menu_searchNick"), tr("menu_searchMatk")));
    searchBox_->setTextStyle({kRegularFont, 28});
    searchBox_->setPlaceholderStyle({kRegularFont, 28, Color{255, 246, 224, 150}});
    searchBox_->setMaxLength(kLongestSearch);
    // Typing only updates searchText_; no request leaves until search() copies it.
    searchBox_->onChange([this](const std::string& text) { searchText_ = text; });

    Node* area = layout->get("PanelMain/Panel/Panel");
    grid_ = area->add<GridView>({.anchor = anchors::kBottomLeft, .tag = kGridTag}, area->size(), kChooserColumns,
                                Direction::Vertical, FillOrder::TopDown);
    // An area 1000 wide gives cells of 200, one 1200 wide is held to 222. The height of half an
    // area is what pageScroll() counts on.
    const Size cellSize(std::min(kChooserCellWidth, area->width() / kChooserColumns), area->height() / 2);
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

    more_ = layout->get("PanelMain/Panel/Text_more");
    auto* next = layout->get<Button>("PanelMain/Panel/Text_more/B");
    next->setTag(3);
    onRelease(next, [this] { more(); });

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
    // Counts from the last page received, not the last one asked for: if page 3 is refused, page_
    // is still 2 and the next press asks for 3 again.
    ask(page_ + 1, true);
}

void CreateSubOwnerDialog::ask(int page, bool append)
{
    // The reply handler takes the page number and the way to merge it from these two fields, so
    // they must describe the request now under way.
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
    // Offset 0 is the end of the list. With a view of 400, one full page is 800 high and the limit
    // is -400 + 400 = 0, so the button shows at the very end. Two pages are 1600 high and the
    // limit is -1200 + 800 = -400, one view earlier.
    if (content > view)
        more_->setVisible(grid_->offset().y >= (view - content) + static_cast<float>(page_) * view);
}

void CreateSubOwnerDialog::appoint(const FindMemberInfo& member, int index)
{
    playClick();
    if (ItemMemberCell2* cell = members_->rowAt(index))
        GuildPortrait::pulse(cell->addMark());
    // Only the id is captured, so the delayed call does not depend on the member still being in
    // the list.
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
        // Takes the earlier pages as full: page 2 bringing the list to 27 members gives 27 - 20 =
        // 7 added.
        const int added = static_cast<int>(all.size()) - kPageSize * (page_ - 1);
        // Read before the rows are replaced and put back after, so an empty page leaves the view
        // where it was. With members added, the offset set below takes over.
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
        // Closes on a refusal too, without a message of its own; SubOwnerScroll's handler shows
        // the answer.
        removeFromParent();
    }
}
