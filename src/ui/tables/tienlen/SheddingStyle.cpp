/*
 * Holds the measures, switches and rule functions by which the two games differ, as one constant
 * style each, so that the shared scene needs no branch on the game. The scene reads the fields and
 * calls the function pointers: `soundOf` gets the cards laid and the cards they beat and names the
 * sound, and `ownRemainsStep` spaces the bottom seat's leftover cards. The small functions at the
 * end place a card in a centred row and tell whether a seat has the own hand above it.
 */
#include "ui/tables/tienlen/SheddingStyle.h"

#include "games/rules/SheddingPlays.h"

namespace {

constexpr float kMiddle = kDesignWidth / 2;

constexpr PlaySound kManyCards{"chung/danh_bai_nhieu"};
constexpr PlaySound kFourOfAKind{"tienlen/tuquy"};

// True for one two or a pair of them; three or four twos are judged by the bomb tests instead. The
// Sam Loc sounds use this Tien Len test too.
bool areTwos(const CardIds& cards)
{
    const typeCard type = TLMNRules::getTypeCards(cards);
    return type == typeCard::SingleTwo || type == typeCard::PairOfTwos;
}

// For one or two cards. The size decides between the sounds for a single two and for a pair.
PlaySound soundOfFewCards(const CardIds& played)
{
    if (!areTwos(played))
        return {"chung/danh_bai_it"};
    return {played.size() == 1 ? "tienlen/heone" : "tienlen/doiheo"};
}

// Makes the device vibrate, unlike the other sounds here.
PlaySound soundOfChop(const CardIds& beaten)
{
    return {areTwos(beaten) ? "tienlen/chatheone" : "tienlen/chat_hang", true};
}

// Nothing for cards that are no bomb, so that the result serves both as the test and as the sound.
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
    // A bomb counts as a chop only over twos or another bomb. Four of a kind on a pair of twos
    // sounds as `chatheone`, on a run of three pairs as `chat_hang`, and on an ordinary run as
    // `tuquy`.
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
    // Over twos or a bomb, three or more cards that are no bomb get an empty name, which the scene
    // plays as silence.
    if (areTwos(beaten) || isSamLocBomb(beaten))
        return isSamLocBomb(played) ? soundOfChop(beaten) : PlaySound();
    return isSamLocBomb(played) ? kFourOfAKind : kManyCards;
}

/// A row of the width of the table's hand, a little tighter, and at 0.7 of its scale.
float tienLenRemainsStep(float /*cardWidth*/)
{
    // The inner cast drops the fraction of the row's width before it is divided. The card width is
    // ignored, so this step follows the screen alone.
    return static_cast<float>(static_cast<int>(kDesignWidth - 100)) / 9.4F * 0.7F;
}

float samLocRemainsStep(float cardWidth)
{
    // Half the width of a card at the 0.7 scale in which the bottom seat's leftovers are drawn.
    return 0.35F * cardWidth;
}

} // namespace

// A signed-in user who only watches has no player number of 1 or more and so does not count.
bool holdsOwnHand(const Z708Player& seat)
{
    const Z708User* user = seat.getUserInfo();
    return user && isOwnUser(user->id) && user->playerNumber >= 1;
}

float offsetInRow(int index, int count)
{
    // With four cards the offsets are -1.5, -0.5, 0.5 and 1.5; a single card gets 0.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

float HandStyle::xOf(int index, int count) const
{
    // The half taken off turns a card's middle into its left edge. At a step of 0.6 the first of
    // thirteen begins (-6 * 0.6 - 0.5) = -4.1 card widths from the middle, and the last ends 4.1
    // to the right of it.
    return kMiddle + (offsetInRow(index, count) * step - 0.5F) * cardWidth;
}

const SheddingStyle& SheddingStyle::tienLen()
{
    // The constant lives as long as the program, so others may keep a reference to it. The divisor
    // 8.2 belongs to the step: thirteen cards span 12 * 0.6 + 1 = 8.2 card widths, which fills the
    // screen less 100. Change one and the other must follow.
    static constexpr SheddingStyle kStyle{.hand = {.slots = TLMNRules::kHandSize,
                                                   .cardWidth = (kDesignWidth - 100) / 8.2F,
                                                   .step = 0.6F,
                                                   .squash = 0.05F},
                                          .startButtonZ = 551,
                                          .ownMarkLift = 140,
                                          .marksOwnPass = false,
                                          .sweepsPassMarks = false,
                                          .turnNeedsSeat = true,
                                          .isTopPlay = TLMNRules::isTopPlay,
                                          .soundOf = soundInTienLen,
                                          .ownRemainsStep = tienLenRemainsStep,
                                          .sideRemainsScale = 0.5F,
                                          .rightRemainsLift = 0,
                                          .topRemainsDrop = 120,
                                          .fanSpread = 2.3F,
                                          .sideMarkLift = 20,
                                          .ownBadgeShift = 0,
                                          .rightBadgeShift = 0,
                                          .leftBadgeShift = -10,
                                          .sideBadgesAbove = true,
                                          .glowsFirstCard = false};
    return kStyle;
}

const SheddingStyle& SheddingStyle::samLoc()
{
    // Here ten cards span 9 * 0.85 + 1 = 8.65 card widths, which fills the screen less 80, so
    // `cardWidth` and `step` belong together here as well.
    static constexpr SheddingStyle kStyle{
        .hand = {.slots = SLRules::kHandSize, .cardWidth = (kDesignWidth - 80) / 8.65F, .step = 0.85F, .squash = 0},
        .startButtonZ = 550,
        .ownMarkLift = 150,
        .marksOwnPass = true,
        .sweepsPassMarks = true,
        .turnNeedsSeat = false,
        .isTopPlay = SLRules::isTopPlay,
        .soundOf = soundInSamLoc,
        .ownRemainsStep = samLocRemainsStep,
        .sideRemainsScale = 0.7F,
        .rightRemainsLift = 20,
        .topRemainsDrop = 140,
        .fanSpread = 1.85F,
        .sideMarkLift = 0,
        .ownBadgeShift = 50,
        .rightBadgeShift = -40,
        .leftBadgeShift = 10,
        .sideBadgesAbove = false,
        .glowsFirstCard = true};
    return kStyle;
}
