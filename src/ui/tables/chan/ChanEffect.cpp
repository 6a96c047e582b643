/*
 * Plays the deal of a Chan round and the signs over the seats. A deal is a chain: chiabai plays
 * the animation, OffEffectCardChiabai swaps it for six piles, autoChonBai sends them out, and
 * callXOeBai clears up and hands the cards to the listener. targets_, dealCards_ and piles_ carry
 * the deal between these steps until reset empties them. The signs are separate children, made
 * when first shown and then reused.
 */
#include "ui/tables/chan/ChanEffect.h"

#include "core/SoundManager.h"
#include "games/rules/LogicGameChan.h"

namespace {

constexpr const char* kDealName = "chiabai";
constexpr int kDealTag = 1;
constexpr int kPileVoice = 4;
constexpr float kPileSeconds = 0.5F;

struct PilePlace {
    Vec2 at;
    const char* name;
};
// The order matters: the position is also the number of the picture, and autoChonBai takes the
// first pile as the player's own and the others from the back.
constexpr PilePlace kPiles[] = {{{580.94F, 338.41F}, "cb"},  {{425.55F, 391.4F}, "cb1"},  {{438.76F, 305.33F}, "cb2"},
                                {{700.74F, 449.34F}, "cb3"}, {{722.37F, 356.17F}, "cb4"}, {{743.9F, 277.65F}, "cb5"}};

} // namespace

void ChanEffect::chiabai(std::vector<Vec2> targets, CardIds cards)
{
    targets_ = std::move(targets);
    dealCards_ = std::move(cards);
    removeChildByName(kDealName);
    auto* deal = add<SkeletalAnimation>({.at = {kDesignWidth / 2, screenSize().height / 2}, .z = 10, .name = kDealName},
                                        "chan/eff/chiabai.json", "chan/eff/chiabai.atlas");
    deal->play("animation");
    run(sequence(delay(kDealSeconds), call([this] { OffEffectCardChiabai(); })), kDealTag);
}

void ChanEffect::OffEffectCardChiabai()
{
    if (!child(kDealName))
        return; // cleared meanwhile
    for (std::size_t i = 0; i < std::size(kPiles); ++i)
        piles_.push_back(add<Sprite>({.at = kPiles[i].at, .z = 1, .name = kPiles[i].name},
                                     fmt::format("chan/eff/chiabai{}.png", i)));
    removeChildByName(kDealName);
    autoChonBai();
}

void ChanEffect::autoChonBai()
{
    if (piles_.empty())
        return;
    // This pile fades out towards the middle of the bottom edge. Leaving piles_ does not remove
    // the sprite, which stays a child until reset.
    Sprite* own = piles_.front();
    piles_.erase(piles_.begin());
    own->run(parallel(moveTo(kPileSeconds, {kDesignWidth / 2, 0}), fadeOut(kPileSeconds)));
    run(sequence(delay(kPileSeconds), call([this] { callXOeBai(); })), kDealTag);
    // The first target gets "cb5", the second "cb4" and so on. Five piles are left, so further
    // targets get none, and piles without a target stay where they lie.
    for (const Vec2 target : targets_) {
        if (piles_.empty())
            break;
        piles_.back()->run(moveTo(kPileSeconds, target));
        piles_.pop_back();
    }
}

void ChanEffect::callXOeBai()
{
    SoundManager::getInstance()->playEffect(LogicGameChan::getsound(kPileVoice));
    // Copied first, because reset empties dealCards_. The listener comes last, so that a deal it
    // starts is not wiped by this reset.
    const CardIds cards = dealCards_;
    reset();
    if (dealListener_)
        dealListener_->onListenXoeBai(cards);
}

void ChanEffect::reset()
{
    for (const char* name : {"cb", "cb1", "cb2", "cb3", "cb4", "cb5", kDealName})
        removeChildByName(name);
    targets_.clear();
    // The list merely points at children that were removed above, so it has to be emptied with
    // them.
    piles_.clear();
    dealCards_.clear();
    stopActions(kDealTag);
}

void ChanEffect::clearALl()
{
    // Comes first to stop the pending step and drop the pointers; the next call also takes the
    // signs away.
    reset();
    removeAllChildren();
}

SkeletalAnimation* ChanEffect::sign(const std::string& name, const char* data, int seat, bool on, bool loops)
{
    auto* node = child<SkeletalAnimation>(name);
    // Hiding a sign that was never shown creates nothing, and the callers take the null as nothing
    // to place.
    if (!node && !on)
        return nullptr;
    if (!node)
        node = add<SkeletalAnimation>({.z = 10, .name = name}, fmt::format("{}.json", data),
                                      fmt::format("{}.atlas", data));
    if (on)
        loops ? node->loop("animation") : node->play("animation");
    node->setVisible(on);
    (void)seat;
    return node;
}

void ChanEffect::OnOffBAO(int seat, bool on)
{
    SkeletalAnimation* node = sign(fmt::format("bao{}", seat), "chan/eff/effBAO", seat, on, false);
    if (!node)
        return;
    // The side signs follow the seats to the middle of the screen.
    const float middle = screenSize().height / 2;
    const Vec2 places[] = {{980, 120}, {930, middle}, {413, 460}, {250, middle}};
    // A seat outside 0 to 3 has no place in the table, so its sign is left unmoved.
    if (seat >= 0 && seat < 4)
        node->setPosition(places[seat]);
}

void ChanEffect::OnOffU(int seat, bool on, bool centre)
{
    SkeletalAnimation* node = sign(fmt::format("u{}", seat), "chan/eff/effU", seat, on, true);
    if (!node)
        return;
    // `centre` matters for seat 0 alone. Seat 2 hangs from the top by half the sign's height: a
    // screen 720 high and a sign of 200 give 620.
    const Vec2 places[] = {centre ? Vec2(kDesignWidth / 2, 260) : Vec2(960, 120),
                           {910, 340},
                           {770, screenSize().height - node->dataSize().height / 2},
                           {250, 280}};
    if (seat >= 0 && seat < 4)
        node->setPosition(places[seat]);
}
