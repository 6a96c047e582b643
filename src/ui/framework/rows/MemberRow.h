#pragma once

#include "ui/framework/Ui.h"

class Z708BaseAvatar;

/// A player in a list: the round avatar in its frame at the left, the name beside it, perhaps the gold under the name,
/// and the row's buttons from the right edge inwards. Rows alternate their ground by the parity of their index. The
/// owner fills a row again each time it shows another player, so `setPlayer` sets every part of it.
class MemberRow : public Node {
public:
    struct Look {
        Size size;
        /// Of the avatar and its frame, which is as wide as the avatar at 1.
        float avatarScale = 0.67F;
        /// From the row's left edge to the frame's.
        float avatarMargin = 10;
        /// From the frame's right edge to the name.
        float nameGap = 25;
        /// Under even and odd rows; an empty picture leaves those rows bare.
        std::string evenGround;
        std::string oddGround;
        /// A frame shown while the row is pressed.
        bool highlight = false;
        /// A coin and an amount under the name; without it the name is in the middle of the row.
        bool gold = false;
        /// Between the right edge and the first button, and between buttons.
        float buttonMargin = 15;
        float buttonGap = 15;
    };

    explicit MemberRow(const Look& look);

    /// The ground that the index's parity asks for.
    void setIndex(int index);
    int index() const { return index_; }
    /// The name as shown: the owner shortens it to its list's limit. The avatar is read from `url`, cached as `id`'s.
    void setPlayer(const std::string& shownName, const std::string& url, long long id);
    void setGold(const std::string& text);
    void highLight(bool on);

    Label& name() const { return *name_; }
    Z708BaseAvatar& avatar() const { return *avatar_; }
    /// The frame's right edge: the owner's own widgets go to the right of it.
    float avatarRight() const;

protected:
    /// Whether a button clicks audibly before its handler runs.
    enum class Sound { Click, Silent };
    /// The next button leftwards, in the middle of the row's height.
    Button* addAction(const std::string& name, Picture picture, std::function<void()> handler,
                      Sound sound = Sound::Click);

private:
    Look look_;
    int index_ = 0;
    float nextButtonRight_;
    NineSlice* evenGround_ = nullptr;
    NineSlice* oddGround_ = nullptr;
    NineSlice* highlight_ = nullptr;
    Sprite* frame_;
    Z708BaseAvatar* avatar_;
    Label* name_;
    Sprite* coin_ = nullptr;
    Label* gold_ = nullptr;
};
