/*
 * Plays the deal and the end of a round above the card areas. chiabai schedules one timed step per
 * card, which pushes cards into the areas it was given; showEffectCard puts a result mark on a
 * player's node and that player's cards below it through showCard. Marks and shown cards live in
 * one layout, made on demand by cardShow and dropped by OffEffectCard. The lay-down banner is a
 * separate child found by its tag, and it goes away as soon as a result is shown.
 */
#include "ui/tables/phom/PhomEffect.h"

#include "games/rules/LogicGamePhom.h"
#include "ui/framework/seat/Z708Player.h"

namespace {

constexpr int kBannerTag = 999;
constexpr float kShownCardWidth = 70;
constexpr float kLap = 1.0F / 60;

struct Mark {
    /// An animation of the folder "PhomEffect"; none for a text alone.
    const char* animation;
    float scale;
    /// Said under the animation, or alone.
    const char* textKey;
};

// Types without an entry, such as kFirst and kSecond, give no mark. showEffectCard handles kFirst
// before it asks here, and for the others it still shows the cards.
std::optional<Mark> markOf(int type)
{
    switch (type) {
    case PhomEffect::kU: return Mark{"u", 1, nullptr};
    case PhomEffect::kUTron: return Mark{"utron", 1, nullptr};
    case PhomEffect::kUThong:
    case PhomEffect::kUThong2: return Mark{"uthong", 1, nullptr};
    case PhomEffect::kUKhan: return Mark{nullptr, 1, "u_khan"}; // no drawing of its own
    case PhomEffect::kDen: return Mark{"den", 0.9F, nullptr};
    case PhomEffect::kDongHoa: return Mark{"donghoa", 1, nullptr};
    case PhomEffect::kDongHoaTrang: return Mark{"donghoatrang", 1, nullptr};
    case PhomEffect::kMom: return Mark{"mom", 0.9F, nullptr};
    default: return std::nullopt;
    }
}

/// The node a mark of this type stands on, of the client position `position`; `seen` says the player is another
/// one than the user.
std::string anchorOf(int type, int position, bool seen)
{
    switch (type) {
    case PhomEffect::kDen:
    case PhomEffect::kMom: return fmt::format("Node_Thang{}", position);
    case PhomEffect::kDongHoa:
    case PhomEffect::kDongHoaTrang: return fmt::format("Node_DongHoa{}", position);
    // Position 0 has a second node for the case that somebody other than the user sits there, as
    // when the user watches.
    case PhomEffect::kFirst: return position == 0 && seen ? "Node_Thang0_2" : fmt::format("Node_Thang{}", position);
    default: return fmt::format("Node_UTron{}", position);
    }
}

/// The deal's line for a card that lands at the client position `position`, 0 being the user's own hand.
void logLanding(int position)
{
    switch (position) {
    case 0: logs::debug("{} 000000000000", position); break;
    case 1: logs::debug("{} 111", position); break;
    case 2: logs::debug("{}222", position); break;
    default: logs::debug("{} 333", position); break;
    }
}

} // namespace

void PhomEffect::chiabai(ControlME* me, ControlUI* const areas[4], const std::array<const Z708Player*, 4>& seats,
                         bool userPlays)
{
    // The own cards are dealt in sorted order. The size of this list sets how many cards each seat
    // gets, so with an empty list nobody is dealt any.
    std::ranges::sort(dealList, LogicGamePhom::wayToSort);
    const int n = static_cast<int>(dealList.size());
    const auto seated = [&](int position) {
        return seats[position] && seats[position]->uiType() == Z708PlayerUIType::Seated;
    };
    // One slot per card, going round the positions 1, 2, 3, 0. The own card comes at each fourth
    // slot: k = 4 takes dealList[0] and k = 36 takes dealList[8]. An empty seat keeps its slot in
    // the timing but makes neither a card nor a sound.
    for (int k = 1; k <= 4 * n; ++k) {
        const int s = k % 4;
        logs::debug("bai {}-{}-{}-{}", k + 100, k + 101, k + 102, k + 103);
        // The step runs long after this method has returned, so it captures the card, the area and
        // the position by value and nothing by reference.
        std::function<void()> step;
        if (s == 0 && me && userPlays)
            step = [me, card = dealList[k / 4 - 1]] {
                logLanding(0);
                me->pushControl_cb(card, PhomRow::Hand);
            };
        else if (s == 0 && !userPlays && seated(0))
            step = [area = areas[0]] { area->pushControl(kPhomFaceDown, PhomRow::Hand); };
        else if (s != 0 && seated(s))
            step = [area = areas[s], s] {
                logLanding(s);
                area->pushControl(kPhomFaceDown, PhomRow::Hand);
            };
        // Slot k fires after (k + 1) / 60 seconds, so ten cards each end at 41 / 60, about 0.68
        // seconds.
        if (step)
            run(sequence(delay(static_cast<float>(k + 1) * kLap), call([step] {
                             step();
                             playSound("chung/Chia1LaBai");
                         })));
    }
    // The hand is sorted at 1.45 seconds, when the last card is down; that holds for up to 21
    // cards a seat, whose last slot fires at 85 / 60.
    if (me)
        run(sequence(delay(1.45F), call([me] { me->sortAndUpdateMinMax(); })));
}

Layout& PhomEffect::cardShow()
{
    // The weak pointer goes empty when the layout is destroyed elsewhere, and the next call then
    // builds a new one.
    if (Layout* shown = cardShow_.get())
        return *shown;
    const Size screen = screenSize();
    auto* shown = add<Layout>({.at = {kDesignWidth / 2, screen.height / 2}, .anchor = anchors::kCenter},
                              "ShowCardEffectPhom.csb");
    shown->setSize({kDesignWidth, screen.height});
    cardShow_ = shown;
    return *shown;
}

void PhomEffect::showCard(int position, const CardIds& cards, bool /*isMe*/)
{
    if (cards.empty() || position > 3)
        return;
    Panel& panel = *cardShow().get<Panel>(fmt::format("PanelMain/Panel_{}", position));
    const float w = panel.width();
    const int n = static_cast<int>(cards.size());
    const float spacing = n > 1 ? std::min(kShownCardWidth, (w - kShownCardWidth) / static_cast<float>(n - 1)) : 0;
    for (int i = 0; i < n; ++i) {
        Sprite* card = PhomCardRow::makeCard(panel, cards[i], kShownCardWidth, position == 0 ? 1 : i);
        // Centres the row: five cards in a panel 500 wide keep a spacing of 70, take 4 * 70 + 70 =
        // 350 and start at 250 - 175 = 75. With ten the spacing shrinks to 430 / 9, about 48, and
        // the row fills the panel.
        card->setPosition(
            w / 2 - (spacing * static_cast<float>(n - 1) + kShownCardWidth) / 2 + static_cast<float>(i) * spacing, 0);
    }
}

void PhomEffect::showEffectCard(int position, const CardIds& cards, int type, bool isMe)
{
    // Done before the type is looked at, so a call with type 0 still clears the banner. Its
    // actions are stopped first, so that no fade goes on running on a removed node.
    if (Node* banner = child(kBannerTag)) {
        banner->stopAllActions();
        removeChild(banner);
    }
    if (type <= 0)
        return;
    logs::debug(" --------------------pos : {} - type : {}", position, type);
    Panel& main = *cardShow().get<Panel>("PanelMain");
    // A position outside 0 to 3 has no node of its own, and the mark goes to the middle of the
    // panel.
    const Vec2 at = position >= 0 && position <= 3 ? cardShow().get<Node>(anchorOf(type, position, !isMe))->position()
                                                   : main.center();
    if (type == kFirst) {
        main.add<Sprite>({.at = at, .z = 10, .name = "first"}, "effect/hu_Thang.png");
    } else if (const auto mark = markOf(type); mark && mark->animation) {
        const std::string file = fmt::format("PhomEffect/{}", mark->animation);
        auto* played = main.add<SkeletalAnimation>({.at = at, .scale = mark->scale, .z = 10, .name = mark->animation},
                                                   file + ".json", file + ".atlas");
        played->loop("animation");
    } else if (mark) {
        auto* said = main.add<Label>({.at = at, .z = 10, .name = "mark"}, tr(mark->textKey),
                                     TextStyle{kBoldFont, 44, Color::hex(0xffd866), 3, Color::hex(0x5a1420)});
        said->setScale(0.2F);
        said->run(scaleTo(0.25F, 1));
    }
    showCard(position, cards, isMe);
    // The kinds of U are not contiguous in the enum: kU to kUKhan are 1 to 4, while kUThong2 is 9.
    const bool isU = (type >= kU && type <= kUKhan) || type == kUThong2;
    if (isMe && isU)
        playSound("phom/thuau_utron_uthong_uKhan");
}

void PhomEffect::showVongHaBai()
{
    const Vec2 at(kDesignWidth / 2, screenSize().height / 2 + 65);
    // A banner that is still there is moved back and starts to fade at once; a new one stands for
    // 1.5 seconds and is gone from sight after 4. Fading does not remove the node.
    if (Node* banner = child(kBannerTag)) {
        banner->stopAllActions();
        banner->setPosition(at);
        banner->run(fadeOut(2.5F));
        return;
    }
    Sprite* banner = add<Sprite>({.at = at, .z = 999, .tag = kBannerTag}, "PhomEffect/vonghabai.png");
    banner->run(sequence(delay(1.5F), fadeOut(2.5F)));
}

void PhomEffect::OffEffectCard()
{
    if (Node* banner = child(kBannerTag)) {
        banner->stopAllActions();
        removeChild(banner);
    }
    if (Layout* shown = cardShow_.get())
        shown->removeFromParent();
    // Cleared by hand so that the next cardShow builds a new layout, even if something still holds
    // the removed one.
    cardShow_ = nullptr;
}
