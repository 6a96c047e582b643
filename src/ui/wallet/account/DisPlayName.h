#pragma once

#include "ui/framework/panes/FullScreenDialog.h"

/// Completes the first sign-in through a social network: the player chooses a nickname and gives a phone number,
/// and the hall opens once the server has taken them.
class DisPlayName : public FullScreenDialog {
public:
    static constexpr int kNicknameTag = 333;
    static constexpr int kPhoneTag = 222;

    static DisPlayName* create(int tag, std::string provider);
    DisPlayName(int tag, std::string provider);

    void onBtnCloseClicked();
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    /// A field on its frame, with the hint line under it.
    EditBox* addField(Vec2 centre, const char* placeholder, int tag, Label*& hint);
    /// Both boxes' checks, as the return key runs them; nothing is sent.
    void checkForm();
    bool checkPhone();
    bool checkNickname();
    void done();

    std::string provider_;
    EditBox* nickname_ = nullptr;
    EditBox* phone_ = nullptr;
    Label* nicknameHint_ = nullptr;
    Label* phoneHint_ = nullptr;
};
