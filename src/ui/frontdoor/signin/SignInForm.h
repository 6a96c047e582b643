#pragma once

#include "ui/frontdoor/signin/AccountForm.h"

/// Name and password of an own account. The screen hears the web service's answer.
class SignInForm : public AccountForm {
public:
    explicit SignInForm(std::function<void()> onForgotPassword) : onForgotPassword_(std::move(onForgotPassword)) {}

    /// With the saved name and password, unless those are of a social account.
    void appear() override;
    void disappear() override;

protected:
    void setUp() override;

private:
    void onBtnConfirmLoginClicked();
    FieldProblem checkName() const;
    FieldProblem checkPassword() const;

    std::function<void()> onForgotPassword_;
    FormField* name_ = nullptr;
    FormField* password_ = nullptr;
};
