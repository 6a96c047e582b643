#include "ui/tables/tienlen/OpponentCards.h"

#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SheddingStyle.h"

namespace {

bool isAtSide(const Z708Player& seat)
{
    return seat.seatIndex == kRightSeat || seat.seatIndex == kLeftSeat;
}

} // namespace

Vec2 OpponentCards::placeOf(const Z708Player& seat, int back) const
{
    const Size card = CardSprite::cardSize() * kScale;
    const float spread = (seat.seatIndex == kBottomSeat ? 0.3F : 0.2F) * static_cast<float>(back);
    if (!isAtSide(seat))
        return seat.position() + seat.center() + Vec2((fanReach_ + spread) * card.width - 20, 0);
    const float x = seat.seatIndex == kRightSeat ? 25 : seat.width() / 2 + 40;
    return seat.position() + Vec2(x, seat.height() + 50 + (spread - fanReach_) * card.height);
}

float OpponentCards::rotationAt(const Z708Player& seat)
{
    return isAtSide(seat) ? 90 : 0;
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
        if (!shown_ || !user || isOwnUser(user->id) || !seat->getIsPlaying() || dropped_.contains(seat->playerNumber))
            continue;
        for (int back = 0; back < kBacks; ++back)
            add<CardSprite>({.at = placeOf(*seat, back), .scale = kScale, .z = kBacks - back, .tag = seat->seatIndex})
                ->setRotation(rotationAt(*seat));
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
    dropped_.clear();
    removeAllChildren();
}
