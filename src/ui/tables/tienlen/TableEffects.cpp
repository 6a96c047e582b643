/*
 * Puts marks, medals, banners and badges at the seats of a card table, as child nodes that carry
 * the seat index as tag and their kind as name. Those two values are the record of what is shown:
 * put replaces by them, and the clearing methods search by name or by a running expiry action. A
 * show method makes the node, hands it to put and then places it with one of the position helpers,
 * which test for the own hand before the seat index. For pass marks, expirePassMarks starts a
 * timer, clearForPlay cuts it short and keepMarks calls it off.
 */
#include "ui/tables/tienlen/TableEffects.h"

#include "core/SoundManager.h"
#include "games/rules/TLMNRules.h"
#include "ui/tables/tienlen/NumCard.h"

namespace {

constexpr const char* kPassMark = "boqua";
constexpr const char* kInheritMark = "huongsai";
constexpr std::string_view kInheritPicture = "eff_huongsai.png";
constexpr const char* kBadge = "effectdemla";
constexpr const char* kMedal = "place";
constexpr const char* kClip = "animation";
// Tags the delayed removal, so that keepMarks can stop it alone and clearForPlay can tell a mark
// that is due to go from one that still counts.
constexpr int kExpiryAction = 1;
constexpr float kPassMarkSeconds = 2;
constexpr int kLastPlace = 4;

SkeletalAnimation* makeAnimation(std::string_view name)
{
    return make<SkeletalAnimation>(fmt::format("chung/effect/{}.json", name),
                                   fmt::format("chung/effect/{}.atlas", name));
}

void playForOwnUser(const Z708Player& seat, std::string_view sound)
{
    if (seat.getUserInfo() && isOwnUser(seat.getUserInfo()->id))
        playSound(sound);
}

// Offsets run from the seat's corner, so width / 2 is its middle. At the side seats the mark's own
// width moves it inwards: a mark 100 wide is placed at x -50 at the right seat and at width + 50
// at the left one.
Vec2 getPositionAddEffectPassPlay(const Z708Player& seat, float markWidth, const SheddingStyle& style)
{
    const auto [width, height] = seat.size();
    if (holdsOwnHand(seat))
        return seat.position() + Vec2(2 * width, height + style.ownMarkLift);
    const float besideY = height / 2 + style.sideMarkLift;
    switch (seat.seatIndex) {
    case kRightSeat: return seat.position() + Vec2(-markWidth / 2, besideY);
    case kTopSeat: return seat.position() + Vec2(width / 2, -30);
    case kLeftSeat: return seat.position() + Vec2(width + markWidth / 2, besideY);
    default: return seat.position() + Vec2(width / 2, height + 30);
    }
}

// Half the effect's width is taken in so that one edge keeps its place: at the right seat an
// effect 300 wide is placed at x 0 and one 200 wide at x 50, and both end 150 from the seat's
// corner.
Placement getPositionAddEffectSam(const Z708Player& seat, Size effect)
{
    const auto [width, height] = seat.size();
    if (holdsOwnHand(seat))
        return {.at = {kDesignWidth / 2 - 50, effect.height / 2 + 5}, .scale = 1.1F};
    const float above = height + effect.height / 2;
    switch (seat.seatIndex) {
    case kRightSeat: return {.at = seat.position() + Vec2(150 - effect.width / 2, above - 10)};
    case kTopSeat: return {.at = seat.position() + Vec2(width + effect.width / 2, effect.height / 2 - 5)};
    case kLeftSeat: return {.at = seat.position() + Vec2(width + effect.width / 2 - 140, above - 10)};
    default: return {.at = seat.position() + Vec2(width / 2, above + 30)};
    }
}

Vec2 getPositionAddRank(const Z708Player& seat)
{
    const auto [width, height] = seat.size();
    if (holdsOwnHand(seat))
        return {seat.x() + width + 70, 60};
    if (seat.seatIndex == kTopSeat)
        return seat.position() + Vec2(width + 70, height / 2 + 10);
    return seat.position() + Vec2(width / 2, height + 70);
}

/// `drawn` is the size that the animation's data gives, `content` that of its node.
Placement getPositionAddEffect(const Z708Player& seat, Size drawn, Size content, bool isPenalty)
{
    const auto [width, height] = seat.size();
    const auto [halfWidth, halfHeight] = drawn.center();
    if (holdsOwnHand(seat))
        return {.at = {seat.x() + width + halfWidth + 40, halfHeight + 5}};

    // These seats show the effect at 0.6, yet the offsets come from its unscaled size, so changing
    // this scale moves the visible edges.
    const auto beside = [&seat](float x, float y) {
        return Placement{.at = seat.position() + Vec2(x, y), .scale = 0.6F};
    };
    switch (seat.seatIndex) {
    case kRightSeat: return beside((isPenalty ? 190.F : 200.F) - halfWidth, height + halfHeight - 10);
    case kTopSeat: return beside(width + halfWidth - 35, halfHeight - 20);
    case kLeftSeat: return beside(width + halfWidth - (isPenalty ? 180.F : 200.F), height + halfHeight - 10);
    default: return beside(width / 2, height + content.height / 2 + 30);
    }
}

Placement getPositionAddBadge(const Z708Player& seat, Size badge, const SheddingStyle& style)
{
    static constexpr float kScale = 0.5F;
    const auto [width, height] = seat.size();
    if (holdsOwnHand(seat))
        return {.at = {kDesignWidth / 2 + style.ownBadgeShift, badge.height / 2}};
    // Half the badge's width as drawn, not as loaded: 120 wide at scale 0.5 gives 30.
    const float reach = badge.width * kScale / 2;
    const float sideY = style.sideBadgesAbove ? height + 15 : 15;
    const auto beside = [&seat](float x, float y) {
        return Placement{.at = seat.position() + Vec2(x, y), .scale = kScale};
    };
    switch (seat.seatIndex) {
    case kRightSeat: return beside(reach - width / 2 + style.rightBadgeShift, sideY);
    case kTopSeat: return beside(width / 2 + 120, height / 2);
    case kLeftSeat: return beside(width + reach + style.leftBadgeShift, sideY);
    default: return beside(width / 2, height + 20);
    }
}

} // namespace

template <class T>
T* TableEffects::put(T* effect, const Z708Player& seat, const char* name)
{
    // The old node has to go before the new one is added, for the new one has the same tag and
    // name and would match too.
    removeIf([&](const Node& other) { return other.tag() == seat.seatIndex && other.name() == name; });
    return addChild(effect, {.tag = seat.seatIndex, .name = name});
}

void TableEffects::removeIf(const std::function<bool(const Node&)>& matches)
{
    // Walks a copy, because removeFromParent changes the list of children; the copied references
    // also keep each node alive until the loop is done with it.
    for (const RefPtr<Node>& effect : std::vector(children()))
        if (matches(*effect))
            effect->removeFromParent();
}

// During a match

void TableEffects::showEffectUser(const Z708Player& seat, std::string_view picture)
{
    Sprite* mark = put(make<Sprite>(picture), seat, picture == kInheritPicture ? kInheritMark : kPassMark);
    mark->place({.at = getPositionAddEffectPassPlay(seat, mark->width(), style_), .scale = 0.8F});
}

void TableEffects::showEffectBoQua(const Z708Player& seat)
{
    showEffectUser(seat, "eff_boqua.png");
}

void TableEffects::showInheritMark(const Z708Player& seat)
{
    // put replaces only a node of the same name, and a pass mark would lie at the very same place,
    // so it must be removed here.
    removeIf([&](const Node& effect) { return effect.tag() == seat.seatIndex && effect.name() == kPassMark; });
    showEffectUser(seat, kInheritPicture);
}

void TableEffects::expirePassMarks()
{
    for (const RefPtr<Node>& effect : children())
        if (effect->name() == kPassMark)
            effect->run(sequence(delay(kPassMarkSeconds), removeSelf()), kExpiryAction);
}

void TableEffects::keepMarks()
{
    // With its action stopped a mark no longer counts as expiring, so a later clearForPlay leaves
    // it; removePassMarks still takes it.
    for (const RefPtr<Node>& effect : children())
        effect->stopActions(kExpiryAction);
}

void TableEffects::clearForPlay()
{
    // A pass mark without a running expiry belongs to the round in play and stays. One that
    // expirePassMarks has started goes now, even if its two seconds are not over.
    removeIf([](const Node& effect) { return effect.hasAction(kExpiryAction) || effect.name() == kInheritMark; });
}

void TableEffects::removePassMarks()
{
    removeIf([](const Node& effect) { return effect.name() == kPassMark; });
}

void TableEffects::showEffectUser(const Z708Player& seat, const std::string& json, const std::string& atlas)
{
    SkeletalAnimation* effect = put(make<SkeletalAnimation>(json, atlas), seat, "announcement");
    effect->place(getPositionAddEffectSam(seat, effect->dataSize()));
    effect->loop(kClip);
}

// At its end

void TableEffects::showPlace(const Z708Player& seat, int rank, bool announced)
{
    // Ranks 1 to 4 have a medal, "toi1" to "toi4"; for any other, such as 0, a medal already there
    // is left as it is.
    if (rank < 1 || rank > kLastPlace)
        return;
    SkeletalAnimation* medal = put(makeAnimation(fmt::format("toi{}", rank)), seat, kMedal);
    medal->setPosition(getPositionAddRank(seat));
    medal->play(kClip);
    if (announced && rank == 1)
        playForOwnUser(seat, Outcomes::kFirstPlaceSound);
}

void TableEffects::showOutcome(const Z708Player& seat, const Outcome& outcome, bool announced)
{
    // An outcome with no animation skips only the banner: an older one stays, and the sound and
    // vibration below still follow.
    if (!outcome.animation.empty()) {
        SkeletalAnimation* banner = put(makeAnimation(outcome.animation), seat, "outcome");
        banner->place(getPositionAddEffect(seat, banner->dataSize(), banner->size(), outcome.isPenalty));
        if (outcome.isPenalty)
            banner->play(kClip);
        else
            banner->loop(kClip);
    }
    if (announced)
        playForOwnUser(seat, outcome.ownSound);
    if (announced && outcome.vibrates)
        SoundManager::getInstance()->Shake();
}

void TableEffects::showDemLa(const Z708Player& seat, int count)
{
    const Z708Room* room = currentRoom();
    if (count < 1 || count > TLMNRules::kHandSize || !room ||
        !std::ranges::all_of(room->getRules(), [](int rule) { return rule == kCountCardsRule; }))
        return;
    NumCard* badge = put(make<NumCard>(count), seat, kBadge);
    badge->setAnchor(anchors::kCenter);
    badge->place(getPositionAddBadge(seat, badge->size(), style_));
}

void TableEffects::removeBadges()
{
    removeIf([](const Node& effect) { return effect.name() == kBadge; });
}

std::optional<float> TableEffects::goldReach(const Z708Player& seat) const
{
    constexpr float kGap = 6;
    const auto found = std::ranges::find_if(children(), [&](const RefPtr<Node>& effect) {
        return effect->tag() == seat.seatIndex && effect->name() == kMedal;
    });
    if (!holdsOwnHand(seat) || found == children().end())
        return std::nullopt;
    // The medal's own width, which its glow may pass but its ribbon does not.
    const auto& medal = static_cast<const SkeletalAnimation&>(**found);
    // The position is the medal's middle, so half its drawn width leads to the left edge: at x
    // 300, 100 wide and unscaled, that is 250. The point then goes through world space into the
    // seat's own, less the gap of 6.
    const Vec2 left = medal.position() - Vec2(medal.dataSize().width * medal.scaleX() / 2, 0);
    return seat.toLocal(toWorld(left)).x - kGap;
}
