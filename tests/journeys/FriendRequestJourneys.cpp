/*
 * Follows a friend request from both places where it can start, a seat at a table and a profile
 * card opened in the hall, to the answer given in the other player's list. From a seat it goes to
 * the game server and to the web service; from the hall only the web service hears of it. The
 * tests compare three views of each step: what the card or list shows, which calls the sandbox
 * received, and whether the accounts ended up as friends. Gold sent from a bot's card and failing
 * replies are covered as well.
 */
#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "journeys/TableFrameJourney.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/social/profile/InfoFriend.h"
#include "ui/social/profile/ListAddFriendDialog.h"
#include "webservice/ConfigManager.h"
#include "webservice/ConfigModels.h"
#include "webservice/models/AccountModels.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

constexpr const char* kFriend = "thuha";
constexpr const char* kFriendPassword = "sen12345";
constexpr const char* kOther = "binhminh";

class FriendRequests : public TableFrameJourney {
protected:
    FriendRequests()
    {
        sandbox.addAccount(kFriend, kFriendPassword);
        sandbox.addAccount(kOther, "secret1");
    }

    std::string idOf(const std::string& name) { return std::to_string(sandbox.account(name).id); }
    InfoFriend* popup() const { return find<InfoFriend>(); }
    // Looks only inside the card, which must be open: callers check popup() first.
    Button* popupButton(std::string_view name) const { return popup()->find<Button>(name); }

    /// Opens the player's card as a list of the hall does, with the hall's rules.
    void openProfileOf(const std::string& name)
    {
        // Stands in for a hall list: it picks the profile out of the web replies and opens the
        // card. Replies of another kind give a null match and are passed over.
        struct HallList : ScopedWebListener {
            void onWebserviceSuccess(const std::string& tag, WebReply* reply) override
            {
                if (const UserInfo* info = Api::kUserInfo.match(tag, reply))
                    openProfile(*info, ProfilePlace::kTopLists);
            }
        };
        // Has to exist before the request goes out and live until the replies are in, since it
        // listens only while it is in scope.
        const HallList list;
        requestProfile(idOf(name));
        awaitWebReplies();
        settle();
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(popup());
    }
    /// The account's own card: signs out and signs in as that account, as a second player beside the first would.
    void signInAs(const std::string& name, const std::string& password)
    {
        awaitScene(SceneId::Hall);
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr("title_logout"));
        settle();
        tapText(tr("accept_btn_upper"));
        awaitScene(SceneId::SignIn);
        submitSignIn(name, password);
        awaitScene(SceneId::Hall);
        awaitWebReplies();
    }
    ListAddFriendDialog* openRequests()
    {
        // Opens the list directly, without the way through the menu. The result is null if the
        // dialog did not come up.
        openDialog(dialogs::FriendRequests{});
        awaitWebReplies();
        settle();
        return find<ListAddFriendDialog>();
    }
    // Needs the list to be open, as does requestRows(), for neither checks the pointer.
    AddFriendCell* requestRow(int index) const { return find<ListAddFriendDialog>()->rowAt(index); }
    int requestRows() const { return static_cast<int>(find<ListAddFriendDialog>()->requests().size()); }
};

TEST_F(FriendRequests, FromASeatTheRequestGoesToBothServersAndTheCardSaysTheAnswer)
{
    joinMatch({.bots = 2});
    // The bot at the server's place 2 sits at seat 1 on the player's screen. The nickname check
    // below ties the two together.
    const sandbox::User& bot = *served->userAt(2);
    tapSeat(1);
    awaitWebReplies();
    settle();
    ASSERT_TRUE(popup());
    // Compares nine characters at most, so a card that shortens a longer nickname still passes.
    EXPECT_TRUE(showsText(bot.account.nick.substr(0, 9)));
    screenshot("social/profile-at-table");

    tap(popupButton("addFriend"));
    awaitWebReplies();
    // The same player is named in two forms: the game server gets the id as a number, the web
    // service gets it as text.
    EXPECT_EQ(awaitRequest("af")["rec"].asInt(), bot.id());
    settle();
    // Exactly one call, whatever its content; a doubled request would fail here.
    EXPECT_THAT(sandbox.webCalls("sendaddfriend"), ElementsAre(testing::_));
    EXPECT_EQ(sandbox.webCalls("sendaddfriend")[0]["targetuid"], std::to_string(bot.id()));
    EXPECT_FALSE(popupButton("addFriend")->isVisible()) << "not offered again";
    EXPECT_FALSE(isLoading());
    screenshot("social/profile-answered");

    tap(popup()->find<Button>("close"));
    settle();
    EXPECT_FALSE(popup());
    // The card is opened a second time so that it is built from a new reply, in which the bot
    // already counts as a friend.
    tapSeat(1);
    awaitWebReplies();
    settle();
    ASSERT_TRUE(popup());
    EXPECT_FALSE(popupButton("addFriend")->isVisible()) << "a friend has no request";
    // The hidden button keeps its position, so it can serve as the measure: the transfer button
    // has moved into the gap.
    EXPECT_EQ(popupButton("transferGold")->position(), popupButton("addFriend")->position());
    EXPECT_TRUE(popupButton("transferGold")->isVisible());

    // Changed while a card is open, so the card is closed and opened again before the button is
    // checked.
    ConfigManager::getInstance()->getConfigGameModel()->setTatEvent(1);
    tap(popup()->find<Button>("close"));
    tapSeat(1);
    awaitWebReplies();
    settle();
    EXPECT_FALSE(popupButton("transferGold")->isVisible()) << "transfers are off";
}

// Bots have no account on the web service; the gold still reaches the one the player sees.
TEST_F(FriendRequests, GoldSentFromABotsCardReachesThatBot)
{
    joinMatch({.bots = 2});
    const sandbox::User& bot = *served->userAt(2);
    // Copied before the transfer, because bot refers to the live account, whose gold changes under
    // the test.
    const long long before = bot.account.gold;
    tapSeat(1);
    awaitWebReplies();
    settle();
    ASSERT_TRUE(popup());
    tap(popupButton("transferGold"));
    settle();
    // The transfer dialog asks the server about the receiver as it opens. Its answer must be in
    // before the maximum can be checked.
    awaitWebReplies();
    settle();
    ASSERT_FALSE(showsText(std::string(sandbox::kNoSuchPlayer)));
    const Label* maximum = find<Label>("maximum");
    ASSERT_TRUE(maximum);
    EXPECT_TRUE(maximum->isShown()) << "the server knows the bot and gives the maximum";

    fillIn("amount", "30000");
    tap("transfer");
    settle();
    tapText(tr("accept_btn_upper"));
    settle();
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText(fmt::format("Bạn đã chuyển 30.000 vàng cho {}.", bot.account.nick)));
    EXPECT_EQ(bot.account.gold, before + 30'000);
}

TEST_F(FriendRequests, FromTheHallTheOtherPlayerAcceptsInTheList)
{
    signIn();
    openProfileOf(kFriend);
    screenshot("social/profile");
    tap(popupButton("addFriend"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Đã gửi lời mời kết bạn."));
    EXPECT_TRUE(sandbox.gameRequests("af").empty()) << "the hall has no game server";
    tap(popup()->find<Button>("close"));
    settle();

    signInAs(kFriend, kFriendPassword);
    openRequests();
    ASSERT_EQ(requestRows(), 1);
    EXPECT_TRUE(showsText(sandbox.account(kPlayer).nick));
    screenshot("social/friend-requests");
    // Counts how often the button sound has been played so far. Earlier taps may have added to it,
    // so only the difference between two counts says something.
    const auto clicks = [] {
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    const auto clicksBefore = clicks();
    tap(requestRow(0)->find<Button>("accept"));
    // Compared right after the tap, before the replies, so that no later sound can get into the
    // count.
    EXPECT_EQ(clicks(), clicksBefore) << "answering makes no sound";
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Đã trả lời lời mời kết bạn."));
    EXPECT_EQ(requestRows(), 0) << "asked again, the answered request has gone";
    EXPECT_TRUE(sandbox.areFriends(kPlayer, kFriend));

    closeNotice();
    tap("close");
    settle();
    EXPECT_FALSE(find<ListAddFriendDialog>());
    // Now seen from the other side: the friend opens the first player's card, and the friendship
    // holds there too.
    openProfileOf(kPlayer);
    EXPECT_FALSE(popupButton("addFriend")->isVisible());
}

TEST_F(FriendRequests, ARefusalAndAFailedAnswerEachShowTheServersMessage)
{
    // Two requests wait for the same player, which leaves a row for each of the three answers
    // below: one refused by the server, one repeated, one followed by a failed list.
    sandbox.askFriend(kPlayer, kFriend);
    sandbox.askFriend(kOther, kFriend);
    signIn(kFriend, kFriendPassword);
    openRequests();
    ASSERT_EQ(requestRows(), 2);

    // Status 0 means the answer did not count, so both rows must remain.
    sandbox.disturbReply("answeraddfriendmessage", {.body = R"({"status":0,"message":"Máy chủ đang bận."})"});
    tap(requestRow(0)->find<Button>("accept"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Máy chủ đang bận."));
    EXPECT_FALSE(isLoading()) << "a refused answer does not wait for the overlay's time-out";
    EXPECT_EQ(requestRows(), 2);
    closeNotice();

    // The disturbance meets one reply only, so the answer sent again gets through: two rows become
    // one.
    sandbox.disturbReply("answeraddfriendmessage", {.body = R"({"status":1002,"message":"Hết phiên"})"});
    tap(requestRow(0)->find<Button>("refuse"));
    awaitWebReplies();
    settle();
    EXPECT_FALSE(showsText("Hết phiên")) << "the token is renewed and the answer sent again";
    EXPECT_TRUE(showsText("Đã trả lời lời mời kết bạn."));
    EXPECT_EQ(requestRows(), 1);
    EXPECT_FALSE(sandbox.areFriends(kPlayer, kFriend) || sandbox.areFriends(kOther, kFriend));
    closeNotice();

    // This time the answer itself succeeds and only the list asked for afterwards is refused.
    sandbox.disturbReply("getlistaddfriendmessage", {.body = R"({"status":0,"message":"Lỗi"})"});
    tap(requestRow(0)->find<Button>("accept"));
    awaitWebReplies();
    settle();
    EXPECT_EQ(requestRows(), 0) << "a refused list empties the table";
    // The acceptance took effect although the list came back empty. The sum of the two booleans is
    // 1 for either player, so the test does not depend on which request was left in the row.
    EXPECT_EQ(sandbox.areFriends(kPlayer, kFriend) + sandbox.areFriends(kOther, kFriend), 1);
}

} // namespace
