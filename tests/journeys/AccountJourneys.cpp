/*
 * Plays the profile dialog, and the name dialog of a first social sign-in, through taps and typed
 * text against a sandbox server. A test usually opens the profile, fills in boxes, taps, waits for
 * a message or for the web replies, and then compares what the screen, the client's ProfileManager
 * and ConfigManager, and the sandbox hold. Messages are put away with pressBack before the form
 * beneath is used again. Tests on AccountLook run in both window shapes and take pictures, those
 * on AccountJourney run once, and AccountTour looks at the tabs one after another.
 */
#include "core/platform/PlatformIds.h"
#include "engine/graphics/Image.h"
#include "engine/widgets/WebView.h"
#include "fixtures/LogCapture.h"
#include "journeys/InBothShapes.h"
#include "journeys/SheddingJourney.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/panes/PageHost.h"
#include "ui/wallet/account/DisPlayName.h"
#include "ui/wallet/account/UserInforScence.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AccountJourney : public SheddingJourney {
protected:
    using SheddingJourney::SheddingJourney;

    // Null until the dialog is open. The helpers and tests dereference it unchecked, so
    // openProfile has to come first.
    UserInforScence* profileDialog() const { return openedDialog<UserInforScence>(DialogTag::OwnProfile); }

    // Works from any scene: it signs in unless the hall is already showing, so a test that has
    // come back from a table keeps its session.
    void openProfile()
    {
        if (sceneId() != SceneId::Hall)
            signIn();
        tapWhenReady("Button_Click");
        await("the profile", [this] { return profileDialog() != nullptr; });
        settle();
    }

    // Types the data without confirming it. The name and phone are fixed and acceptable, so the
    // date alone decides whether the form is taken.
    void fillPersonalData(const char* day, const char* month, const char* year)
    {
        fillIn("fullname", "Nguyen Minh Anh");
        fillIn("phone", "0912345678");
        fillIn("ngay", day);
        fillIn("thang", month);
        fillIn("nam", year);
        settle();
    }

    /// The password block lies below the fold.
    void scrollToPasswords()
    {
        turnWheel(profileDialog()->center(), -6);
        settle();
    }

    // The label must exist, so the tab of records has to be open before this is called.
    std::string recordValue(const char* name) const { return find<Label>(name)->text(); }

    // Asks the manager at each call, so no test has to hold a reference across a new sign-in.
    ProfileModel& profile() const { return *ProfileManager::getInstance()->getProfile(); }
};

using AccountLook = InBothShapes<AccountJourney>;
INSTANTIATE_IN_BOTH_SHAPES(AccountLook);

TEST_P(AccountLook, PersonalDataIsGivenOnceAndThenStaysFrozen)
{
    openProfile();
    EXPECT_TRUE(findText("1.000.000")) << "the gold as the server writes it";
    picture("account_information");
    // April has 30 days, so 31 and 4 are each in range and only the length of the month rules the
    // date out.
    fillPersonalData("31", "4", "1990");
    tap("confirm");
    EXPECT_TRUE(showsText(tr("error_date"))) << "the 31st of April";
    // The client refuses the date by itself, before anything is sent.
    EXPECT_TRUE(sandbox.webCalls("updateprofile").empty());
    pressBack();

    // Only the day and month are typed again. The year 1990 is still in its box, as the birth sent
    // below shows.
    fillIn("ngay", "5");
    fillIn("thang", "3");
    tap("confirm");
    awaitText(tr("updateok"));
    // Day and month are padded to two digits and six zeros follow the year: 5, 3, 1990 gives 05 03
    // 1990 000000.
    EXPECT_EQ(sandbox.webCalls("updateprofile").back()["birth"], "05031990000000");
    EXPECT_TRUE(profileDialog()->isFrozen());
    EXPECT_FALSE(find("confirm"));
    EXPECT_EQ(profile().getNgaySinh() + profile().getThangSinh() + profile().getNamSinh(), "05031990");
    pressBack();
    settle();
    picture("account_information_frozen");

    // The server tells a new session that the data was given, and gives it back.
    tap("close");
    app().goToScene(SceneId::SignIn);
    signIn();
    openProfile();
    EXPECT_TRUE(profileDialog()->isFrozen());
    // "5" was typed, so the padded "05" shows that the box was filled from the stored data.
    EXPECT_EQ(find<EditBox>("ngay")->text(), "05");
    EXPECT_EQ(find<EditBox>("fullname")->text(), "Nguyen Minh Anh");
    EXPECT_FALSE(find("confirm"));
}

TEST_F(AccountJourney, TheHeaderTellsWhenTheSessionBegan)
{
    openProfile();
    const std::string began = ProfileManager::getInstance()->getProfile()->getEvt_dangnhap_lientuc_awardtime();
    // The time differs from run to run, so only the length of its form is compared: 16 characters.
    EXPECT_EQ(began.size(), std::string("29/12/2026 08:15").size()) << began;
    EXPECT_TRUE(findText(began));
}

TEST_F(AccountJourney, ThePasswordChangesWithTheOldOneAndTheBoxesEmpty)
{
    openProfile();
    scrollToPasswords();
    tap("accept");
    EXPECT_TRUE(showsText(tr("mess_not_input_pass_old")));
    pressBack();

    fillIn("oldpassword", "wrong-one");
    fillIn("newpassword", "senhoa99");
    tap("accept");
    awaitText("Mật khẩu cũ không đúng");
    pressBack();
    const std::string gamePass = profile().getPass();

    // The new password is still in its box from the refused try, so only the old one is typed
    // again.
    fillIn("oldpassword", kPassword);
    tap("accept");
    awaitText(tr("updateok"));
    // The joined text is empty only if both boxes are.
    EXPECT_EQ(find<EditBox>("oldpassword")->text() + find<EditBox>("newpassword")->text(), "");
    EXPECT_EQ(profile().getPass(), gamePass) << "the game server's password stays";
    EXPECT_EQ(ConfigManager::getInstance()->getSavePass(), "senhoa99") << "the next start signs in with the new one";
    settle();
    screenshot("account_password");

    app().goToScene(SceneId::SignIn);
    // Signing in with it proves that the server took the new password, and not just the client's
    // saved copy.
    signIn(kPlayer, "senhoa99");
}

TEST_P(AccountLook, TheAvatarIsChosenOnTheHostAndUploaded)
{
    openProfile();
    tap("camera");
    settle();
    picture("account_picture_source");
    const Rect menu = find("thuvien")->parent()->worldBounds();
    for (const std::string& row : {profile().getNick(), std::to_string(profile().getPub())})
        EXPECT_FALSE(menu.intersects(findText(row)->worldBounds())) << "the menu hides " << row;
    tap("thuvien");
    // The recording host notes the request but picks nothing. The chosen file is handed over
    // further down, through callbackPlatform.
    EXPECT_THAT(host->requests, testing::Contains(RecordingHost::Request{PlatformRequest::PickAvatarFromGallery, ""}));
    tap("camera");
    tap("chupanh");
    EXPECT_THAT(host->requests, testing::Contains(RecordingHost::Request{PlatformRequest::PickAvatarFromCamera, ""}));

    // The callback passes a path, so the picture has to exist as a real file on disk.
    const engine::Image face = engine::Image::fromRgba(2, 2, std::vector<std::uint32_t>(4, 0xff2040c0).data());
    const auto picture = home().path() / "face.png";
    ASSERT_TRUE(face.savePng(picture));
    const std::string before = sandbox.account(kPlayer).avatar;
    host->callbackPlatform(PlatformCallback::AvatarPicked, picture.string());
    await("the new avatar", [&] { return sandbox.account(kPlayer).avatar != before; });
    // The sandbox's account changes before the client has read the reply, so the profile can be
    // compared only after this wait.
    awaitWebReplies();
    EXPECT_EQ(profile().getAvatar(), sandbox.account(kPlayer).avatar);
    advance(1.5F); // the avatar loads the new picture a second later
    await("the picture", [&] { return !sandbox.webCalls(profile().getAvatar()).empty(); });
}

TEST_F(AccountJourney, RecordsAndTheGoldHistoryComeFromPlay)
{
    // The hands are laid so that the player wins: the bot's 4s beats 3c, then 9s beats 4s and
    // empties the hand. Hence one win and no loss below.
    sitAtTable({.bots = 1}, {{"3c 9s", "4s 10s"}, 1});
    play("3c");
    botPlays(2, "4s");
    play("9s");
    awaitResult();
    await("the match's end", [this] { return !sandbox.tableOf(kPlayer)->isPlaying(); });
    app().goToScene(SceneId::Hall);
    awaitScene(SceneId::Hall);
    awaitWebReplies();

    openProfile();
    tapText(tr("achievement"));
    await("the record", [&] { return recordValue("win") == "1"; });
    EXPECT_EQ(recordValue("lose"), "0");
    EXPECT_EQ(sandbox.webCalls("gettopachievementbyspecialgame").back()["gameid"], std::to_string(GameId::TLMN));
    screenshot("account_achievements");

    tapText("Sâm Lốc");
    // Until the new request goes out, the last call is still the one for the first game.
    await("the other game", [&] {
        return sandbox.webCalls("gettopachievementbyspecialgame").back()["gameid"] == std::to_string(GameId::SamLoc);
    });
    // The label keeps the "1" of the first game until the reply arrives, so "0" marks the new
    // record.
    await("its record", [&] { return recordValue("win") == "0"; });

    tapText(tr("historygold"));
    auto* view = profileDialog()->goldHistoryLayer().child<engine::WebView>(PageHost::kPageTag);
    await("the page", [&] {
        // Looked up afresh at each poll, as the page may not have existed when the tab was tapped.
        view = profileDialog()->goldHistoryLayer().child<engine::WebView>(PageHost::kPageTag);
        return view && !view->isLoading() && view->isVisible() && !view->shownText().empty();
    });
    EXPECT_THAT(view->shownText(), HasSubstr("Ván Tiến Lên Miền Nam"));
    EXPECT_THAT(host->textsOf(PlatformRequest::WebViewFinished), testing::Not(testing::IsEmpty()));
    screenshot("account_gold_history");

    tapText(tr("information"));
    EXPECT_FALSE(profileDialog()->goldHistoryLayer().child(PageHost::kPageTag));
}

TEST_F(AccountJourney, FailedAndRenewedRepliesLeaveTheFormAsItWas)
{
    openProfile();
    fillPersonalData("5", "3", "1990");
    sandbox.disturbReply("updateprofile", {.httpStatus = 500});
    tap("confirm");
    // The checks below are for things that must not happen, so they mean something only once the
    // failed reply has been handled.
    awaitWebReplies();
    settle();
    EXPECT_FALSE(profileDialog()->isFrozen());
    EXPECT_FALSE(showsText(tr("updateok")));

    sandbox.expireToken(kPlayer); // the call is made again with a new token, and its answer counts
    tap("confirm");
    awaitText(tr("updateok"));
    // One call failed with status 500, one met the expired token, and one was repeated with the
    // new token.
    EXPECT_EQ(sandbox.webCalls("updateprofile").size(), 3U);
}

TEST_P(AccountLook, AFirstSocialSignInChoosesTheDisplayName)
{
    // Declared before the sign-in, so that the log is captured from the start and the token can be
    // looked for at the end.
    const LogCapture logged;
    openSignIn();
    tapWhenReady("facebook");
    EXPECT_THAT(host->textsOf(PlatformRequest::FacebookSignIn), ElementsAre(""));
    host->callbackPlatform(PlatformCallback::FacebookSignedIn, "minh.anh@mail.vn|fb-secret-token-42");
    await("the name dialog", [&] { return openedDialog<DisPlayName>(DialogTag::DisplayName) != nullptr; });
    settle();
    EXPECT_TRUE(showsText("facebook"));
    picture("account_display_name");

    fillIn("title_dattennick", "an 99");
    // The phone is wrong from the start too, but the name is complained of first. Its own message
    // is checked once the name is right.
    fillIn("phone", "+84912345678");
    tap("done");
    EXPECT_TRUE(showsText(tr("not_input_username_char")));
    EXPECT_TRUE(sandbox.webCalls("checknick").empty());

    fillIn("title_dattennick", "minh_anh_fb");
    tap("done");
    EXPECT_FALSE(showsText(tr("not_input_username_char")));
    EXPECT_TRUE(showsText(tr("not_input_phone_9_12")));
    EXPECT_TRUE(sandbox.webCalls("checknick").empty());
    picture("account_display_name_refused");

    // A name that is taken is the server's to refuse.
    sandbox.addAccount("minh_anh_fb", "hoasen88");
    fillIn("phone", "0912345678");
    tap("done");
    awaitText("đã có người dùng");
    EXPECT_EQ(ConfigManager::getInstance()->getSaveUsername(), "minh_anh_fb") << "saved before the answer";
    pressBack();

    fillIn("title_dattennick", "minh_anh_99");
    tap("done");
    awaitScene(SceneId::Hall);
    EXPECT_EQ(profile().getNick(), "minh_anh_99");
    EXPECT_TRUE(ConfigManager::getInstance()->getAutoLogin());
    EXPECT_FALSE(logged.contains("fb-secret-token-42"));

    // The next visit goes straight in, and the profile has no password to change.
    app().goToScene(SceneId::SignIn);
    awaitScene(SceneId::SignIn);
    tapWhenReady("facebook");
    // The token is another one; only the part before the bar is the same as on the first visit.
    host->callbackPlatform(PlatformCallback::FacebookSignedIn, "minh.anh@mail.vn|fb-other-token");
    awaitScene(SceneId::Hall);
    awaitWebReplies();
    openProfile();
    EXPECT_FALSE(find("camera"));
    EXPECT_FALSE(find("accept"));
}

// Built on Journey itself, without the helpers of AccountJourney, so it opens the profile by hand.
class AccountTour : public InBothShapes<Journey> {};
INSTANTIATE_IN_BOTH_SHAPES(AccountTour);

TEST_P(AccountTour, EveryTabAndTheNameDialog)
{
    signIn();
    tapWhenReady("Button_Click");
    await("the profile", [this] { return openedDialog<UserInforScence>(DialogTag::OwnProfile) != nullptr; });
    look("account/information");
    turnWheel(openedDialog(DialogTag::OwnProfile)->center(), -6);
    look("account/passwords");
    tapText(tr("achievement"));
    awaitWebReplies();
    look("account/achievements");
    tapText(tr("historygold"));
    awaitWebReplies();
    // This player has not played a match, so the history shows its empty text.
    await("the page", [this] { return showsText("Chưa có giao dịch nào"); });
    look("account/gold_history");
    tap("close");

    // The dialog is put on the scene directly, which spares the tour a social sign-in.
    stage().scene()->addChild(DisPlayName::create(DialogTag::DisplayName, "google"), {.z = ZOrder::Dialog});
    look("account/display_name");
}

} // namespace
