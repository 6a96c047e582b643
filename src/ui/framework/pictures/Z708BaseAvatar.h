#pragma once

#include "ui/framework/Ui.h"
#include "webservice/LoadAvatarManager.h"

enum class StateBaseAvatar { Sit, Invite, Default, Downloading, User };

/// A round picture of a user or a guild, around the node's position. Downloads are kept in the file cache.
class Z708BaseAvatar : public Node, public ILoadAvatarListener {
public:
    /// The side of the picture, and of the avatar as layouts reckon with it.
    static constexpr float kSide = 110;
    static constexpr float kOuterSide = kSide * 1.05F;
    /// The side of the ring drawn round the picture, which is what the avatar covers.
    static constexpr float kRingSide = 124;
    /// What a player who has given up is multiplied by.
    static constexpr Color kGivenUp{134, 134, 134};

    /// In a tournament every player wears the same mask.
    Z708_PROPERTY(bool, IsTournament)

    /// A relative address is completed from the game configuration. An empty one shows the default picture.
    void load(const std::string& url, long long userId);
    /// Shows a picture file, read afresh.
    void loadTexture(const std::string& path);
    void updateWithState(StateBaseAvatar state);
    /// Of the user's picture last asked for, as completed: empty for none.
    const std::string& address() const { return url_; }

    void setVisibleAvatar(bool visible) { mask_->setVisible(visible); }
    void setAvatarOpacity(int opacity) { picture_->setOpacity(opacity); }
    void setColorForGiveUp() { setTint(kGivenUp); }
    void resetColor() { setTint(colors::kWhite); }

    void onLoadAvatarSuccess(const std::string& url, const std::string& tag, const std::string& bytes) override;
    void onLoadAvatarError(const std::string& url, const std::string& tag) override;

protected:
    void setUp() override;

private:
    std::string addressOf(const std::string& url) const;
    bool isAwaited(const std::string& url, const std::string& tag) const;
    void showFile(const std::string& path, const std::string& bytes);
    void showUserPicture(Picture picture);
    void showPicture(Picture picture, float side);
    void setTint(Color color);

    MaskNode* mask_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* border_ = nullptr;
    Picture userPicture_;
    long long userId_ = -1;
    std::string url_;
    Registration download_;
};
