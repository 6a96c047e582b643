/*
 * Collects a name, a password, its repetition and a captcha answer, checks them and sends the
 * registration. Checks run at three moments: on leaving a field, on entering a later one, and on
 * confirming. What was sent is kept apart from the boxes, so that saveAccount() can store it once
 * the scene learns of success. The scene also supplies each captcha picture through showCaptcha().
 */
#include "ui/frontdoor/signin/RegistrationForm.h"

#include "ui/frontdoor/FrontDoor.h"
#include "webservice/ConfigManager.h"

namespace {

// Counted in bytes, not letters: in UTF-8, three letters of two bytes each are enough.
constexpr std::size_t kMinBytes = 6;
constexpr int kCaptchaDigits = 5;
constexpr Size kCaptchaSize{151, 87};
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

FieldProblem checkNameLength(std::string_view name)
{
    return name.size() < kMinBytes ? "input_username_size" : FieldProblem();
}

// The full check, for when the player has moved on; leaving the name field tests only its length.
// "abc" fails on length, "abc def" on its space, and "abc_def" passes.
FieldProblem checkName(std::string_view name)
{
    if (name.empty())
        return "not_input_username";
    if (const FieldProblem problem = checkNameLength(name))
        return problem;
    return name.find_first_not_of(kNameCharacters) != name.npos ? "not_input_username_vn" : FieldProblem();
}

FieldProblem checkStrength(std::string_view password)
{
    if (password.size() < kMinBytes)
        return "input_pass_size";
    // Only an exact match is refused; the same digits with one more character pass.
    return password == "905817" || password == "748629" ? "text_pass_easy" : FieldProblem();
}

FieldProblem checkRepetition(std::string_view repeated, std::string_view password)
{
    // Two empty texts count as equal here, so check() tests for emptiness first.
    return repeated != password ? "pass_difference_repass" : FieldProblem();
}

} // namespace

void RegistrationForm::setUp()
{
    // The frame comes first, since rows are placed from its top. The captcha must stay the last
    // field, because reportFieldsBefore() relies on this order.
    addFrame("title_signup", 520);
    name_ = addField(90, {"newName", 10, 4, "key_input_username", "login/icon_username.png"},
                     [this] { return checkNameLength(name_->text()); });
    password_ = addField(170, {"newPassword", 11, 3, "key_input_password", "login/icon_block.png", true},
                         [this] { return checkStrength(password_->text()); });
    repeatedPassword_ = addField(250, {"repeatedPassword", 12, 5, "key_reinput_password", "login/icon_block.png", true},
                                 [this] { return checkRepetition(repeatedPassword_->text(), password_->text()); });
    addCaptchaRow(342);
    addButton(*this, {.at = belowTop(452), .name = "confirmRegistration"}, "login/bt_dangky.png",
              [this] { onBtnConfirmRegisterClicked(); });

    for (const FormField* field : fields())
        field->box().onBegin([this, field] { reportFieldsBefore(field); });
}

void RegistrationForm::addCaptchaRow(float distance)
{
    // Without an icon the left 230 of the row stay free: the picture takes 151 of them and the
    // refresh button is centred at 190.
    captcha_ = addField(distance, {"captchaAnswer", 14, 6, "key_input_ben"},
                        [this] { return captcha_->text().empty() ? "no_input_capcha" : FieldProblem(); });
    captcha_->box().setAccepts(EditBox::Accepts::Digits);
    // Replaces the general limit of 50 that the field has set.
    captcha_->box().setMaxLength(kCaptchaDigits);

    const float middle = captcha_->center().y;
    captchaHolder_ = captcha_->add<Sprite>({.at = {0, middle}, .anchor = anchors::kLeft}, "login/bg_capcha.png");
    addButton(*captcha_, {.at = {190, middle}, .name = "newCaptcha"}, "login/ic_refresh.png",
              [this] { onBtnRefeshCapchaClicked(); });
}

void RegistrationForm::disappear()
{
    // Leaving the form discards what was typed, so a later answer from the service cannot be
    // matched with the boxes.
    stopInput();
    fadeAway(0.1F);
    for (FormField* field : fields())
        field->setText("");
}

void RegistrationForm::showCaptcha(const std::string& file)
{
    // Otherwise the pictures would pile up in the holder, one for each captcha.
    captchaHolder_->removeAllChildren();
    pictures().drop(file); // every captcha is written under the same name
    // Stretched evenly: slicing would distort the digits in the middle.
    captchaHolder_->add<ImageView>({.anchor = anchors::kBottomLeft, .name = "captcha"}, file, kCaptchaSize);
    // An answer typed for the old picture is no answer to the new one.
    captcha_->setText("");
}

FieldProblem RegistrationForm::check(const FormField* field) const
{
    const std::string text = field->text();
    if (field == name_)
        return checkName(text);
    if (field == password_)
        return text.empty() ? "not_input_pass" : checkStrength(text);
    // Whatever is neither name nor password is taken for the repetition, so the captcha field must
    // not be passed in.
    return text.empty() ? "not_input_repass" : checkRepetition(text, password_->text());
}

void RegistrationForm::reportFieldsBefore(const FormField* entered)
{
    // Entering the repetition reports name and password; entering the name reports nothing. The
    // loop has no end test, so the field entered must be one of fields().
    for (auto field = fields().begin(); *field != entered; ++field)
        (*field)->report(check(*field));
}

void RegistrationForm::onBtnRefeshCapchaClicked()
{
    webService().getcapcha();
}

void RegistrationForm::onBtnConfirmRegisterClicked()
{
    bool passed = true;
    // Goes on after a failure, so that every faulty field shows its tip at once. report() returns
    // false for a problem, and a field that passes leaves the result alone.
    for (FormField* field : {name_, password_, repeatedPassword_})
        if (const FieldProblem problem = check(field))
            passed = field->report(problem);
    if (captcha_->text().empty())
        passed = captcha_->report("not_input_capcha");
    if (!passed)
        return;

    // Copied before sending, because disappear() empties the boxes and the player may edit them
    // while the answer is pending.
    sentName_ = name_->text();
    sentPassword_ = password_->text();
    // Clears the saved sign-in and its provider first, so that the answer is not handled as that
    // of an earlier social account.
    ConfigManager::getInstance()->saveAutoLogin("", "", kOwnAccount, "");
    webService().signup(sentName_, "", sentPassword_, captcha_->text());
    app().showLoading();
}

void RegistrationForm::saveAccount() const
{
    // Not from the boxes: the player may have cancelled the overlay and left the form before the answer came.
    ConfigManager::getInstance()->saveAutoLogin(sentName_, sentPassword_, kOwnAccount, "");
}
