/*
 * Deals a pack of face-down cards to the seats in turn. The pack is rebuilt for every deal, each
 * card gets its own delayed flight, and a timer clears the rest and reports the end. The own hand
 * must be filled before start(), since its count decides how many cards fly there.
 */
#include "ui/tables/tienlen/DealAnimation.h"

namespace {

constexpr float kFrame = 1.F / 60;
constexpr float kFlightSeconds = 7 * kFrame;
constexpr float kTurnSeconds = 8 * kFrame;

} // namespace

void DealAnimation::start(Vec2 pack, std::function<void()> onFinished)
{
    stop();
    chiabai2(createCardHide(pack));
    after(kSeconds, [this, onFinished = std::move(onFinished)] {
        // Removed before the callback, so isRunning() is already false inside it.
        removeAllChildren();
        onFinished();
    });
}

void DealAnimation::stop()
{
    stopAllActions();
    removeAllChildren();
}

std::vector<CardSprite*> DealAnimation::createCardHide(Vec2 pack)
{
    std::vector<CardSprite*> cards;
    for (int i = 0; i < kDeckSize; ++i) {
        // Earlier cards get a higher z, so the pack is dealt from the top.
        cards.push_back(add<CardSprite>({.at = pack, .anchor = {1, 0}, .scale = 0.7F, .z = kDeckSize - i}));
        cards.back()->setRotation(90);
    }
    return cards;
}

void DealAnimation::chiabai2(const std::vector<CardSprite*>& pack)
{
    // Slots times seats must not exceed the deck, or at() throws. With four seats, card 6 goes to
    // seat 2 in round 1.
    for (int i = 0; i < style_.slots * seats_.size(); ++i) {
        CardSprite& card = *pack.at(i);
        const int round = i / seats_.size();
        const Z708Player& seat = seats_[i % seats_.size()];
        const Z708User* user = seat.getUserInfo();
        const bool own = user && isOwnUser(user->id);
        if (!user || (own && round >= hand_.count())) {
            card.setVisible(false);
            continue;
        }
        if (!own)
            card.setAnchor(anchors::kCenter);
        // Departures are one frame apart: card 10 leaves after 12 frames, 0.2 seconds.
        card.run(sequence(delay(static_cast<float>(i + 2) * kFrame), call([] { playSound("chung/Chia1LaBai"); }),
                          own ? flightToHand(round) : flightToSeat(seat, round)));
    }
}

Action DealAnimation::flightToHand(int slot)
{
    // The card arrives upside down, so its anchor is then its top left corner.
    const Vec2 corner(style_.xOf(slot, hand_.count()), HandStyle::kBaseLine + CardSprite::cardSize().height);
    // The flying back fades out at the slot's place, and turnUp then shows the real card there.
    return sequence(parallel(moveTo(kFlightSeconds, corner), rotateBy(kTurnSeconds, 90), scaleTo(kTurnSeconds, 1),
                             fadeOut(kTurnSeconds)),
                    call([this, slot] { hand_.turnUp(slot); }));
}

Action DealAnimation::flightToSeat(const Z708Player& seat, int round) const
{
    // Each player's first three cards spread into the fan; the rest land on its last back.
    const int back = std::min(round, OpponentCards::kBacks - 1);
    return parallel(moveTo(kFlightSeconds, fans_.placeOf(seat, back)),
                    rotateTo(kTurnSeconds, OpponentCards::rotationOf(seat)),
                    scaleTo(kTurnSeconds, OpponentCards::kScale));
}
