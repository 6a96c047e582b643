/*
 * Builds the name and password fields with their two buttons, and turns a tap on confirm into a
 * login call once both texts are filled. The same two checks serve the fields themselves and the
 * confirm handler.
 */
#include "ui/frontdoor/signin/SignInForm.h"

#include "ui/frontdoor/FrontDoor.h"
#include "webservice/ConfigManager.h"

void SignInForm::setUp()
{
    addFrame("title_login", 400);
    name_ = addField(96, {"signInName", 20, 1, "key_title_username", "login/icon_username.png"},
                     [this] { return checkName(); });
    password_ = addField(180, {"signInPassword", 21, 2, "key_title_password", "login/icon_block.png", true},
                         [this] { return checkPassword(); });
    addButton(*this, {.at = belowTop(278), .name = "confirmSignIn"}, "login/btn_dangnhap.png",
              [this] { onBtnConfirmLoginClicked(); });
    addButton(*this, {.at = belowTop(350), .name = "forgotPassword"}, "login/btn_forgot_pass.png", onForgotPassword_);
}

void SignInForm::appear()
{
    if (const ConfigManager& config = *ConfigManager::getInstance(); config.getOpenID() == kOwnAccount) {
        name_->setText(config.getSaveUsername());
        password_->setText(config.getSavePass());
    }
    AccountForm::appear();
}

void SignInForm::disappear()
{
    stopInput();
    // Hiding comes last in the sequence, so the upward slide stays visible for its quarter of a
    // second.
    run(sequence(moveTo(0.25F, {0, height()}), setShown(false)));
}

FieldProblem SignInForm::checkName() const
{
    return name_->text().empty() ? "not_input_username" : FieldProblem();
}

FieldProblem SignInForm::checkPassword() const
{
    return password_->text().empty() ? "not_input_pass" : FieldProblem();
}

void SignInForm::onBtnConfirmLoginClicked()
{
    // The || stops at the first failure: with both boxes empty, only the name's problem is
    // reported.
    if (!name_->report(checkName()) || !password_->report(checkPassword()))
        return;
    ConfigManager& config = *ConfigManager::getInstance();
    // Saved before login(), whose third argument is read from the same config.
    config.saveAutoLogin(name_->text(), password_->text(), kOwnAccount, "");
    webService().login(name_->text(), password_->text(), config.getOpenId(), "");
    app().showLoading();
}
