/*
 * Checks what every screen inherits from its base: message boxes, server notices, reconnecting,
 * the loading overlay, invitations and the opening of registered dialogs. Tests call the screen
 * directly or feed it server events, let the dialogs settle, then tap as a user would. Results are
 * read from the shown texts, from `requests()` for what went to the server, and from `heard()` for
 * what the screen was told. Reading `heard()` also empties it, so each expectation covers only
 * what came since the last one. `tapsReachTheScreen()` shows whether something modal is in the
 * way.
 */
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/dialogs/DialogConnectNetworkLayer.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct BaseScene : FrameworkTest {
    // Hands the event straight to the screen, with the parameters as JSON text, so its parsing is
    // tested without a server.
    void receive(int eventId, const JsonObject& params)
    {
        ExtensionEventModel event{"", eventId, params.toString()};
        screen->onDispatchExtensionEvent(&event);
        settle();
    }
    // The stake is larger than 32 bits can hold and the name is too long to be shown whole, so
    // each offer exercises both.
    void offer(std::vector<int> rules, bool solo, int gameId, bool withButtons = true)
    {
        screen->showDialogNotifyData("Nguyễn Thị Phương Thảo Vy", tr("invite_text"), 5'000'000'000, rules, solo, gameId,
                                     20, withButtons, screen);
        settle();
    }
};

TEST_F(BaseScene, TheMessageBoxAnswersOnceAndLetsGoOfTheScreen)
{
    // The last argument is the question's id, which comes back in the answer: 77 returns as "ok 77
    // 0".
    screen->showDialogNotify(tr("txt_exitgame"), true, screen, 77);
    settle();
    screenshot("framework/question");
    EXPECT_FALSE(tapsReachTheScreen());
    tapText(tr("accept_btn_upper"));
    settle();
    EXPECT_TRUE(tapsReachTheScreen());

    screen->showDialogNotify(tr("title_be_kick"), false, screen, 78);
    settle();
    screenshot("framework/notice");
    EXPECT_FALSE(showsText(tr("accept_btn_upper")));
    tap("close");
    // Both boxes are checked together, so a box that answered twice would leave an extra entry
    // here.
    EXPECT_THAT(heard(), ElementsAre("ok 77 0", "cancel 78 0"));

    settle();
    screen->showDialogTextNotify(tr("title_be_kick"), screen);
    screenshot("framework/text-notice");
    tapText(tr("accept_btn_upper"));
    EXPECT_THAT(heard(), ElementsAre("closed 2000"));
}

TEST_F(BaseScene, TheMessageBoxForgetsAListenerThatIsGone)
{
    auto* asker = screen->add<NotingScreen>(SceneId::Hall);
    screen->showDialogNotify("?", true, asker, Question::Quit);
    // The asker goes while its box is still open. The tap below must still find the button, but
    // the answer must reach nobody: for `Question::Quit` it would end the program.
    asker->removeFromParent();
    settle();
    tapText(tr("accept_btn_upper"));
    EXPECT_FALSE(stage().isQuitting());
}

TEST_F(BaseScene, ShowsTheServersNotices)
{
    rooms().userNames[9] = "Bảo Ngọc";
    // The two twelve-letter names mark the limit: plain letters fit, but "ế" takes several bytes,
    // so that name is cut, before the letter and not inside it. The last case fixes the order of
    // unescaping: "&amp;lt;" is decoded twice, to "<", while "&amp;quot;" is decoded once and
    // stays "&quot;". "%n" must come through as plain text.
    const struct {
        int eventId;
        JsonObject params;
        std::string expected;
    } cases[] = {
        {ExtensionEvent::ConfirmInvite, {{"cft", false}, {"nn", "Huy"}}, "Huy" + tr("refuse_inviteplay")},
        {ExtensionEvent::AddFriend,
         {{"rec", kOwnId}, {"nn", "abcdefghijkl"}},
         "abcdefghijkl " + tr("content_add_friend")},
        {ExtensionEvent::AddFriend,
         {{"rec", kOwnId}, {"nn", "abcdefghijkế"}},
         "abcdefghijk... " + tr("content_add_friend")},
        {ExtensionEvent::AddFriend, {{"rec", 9}, {"uid", kOwnId}}, tr("content_send_add_friend")},
        {ExtensionEvent::ConfirmFriend, {{"ms", 1}, {"uid", 9}}, tr("content_accept_add_friend") + "Bảo Ngọc"},
        {ExtensionEvent::ConfirmFriend, {{"ms", 0}, {"uid", 9}}, "Bảo Ngọc " + tr("content_reject_add_friend")},
        {ExtensionEvent::SystemNotice,
         {{"nt", 1}, {"ln", 3}, {"c", 2500.0}},
         text::fill(tr("title_level_up"), 3, "2.500")},
        {ExtensionEvent::TournamentTimeout, {{"to", 5}, {"ULOP", 2}}, text::fill(tr("tournament_timeout_leave"), 2, 5)},
        {ExtensionEvent::Other, {{"msg", "&amp;lt;a&gt;<br/>&amp;quot;%n"}}, "<a>\r\n&quot;%n"},
    };
    for (const auto& [eventId, params, expected] : cases) {
        // Notices are not dismissed between cases, so each expected text has to differ from the
        // earlier ones to prove anything.
        receive(eventId, params);
        EXPECT_TRUE(findText(expected)) << params.toString();
    }
}

TEST_F(BaseScene, OnlyAPendingFriendRequestIsAnswered)
{
    // An OK with no request pending must send nothing. Below, the id in the answer, 4242, can only
    // come from the event received before it.
    screen->onDialogOK(Question::FriendRequest, 0, nullptr);
    EXPECT_THAT(requests(), IsEmpty());

    receive(ExtensionEvent::AddFriend, {{"rec", kOwnId}, {"uid", 4242}, {"nn", "Huy"}});
    tapText(tr("accept_btn_upper"));
    EXPECT_THAT(requests(), ElementsAre(testing::AllOf(HasSubstr(R"("caf")"), HasSubstr("4242"))));
}

TEST_F(BaseScene, NewsOfAFriendGoesIntoTheOpenProfile)
{
    struct Popup : Node, IPlayerProfilePopup {
        void setTextLabel(const std::string& text) override { news = text; }
        std::string news;
    };
    // The popup is recognised by its tag and its interface. Taps still reach the screen
    // afterwards, so no message box was opened as well.
    const auto* popup = stage().scene()->add<Popup>({.tag = DialogTag::PlayerProfile});
    receive(ExtensionEvent::ConfirmFriend, {{"ms", 1}, {"uid", 9}});
    EXPECT_EQ(popup->news, tr("content_accept_add_friend"));
    EXPECT_TRUE(tapsReachTheScreen());
}

TEST_F(BaseScene, AKickIsToldOnceInsteadOfTheLostConnection)
{
    receive(ExtensionEvent::Kicked, {});
    screen->onDisConnectSuccess();
    // Three seconds outlast the delay before the connection box, which the last part of this test
    // sees appear after the same wait.
    advance(3);
    EXPECT_TRUE(showsText(tr("title_be_kick")));
    EXPECT_FALSE(find<DialogConnectNetworkLayer>());

    screen->onDisConnectSuccess();
    advance(3);
    EXPECT_FALSE(find<DialogConnectNetworkLayer>()) << "the same loss, found by a message sent under the notice";
    EXPECT_TRUE(showsText(tr("title_be_kick")));

    // Hiding the notice is what ends the silence; the first loss alone did not, as the second one
    // above shows.
    find<DialogNotifyLayer>()->hide();
    advance(1);
    screen->onDisConnectSuccess();
    advance(3);
    EXPECT_TRUE(find<DialogConnectNetworkLayer>()) << "the next loss";
}

TEST_F(BaseScene, AGameConnectionIsRetriedOncePerLoss)
{
    screen->showDlgDisconnectNetwork(Retry::GameServer);
    // The box holds back for a moment, so at 1.9 seconds there is none yet. Over the next ten the
    // retry must be heard exactly once.
    advance(1.9F);
    EXPECT_FALSE(find<DialogConnectNetworkLayer>());
    advance(10);
    screenshot("framework/lost-connection");
    EXPECT_THAT(heard(), ElementsAre("retry 2002"));
    pressBack();
    pressBack();
    EXPECT_THAT(heard(), ElementsAre("back"));

    screen->showDlgDisconnectNetwork(Retry::GameServer);
    // Connecting again within the delay cancels both the box and the retry.
    screen->onConnectSuccess();
    advance(5);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(BaseScene, AWebCallIsRetriedOnlyOnlineAndUntilItGetsThrough)
{
    host->results[PlatformResult::NetworkReachable] = "false";
    screen->showDlgDisconnectNetwork(Retry::WebService);
    advance(5.1F);
    EXPECT_THAT(heard(), IsEmpty());

    host->results[PlatformResult::NetworkReachable] = "true";
    advance(5);
    EXPECT_EQ(heard().size(), 4U);
    tap("close");
    advance(5);
    // The earlier four were removed by reading them, so these are four new retries, made after the
    // box was closed. Only `webServiceIsBack` stops them.
    EXPECT_EQ(heard().size(), 4U) << "a closed box goes on retrying";
    screen->webServiceIsBack();
    advance(10);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(BaseScene, TheLoadingOverlayCanBeCancelledAndGivesUp)
{
    screen->showLoading();
    advance(10);
    screenshot("framework/loading");
    // A second call starts the time limit again. After 14 more seconds, 24 since the first call,
    // the overlay is still up; at 15.1 it has given up.
    screen->showLoading();
    advance(14);
    EXPECT_FALSE(tapsReachTheScreen());
    advance(1.1F);
    EXPECT_TRUE(tapsReachTheScreen());

    screen->showLoading();
    tap("close");
    EXPECT_THAT(heard(), ElementsAre("cancel loading"));
    // Despite its name, `isHideLoading` is true while the overlay is up, so false means that
    // cancelling took it down.
    EXPECT_FALSE(screen->isHideLoading());
}

TEST_F(BaseScene, AnOfferNamesItsTerms)
{
    offer({1, 3}, false, GameId::Chan);
    screenshot("framework/invitation");
    EXPECT_TRUE(findText("Nguyễn Thị Phương T..."));
    EXPECT_TRUE(findText("5.000.000.000"));
    // `findText` compares the whole text, so the leading spaces count and no other rule may stand
    // beside this one.
    EXPECT_TRUE(findText("           " + tr("Chan_LuatBao"))) << "rule 3 needs rule 2";

    offer({1, 2, 3, 4, 5, 10}, true, GameId::Phom, false);
    screenshot("framework/rules");
    EXPECT_TRUE(showsText(tr("rule_u_k") + " - " + tr("rule_tu_ha_u")));
    offer({}, false, GameId::TLMN);
    EXPECT_TRUE(showsText(tr("title_no_rule")));
}

TEST_F(BaseScene, AcceptingSilencesLaterInvitationsButNeverATablesQuestion)
{
    // The lobby comes first, so the table also proves that accepting there does not silence
    // questions here. In the second round the same offer must stay away in the lobby and open
    // again at the table.
    for (const int sceneId : {SceneId::Lobby, SceneId::TLMN}) {
        open(sceneId);
        offer({}, false, GameId::TLMN);
        tapText(tr("accept_btn_upper"));
        settle();
        EXPECT_THAT(heard(), ElementsAre("ok 2004 0"));

        offer({}, false, GameId::TLMN);
        EXPECT_EQ(find<DialogNotifyDataLayer>() == nullptr, sceneId == SceneId::Lobby);
        EXPECT_EQ(tapsReachTheScreen(), sceneId == SceneId::Lobby);
    }
}

TEST_F(BaseScene, ADialogOpensOnceItIsRegistered)
{
    // With no factory registered, the call returns null and the user is told that the feature is
    // not available.
    EXPECT_EQ(openDialog(dialogs::Guild{.guildId = 5}), nullptr);
    EXPECT_TRUE(waitForText(tr("feature_not_available")));

    DialogRegistry::getInstance()->add<dialogs::Guild>(
        [](const dialogs::Guild& request) { return make<Label>(std::to_string(request.guildId)); });
    openDialog(dialogs::Guild{.guildId = 5});
    // The factory sets no tag, yet the label is found under `DialogTag::Guild`: opening a dialog
    // is what tags it.
    EXPECT_EQ(openedDialog<Label>(DialogTag::Guild)->text(), "5");
}

} // namespace
