#pragma once

// Short-lived nodes that a seat or a table puts on screen. Each removes itself.

#include "ui/framework/Ui.h"

/// A chat bubble.
class ChatNotify : public Node {
public:
    /// Where on the screen the speaker sits, which decides where the bubble points.
    enum Type { Upper = 1, Bottom, Left, Right, Top };

    /// `pointerAt` is the pointer's place as a fraction of the bubble's width.
    ChatNotify(const std::string& text, int type, float pointerAt, float seconds);

    /// At most 30 bytes and "...", with a line break in every run of more than 15 bytes.
    static std::string shorten(std::string_view text);
};

/// An emoticon's animation, for five seconds.
class EmotionNotify2 : public Node {
public:
    explicit EmotionNotify2(const std::string& animation);

protected:
    virtual void finish() { removeFromParent(); }
};

/// An emoticon in place of a seat's avatar, which it brings back.
class EmotionNotify : public EmotionNotify2 {
public:
    using EmotionNotify2::EmotionNotify2;

protected:
    void finish() override;
};

/// A change of gold that rises: yellow for a gain, else grey.
class GoldFly : public Node {
public:
    static constexpr float kRise = 100;
    /// How far the dark plate behind the figure reaches past it on either side.
    static constexpr float kPlateMargin = 10;
    /// Given the change's bounds in the world as it starts, the height of the world that its top stays under.
    using Ceiling = std::function<float(const Rect& start)>;
    /// A figure wider than `width` (when above 0) is drawn smaller to fit, but no smaller than `leastScale`.
    struct Fit {
        float width;
        float leastScale;
    };

    /// Rises `rise` units, its top no higher than the `ceiling`.
    explicit GoldFly(const std::string& text, float rise = kRise, Fit fit = {}, Ceiling ceiling = {});

protected:
    /// Where its whole rise would carry its top past the screen's top edge or the ceiling, it starts lower, so that the
    /// whole of its rise is seen.
    void onEnter() override;

private:
    float rise_;
    Ceiling ceiling_;
    Label* figure_ = nullptr;
    bool rising_ = false;
};

/// A few coins that fly between two points of the parent.
class FlyCoin : public Node {
public:
    FlyCoin(Vec2 from, Vec2 to, long long amount);

    long long amount() const { return amount_; }

private:
    void onArrival(Vec2 to);

    long long amount_;
    int flying_;
    bool landed_ = false;
    SkeletalAnimation* sparkle_;
};
