/*
 * Keeps a small fan of card backs beside each playing opponent. Every change rebuilds all fans
 * from the seats, the shown_ flag and the set of dropped players.
 */
#include "ui/tables/tienlen/OpponentCards.h"

#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SheddingStyle.h"

Vec2 OpponentCards::placeOf(const Z708Player& seat, int back) const
{
    // The backs peek out from behind the avatar, on the side of the table.
    const Size card = CardSprite::cardSize() * kScale;
    const auto [width, height] = seat.size();
    const auto step = static_cast<float>(back);
    switch (seat.seatIndex) {
    case kRightSeat:
    case kLeftSeat: {
        const float x = seat.seatIndex == kRightSeat ? 25 : width / 2 + 40;
        // On the side seats the fan runs vertically: each back sits 0.2 of a small card's height
        // above the last, so back 2 is 0.4 above back 0.
        return seat.position() + Vec2(x, height + 50 + (0.2F * step - spread_) * card.height);
    }
    case kTopSeat: return seat.position() + Vec2(width / 2 - 20 + (spread_ + 0.2F * step) * card.width, height / 2);
    default: return seat.position() + Vec2(width / 2 - 20 + (spread_ + 0.3F * step) * card.width, height / 2);
    }
}

float OpponentCards::rotationOf(const Z708Player& seat)
{
    return seat.seatIndex == kRightSeat || seat.seatIndex == kLeftSeat ? 90 : 0;
}

void OpponentCards::resetCardAfterPlay()
{
    shown_ = true;
    followSeats();
}

void OpponentCards::followSeats()
{
    removeAllChildren();
    for (const Z708Player* seat : seats_) {
        const Z708User* user = seat->getUserInfo();
        // While shown_ is false, seat changes leave the table empty. A dropped player stays
        // without a fan until clear().
        if (!shown_ || !user || isOwnUser(user->id) || !seat->getIsPlaying() || dropped_.contains(seat->playerNumber))
            continue;
        for (int back = 0; back < kBacks; ++back)
            add<CardSprite>({.at = placeOf(*seat, back), .scale = kScale, .z = kBacks - back, .tag = seat->seatIndex})
                ->setRotation(rotationOf(*seat));
    }
}

void OpponentCards::drop(int playerNo)
{
    dropped_.insert(playerNo);
    followSeats();
}

void OpponentCards::clear()
{
    shown_ = false;
    // Forgotten here so that the next match starts with fans for everyone.
    dropped_.clear();
    removeAllChildren();
}
