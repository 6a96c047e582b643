/*
 * Shows a room as one line of texts and seat icons. setUp makes the nodes once, and loadData fills
 * the same nodes again for whichever room the cell gets. The helper functions only work out
 * strings and counts. Tables of up to four seats show separate icons, larger ones a single icon
 * with numbers.
 */
#include "ui/frontdoor/lobby/RoomItemCell.h"

#include "ui/framework/Money.h"
#include "ui/frontdoor/FrontDoor.h"

namespace {

// The values index RoomItemCell::kColumns, so both must keep the same order.
enum Column { Room, Bet, Players, Host, Notes };

constexpr const char* kFreeSeat = "spr_icon_user_available.png";
constexpr const char* kTakenSeat = "spr_icon_user_had_slot.png";
constexpr const char* kFullTable = "spr_icon_user_full.png";
constexpr float kMiddle = RoomItemCell::kSize.height / 2;

bool isGame(int gameId)
{
    return rooms().getCurrentGameID() == gameId;
}

std::string betText(const Z708Room& room)
{
    const long long bet = isGame(GameId::TaiXiu) ? gameConfig().getTaiXiuMaxBet() : room.getCoinBet();
    if (bet == 0)
        return "0 G";
    const std::string digits = formatGoldComma(bet);
    // Moves the sign before the unit: digits of "-5,000" become "-G  5,000".
    return bet < 0 ? "-G  " + digits.substr(1) : "G  " + digits;
}

std::string hostText(const Z708Room& room)
{
    constexpr std::size_t kMaxCharacters = 12;
    const int ownerId = isGame(GameId::TaiXiu) ? 0 : static_cast<int>(room.getOwnerID());
    // An owner id of 0 means no host, and the column stays empty; TaiXiu takes this path for each
    // room.
    if (ownerId == 0)
        return {};
    const Z708User* owner = room.getZ708UserByUserID(ownerId);
    // An owner who is not found among the room's users is shown by his number.
    if (!owner)
        return std::to_string(ownerId);
    // Counts characters instead of bytes, so the cut cannot split a letter of several bytes. A
    // name of 13 characters keeps 12 and gets the dots.
    const std::u32string name = text::decodeUtf8(owner->name);
    return name.size() > kMaxCharacters ? text::encodeUtf8(name.substr(0, kMaxCharacters)) + "..." : owner->name;
}

std::string notesText(const Z708Room& room)
{
    constexpr std::size_t kMaxBytes = 18;
    std::string notes = room.getRulesDisplay();
    const std::string comma = notes.empty() ? "" : ",";
    if (isGame(GameId::ChanOld))
        notes += comma + tr("Chan_LuatBoU");
    if (room.isSolo())
        notes += comma + "Solo";
    return notes.size() < kMaxBytes ? notes : std::string(text::cut(notes, kMaxBytes)) + "...";
}

int seatedCount(const Z708Room& room)
{
    return static_cast<int>(room.users.getAllSitUser().size());
}

} // namespace

void RoomItemCell::setUp()
{
    background_ = add<NineSlice>({.at = kSize.center()}, "lobby_line_normal.png", kSize);
    highlight_ = add<NineSlice>({.at = kSize.center(), .visible = false}, "lobby_line_select.png", kSize);
    // The Room column needs no line, since it begins at the row's left edge.
    for (const Column column : {Bet, Players, Host, Notes})
        add<Sprite>({.at = {kColumns[column], kMiddle}, .z = 1}, "spr_lobby_line_vertical.png");

    name_ = addText(kColumns[Room] + kTextInset, "room");
    bet_ = addText(kColumns[Bet] + kTextInset, "bet");
    bet_->setColor(colors::kYellow);
    host_ = addText(kColumns[Host] + kTextInset, "host");
    notes_ = addText(kColumns[Notes] + kTextInset, "notes");

    for (int i = 0; i < std::ssize(seatIcons_); ++i) {
        Sprite* icon = seatIcons_[i] = add<Sprite>({.z = 3, .tag = i}, kFreeSeat);
        // The icons lie at 1.75, 3.25, 4.75 and 6.25 icon widths from the column's edge, which
        // leaves half a width between neighbours.
        icon->setPosition(kColumns[Players] + (1.75F + 1.5F * static_cast<float>(i)) * icon->width(), kMiddle);
    }
    const float middle = (kColumns[Players] + kColumns[Host]) / 2;
    crowdIcon_ = add<Sprite>({.at = {middle - 70, kMiddle}, .z = 3}, kFreeSeat);
    headCount_ = addText(middle - 50, "headCount");
}

Label* RoomItemCell::addText(float x, const char* name)
{
    return add<Label>({.at = {x, kMiddle}, .anchor = anchors::kLeft, .z = 3, .name = name}, "",
                      "fonts/roboto_normal_small.fnt");
}

void RoomItemCell::loadData(Z708Room* room)
{
    // Comes first, because updateShowStatusCurUser reads room_, and so does the list's tap handler
    // later on.
    room_ = room;
    background_->setVisible(index() % 2 == 1);
    name_->setText(room->name.find("Default") != std::string::npos ? tr("room_default") : room->name);
    bet_->setText(betText(*room));
    host_->setText(hostText(*room));
    notes_->setText(notesText(*room));
    updateShowStatusCurUser();
}

void RoomItemCell::updateShowStatusCurUser()
{
    const bool isBig = room_->maxUsers > std::ssize(seatIcons_);
    crowdIcon_->setVisible(isBig);
    headCount_->setVisible(isBig);
    // Clears what an earlier room left in this cell; showSeatIcons only turns icons on.
    for (Sprite* icon : seatIcons_)
        icon->setVisible(false);
    isBig ? showHeadCount() : showSeatIcons();
}

void RoomItemCell::showSeatIcons()
{
    const bool forTwo = room_->maxUsers <= 2 && (room_->isSolo() || isGame(GameId::CoTuong) || isGame(GameId::CoUp));
    // Rooms with isRtiFive count the users who sit; the others carry the number in their "ttp"
    // variable.
    const int taken = room_->isRtiFive ? seatedCount(*room_) : room_->getVariableValueInt("ttp");
    for (int i = 0; i < (forTwo ? 2 : std::ssize(seatIcons_)); ++i) {
        seatIcons_[i]->setVisible(true);
        // With 4 seats and 2 taken, icons 0 and 1 are taken and the rest free; with 4 taken, all
        // of them change to the full picture.
        seatIcons_[i]->setPicture(taken == room_->maxUsers ? kFullTable : i < taken ? kTakenSeat : kFreeSeat);
    }
}

void RoomItemCell::showHeadCount()
{
    const int seated = seatedCount(*room_);
    // A room whose getMaxUser() is 0 does not count as full, even when the seated count equals
    // maxUsers.
    const bool full = seated == room_->maxUsers && room_->getMaxUser() != 0;
    crowdIcon_->setPicture(full ? kFullTable : seated > 0 ? kTakenSeat : kFreeSeat);
    headCount_->setColor(full ? colors::kRed : colors::kWhite);
    headCount_->setText(fmt::format("{} / {}", room_->getNumView(), room_->getMaxUser()));
}
