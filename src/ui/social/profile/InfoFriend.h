#pragma once

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/WebReplies.h"

/// Another player's card: nickname, account code, gold and avatar, with a friend request, an offline message and a
/// gold transfer. It hears the replies of friend requests, whichever screen sent them.
class InfoFriend : public Z708BaseDialog, public ScopedWebListener, public IPlayerProfilePopup {
public:
    /// Shown at once, filled from the request.
    static InfoFriend* create(const dialogs::PlayerProfile& profile);

    explicit InfoFriend(int tag) : Z708BaseDialog(tag) {}

    /// Any value but 0 keeps the friend request off the game server: the hall has no connection to one.
    void setCheckSendServer(int check) { checkSendServer_ = check; }
    /// The flag does not change what is shown.
    void setInfor(const std::string& nickname, const std::string& userId, const std::string& gold,
                  const std::string& accountCode, const std::string& avatarUrl, bool flag);
    /// A friend has no friend request, and the gold transfer takes its place.
    void addButton(bool alreadyFriend);
    void setTextLabel(const std::string& text) override;
    void setVisibleTransferGold(bool visible);
    /// Leaves at once.
    void hide() override;

    void onWebserviceSuccess(const std::string& tag, WebReply* reply) override;

    /// At most ten bytes stay whole; a longer nickname keeps its first nine letters and "...".
    static std::string shownNickname(const std::string& nickname);
    /// Digits are grouped with "."; a text that has a "," or a "." already is shown as it is.
    static std::string shownGold(const std::string& gold);

protected:
    void setUp() override;

private:
    void sendMessage();
    void transferGold();
    void addFriend();
    /// Whether the game configuration offers gold transfers.
    static bool offersTransfers();

    std::string userId_;
    std::string nickname_;
    int checkSendServer_ = 0;
    Button* sendMessage_ = nullptr;
    Button* addFriend_ = nullptr;
    Button* transferGold_ = nullptr;
    Vec2 transferHome_;
    Label* nicknameValue_ = nullptr;
    Label* codeValue_ = nullptr;
    Label* goldCaption_ = nullptr;
    Label* goldValue_ = nullptr;
    float goldBarY_ = 0;
    Label* info_ = nullptr;
    class Z708BaseAvatar* avatar_ = nullptr;
};
