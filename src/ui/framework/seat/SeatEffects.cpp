/*
 * Runs the chat bubbles, emoticons, rising gold figures and flying coins of a table. Bubbles,
 * figures and coins are driven by action sequences, emoticons by a timer, and each ends by
 * removing its node. `GoldFly` settles its path only on entering the scene, since it needs its
 * parent and position.
 */
#include "ui/framework/seat/SeatEffects.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/seat/Z708Player.h"

#include <algorithm>
#include <utility>

std::string ChatNotify::shorten(std::string_view text)
{
    constexpr std::size_t kMaxBytes = 30;
    constexpr std::size_t kMaxRun = 15;
    const std::string line = std::string(text::cut(text, kMaxBytes)) + (text.size() > kMaxBytes ? "..." : "");
    std::string result;
    std::size_t run = 0;
    for (const char32_t c : text::decodeUtf8(line)) {
        const std::string character = text::encodeUtf8({&c, 1});
        // Runs are counted in bytes, and a space or line break starts a new one. Twenty plain
        // letters break after the fifteenth; two-byte letters break after the seventh, as the
        // eighth would make 16.
        run = c == ' ' || c == '\n' ? 0 : run + character.size();
        if (run > kMaxRun) {
            result += '\n';
            run = character.size();
        }
        result += character;
    }
    return result;
}

ChatNotify::ChatNotify(const std::string& text, int type, float pointerAt, float seconds)
{
    constexpr float kLineWidth = 200;
    auto* label = make<Label>(shorten(text), kBoldFont, 23);
    label->setMaxWidth(kLineWidth);
    label->setAlignment(Align::Center);
    const Size bubble(std::max(label->width() + 20, 60.0F), std::max(label->height() + 12, 46.0F));
    setSize({bubble.width + 10, bubble.height + 20});

    const bool hangs = type == Top;
    auto* background =
        add<NineSlice>({.at = {0, hangs ? 5 : 15}, .anchor = anchors::kBottomLeft}, "emotion/boxchat.png", bubble);
    background->addChild(label, {.at = bubble.center()});

    auto* pointer = add<Sprite>({.anchor = anchors::kBottom}, "emotion/focus_chatbox.png");
    const float shift = type == Left ? 20 : type == Right ? -20 : 0;
    // The smallest bubble is 60 wide, so the clamp's range is at least 22 to 38 and never
    // inverted. In a bubble 100 wide, a pointer at 0.5 lands at 70 for Left and 30 for Right.
    const float x = std::clamp(pointerAt * bubble.width + shift, 22.0F, bubble.width - 22);
    pointer->setPosition(x, hangs ? height() + 4 : -4);
    pointer->setRotation(hangs ? 180 : 0);
    run(sequence(delay(seconds), removeSelf()));
}

EmotionNotify2::EmotionNotify2(const std::string& animation)
{
    const std::string name = "emotion/" + animation;
    add<SkeletalAnimation>({.z = 2}, name + ".json", name + ".atlas")->loop("animation");
    // Called by the timer, after construction, so the override of `finish` in a derived class is
    // the one that runs.
    after(5, [this] { finish(); });
}

void EmotionNotify::finish()
{
    // The parent must be asked before the node leaves it.
    if (auto* seat = dynamic_cast<Z708Player*>(parent()))
        seat->setVisibleAvatar(true);
    removeFromParent();
}

GoldFly::GoldFly(const std::string& text, float rise, Fit fit, Ceiling ceiling)
    : rise_(rise), ceiling_(std::move(ceiling))
{
    const Color color = CoreUtils::stringToInt64(text) > 0 ? colors::kYellow : Color{191, 191, 191};
    figure_ = add<Label>({.anchor = anchors::kBottomLeft}, text, TextStyle{kBoldFont, 30, color, 2});
    // The least scale wins over the fit: 150 wide for a fit of 100 asks for 0.67, but with a least
    // scale of 0.8 it is drawn at 0.8.
    if (fit.width > 0 && figure_->width() > fit.width)
        figure_->setScale(std::max(fit.width / figure_->width(), fit.leastScale));
    // It rises over the seat's plate and avatar: a dark plate behind it keeps it apart from the name and the gold
    // there.
    constexpr Vec2 kMargin{kPlateMargin, 2};
    // A child of the figure, so it shrinks with it; `onEnter` finds it by its name.
    figure_->add<NineSlice>({.at = figure_->size().center(), .z = -1, .name = "plate"}, "effect/goldfly_plate.png")
        ->setSize({figure_->width() + 2 * kMargin.x, figure_->height() + 2 * kMargin.y});
}

void GoldFly::onEnter()
{
    constexpr float kEdgeMargin = 4;
    // Entering the scene again must not start a second rise.
    if (std::exchange(rising_, true))
        return;
    const auto local = [this](float screenY) { return parent() ? parent()->toLocal({0, screenY}).y : screenY; };
    const float height = figure_->bounds().size.height;
    const float highest = local(screenSize().height) - kEdgeMargin - height;
    // Where its whole rise would carry it past the top of the screen, or of a ceiling such as the top bar's plates,
    // it starts lower, but never under the bottom; only there may it rise less.
    float ceiling = highest;
    if (ceiling_)
        ceiling = std::min(ceiling, local(ceiling_(figure_->child("plate")->worldBounds())) - kEdgeMargin - height);
    // With y 500, a ceiling of 560 and a rise of 100, it starts at 460 and rises in full. With a
    // ceiling of 60 and the screen's bottom at 0, it starts at 4 and rises only 56.
    setY(std::max(std::min(y(), ceiling - rise_), local(0) + kEdgeMargin));
    rise_ = std::clamp(ceiling - y(), 0.F, rise_);
    run(sequence(delay(1.3F), moveBy(2, {0, rise_}), delay(1), removeSelf()));
}

FlyCoin::FlyCoin(Vec2 from, Vec2 to, long long amount)
    : amount_(amount),
      flying_(randomInt(2, 4)),
      sparkle_(add<SkeletalAnimation>({.at = from}, "effect/flycoin.json", "effect/flycoin.atlas"))
{
    sparkle_->play("animation");
    for (int i = 0; i < flying_; ++i) {
        const Vec2 scatter{randomInt(1, 10), randomInt(1, 10)};
        auto* coin = add<Sprite>({.at = from + scatter}, "effect/Phinhgold_scale.png");
        coin->setOpacity(0);
        // Each coin sets off 0.1 seconds after the one before and keeps its scatter at both ends,
        // so the group holds its shape.
        coin->run(sequence(delay(0.1F), fadeIn(0.1F), delay(static_cast<float>(i) * 0.1F), moveTo(0.5F, to + scatter),
                           fadeOut(0.2F), call([this, to] { onArrival(to); }), removeSelf()));
    }
}

void FlyCoin::onArrival(Vec2 to)
{
    if (!std::exchange(landed_, true)) {
        sparkle_->setPosition(to);
        sparkle_->play("animation");
    }
    // The last coin to finish takes the whole node with it, sparkle included.
    if (--flying_ == 0)
        removeFromParent();
}
