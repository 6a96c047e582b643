/*
 * Walks through signing in, registering and signing out as a user does, with the sandbox as web
 * service and `host` as the platform. The tests look at the screen and also count web calls, so a
 * request sent needlessly or twice is noticed. Replies are spoiled before the step that asks for
 * them, and `launch` starts the client anew to show what it has remembered.
 */
#include "engine/services/KeyValueStore.h"
#include "journeys/Journey.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/widgets/ToolTip.h"
#include "webservice/ConfigManager.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class SignIn : public Journey {
protected:
    // Replies still on their way are let in first, so the form opens over a settled screen.
    void openForm(std::string_view button)
    {
        openSignIn();
        awaitWebReplies();
        tapWhenReady(button);
    }

    // The texts go in the order name, password, repeated password, captcha answer; the table of
    // cases below relies on it.
    void submitRegistration(const std::array<std::string, 4>& texts)
    {
        fillIn("newName", texts[0]);
        fillIn("newPassword", texts[1]);
        fillIn("repeatedPassword", texts[2]);
        fillIn("captchaAnswer", texts[3]);
        tap("confirmRegistration");
    }

    std::vector<std::string> tips() const
    {
        std::vector<std::string> texts;
        for (const ToolTip* tip : findAll<ToolTip>())
            texts.push_back(tip->find<Label>("label")->text());
        return texts;
    }

    // An empty result means that no box has the keyboard.
    std::string boxWithKeyboard() const
    {
        const auto boxes = findAll<EditBox>([](EditBox& box) { return box.isEditing(); });
        return boxes.empty() ? "" : boxes.front()->name();
    }
};

TEST_F(SignIn, TabLeadsThroughTheFormAndTheNextStartNeedsNothing)
{
    openForm("ownAccount");
    pressKey(EditKey::Enter);
    EXPECT_THAT(tips(), ElementsAre(tr("not_input_username")));
    // No box is tapped before typing, so this also shows that the form gives the name box the
    // keyboard.
    type(kPlayer);
    pressKey(EditKey::Tab);
    type(kPassword);
    tapWhenReady("confirmSignIn");
    awaitScene(SceneId::Hall);

    launch();
    awaitScene(SceneId::Hall);
    awaitText(kPlayer);
    // One call from the form and one from the second start, which signed in with what was saved.
    EXPECT_EQ(sandbox.webCalls("loginNew").size(), 2U);
}

TEST_F(SignIn, EmptyFieldsAreNotSentAndAWrongPasswordCanBeCorrected)
{
    submitSignIn(kPlayer, "");
    EXPECT_THAT(tips(), ElementsAre(tr("not_input_pass")));
    tap("signInNameClear");
    EXPECT_EQ(find<EditBox>("signInName")->text(), "");

    submitSignIn(kPlayer, "khongdung");
    awaitText("mật khẩu không đúng");
    EXPECT_FALSE(isLoading());
    // Only the wrong password was sent; the empty one stopped at its tip.
    EXPECT_EQ(sandbox.webCalls("loginNew").size(), 1U);
    tapWhenReady("close");
    signIn();
}

TEST_F(SignIn, AfterSigningOutNobodyIsSignedInUntilTheyAsk)
{
    // A second account with its own gold, so the hall at the end cannot be mistaken for the first
    // user's.
    sandbox.addAccount("thuha99", "matkhau1", 2'500'000);
    signIn();
    tap("Panel_Menu");
    advance(0.3F);
    tapText(tr("title_logout"));
    advance(0.3F);
    tapText(tr("accept_btn_upper"));
    awaitScene(SceneId::SignIn);
    // Leaves time for an unwanted automatic sign-in to happen; the single call counted next is the
    // one made by hand.
    advance(3);
    EXPECT_EQ(sandbox.webCalls("loginNew").size(), 1U);
    EXPECT_EQ(host->textsOf(PlatformRequest::SignOut).size(), 1U);

    signIn("thuha99", "matkhau1");
    EXPECT_TRUE(findText("thuha99"));
    EXPECT_TRUE(showsText("2,50"));
}

TEST_F(SignIn, ASignInThatFoundNoServerGoesThroughWhenItIsBack)
{
    openForm("ownAccount");
    // The service stops only once the form is open, so the sign-in is the request that fails.
    sandbox.stopWebService();
    submitSignIn();
    awaitText(tr("btn_retry"));
    // Expects the wait to run out: for three seconds the loading sign must not cover the retry
    // box. Afterwards nothing is tapped, so the sign-in has to go through by itself.
    EXPECT_FALSE(waitUntil([this] { return isLoading(); }, 3));
    sandbox.startWebService();
    awaitScene(SceneId::Hall);
}

TEST_F(SignIn, TheLostConnectionBoxGoesEvenIfTheHostNeverAnswers)
{
    openForm("newAccount");
    // A Google sign-in is saved, but this test never sends the host's callback. The box must go
    // without it.
    ConfigManager::getInstance()->saveAutoLogin("someone", "token", 1, "google");
    sandbox.stopWebService();
    tapWhenReady("newCaptcha");
    awaitText(tr("btn_retry"));
    sandbox.startWebService();
    await("the box to go", [this] { return !showsText(tr("btn_retry")); });
}

TEST_F(SignIn, ACaptchaThatFailedIsAskedForAgain)
{
    // Three failures in a row bring up the retry box; the captcha must then arrive without another
    // tap.
    sandbox.disturbReply("FncGetCapcha", {.httpStatus = 503, .times = 3});
    openForm("newAccount");
    awaitText(tr("btn_retry"));
    await("the captcha", [this] { return find("captcha") && !showsText(tr("btn_retry")); });

    // Here the request itself succeeds and its body reports the failure, so the server's own
    // message is shown.
    sandbox.disturbReply("FncGetCapcha", {.body = R"({"status": 0, "message": "Hết mã"})"});
    tap("newCaptcha");
    awaitText("Hết mã");
}

TEST_F(SignIn, ASocialAccountIsAskedOfTheHostAndNeedsANameTheFirstTime)
{
    openForm("google");
    EXPECT_TRUE(isLoading());
    std::string provider;
    // Puts a bare node in place of the name dialog and notes which provider was asked for. It is
    // registered before the callback, which is what leads to the dialog.
    DialogRegistry::getInstance()->add<dialogs::DisplayName>([&](const auto& request) {
        provider = request.provider;
        return make<Node>();
    });
    host->callbackPlatform(PlatformCallback::GoogleSignedIn, "someone|token");
    await("the name dialog", [] { return openedDialog(DialogTag::DisplayName) != nullptr; });
    EXPECT_EQ(provider, "google");
    EXPECT_FALSE(isLoading());

    ConfigManager::getInstance()->setAutoLogin(true);
    launch();
    await("the host's sign-in", [this] { return !host->textsOf(PlatformRequest::GoogleSignIn).empty(); });
    // Still the one call from before the restart: the web service is not asked until the host has
    // answered.
    EXPECT_EQ(sandbox.webCalls("loginNew").size(), 1U);

    // A portrait waiting under this key is uploaded after the sign-in, hence the one "upavatarnew"
    // call below. The spoiled reply carries a nick, so this time the hall opens without the name
    // dialog.
    KeyValueStore::getInstance()->setString("paramfb", home().write("portrait.png", "picture").string());
    sandbox.disturbReply("loginNew", {.body = R"({"status": 1, "data": [{"uid": "7", "nick": "Lan", "token": "t"}]})"});
    host->callbackPlatform(PlatformCallback::GoogleSignedIn, "someone|token");
    awaitScene(SceneId::Hall);
    awaitWebReplies();
    EXPECT_EQ(sandbox.webCalls("upavatarnew").size(), 1U);
}

TEST_F(SignIn, RegistrationNamesEveryProblemAndSendsNothing)
{
    // Each case lists all the tips it should raise, not just the first. Near neighbours show the
    // limits: "905817" is refused as too easy while "905818" passes, and "abc" counts as no
    // captcha answer while "1" does.
    const struct {
        std::array<std::string, 4> texts;
        std::vector<std::string> keys;
    } cases[] = {
        {{"", "", "", ""}, {"not_input_username", "not_input_pass", "not_input_repass", "not_input_capcha"}},
        {{"abcde", "12345", "12345", "1"}, {"input_username_size", "input_pass_size"}},
        {{"thu ha 99", "905817", "905817", "1"}, {"not_input_username_vn", "text_pass_easy"}},
        {{"thuhà99", "748629", "748628", "1"}, {"not_input_username_vn", "text_pass_easy", "pass_difference_repass"}},
        {{"abcd_1", "905818", "905818", "abc"}, {"not_input_capcha"}},
    };
    openForm("newAccount");
    for (const auto& [texts, keys] : cases) {
        submitRegistration(texts);
        std::vector<std::string> expected;
        for (const std::string& key : keys)
            expected.push_back(tr(key));
        // The match is exact, so tips left over from the case before would fail it. Their order is
        // free.
        EXPECT_THAT(tips(), UnorderedElementsAreArray(expected)) << texts[0];
    }
    // A request sent by mistake gets time to arrive before the calls are counted.
    awaitWebReplies();
    EXPECT_TRUE(sandbox.webCalls("register_v3").empty());
}

TEST_F(SignIn, AWrongCaptchaIsReplacedAndTheNewAccountIsRemembered)
{
    openForm("newAccount");
    const Picture first = find<ImageView>("captcha")->picture();
    submitRegistration({"nguoimoi", "matkhau1", "matkhau1", "00000"});
    awaitText("Mã xác nhận không đúng");
    // The new picture comes with a later reply than the error message, so comparing at once could
    // still find the old one.
    awaitWebReplies();
    EXPECT_NE(find<ImageView>("captcha")->picture(), first);
    EXPECT_EQ(find<EditBox>("captchaAnswer")->text(), "") << "the old answer stayed under the new picture";
    EXPECT_EQ(find<EditBox>("newName")->text(), "nguoimoi");
    tapWhenReady("close");

    // The answer is asked for only now, because the wrong try replaced the captcha.
    submitRegistration({"nguoimoi", "matkhau1", "matkhau1", sandbox.captchaAnswer()});
    awaitScene(SceneId::Hall);
    launch();
    awaitScene(SceneId::Hall);
    awaitText("nguoimoi");
}

TEST_F(SignIn, AClearButtonShowsOnlyWhileItsBoxHoldsText)
{
    // Searches the screen anew at each call, as the buttons come and go with the text.
    const auto clearButtons = [this] {
        std::vector<std::string> names;
        for (const Button* button : findAll<Button>([](Button& button) { return button.name().ends_with("Clear"); }))
            names.push_back(button->name());
        return names;
    };
    openForm("newAccount");
    EXPECT_THAT(clearButtons(), testing::IsEmpty());
    fillIn("newName", "nguoimoi");
    fillIn("captchaAnswer", "123");
    EXPECT_THAT(clearButtons(), UnorderedElementsAreArray({"newNameClear", "captchaAnswerClear"}));
    tap("newNameClear");
    EXPECT_EQ(find<EditBox>("newName")->text(), "");
    // Clearing a box also gives it the keyboard, ready for typing again.
    EXPECT_EQ(boxWithKeyboard(), "newName");
    EXPECT_THAT(clearButtons(), ElementsAre("captchaAnswerClear"));

    // Saved before the other form opens, since that is when its boxes are filled.
    ConfigManager::getInstance()->saveAutoLogin(kPlayer, "matkhau1", 0, "");
    tap("back");
    settle();
    tapWhenReady("ownAccount");
    settle();
    EXPECT_THAT(clearButtons(), UnorderedElementsAreArray({"signInNameClear", "signInPasswordClear"}))
        << "the saved sign-in fills both boxes";
}

TEST_F(SignIn, ReturnHandsTheKeyboardOnButAClickOrTheBackButtonHasTheLastWord)
{
    openForm("newAccount");
    type("nguoimoi");
    pressKey(EditKey::Enter);
    advance(0.2F);
    EXPECT_EQ(boxWithKeyboard(), "newPassword");

    type("matkhau1");
    tap("captchaAnswer");
    advance(0.2F);
    EXPECT_EQ(boxWithKeyboard(), "captchaAnswer");
    // Going straight to the captcha skips the repeated password, the one box before it still
    // empty, so that alone earns a tip.
    EXPECT_THAT(tips(), ElementsAre(tr("not_input_repass")));

    tap("newPassword");
    // Enter passes the keyboard on a moment later, and the form is closed before that. The wait
    // must run out, or a box of the closed form would have taken the keyboard.
    pressKey(EditKey::Enter);
    tap("back");
    EXPECT_FALSE(waitUntil([] { return stage().input().focused() != nullptr; }, 0.5F));
    tapWhenReady("newAccount");
    EXPECT_EQ(find<EditBox>("newName")->text(), "");
    EXPECT_TRUE(tips().empty());
}

TEST_F(SignIn, TheBackKeyUndoesOneThingAtATime)
{
    openForm("ownAccount");
    tap("forgotPassword");
    advance(0.2F);
    tapText(tr("accept_btn_upper"));
    EXPECT_THAT(host->textsOf(PlatformRequest::CallSupport), ElementsAre("19000000"));

    // A reply held back for a minute keeps the loading sign up, so the back key has something to
    // undo.
    sandbox.disturbReply("loginNew", {.delay = sandbox::Millis(60'000)});
    submitSignIn();
    // The first press ends the loading and leaves the form open, as its back button shows; the
    // second closes the form.
    pressBack();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(find("back"));
    pressBack();
    EXPECT_FALSE(find("back"));

    tap("help");
    pressBack();
    advance(0.3F);
    EXPECT_FALSE(showsText(tr("title_guide")));
    // With the guide gone nothing is left to close, so this press asks whether to quit.
    pressBack();
    advance(0.2F);
    tapText(tr("accept_btn_upper"));
    EXPECT_TRUE(stage().isQuitting());
}

} // namespace
