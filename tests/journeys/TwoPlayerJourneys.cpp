/*
 * Puts the client on screen together with other players, whose clients have no screen and speak to
 * the same sandbox server. What one side does, a friend request, an answer or a mail, is then
 * checked from the other side, through the dialogs or through web calls. A test brings its peers
 * in with besideThePlayer before the player signs in, and the peers live until the fixture ends.
 * The counts on the hall's menu are read between the steps, which requires every dialog to be
 * closed first.
 */
#include "journeys/FriendsJourney.h"
#include "journeys/Journey.h"
#include "sandbox/support/Crypto.h"
#include "support/WebPeer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/social/friends/FriendListScence.h"
#include "ui/social/mail/ListMailDialog.h"
#include "ui/social/profile/InfoFriend.h"
#include "ui/social/profile/ListAddFriendDialog.h"
#include "webservice/models/MailModels.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFriend = "thuha";
constexpr const char* kFriendPassword = "sen12345";
constexpr const char* kOther = "binhminh";
constexpr const char* kOtherPassword = "secret12";

/// The player on screen, and beside them in clients of their own other players who act over the wire.
class TwoPlayers : public FriendsJourney {
protected:
    // The accounts have to exist before a peer can sign in to them.
    TwoPlayers()
    {
        sandbox.addAccount(kFriend, kFriendPassword, 40'000);
        sandbox.addAccount(kOther, kOtherPassword);
    }

    /// Signed in beside the player on screen, and so online in the hall.
    WebPeer& besideThePlayer(const char* name, const char* password)
    {
        // The peer is handed a way to step the frames, so the client on screen keeps running while
        // the peer waits. Each peer has its own allocation, so a reference returned earlier stays
        // good when the vector grows for the next one.
        auto& peer = peers_.emplace_back(std::make_unique<WebPeer>(sandbox, [this] { stepFrame(); }));
        // Throws, since a function that returns a reference cannot use ASSERT; the test then fails
        // here and not at some later call.
        if (peer->signIn(name, password)["status"].asInt() != 1)
            throw std::runtime_error(std::string("the peer could not sign in as ") + name);
        return *peer;
    }
    // The web calls name their target by id, and as text.
    std::string idOf(const std::string& name) { return std::to_string(sandbox.account(name).id); }
    /// The nicknames in a peer's friend list, with their online state.
    static Texts friendsOf(WebPeer& peer)
    {
        Texts names;
        const JsonDocument list = peer.call("getListFriend");
        // An entry becomes the nickname, a space and the state, such as "thuha online", so one
        // comparison covers both.
        for (const JsonReader& entry : list["data"].elements())
            names.push_back(entry["nickname"].asString() + " " + entry["status"].asString());
        return names;
    }

    // The menu must be closed beforehand, because the same button closes an open one.
    void openMenu()
    {
        tapWhenReady("Panel_Menu");
        settle();
    }
    void openFriends()
    {
        openMenu();
        tapText(tr("title_friend"));
        awaitWebReplies();
        settle();
    }
    /// The count on the hall's menu row of that title; 0 when it shows none.
    int hallCount(const char* titleKey)
    {
        // Needs the hall on screen with no dialog over it, and leaves the menu closed again.
        openMenu();
        // The badge belongs to the row and not to the title, so the search starts two levels above
        // the text.
        const Node* row = findText(tr(titleKey))->parent()->parent();
        const Node* badge = row->find("number_notif");
        // A badge that is there but hidden counts as 0, and its label is not read.
        const int count = badge && badge->isShown() ? std::stoi(badge->find<Label>("label")->text()) : 0;
        tap("Panel_Menu");
        settle();
        return count;
    }
    FriendListScence* friends() const { return find<FriendListScence>(); }

private:
    // Destroyed before the base class's sandbox, to which the peers are connected.
    std::vector<std::unique_ptr<WebPeer>> peers_;
};

// Two requests come in, one is refused and one accepted, and the outcome is checked on all three
// sides.
TEST_F(TwoPlayers, ARequestFromAnotherPlayerIsAcceptedOnScreenAndARefusedOneLeavesNoFriendship)
{
    WebPeer& thuha = besideThePlayer(kFriend, kFriendPassword);
    WebPeer& binhminh = besideThePlayer(kOther, kOtherPassword);
    signIn();
    EXPECT_EQ(thuha.call("sendaddfriend", {{"targetuid", idOf(kPlayer)}})["status"].asInt(), 1);
    EXPECT_EQ(binhminh.call("sendaddfriend", {{"targetuid", idOf(kPlayer)}})["status"].asInt(), 1);

    openFriends();
    tapText(tr("invitefriend"));
    settle();
    EXPECT_EQ(countsShown("2"), 2U) << "on the tab and on the requests button";
    tap("friendRequests");
    awaitWebReplies();
    settle();
    auto* requests = find<ListAddFriendDialog>();
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->requests().size(), 2U);
    EXPECT_TRUE(showsText(kFriend) && showsText(kOther));

    // Finds the row afresh at each use, because an answer takes a request out and moves the others
    // up. The index in the list is also the index of the row.
    const auto rowOf = [&](const char* name) -> AddFriendCell* {
        for (std::size_t index = 0; index < requests->requests().size(); ++index)
            if (requests->requests()[index]->getName() == name)
                return requests->rowAt(static_cast<int>(index));
        return nullptr;
    };
    tap(rowOf(kOther)->find<Button>("refuse"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Đã trả lời lời mời kết bạn."));
    closeNotice();
    ASSERT_EQ(requests->requests().size(), 1U);
    tap(rowOf(kFriend)->find<Button>("accept"));
    awaitWebReplies();
    settle();
    closeNotice();
    EXPECT_TRUE(requests->requests().empty());
    // Neither the 2 from before nor a 1 left over from the first answer may remain.
    EXPECT_EQ(countsShown("1") + countsShown("2"), 0U) << "the answers' lists reach the friends dialog underneath";

    // Each side sees the other as the web service tells it.
    EXPECT_THAT(friendsOf(thuha), ElementsAre(std::string(kPlayer) + " online"));
    EXPECT_THAT(friendsOf(binhminh), IsEmpty());
    // The refusal has used the request up: it made no friendship, and it does not wait for an
    // answer any more.
    EXPECT_THAT(binhminh.call("getlistaddfriendmessage")["data"].elements(), IsEmpty());
    pressBack();
    settle();
    tapText(tr("friend"));
    // An empty search lists the friends themselves, while a name also finds players who are not
    // friends.
    search("");
    ASSERT_TRUE(friendRow(kFriend));
    EXPECT_FALSE(friendRow(kOther));
    EXPECT_TRUE(friendRow(kFriend)->find("online")->isVisible()) << "signed in beside the player";
    // Back to the hall, where hallCount can reach the menu.
    pressBack();
    settle();
    EXPECT_EQ(hallCount("title_friend"), 0);
}

// The same request is made twice, and the second is possible only because the first was refused.
TEST_F(TwoPlayers, ARequestSentFromTheScreenIsRefusedThenAcceptedByTheOtherPlayer)
{
    WebPeer& thuha = besideThePlayer(kFriend, kFriendPassword);
    signIn();
    openFriends();
    // Starts and ends in the friends dialog with the card closed, so that it can run again. An
    // ASSERT in here leaves just the lambda, and the test goes on after it.
    const auto askFromHerCard = [&] {
        search(kFriend);
        tap(friendRow(kFriend));
        awaitWebReplies();
        settle();
        ASSERT_TRUE(find<InfoFriend>());
        tap("addFriend");
        awaitWebReplies();
        settle();
        EXPECT_TRUE(showsText("Đã gửi lời mời kết bạn."));
        // Once asked, the button goes, so the card cannot send the same request twice.
        EXPECT_FALSE(find<InfoFriend>()->find<Button>("addFriend")->isVisible());
        tap(find<InfoFriend>()->find<Button>("close"));
        settle();
    };
    askFromHerCard();

    const JsonDocument waiting = thuha.call("getlistaddfriendmessage");
    ASSERT_EQ(waiting["data"].elements().size(), 1U) << waiting.toString();
    EXPECT_EQ(waiting["data"].at(0)["nickname"].asString(), kPlayer);
    // The accept field carries the answer, "0" for no and "1" for yes. The status of 1 says that
    // the call was carried out, so it is the same for both answers.
    EXPECT_EQ(thuha.call("answeraddfriendmessage", {{"targetuid", idOf(kPlayer)}, {"accept", "0"}})["status"].asInt(),
              1);
    search("");
    EXPECT_FALSE(friendRow(kFriend)) << "refused";
    search(kFriend);
    tap(friendRow(kFriend));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(find<InfoFriend>()->find<Button>("addFriend")->isVisible()) << "a refused player may be asked again";
    tap(find<InfoFriend>()->find<Button>("close"));
    settle();

    askFromHerCard();
    EXPECT_EQ(thuha.call("answeraddfriendmessage", {{"targetuid", idOf(kPlayer)}, {"accept", "1"}})["status"].asInt(),
              1);
    search("");
    ASSERT_TRUE(friendRow(kFriend));
    EXPECT_TRUE(friendRow(kFriend)->find("online")->isVisible());
    tap(friendRow(kFriend));
    awaitWebReplies();
    settle();
    EXPECT_FALSE(find<InfoFriend>()->find<Button>("addFriend")->isVisible()) << "a friend is not asked";
}

TEST_F(TwoPlayers, AMailFromAFriendIsCountedReadAndAnswered)
{
    // Makes the two friends outright, with no request to answer; the reply at the end goes out
    // from her row in the friends list.
    sandbox.askFriend(kFriend, kPlayer, true);
    WebPeer& thuha = besideThePlayer(kFriend, kFriendPassword);
    signIn();
    // The mails already waiting are the baseline, so the later checks hold however many there are:
    // one more after the letter, and the same number again once it is read.
    const int welcome = hallCount("title_mess");
    const std::string letter = "Tối nay vào chơi Phỏm cùng mình nhé!";
    EXPECT_EQ(thuha
                  .call("sendofflinemessagetouser",
                        {{"targetuid", idOf(kPlayer)}, {"message", sandbox::toBase64(letter)}})["status"]
                  .asInt(),
              1);

    // The hall counts the mail again when a dialog such as the notices closes.
    openMenu();
    tapText(tr("title_notify"));
    awaitWebReplies();
    tap("close");
    awaitWebReplies();
    settle();
    EXPECT_EQ(hallCount("title_mess"), welcome + 1);

    openMenu();
    tapText(tr("title_mess"));
    awaitWebReplies();
    settle();
    auto* mailbox = openedDialog<ListMailDialog>(DialogTag::Mailbox);
    ASSERT_TRUE(mailbox);
    // Found by its text, since the server gives the id. The text has accents, so a match also
    // shows that it came through base64 unharmed.
    const auto mail = std::ranges::find(mailbox->mails(), letter, &MailInfo::getT);
    ASSERT_NE(mail, mailbox->mails().end());
    EXPECT_FALSE((*mail)->getIsRead());
    // Rows are named after the mail's id, so the id 7 would be tapped as "mail7".
    tap("mail" + (*mail)->getID());
    awaitWebReplies();
    settle();
    EXPECT_TRUE(mailbox->isMailDetailVisible());
    EXPECT_TRUE(showsText(kFriend)) << "the sender";
    EXPECT_TRUE(showsText("Phỏm"));
    screenshot("social/mail-from-a-friend");
    // Leaves the letter for the list; only then does the close button shut the mailbox, upon which
    // the hall counts again.
    tap("back");
    settle();
    tap("close");
    awaitWebReplies();
    settle();
    EXPECT_EQ(hallCount("title_mess"), welcome);

    // The answer goes from the friend's row, and she reads it in her own client.
    openFriends();
    tap(friendRow(kFriend)->find("sendMessage"));
    settle();
    fillIn("message", "Ok toi nay 8 gio gap nhau nhe");
    tap("send");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Đã gửi tin nhắn."));
    // Read through her own client, so the mail must have reached her account and not just have
    // been reported as sent.
    const JsonDocument her = thuha.call("messages");
    std::string answerId;
    for (const JsonReader& row : her["data"].elements())
        if (row["t"].asString() == "Ok toi nay 8 gio gap nhau nhe")
            answerId = row["id"].asString();
    // Stops here if the answer has not arrived, and prints her whole mailbox.
    ASSERT_FALSE(answerId.empty()) << her.toString();
    const JsonDocument opened = thuha.call("message", {{"id", answerId}});
    EXPECT_EQ(opened["data"].at(0)["n"].asString(), kPlayer);
    EXPECT_EQ(opened["data"].at(0)["t"].asString(), "Ok toi nay 8 gio gap nhau nhe");
}

} // namespace
