/*
 * Drives the friends dialog as a player would, against a sandbox whose accounts and friendships
 * the fixture lays down before each test. The tests change that state either by taps in the client
 * or directly in the sandbox, then wait for the web replies and let the screen settle before they
 * read rows, counters or gold. Where two players are involved, one client is stopped before the
 * other signs in. The last test walks the dialog and its invitation page in both window shapes.
 */
#include "journeys/FriendsJourney.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/social/friends/FriendListScence.h"
#include "webservice/ConfigManager.h"

namespace {

// The names are picked for the searches below: "xuan" matches kAway and kStranger but not kInHall,
// while "lan" matches kInHall.
constexpr const char* kInHall = "lananh";
constexpr const char* kAway = "xuanvu";
constexpr const char* kStranger = "xuanyen";
constexpr const char* kPassword = "matkhau1";

class Friends : public FriendsJourney {
protected:
    explicit Friends(engine::Size windowSize = kWide) : FriendsJourney(windowSize)
    {
        // Each account starts with 40,000 gold, the base for the sums checked after a transfer.
        for (const char* name : {kInHall, kAway, kStranger})
            sandbox.addAccount(name, kPassword, 40'000);
        // The third argument makes the request an accepted one, so both are friends from the
        // start. One friendship is asked by the player and the other by the friend, which covers
        // both directions; kStranger has no tie to anyone.
        sandbox.askFriend(kPlayer, kInHall, true);
        sandbox.askFriend(kAway, kPlayer, true);
    }

    /// The friend in the hall signs in first, in a client of their own, and leaves it open.
    void signInBoth()
    {
        signIn(kInHall, kPassword);
        stop();
        // The player signs in last, so this is the client that the rest of the test drives.
        signIn();
    }
    void openFriends()
    {
        // Starts from the hall's menu, so the player must be signed in. The wait for replies at
        // the end lets callers read the rows at once.
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr("title_friend"));
        settle();
        awaitWebReplies();
        settle();
    }
    FriendListScence* dialog() const { return find<FriendListScence>(); }
    std::vector<std::string> shownNames() const
    {
        // Takes the names from the dialog's own list and keeps its order. The dialog must be open,
        // since the pointer is not checked.
        std::vector<std::string> names;
        for (const FriendInfo& info : dialog()->shownFriends())
            names.push_back(info.getNickName());
        return names;
    }
};

TEST_F(Friends, ListsFriendsWithWhetherTheyAreOnlineAndSearchesPlayers)
{
    signInBoth();
    openFriends();
    EXPECT_THAT(shownNames(), testing::UnorderedElementsAre(kInHall, kAway));
    ASSERT_TRUE(friendRow(kInHall) && friendRow(kAway));
    EXPECT_TRUE(friendRow(kInHall)->find("online")->isVisible()) << "signed in, in a client of their own";
    EXPECT_FALSE(friendRow(kInHall)->find("offline")->isVisible());
    EXPECT_TRUE(friendRow(kAway)->find("offline")->isVisible()) << "never signed in";
    EXPECT_FALSE(friendRow(kAway)->find("online")->isVisible());
    EXPECT_TRUE(findText("40.000")) << "the gold of both";

    search("xuan");
    EXPECT_THAT(shownNames(), testing::ElementsAre(kAway, kStranger));
    // Created on the server after the first search, so it can show up only if the button really
    // sends the unchanged text again.
    sandbox.addAccount("xuananh", kPassword, 0);
    tap("search"); // the same text again, by the button
    awaitWebReplies();
    settle();
    // The newest account comes last although "xuananh" sorts first by alphabet: the results keep
    // the order in which the accounts were added.
    EXPECT_THAT(shownNames(), testing::ElementsAre(kAway, kStranger, "xuananh"));
    search("");
    EXPECT_THAT(shownNames(), testing::UnorderedElementsAre(kInHall, kAway)) << "an empty search lists the friends";

    // Found by a search, the player's own row opens no profile.
    std::vector<std::string> profiles;
    // Notes the name of each profile asked for and hands back a bare node, so the test sees the
    // request without a real card opening over the list.
    DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([&](const dialogs::PlayerProfile& profile) {
        profiles.push_back(profile.name);
        return make<Node>();
    });
    search(kPlayer);
    tap(friendRow(kPlayer));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(profiles.empty());
    // The same steps on another player's row do reach the recorder, which shows that the empty
    // list above was not just a tap that missed.
    search(kStranger);
    tap(friendRow(kStranger));
    awaitWebReplies();
    settle();
    EXPECT_THAT(profiles, testing::ElementsAre(kStranger));
}

TEST_F(Friends, TwoPlayersBefriendEachOtherThroughTheirLists)
{
    signIn();
    openFriends();
    search(kStranger);
    tap(friendRow(kStranger));
    awaitWebReplies();
    settle();
    tap("addFriend");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Đã gửi lời mời kết bạn."));
    EXPECT_TRUE(sandbox.gameRequests("af").empty()) << "the hall has no game server";

    // The other player, in a client of their own.
    stop();
    signIn(kStranger, kPassword);
    openFriends();
    // A request that is still waiting makes no friendship, so the asked player's list starts
    // empty.
    EXPECT_THAT(shownNames(), testing::IsEmpty());
    tapText(tr("invitefriend"));
    settle();
    EXPECT_EQ(countsShown("1"), 2U);
    tap("friendRequests");
    awaitWebReplies();
    settle();
    tap("accept");
    awaitWebReplies();
    settle();
    EXPECT_EQ(countsShown("1"), 0U) << "the answer's list reaches the friends dialog underneath";
    // The layers are taken off from the top: first the notice about the answer, then the requests
    // dialog by the back key, which leaves the friends dialog and its tabs.
    closeNotice();
    pressBack();
    settle();
    tapText(tr("friend"));
    search("");
    EXPECT_THAT(shownNames(), testing::ElementsAre(kPlayer));
    EXPECT_TRUE(friendRow(kPlayer)->find("online")->isVisible()) << "signed in, in a client of their own";
}

TEST_F(Friends, WritesToAFriendAndSendsThemGoldFromTheList)
{
    signIn();
    openFriends();
    tap(friendRow(kAway)->find("sendMessage"));
    settle();
    fillIn("message", "Toi nay vao choi Tien len cung minh nhe");
    tap("send");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Đã gửi tin nhắn."));
    ASSERT_EQ(sandbox.webCalls("sendofflinemessagetouser").size(), 1U);
    // The web call names the receiver by account id, written as text, and not by nickname.
    EXPECT_EQ(sandbox.webCalls("sendofflinemessagetouser")[0]["targetuid"], std::to_string(sandbox.account(kAway).id));
    closeNotice();
    pressBack();
    settle();

    tap(friendRow(kAway)->find("transferGold"));
    settle();
    awaitWebReplies();
    // The row hands its friend on to the transfer dialog, so only the amount has to be typed.
    EXPECT_EQ(find<EditBox>("receiver")->text(), kAway);
    fillIn("amount", "15000");
    tap("transfer");
    settle();
    // The transfer button only asks; the gold moves after this confirmation.
    tapText(tr("accept_btn_upper"));
    awaitWebReplies();
    settle();
    // 40,000 from the fixture plus the 15,000 sent: the receiver gets the whole amount.
    EXPECT_EQ(sandbox.account(kAway).gold, 55'000);
}

TEST_F(Friends, TheTransferButtonWaitsForTheEventsToBeOn)
{
    openSignIn();
    // The value 1 hides the transfer button and leaves the message button alone. It is set on the
    // sign-in screen, before the dialog builds its rows.
    ConfigManager::getInstance()->getConfigGameModel()->setTatEvent(1);
    signIn();
    openFriends();
    ASSERT_TRUE(friendRow(kAway));
    EXPECT_FALSE(friendRow(kAway)->find("transferGold")->isVisible());
    EXPECT_TRUE(friendRow(kAway)->find("sendMessage")->isVisible());
}

TEST_F(Friends, ThePendingRequestsShowOnTheTabAndTheButton)
{
    // Without the third argument the request stays pending, which is what the counters show.
    sandbox.askFriend(kStranger, kPlayer);
    signIn();
    openFriends();
    tapText(tr("invitefriend"));
    settle();
    EXPECT_EQ(countsShown("1"), 2U) << "on the tab and on the requests button";

    // Once the request is answered, the dialog opened again shows no count.
    sandbox.askFriend(kPlayer, kStranger, true);
    // The answer was given in the sandbox, behind the client's back, so the dialog is closed and
    // opened anew to make it load the requests again.
    tapText(tr("friend"));
    settle();
    pressBack();
    settle();
    openFriends();
    tapText(tr("invitefriend"));
    settle();
    EXPECT_EQ(countsShown("1"), 0U);
    // Stricter than the count above, which a label reading "0" would also pass: no counter may be
    // found at all.
    EXPECT_FALSE(find("requestCount"));
}

TEST_F(Friends, FailedAndRefusedRepliesLeaveAnEmptyListAndNoOverlay)
{
    signIn();
    // Set after the sign-in and before the dialog opens, so that it meets the dialog's first list
    // request.
    sandbox.disturbReply("getListFriend", {.httpStatus = 500});
    openFriends();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(dialog()->shownFriends().empty());

    search("xuan");
    // The dialog still works after the failed list, and its two rows give the refused search below
    // something to clear.
    EXPECT_EQ(shownNames().size(), 2U);
    sandbox.disturbReply("searchFriend", {.body = R"({"status":0,"message":"Tìm kiếm đang bảo trì."})"});
    // This text would match kInHall had the server answered normally, so the empty table comes
    // from the refusal and not from a search without hits.
    search("lan");
    EXPECT_TRUE(dialog()->shownFriends().empty()) << "a refused search empties the table, without a message";
    EXPECT_FALSE(showsText("bảo trì"));
    EXPECT_FALSE(isLoading());
}

TEST_F(Friends, TheSocialNetworkAndTextMessagesAreTheHostsToOffer)
{
    signIn();
    openFriends();
    tapText(tr("invitefriend"));
    settle();
    // The host's answers are strings. With "false" the button leads to a message instead of an
    // invitation.
    host->results[PlatformResult::HasSim] = "false";
    tap("inviteBySms");
    settle();
    EXPECT_TRUE(showsText(tr("none_sim")));
    closeNotice();

    tap("inviteSocial");
    settle();
    EXPECT_THAT(host->textsOf(PlatformRequest::LoadFacebookFriends), testing::ElementsAre(""));
    // The test plays the host here: the client has asked for the friends, and this callback
    // delivers them.
    host->callbackPlatform(PlatformCallback::FacebookFriends,
                           R"({"data":[{"id":"s1","name":"Bảo Ngọc"},{"id":"s2","name":"Minh Quân"}]})");
    advance(0.6F);
    awaitWebReplies();
    EXPECT_TRUE(showsText("5000")) << "the reward of the invitation event";
    tap("Button_Invite");
    // The ids go out in one text joined by a comma, in the reverse of the order in which the
    // friends arrived.
    EXPECT_THAT(host->textsOf(PlatformRequest::InviteFacebookFriends), testing::ElementsAre("s2,s1"));
    host->callbackPlatform(PlatformCallback::FacebookFriendsInvited, "s2,s1");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Bạn đã mời 2 người bạn và được thưởng 10.000 vàng."));
    // Two friends at 5,000 each make the 10,000.
    EXPECT_EQ(sandbox.account(kPlayer).gold, kGold + 10'000);

    // The grid ran empty and asked for the next page, under which the notice waits.
    EXPECT_THAT(host->textsOf(PlatformRequest::LoadFacebookFriends), testing::ElementsAre("", ""));
    host->callbackPlatform(PlatformCallback::FacebookFriends, R"({"data":[{"id":"s1","name":"Bảo Ngọc"}]})");
    advance(0.6F);
    closeNotice();
    // Invited again, nobody is paid twice.
    tap("Button_Invite");
    // s1 was already paid for in the first round, so the gold must stay at the same sum.
    host->callbackPlatform(PlatformCallback::FacebookFriendsInvited, "s1");
    awaitWebReplies();
    settle();
    EXPECT_EQ(sandbox.account(kPlayer).gold, kGold + 10'000);
}

using FriendsTour = InBothShapes<Friends>;
INSTANTIATE_IN_BOTH_SHAPES(FriendsTour);

TEST_P(FriendsTour, TheFriendsDialogAndItsInvitationPage)
{
    // A pending request, so that the pictures include the counters.
    sandbox.askFriend(kStranger, kPlayer);
    signInBoth();
    openFriends();
    look("social/friends");
    tapText(tr("invitefriend"));
    look("social/friends_invite");
    tap("inviteSocial");
    host->callbackPlatform(PlatformCallback::FacebookFriends,
                           R"({"data":[{"id":"s1","name":"Bảo Ngọc"},{"id":"s2","name":"Minh Quân"},)"
                           R"({"id":"s3","name":"Thanh Tâm"}]})");
    awaitWebReplies();
    look("social/invitation", 0.8F);
}

} // namespace
