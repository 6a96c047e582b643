/*
 * Keeps a table of the room manager's rooms, sorted by bet, under a fixed header. A refresh reads
 * and sorts the rooms, fits the table's height to their number, and reloads the cells last. The
 * table is made in setUp, so the other public methods can be called only after that.
 */
#include "ui/frontdoor/lobby/RoomList.h"

#include "ui/framework/widgets/ListLobby.h"
#include "ui/frontdoor/lobby/RoomItemCell.h"

namespace {

constexpr Size kRow = RoomItemCell::kSize;
constexpr float kHeaderHeight = 40;
// The header reaches from 0 down to -40, so at -39 the table and its frame overlap it by 1.
constexpr float kTableTop = 1 - kHeaderHeight;
constexpr std::array kCaptions = {"key_title_room_id", "key_title_room_bet_gold", "key_title_room_cur_num_player",
                                  "key_title_room_cur_host", "key_title_room_note"};

} // namespace

void RoomList::setUp()
{
    initTitleTableRoom();
    add<NineSlice>({.at = {0, kTableTop}, .anchor = anchors::kTopLeft, .z = -1}, "spr_lobby_border_roomlist.png",
                   Size(kRow.width, fullHeight_));
    // Starts without height; the first load at the end of setUp gives it one.
    table_ = add<ListLobby>({.name = "roomTable"}, Size(kRow.width, 0));
    table_->setRows<RoomItemCell>(rooms_, kRow,
                                  [](RoomItemCell& cell, const RefPtr<Z708Room>& room) { cell.loadData(room.get()); });
    table_->onCellHighlight([](TableCell& cell, bool on) { static_cast<RoomItemCell&>(cell).highLight(on); });
    loadDataTableRoom();
}

void RoomList::initTitleTableRoom()
{
    auto* strip =
        add<NineSlice>({.anchor = anchors::kTopLeft}, "spr_lobby_title_roomlist.png", Size(kRow.width, kHeaderHeight));
    for (std::size_t column = 0; column < kCaptions.size(); ++column) {
        const Vec2 edge(RoomItemCell::kColumns[column], kHeaderHeight / 2);
        strip->add<Label>({.at = edge + Vec2(RoomItemCell::kTextInset, 0), .anchor = anchors::kLeft},
                          tr(kCaptions[column]), kRegularFont, 25);
        if (column > 0) {
            auto* line = strip->add<Sprite>({.at = edge}, "spr_lobby_line_vertical.png");
            line->setScaleY(kHeaderHeight / line->height());
        }
    }
}

void RoomList::onRoomTap(std::function<void(const Z708Room&)> handler)
{
    // The room is read from the cell at the moment of the tap, because a reload can give the cell
    // another room. The cast holds since setRows makes RoomItemCells only.
    table_->onCellTap(
        [handler = std::move(handler)](TableCell& cell) { handler(*static_cast<RoomItemCell&>(cell).room()); });
}

void RoomList::loadDataTableRoom()
{
    updateDataTableRoom();
    table_->scrollToStart();
}

void RoomList::updateDataTableRoom()
{
    updateListDataRoom();
    fitTableTo(static_cast<int>(rooms_.size()));
    table_->reloadInPlace();
}

void RoomList::updateListDataRoom()
{
    // A bet is a variable that is found by name, so each is read once. The index keeps equal bets in order.
    std::vector<std::pair<long long, int>> order;
    order.reserve(rooms().getNumRoom());
    for (int i = 0; i < rooms().getNumRoom(); ++i)
        order.emplace_back(rooms().getRoomByIndexMap(i)->getCoinBet(), i);
    // Pairs compare by bet, then by index: (500, 0), (100, 1), (500, 2) become (100, 1), (500, 0),
    // (500, 2).
    std::ranges::sort(order);

    rooms_.clear();
    for (const auto& [bet, index] : order)
        rooms_.emplace_back(rooms().getRoomByIndexMap(index));
}

void RoomList::fitTableTo(int rowCount)
{
    // With rows of 70 and a full height of 500, three rows take 210, while eight would take 560
    // and are held to 500.
    const Size size(kRow.width, std::min(kRow.height * static_cast<float>(rowCount), fullHeight_));
    if (size == table_->size())
        return;
    table_->setSize(size);
    // The position is that of the lower edge, so it moves with the height to keep the top in
    // place: 210 high gives -249.
    table_->setY(kTableTop - size.height);
}
