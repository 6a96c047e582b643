#pragma once

#include "ui/frontdoor/signin/AccountForm.h"

/// A new own account. Nothing is sent before every field has passed; the screen hears the web service's answer.
class RegistrationForm : public AccountForm {
public:
    /// Also empties the boxes.
    void disappear() override;

    void showCaptcha(const std::string& file);
    bool hasCaptcha() const { return !captchaHolder_->children().empty(); }
    /// Makes the account just registered the saved sign-in.
    void saveAccount() const;

protected:
    void setUp() override;

private:
    void addCaptchaRow(float distance);
    void onBtnRefeshCapchaClicked();
    void onBtnConfirmRegisterClicked();
    /// The full check of one of the three text fields.
    FieldProblem check(const FormField* field) const;
    void reportFieldsBefore(const FormField* entered);

    FormField* name_ = nullptr;
    FormField* password_ = nullptr;
    FormField* repeatedPassword_ = nullptr;
    FormField* captcha_ = nullptr;
    Node* captchaHolder_ = nullptr;
    std::string sentName_;
    std::string sentPassword_;
};
