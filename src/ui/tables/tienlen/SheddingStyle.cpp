#include "ui/tables/tienlen/SheddingStyle.h"

#include "games/rules/SheddingPlays.h"
#include "ui/tables/tienlen/CardSprite.h"

namespace {

constexpr float kMiddle = kDesignWidth / 2;
constexpr float kSmallBadge = 0.5F;

float offsetInRow(int index, int count)
{
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

// Sounds

constexpr PlaySound kManyCards{"chung/danh_bai_nhieu"};
constexpr PlaySound kFourOfAKind{"tienlen/tuquy"};

bool areTwos(const CardIds& cards)
{
    const typeCard type = TLMNRules::getTypeCards(cards);
    return type == typeCard::SingleTwo || type == typeCard::PairOfTwos;
}

PlaySound soundOfFewCards(const CardIds& played)
{
    if (!areTwos(played))
        return {"chung/danh_bai_it"};
    return {played.size() == 1 ? "tienlen/heone" : "tienlen/doiheo"};
}

PlaySound soundOfChop(const CardIds& beaten)
{
    return {areTwos(beaten) ? "tienlen/chatheone" : "tienlen/chat_hang", true};
}

std::optional<PlaySound> soundOfTienLenBomb(const CardIds& cards)
{
    switch (TLMNRules::getTypeCards(cards)) {
    case typeCard::ThreePairRun: return PlaySound{"tienlen/3doithong"};
    case typeCard::FourPairRun: return PlaySound{"tienlen/4doithong"};
    case typeCard::FourOfAKind: return kFourOfAKind;
    default: return std::nullopt;
    }
}

PlaySound soundInTienLen(const CardIds& played, const CardIds& beaten)
{
    if (played.size() < 3)
        return soundOfFewCards(played);
    const std::optional<PlaySound> bomb = soundOfTienLenBomb(played);
    if (bomb && (areTwos(beaten) || soundOfTienLenBomb(beaten)))
        return soundOfChop(beaten);
    return bomb.value_or(kManyCards);
}

bool isSamLocBomb(const CardIds& cards)
{
    const SLtypeCard type = SLRules::getTypeCards(cards);
    return type == SLtypeCard::FourOfAKind || type == SLtypeCard::TwoFoursOfAKind;
}

PlaySound soundInSamLoc(const CardIds& played, const CardIds& beaten)
{
    if (played.size() < 3)
        return soundOfFewCards(played);
    if (areTwos(beaten) || isSamLocBomb(beaten))
        return isSamLocBomb(played) ? soundOfChop(beaten) : PlaySound();
    return isSamLocBomb(played) ? kFourOfAKind : kManyCards;
}

// The cards left at the end

constexpr float kOwnRemainsY = 220;
constexpr float kOwnRemainsScale = 0.7F;

/// The middle of a card in the row of another player, before each game's own lift.
Vec2 placeInOpponentRow(const Z708Player& seat, int index, int count)
{
    constexpr float kMargin = 100;
    const Size card = CardSprite::cardSize();
    const int cardsWide = (count - 1) / 5 + 1;
    const float rowWidth = static_cast<float>(cardsWide) * card.width;
    const Vec2 along(0.25F * static_cast<float>(index) * card.width, seat.y() + card.height / 2);
    switch (seat.seatIndex) {
    case kRightSeat: return along + Vec2(kDesignWidth - kMargin - rowWidth - card.width / 2, 0);
    case kTopSeat: return along + Vec2(seat.x() - rowWidth / 2 + card.width / 2, -120);
    default: return along + Vec2(kMargin + card.width / 2, 0);
    }
}

Placement remainInTienLen(const Z708Player& seat, int index, int count)
{
    constexpr float kOwnStep = (kDesignWidth - 100) / 9.4F * kOwnRemainsScale;
    if (seat.seatIndex == kBottomSeat)
        return {.at = {kMiddle + offsetInRow(index, count) * kOwnStep, kOwnRemainsY}, .scale = kOwnRemainsScale};
    return {.at = placeInOpponentRow(seat, index, count), .scale = 0.5F};
}

Placement remainInSamLoc(const Z708Player& seat, int index, int count)
{
    const float ownStep = CardSprite::cardSize().width * 0.35F;
    if (seat.seatIndex == kBottomSeat)
        return {.at = {kMiddle + offsetInRow(index, count) * ownStep, kOwnRemainsY}, .scale = kOwnRemainsScale};
    const float lift = seat.seatIndex == kRightSeat ? 20 : seat.seatIndex == kTopSeat ? -20 : 0;
    return {.at = placeInOpponentRow(seat, index, count) + Vec2(0, lift), .scale = 0.7F};
}

Placement badgeBeside(const Z708Player& seat, Vec2 offset)
{
    return {.at = seat.position() + offset, .scale = kSmallBadge};
}

Placement badgeInTienLen(const Z708Player& seat, Size badge)
{
    const auto [width, height] = seat.size();
    const float reach = badge.width * kSmallBadge / 2;
    if (holdsOwnHand(seat))
        return {.at = {kMiddle, badge.height / 2}};
    switch (seat.seatIndex) {
    case kRightSeat: return badgeBeside(seat, {reach - width / 2, height + 15});
    case kTopSeat: return badgeBeside(seat, {width / 2 + 120, height / 2});
    case kLeftSeat: return badgeBeside(seat, {width + reach - 10, height + 15});
    default: return badgeBeside(seat, {width / 2, height + 20});
    }
}

Placement badgeInSamLoc(const Z708Player& seat, Size badge)
{
    const float reach = badge.width * kSmallBadge / 2;
    if (holdsOwnHand(seat))
        return {.at = {kMiddle + 50, badge.height / 2}};
    switch (seat.seatIndex) {
    case kRightSeat: return badgeBeside(seat, {reach - seat.width() / 2 - 40, 15});
    case kLeftSeat: return badgeBeside(seat, {seat.width() + reach + 10, 15});
    default: return badgeInTienLen(seat, badge);
    }
}

} // namespace

bool holdsOwnHand(const Z708Player& seat)
{
    const Z708User* user = seat.getUserInfo();
    return user && isOwnUser(user->id) && user->playerNumber >= 1;
}

float HandStyle::xOf(int index, int count) const
{
    return kMiddle + (offsetInRow(index, count) * step - 0.5F) * cardWidth;
}

const SheddingStyle& SheddingStyle::tienLen()
{
    static constexpr SheddingStyle kStyle{.hand = {.slots = TLMNRules::kHandSize,
                                                   .cardWidth = (kDesignWidth - 100) / 8.2F,
                                                   .step = 0.6F,
                                                   .squash = 0.05F},
                                          .startButtonZ = 551,
                                          .fanReach = 2.3F,
                                          .ownMarkLift = 140,
                                          .sideMarkLift = 20,
                                          .marksOwnPass = false,
                                          .isTopPlay = TLMNRules::isTopPlay,
                                          .soundOf = soundInTienLen,
                                          .setPosShowCardRemain = remainInTienLen,
                                          .placeBadge = badgeInTienLen,
                                          .glowsFirstCard = false};
    return kStyle;
}

const SheddingStyle& SheddingStyle::samLoc()
{
    static constexpr SheddingStyle kStyle{
        .hand = {.slots = SLRules::kHandSize, .cardWidth = (kDesignWidth - 80) / 8.65F, .step = 0.85F, .squash = 0},
        .startButtonZ = 550,
        .fanReach = 1.85F,
        .ownMarkLift = 150,
        .sideMarkLift = 0,
        .marksOwnPass = true,
        .isTopPlay = SLRules::isTopPlay,
        .soundOf = soundInSamLoc,
        .setPosShowCardRemain = remainInSamLoc,
        .placeBadge = badgeInSamLoc,
        .glowsFirstCard = true};
    return kStyle;
}
