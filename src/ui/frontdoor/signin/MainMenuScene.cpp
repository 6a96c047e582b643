/*
 * Runs the sign-in screen: it switches between the start screen and two forms, sends sign-in
 * requests and opens the hall when one succeeds. Own accounts go straight to the web service,
 * social ones through the host platform. Replies arrive in onWebserviceSuccess(), which sorts them
 * by call. The saved provider in ConfigManager is shared state: it decides how a saved sign-in is
 * repeated, how a failed login is read and whether a picture is uploaded.
 */
#include "ui/frontdoor/signin/MainMenuScene.h"

#include "core/platform/PlatformHelper.h"
#include "engine/services/KeyValueStore.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/signin/HelpMenu.h"
#include "ui/frontdoor/signin/RegistrationForm.h"
#include "ui/frontdoor/signin/SignInForm.h"
#include "ui/frontdoor/signin/StartScreen.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr std::string_view kAutoLoginTimer = "autologin";
constexpr float kAutoLoginSeconds = 1;

ConfigManager& config()
{
    return *ConfigManager::getInstance();
}

/// The request that makes the host sign in with the saved provider; nothing for an own account.
std::optional<int> savedSocialRequest()
{
    const std::string& provider = config().getDomainOpenId();
    if (provider == "facebook")
        return PlatformRequest::FacebookSignIn;
    if (provider == "google")
        return PlatformRequest::GoogleSignIn;
    return {};
}

void askHost(int request)
{
    PlatformHelper::getInstance()->callPlatform(request, "");
}

} // namespace

void MainMenuScene::setUp()
{
    Z708BaseScene::setUp();
    initConnect();
    listenToWebService();

    backdrop_ = addBackdrop(*this, "login/bg_login.jpg");
    add<Particles>({.at = {center().x, 0}}, "login/spot.plist")->setFrameInterval(StartScreen::kSlowMotionFrames);
    stillLife_ = add<Sprite>({.at = {200, 0}, .anchor = anchors::kBottomLeft}, "login/pc_login.png");
    addSubScreens();
    backButton_ = addButton(*this, {.at = {46, height() - 44}, .z = 11, .name = "back"}, "login/btn_back.png",
                            [this] { onBtnBackClicked(); });
    helpMenu_ = add<HelpMenu>({.z = 20});
    // Comes after the backdrop, the still life and the back button are made, because changeTo()
    // uses all three.
    changeTo(startScreen_);

    // The captcha is fetched at once, though the registration form is not showing yet; the reply
    // is handed to that form, which addSubScreens() has already made.
    webService().getcapcha();
    once(kAutoLoginTimer, kAutoLoginSeconds, [this] { autologin(); });
}

void MainMenuScene::addSubScreens()
{
    StartScreen::Handlers waysIn;
    waysIn.facebook = [this] { onBtnLoginFBClicked(); };
    waysIn.google = [this] { onBtnLoginGoogleClicked(); };
    waysIn.ownAccount = [this] { onBtnLoginZ708Clicked(); };
    waysIn.newAccount = [this] { onBtnRegisterClicked(); };

    startScreen_ = add<StartScreen>({.z = 1}, std::move(waysIn));
    signInForm_ = add<SignInForm>({.z = 2}, [this] { onBtnForgotClicked(); });
    registrationForm_ = add<RegistrationForm>({.z = 2});
}

void MainMenuScene::onBtnLoginFBClicked()
{
    askHost(PlatformRequest::FacebookSignIn);
}

void MainMenuScene::onBtnLoginGoogleClicked()
{
    showLoading();
    askHost(PlatformRequest::GoogleSignIn);
}

void MainMenuScene::onBtnLoginZ708Clicked()
{
    changeTo(signInForm_);
}

void MainMenuScene::onBtnRegisterClicked()
{
    changeTo(registrationForm_);
}

void MainMenuScene::onBtnBackClicked()
{
    changeTo(startScreen_);
}

void MainMenuScene::onBtnForgotClicked()
{
    showDialogNotify(tr("mess_call_support"), true, this, Question::CallSupport);
}

void MainMenuScene::releaseAllListener()
{
    Z708BaseScene::releaseAllListener();
    // Otherwise the one-shot timer could still start a sign-in after the listeners are released.
    stopTimer(kAutoLoginTimer);
}

void MainMenuScene::changeTo(SubScreen* next)
{
    // The old screen goes first: a form gives up the keyboard as it disappears, and must not do so
    // after the next one has taken it. On the first call there is no old screen.
    if (current_)
        current_->disappear();
    current_ = next;
    next->appear();

    const bool isForm = next != startScreen_;
    backdrop_->setPicture(isForm ? "login/bg_login1.jpg" : "login/bg_login.jpg");
    // The first call slides the picture in from x 200, where it was created, to 10.
    stillLife_->run(moveTo(0.1F, {isForm ? 100 : 10, 0}));
    backButton_->setVisible(isForm);
}

// Each press undoes one layer, from the top down: the loading overlay, a message box, the guide or
// feedback dialog, a form, the help menu. Only when none of them is there does it ask whether to
// quit.
void MainMenuScene::onBack()
{
    if (isHideLoading())
        return hideLoading();
    if (closeMessageBox())
        return;

    if (openedDialog(DialogTag::SignInGuide) || openedDialog(DialogTag::Feedback)) {
        stage().scene()->removeChildByTag(DialogTag::SignInGuide);
        stage().scene()->removeChildByTag(DialogTag::Feedback);
    } else if (current_ != startScreen_) {
        playClick();
        // The help menu is not looked at here, so one opened over a form stays open on the start
        // screen until the next press.
        changeTo(startScreen_);
    } else if (!helpMenu_->closeMenu()) {
        showDialogNotify(tr("txt_exitgame"), true, this, Question::Quit);
    }
}

void MainMenuScene::onDialogOK(int tag, int value, void* data)
{
    // The base class hears every answer first; only the questions about support and the captcha
    // have a branch here.
    Z708BaseScene::onDialogOK(tag, value, data);
    if (tag == Question::CallSupport)
        callSupport();
    else if (tag == Question::NewCaptcha)
        webService().getcapcha();
}

// The saved sign-in

void MainMenuScene::autologin()
{
    // The order matters: loginInfoSaved() does not just look, it also sends the request, and must
    // not run when automatic sign-in is off.
    if (config().getAutoLogin() && loginInfoSaved())
        showLoading();
}

// Starts the saved sign-in if there is one. True means that a request went out, not that the
// player is signed in; the outcome comes later as a reply.
bool MainMenuScene::loginInfoSaved()
{
    if (config().getSaveUsername().empty() || config().getSavePass().empty())
        return false;
    // For a social account the saved name and password only have to be there; it is the host that
    // is asked to sign in.
    if (const auto request = savedSocialRequest())
        askHost(*request);
    else
        webService().login(config().getSaveUsername(), config().getSavePass(), config().getOpenId(),
                           config().getDomainOpenId());
    return true;
}

void MainMenuScene::onWebserviceError(const std::string& /*api*/)
{
    // Lets the box's next retry through; otherwise onRetry() would go on ignoring it.
    isRetryUnderWay_ = false;
    showDlgDisconnectNetwork(Retry::WebService);
}

// The box retries every second, and is itself the sign of waiting: the loading overlay would flash over it.
void MainMenuScene::onRetry(int tag)
{
    // Ticks are dropped until a reply or an error clears the flag. A retry with a saved own
    // account and a captcha at hand sends only the login; with a saved Google account it asks the
    // host and fetches a captcha; with nothing saved it fetches only the captcha.
    if (std::exchange(isRetryUnderWay_, true))
        return;
    playClick();
    Z708BaseScene::onRetry(tag);
    // The host may never answer. Without a call of our own, the captcha is what tells that the service is back.
    if (!loginInfoSaved() || savedSocialRequest() || !registrationForm_->hasCaptcha())
        webService().getcapcha();
}

// Replies

void MainMenuScene::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    isRetryUnderWay_ = false;
    webServiceIsBack();
    // Returns before hideLoading(), because a captcha may arrive while a sign-in is still waiting
    // under the overlay.
    if (const auto* captcha = Api::kCaptcha.match(api, reply))
        return onCaptcha(*captcha);

    hideLoading();
    if (auto* login = Api::kLogin.match(api, reply))
        onLoginAnswer(*login);
    else if (auto* registration = Api::kRegister.match(api, reply))
        onRegistrationAnswer(*registration);
}

void MainMenuScene::onCaptcha(const CapCha& captcha)
{
    // A reply without a picture is a failure. OK in this box requests another captcha through
    // onDialogOK().
    if (captcha.imagePath.empty())
        showDialogNotify(captcha.messageError, false, this, Question::NewCaptcha);
    else
        registrationForm_->showCaptcha(captcha.imagePath);
}

void MainMenuScene::onLoginAnswer(ProfileModel& answer)
{
    // A failed answer is read by the saved provider: with Facebook or Google it opens the display
    // name dialog, otherwise the service's message is shown.
    if (answer.succeeded()) {
        enterHall(answer);
    } else if (savedSocialRequest()) { // the first visit of that account: it needs a name
        app().setCampain("");
        openDialog(dialogs::DisplayName{config().getDomainOpenId()});
    } else {
        showRefusal(answer.getMess());
    }
}

void MainMenuScene::onRegistrationAnswer(ProfileModel& answer)
{
    if (!answer.succeeded()) {
        // When the new picture arrives, showCaptcha() also empties the old answer, so the player
        // has to type only that again.
        webService().getcapcha();
        return showRefusal(answer.getMess());
    }
    app().setCampain("");
    // Saved before enterHall(), which turns on automatic sign-in and leaves this screen.
    registrationForm_->saveAccount();
    enterHall(answer);
}

void MainMenuScene::enterHall(ProfileModel& profile)
{
    config().setAutoLogin(true);
    // Set before the scene changes, so that the hall finds the profile in place.
    ProfileManager::getInstance()->setProfile(&profile);
    app().goToScene(SceneId::Hall);

    const std::string picture = KeyValueStore::getInstance()->getString("paramfb");
    // An own account uploads nothing, even if a value is still stored from an earlier social
    // sign-in.
    if (savedSocialRequest() && !picture.empty())
        webService().upAvatar(picture);
}
