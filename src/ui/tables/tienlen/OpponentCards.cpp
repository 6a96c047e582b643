#include "ui/tables/tienlen/OpponentCards.h"

#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SheddingStyle.h"

Vec2 OpponentCards::placeOf(const Z708Player& seat, int back)
{
    const float x = seat.seatIndex == kRightSeat ? -58 : seat.width() + 36;
    return seat.position() + Vec2(x + offsetInRow(back, kBacks) * 10, 90);
}

float OpponentCards::rotationOf(int back)
{
    return offsetInRow(back, kBacks) * 9;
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
            add<CardSprite>({.at = placeOf(*seat, back), .scale = kScale, .tag = seat->seatIndex})
                ->setRotation(rotationOf(back));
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
