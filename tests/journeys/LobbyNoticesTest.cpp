/*
 * Sends the lobby notices, chat lines, clocks and failures that a server can produce, and checks
 * both what the player sees and what the client answers. The fixture's helpers wrap the server's
 * commands; since `receive` settles for 0.4 seconds, each of them also moves the clock, which
 * counts in the tests with time limits. Recovery after a lost connection is recognised by a table
 * that was added only in the meantime.
 */
#include "core/net/Z708ConnectionManager.h"
#include "journeys/InBothShapes.h"
#include "journeys/LobbyJourney.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/widgets/CustomMenu.h"
#include "ui/framework/widgets/TournamentClock.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"

namespace {

class LobbyNotices : public LobbyJourney {
protected:
    using LobbyJourney::LobbyJourney;

    // The stake of 5e9 is beyond a 32-bit integer, whose largest value is 2,147,483,647, so a
    // narrowing on the way to the screen or back would show.
    void receiveInvitation(int fromId = 77)
    {
        receive("iv", {{"uid", fromId}, {"nn", "Thu Hà"}, {"bc", 5e9}, {"to", 20}, {"rules", "1,0"}, {"pos", 3}});
    }
    bool showsInvitation() const { return showsText(tr("invite_text")); }
    void hear(const std::string& line) { receive("sc", {{"uid", 77}, {"uisr", 77}, {"ns", "Thu Hà"}, {"cc", line}}); }
    // Takes the first shown label under the chat button; a hidden one counts as no badge and gives
    // an empty text.
    std::string unreadBadge() const
    {
        const auto* count = find("chat")->findIf<Label>(std::mem_fn(&Node::isShown));
        return count ? count->text() : "";
    }
    bool showsLostConnection() const { return showsText(tr("disconnecting_network")); }
};

TEST_F(LobbyNotices, AnInvitationShowsItsTermsAndIsAnsweredWithThem)
{
    enterLobby();
    receiveInvitation();
    EXPECT_TRUE(showsText("Thu Hà"));
    EXPECT_TRUE(showsText("5.000.000.000"));
    tap("Button_Cancel");
    // The default of true makes an answer without "cft" fail, as it would not be a refusal.
    EXPECT_FALSE(awaitRequest("cfi")["cft"].asBool(true));
    settle();

    receiveInvitation();
    tap("Button_Ok");
    // The refusal above is already on record under "cfi", so the acceptance needs time to arrive
    // before the last request is read.
    settle();
    const JsonDocument answer = awaitRequest("cfi");
    EXPECT_TRUE(answer["cft"].asBool());
    EXPECT_EQ(answer["uid"].asInt(), 77);
    EXPECT_EQ(answer["pos"].asInt(), 3);
    EXPECT_EQ(answer["bc"].asDouble(), 5e9);
}

TEST_F(LobbyNotices, AnUnansweredInvitationClosesInSilence)
{
    enterLobby();
    receiveInvitation(0);
    EXPECT_FALSE(showsInvitation()) << "from nobody";
    receiveInvitation();
    // With the 0.4 seconds from `receive`, the invitation is 29.4 seconds old at the first check
    // and 30.4 at the second, on either side of a limit of thirty.
    advance(29);
    EXPECT_TRUE(showsInvitation());
    advance(1);
    EXPECT_FALSE(showsInvitation());
    EXPECT_TRUE(sandbox.gameRequests("cfi").empty());
    // An invitation that ran out does not keep the next one from showing.
    receiveInvitation();
    EXPECT_TRUE(showsInvitation());
}

TEST_F(LobbyNotices, InvitationsAreRefusedUnseenOnceThePlayerAsksForThat)
{
    enterLobby();
    Switch::kDenyInvitations.set(true);
    receiveInvitation();
    EXPECT_FALSE(showsInvitation());
    EXPECT_FALSE(awaitRequest("cfi")["cft"].asBool(true));
}

TEST_F(LobbyNotices, TheChatCountsWhatHasNotBeenRead)
{
    enterLobby();
    for (const char* line : {"một", "hai", "ba"})
        hear(line);
    EXPECT_EQ(unreadBadge(), "3");

    tap("chat");
    EXPECT_TRUE(showsText("Thu Hà: ba"));
    type("chào cả nhà");
    pressKey(EditKey::Enter);
    awaitText(": chào cả nhà");
    pressBack();
    EXPECT_FALSE(find<ListChat>());
    // The player's own line, sent while the chat was open, is not counted as unread either.
    EXPECT_EQ(unreadBadge(), "");
    hear("bốn");
    EXPECT_EQ(unreadBadge(), "1");
}

TEST(TournamentClock, ShowsOnlyTheUnitsThatItNeeds)
{
    // Hours and days appear only when reached and are not padded: 3725 is 3600 + 2 * 60 + 5, hence
    // 1:02:05, and 90061 is a day, an hour, a minute and a second. A negative time shows as zero.
    const std::pair<long long, const char*> cases[] = {{-5, "00:00"},     {59, "00:59"},        {3725, "1:02:05"},
                                                       {3600, "1:00:00"}, {86400, "1:0:00:00"}, {90061, "1:1:01:01"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(TournamentClock::format(seconds), shown);
}

TEST_F(LobbyNotices, TheTournamentClockRunsUntilTheGroupChanges)
{
    enterLobby();
    // "rm" is in milliseconds: 90,500 shows as a minute and a half.
    receive("rtil", {{"rm", 90'500}});
    awaitText("01:30", 1);
    // Without "rm" the running clock is left alone, and only the tournament's id is taken over.
    receive("tif", {{"tid", 12}});
    awaitText("01:29", 0.7F);
    EXPECT_EQ(app().tid, 12);

    receive("tif", {{"rm", 1'000}});
    // Awaited in this order: past zero the clock goes on from one minute.
    for (const char* shown : {"00:01", "00:00", "01:00"})
        awaitText(shown, 1.1F);
    tapText("A");
    advance(2);
    EXPECT_EQ(find<TournamentClock>()->text(), "");
}

TEST_F(LobbyNotices, TheBackKeyClosesOneThingAtATime)
{
    enterLobby();
    tap("zoneUsers");
    awaitWebReplies();
    receive("notice", {{"ms", "Tin từ máy chủ"}});
    ASSERT_TRUE(showsText("Tin từ máy chủ"));
    // The notice lies over the list of users, and one press must close only the notice.
    pressBack();
    settle();
    EXPECT_FALSE(showsText("Tin từ máy chủ"));
    EXPECT_TRUE(showsText(tr("title_userroom")));
    pressBack();

    tap("createRoom");
    settle();
    pressBack();
    openMenu();
    pressBack();
    settle();
    EXPECT_FALSE(find<CustomMenu>());
    EXPECT_EQ(sceneId(), SceneId::Lobby);
    pressBack();
    awaitScene(SceneId::Hall);
}

TEST_F(LobbyNotices, TheDiceLobbyHasNoTablesToCreate)
{
    enterLobby(GameId::TaiXiu);
    EXPECT_TRUE(find("quickJoin"));
    EXPECT_FALSE(find("createRoom"));
    EXPECT_FALSE(find("zoneUsers"));
}

TEST_F(LobbyNotices, OpeningTheLobbyRefreshesTheGold)
{
    signIn();
    // Changed after the sign-in, so the profile still holds the old sum until the lobby asks
    // again.
    sandbox.setGold(kPlayer, 765'432);
    enterLobby();
    awaitRequest("088");
    EXPECT_EQ(ProfileManager::getInstance()->getProfile()->getCoin(), "765.432");
    EXPECT_TRUE(showsText("765,432"));
}

TEST_F(LobbyNotices, ThirtySilentSecondsCountAsALostConnection)
{
    enterLobby();
    // Longer than the thirty seconds allowed, yet there is still just the handshake from entering.
    advance(35);
    EXPECT_EQ(sandbox.gameRequests(System::Handshake).size(), 1U) << "the server's own beat keeps it";
    EXPECT_TRUE(sandbox.gameRequests("ping").empty());

    // A last message, after which the silence is counted: 0.4 seconds of settling and 28 more stay
    // below thirty, and the new handshake has to follow within the next five.
    hear("tạm biệt");
    sandbox.setSilent(true);
    advance(28);
    EXPECT_EQ(sandbox.gameRequests(System::Handshake).size(), 1U);
    await(
        "a new connection", [&] { return sandbox.gameRequests(System::Handshake).size() > 1; }, 5);

    sandbox.setSilent(false);
    // The lobby was empty, so a single row can only come from a list fetched after the recovery.
    sandbox.addTable({.bots = 0});
    await("the recovery", [&] { return rows().size() == 1 && !showsLostConnection(); });
}

using LobbyNoticesLook = InBothShapes<LobbyNotices>;
INSTANTIATE_IN_BOTH_SHAPES(LobbyNoticesLook);

TEST_P(LobbyNoticesLook, TheMenuCallsSupportAfterAsking)
{
    enterLobby();
    openMenu();
    tapText(tr("title_support"));
    look("lobby/support");
    EXPECT_TRUE(host->textsOf(PlatformRequest::CallSupport).empty());
    tapText(tr("accept_btn_upper"));
    EXPECT_EQ(host->textsOf(PlatformRequest::CallSupport),
              Texts{ConfigManager::getInstance()->getConfigGameModel()->getCallSupport()});
}

TEST_P(LobbyNoticesLook, TheLobbyRecoversWhenItsServerComesBack)
{
    enterLobby();
    sandbox.stopGameServer();
    await("the lost-connection box", [&] { return showsLostConnection(); });
    picture("lobby/lost");
    sandbox.addTable({.bots = 0});
    // A long outage, so that the client has to keep trying and not just once.
    advance(40);
    sandbox.startGameServer();
    await("the recovery", [&] { return rows().size() == 1 && !showsLostConnection() && !isLoading(); });
}

TEST_F(LobbyNotices, APlayerWhoHasSignedInElsewhereIsSentToSignIn)
{
    signIn();
    sandbox.disturbReply("userinfo", {.body = R"({"status":1006,"message":"Đã đăng nhập ở nơi khác"})"});
    tapGame(GameId::TLMN);
    awaitScene(SceneId::SignIn);
    EXPECT_TRUE(showsText("Đã đăng nhập ở nơi khác"));
    EXPECT_FALSE(Z708ConnectionManager::getInstance()->isConnect());
}

TEST_F(LobbyNotices, ALobbyWithoutAProfileOpensTheSignInScreen)
{
    enterLobby();
    // No reply may still be under way when the sign-in is forgotten.
    awaitWebReplies();
    forgetSignIn();
    app().goToScene(SceneId::Lobby);
    awaitScene(SceneId::SignIn);
}

} // namespace
