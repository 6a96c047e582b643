#pragma once

#include "ui/framework/Z708BaseScene.h"

class HelpMenu;
class RegistrationForm;
class SignInForm;
class StartScreen;
class SubScreen;
namespace Z708::Core {
class CapCha;
class ProfileModel;
} // namespace Z708::Core

/// The sign-in screen. It signs a player in over the web service, by itself if a sign-in is saved, and opens the hall.
class MainMenuScene : public Z708BaseScene {
public:
    using Z708BaseScene::Z708BaseScene;

    void releaseAllListener() override;
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onWebserviceError(const std::string& api) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onRetry(int tag) override;

protected:
    void setUp() override;
    void onBack() override;

private:
    void addSubScreens();
    void changeTo(SubScreen* next);
    void onBtnLoginFBClicked();
    void onBtnLoginGoogleClicked();
    void onBtnLoginZ708Clicked();
    void onBtnRegisterClicked();
    void onBtnBackClicked();
    void onBtnForgotClicked();

    void autologin();
    /// False when no sign-in is saved.
    bool loginInfoSaved();
    void onCaptcha(const CapCha& captcha);
    void onLoginAnswer(ProfileModel& answer);
    void onRegistrationAnswer(ProfileModel& answer);
    void enterHall(ProfileModel& profile);

    ImageView* backdrop_ = nullptr;
    Sprite* stillLife_ = nullptr;
    Button* backButton_ = nullptr;
    HelpMenu* helpMenu_ = nullptr;
    StartScreen* startScreen_ = nullptr;
    SignInForm* signInForm_ = nullptr;
    RegistrationForm* registrationForm_ = nullptr;
    SubScreen* current_ = nullptr;
    bool isRetryUnderWay_ = false;
};
