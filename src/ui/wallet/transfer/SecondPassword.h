#pragma once

#include "ui/framework/panes/FullScreenDialog.h"

namespace Z708::Core {
class CheckWallet;
}

/// What a request behind the second-level password carries besides the password.
struct GuardedRequest {
    static constexpr const char* kGuildGold = "1";
    static constexpr const char* kStarsForGold = "2";
    static constexpr const char* kStarsForCard = "3";

    /// The receiver and the amount of a guild transfer.
    std::string first;
    std::string second;
    std::string mode;
    std::string stars;
    std::string cardId;
};

/// Takes the second-level password and sends the guarded request with it; closes when the server accepts.
/// The screen that opened it hears the same reply, and shows the message and its new figures.
class SecondPasswordDialog : public FullScreenDialog {
public:
    void setdata(std::string first, std::string second, std::string mode, std::string stars, std::string cardId);
    /// The finish button.
    void touchBtnCompeleted();

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    /// The password that exists, or a new one with its confirmation; the others empty.
    struct Secrets {
        std::string existing, fresh, repeated;
    };

    SecondPasswordDialog(int tag, const char* titleKey) : FullScreenDialog(tag, {.title = tr(titleKey)}) {}

    void setUp() override;
    /// Adds the boxes, and gives the centre of the lowest.
    virtual Vec2 addBoxes(Size panel) = 0;
    /// Null after telling the player what is missing.
    virtual std::optional<Secrets> readSecrets() = 0;
    virtual void onRefused(const WebReply& /*reply*/) {}

    EditBox* addPasswordBox(Vec2 centre, const char* placeholderKey, const std::string& name, int z = 0);

private:
    void send(const Secrets& secrets) const;

    GuardedRequest request_;
};

/// For a player who has no second-level password yet: it is typed twice, and made with the first request.
class CreatePass : public SecondPasswordDialog {
public:
    static constexpr std::size_t kShortest = 6;
    static constexpr std::size_t kLongest = 50;

    explicit CreatePass(int tag = DialogTag::CreatePassword) : SecondPasswordDialog(tag, "title_create_pass") {}

private:
    Vec2 addBoxes(Size panel) override;
    std::optional<Secrets> readSecrets() override;
    void onRefused(const WebReply& reply) override;

    EditBox* password_ = nullptr;
    EditBox* confirmation_ = nullptr;
};

/// For a player who has one. Its length is the server's to judge.
class EnterPass : public SecondPasswordDialog {
public:
    explicit EnterPass(int tag = DialogTag::EnterPassword) : SecondPasswordDialog(tag, "title_notify_up") {}

private:
    Vec2 addBoxes(Size panel) override;
    std::optional<Secrets> readSecrets() override;

    EditBox* password_ = nullptr;
};

/// Asks the server whether the player has a second-level password, for `openPasswordDialog` to hear.
void checkWallet();
/// On the reply of `checkWallet`: the dialog that takes the password or makes it, on the running scene.
SecondPasswordDialog* openPasswordDialog(const CheckWallet& wallet, const GuardedRequest& request);
