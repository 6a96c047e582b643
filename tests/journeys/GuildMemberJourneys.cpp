/*
 * Plays the guild's membership screens against the sandbox server: join requests, players to
 * invite, absent members, and deputies with their chooser. The app on screen is one player, leader
 * or plain member as the test sets up, while WebPeer objects act as other players over the wire. A
 * test prepares the sandbox first, opens a pane through openEntry, taps a row's button and waits
 * with refresh, then compares the pane, the notice and the recorded web calls. Rules for leaders
 * are checked twice, in the buttons shown and in the server's refusal of a direct call.
 */
#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "journeys/GuildDialogJourney.h"
#include "journeys/InBothShapes.h"
#include "support/WebPeer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "ui/framework/widgets/GridView.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/GuildMemberLists.h"
#include "ui/guild/SubOwnerScroll.h"
#include "ui/social/profile/InfoFriend.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

#include <fmt/format.h>

#include <list>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Founded by the tests that need a leader. The second name is joined without being founded here,
// so the sandbox must already have that guild; it serves the case where the player is only a
// member.
constexpr const char* kOwnGuild = "Trúc Xanh";
constexpr const char* kResidentsGuild = "Rồng Lửa";

/// The player on screen leads a guild, or is a member of one; other players act over the wire.
class GuildMemberJourney : public GuildDialogJourney {
protected:
    explicit GuildMemberJourney(engine::Size windowSize = kWide) : GuildDialogJourney(windowSize) {}

    /// A signed-in second player with an account of that name.
    WebPeer& peer(const std::string& name)
    {
        sandbox.addAccount(name, "secret1");
        WebPeer& added = peers_.emplace_back(sandbox, [this] { stepFrame(); });
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A failed sign-in is reported and the peer is still handed back.
        EXPECT_EQ(added.signIn(name, "secret1")["status"].asInt(), 1);
        return added;
    }
    void askToJoin(WebPeer& player, const std::string& guildName)
    {
        const JsonDocument reply =
            player.call("sendjoinassociation", {{"assid", std::to_string(guildIdOf(guildName))}});
        // Status 1 means that the request is now waiting for an answer, which the tests on the
        // request list build upon.
        ASSERT_EQ(reply["status"].asInt(), 1) << reply.toString();
    }
    // Finds the id by exact name in the public ranking, read by a throwaway peer of its own. Only
    // the 50 guilds asked for are looked at, and 0 comes back when the name is not among them;
    // callers pass that 0 on unchecked, so the failure shows in their next call.
    int guildIdOf(const std::string& guildName)
    {
        WebPeer reader(sandbox, [this] { stepFrame(); });
        sandbox.addAccount("reader_gm", "secret1");
        reader.signIn("reader_gm", "secret1");
        const JsonDocument top = reader.call("getTopAssociation", {{"count", "50"}});
        for (const JsonReader& guild : top["data"].elements())
            if (guild["assname"].asString() == guildName)
                return std::stoi(guild["assid"].asString());
        return 0;
    }
    /// Members who joined at once, for the lists of absentees and the deputy chooser.
    void addMembers(const std::vector<std::string>& names, const std::string& guildName = kOwnGuild)
    {
        // The sandbox puts them into the guild directly, so no join request is left behind to
        // disturb the other lists.
        for (const std::string& name : names) {
            sandbox.addAccount(name, "secret1");
            sandbox.joinGuild(name, guildName);
        }
    }

    /// Opens the guild dialog and the menu entry with that label.
    template <class Pane>
    Pane* openEntry(std::string_view label)
    {
        // An open dialog is used again, so a test can go from one entry to the next without
        // leaving the guild.
        if (!openedDialog<BangHoiDialog_renew>(DialogTag::Guild))
            openGuild();
        // The leader's menu is longer than a short window: the player scrolls it to the entry.
        if (!showsText(tr(label)))
            if (auto* entry = find<itemMenuLeft>())
                for (Node* node = entry->parent(); node; node = node->parent())
                    if (auto* menu = dynamic_cast<TableView*>(node)) {
                        // Reached by climbing from one menu item to the nearest TableView around
                        // it, which picks the menu and not another list on the screen. It jumps to
                        // the end, so an entry that shows neither at the start nor at the end
                        // would not be found.
                        menu->scrollToEnd();
                        settle();
                        break;
                    }
        tapText(tr(label));
        awaitWebReplies();
        settle();
        // Null when the entry opened no such pane; the tests assert it before use.
        return find<Pane>();
    }
    void refresh()
    {
        awaitWebReplies();
        settle();
    }
    bool noticeShown() const
    {
        // The notice layer can exist while hidden, so finding it is not enough.
        const auto* notice = find<DialogNotifyLayer>();
        return notice && notice->isShown();
    }
    // A std::list keeps its elements in place as it grows. peer() hands out references and tests
    // hold several at once; a vector could move the peers when the next one is added and leave
    // those references dangling.
    std::list<WebPeer> peers_;
};

using GuildMemberTour = InBothShapes<GuildMemberJourney>;
INSTANTIATE_IN_BOTH_SHAPES(GuildMemberTour);

// The item classes name their getters differently, so the caller supplies the one to use. The
// list's order is kept, and the ElementsAre checks depend on it.
template <class Pane>
std::vector<std::string> namesIn(const Pane& pane, auto nickOf)
{
    std::vector<std::string> names;
    for (const auto& item : pane.items())
        names.push_back(nickOf(*item));
    return names;
}

TEST_P(GuildMemberTour, TheLeaderAcceptsOneRequestAndRefusesAnother)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 1'250'000);
    WebPeer& thuha = peer("thuha_hn");
    WebPeer& quang = peer("quanghuy");
    askToJoin(thuha, kOwnGuild);
    askToJoin(quang, kOwnGuild);

    auto* pane = openEntry<GiaNhapBangScroll>("cl_gianhapbang");
    ASSERT_TRUE(pane);
    const auto nick = [](const MemberGuildNotActive& request) { return request.getnickMG(); };
    // Listed in the order in which the two players asked.
    EXPECT_THAT(namesIn(*pane, nick), ElementsAre("thuha_hn", "quanghuy"));
    ASSERT_TRUE(pane->rowAt(0));
    EXPECT_TRUE(pane->rowAt(0)->find<Button>("btn_Acc")->isVisible()) << "the owner answers";
    EXPECT_THAT(pane->rowAt(0)->note().text(), HasSubstr("/")) << "the request's date";
    look("guild/join-requests");

    tap(pane->rowAt(0)->find<Button>("btn_Acc"));
    refresh();
    EXPECT_EQ(sandbox.guildOf("thuha_hn"), kOwnGuild);
    EXPECT_TRUE(showsText("thuha_hn đã trở thành thành viên."));
    closeNotice();
    EXPECT_THAT(namesIn(*pane, nick), ElementsAre("quanghuy")) << "the list is asked for again";

    // Row 0 is now the second request: the accepted one left the list when it was asked for again.
    // Without that reload this tap would answer the wrong player.
    tap(pane->rowAt(0)->find<Button>("btn_Deny"));
    refresh();
    EXPECT_EQ(sandbox.guildOf("quanghuy"), "");
    EXPECT_THAT(sandbox.joinRequests(kOwnGuild), IsEmpty());
    EXPECT_TRUE(showsText("Đã từ chối yêu cầu của quanghuy."));
    closeNotice();
    EXPECT_THAT(pane->items(), IsEmpty());
    // The same service call serves both answers, with "1" to accept and "0" to refuse.
    EXPECT_THAT(sandbox.webCalls("AcceptRemoveMember").back()["accept"], "0");
}

TEST_F(GuildMemberJourney, AnAnswerThatFailsOrWaitsForANewTokenIsHandled)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    WebPeer& thuha = peer("thuha_hn");
    askToJoin(thuha, kOwnGuild);
    auto* pane = openEntry<GiaNhapBangScroll>("cl_gianhapbang");
    ASSERT_TRUE(pane && pane->rowAt(0));

    // The player gave up and joined elsewhere in the meantime: the refusal is shown and the list comes again.
    ASSERT_EQ(
        thuha.call("sendjoinassociation", {{"assid", std::to_string(guildIdOf("Hoa Sen Vàng"))}})["status"].asInt(),
        10);
    // Clears the record of calls, so that the count of 1 below is the reload after the refusal and
    // not the request made when the pane was opened.
    sandbox.forgetRequests();
    tap(pane->rowAt(0)->find<Button>("btn_Acc"));
    refresh();
    EXPECT_TRUE(showsText("Yêu cầu gia nhập không còn nữa."));
    closeNotice();
    EXPECT_EQ(sandbox.webCalls("GetNotActiveMember").size(), 1U) << "asked again after a refusal too";
    EXPECT_THAT(pane->items(), IsEmpty());

    // An expired token: nothing is shown, and the answer is sent again with a new one.
    WebPeer& quang = peer("quanghuy");
    askToJoin(quang, kOwnGuild);
    // The new request was made over the wire after the pane had loaded, and nothing tells the pane
    // of it. Asking for the list by hand brings the row in.
    WebServiceManager::getInstance()->GetNotActiveMember(
        std::to_string(ProfileManager::getInstance()->getProfile()->getAssID()));
    refresh();
    ASSERT_TRUE(pane->rowAt(0));
    // Expired only after the list has arrived, so that the answer to the request is the call that
    // meets the old token.
    sandbox.expireToken(kPlayer);
    tap(pane->rowAt(0)->find<Button>("btn_Acc"));
    refresh();
    EXPECT_EQ(sandbox.guildOf("quanghuy"), kOwnGuild);
    EXPECT_TRUE(showsText("quanghuy đã trở thành thành viên."));
    closeNotice();

    // A list that fails to come leaves the pane as it was and says nothing.
    sandbox.disturbReply("GetNotActiveMember", {.httpStatus = 500});
    WebServiceManager::getInstance()->GetNotActiveMember(
        std::to_string(ProfileManager::getInstance()->getProfile()->getAssID()));
    refresh();
    // Unlike a refused answer, which carries a message for the player, a failed list is passed
    // over in silence.
    EXPECT_FALSE(noticeShown());
}

TEST_F(GuildMemberJourney, AMemberSeesNoLeadersButtonsAndTheServerRefusesHisRequests)
{
    sandbox.joinGuild(kPlayer, kResidentsGuild);
    WebPeer& thuha = peer("thuha_hn");
    askToJoin(thuha, kResidentsGuild);
    addMembers({"vanlong"}, kResidentsGuild);
    // Five days away puts this member on the list of absentees, so there is a row whose buttons
    // can be examined.
    sandbox.setDaysAway("vanlong", 5);

    auto* requests = openEntry<GiaNhapBangScroll>("cl_gianhapbang");
    ASSERT_TRUE(requests && requests->rowAt(0));
    EXPECT_FALSE(requests->ownerFlag());
    EXPECT_FALSE(requests->rowAt(0)->find<Button>("btn_Acc")->isVisible());
    EXPECT_FALSE(requests->rowAt(0)->find<Button>("btn_Deny")->isVisible());

    // What the member's screen does not offer, the server refuses all the same.
    const int thuhaId = sandbox.account("thuha_hn").id;
    // Goes straight to the service, past the hidden buttons, to show that the rule is kept by the
    // server and not by the screen alone.
    WebServiceManager::getInstance()->AcceptRemoveMember(std::to_string(thuhaId), "1");
    refresh();
    EXPECT_TRUE(showsText("Chỉ bang chủ và bang phó"));
    closeNotice();
    // The refused call must not have used up the request.
    EXPECT_THAT(sandbox.joinRequests(kResidentsGuild), ElementsAre("thuha_hn"));

    auto* absent = openEntry<NotOnlineScroll>("cl_khonglogin");
    ASSERT_TRUE(absent && absent->rowAt(0));
    EXPECT_FALSE(absent->rowAt(0)->find<Button>("btn_Kich")->isVisible());
    EXPECT_TRUE(absent->rowAt(0)->find<Button>("btn_SendMess")->isVisible());
    WebServiceManager::getInstance()->AssKickMember(std::to_string(sandbox.account("vanlong").id));
    refresh();
    EXPECT_TRUE(showsText("Chỉ bang chủ và bang phó"));
    closeNotice();
    EXPECT_EQ(sandbox.guildOf("vanlong"), kResidentsGuild);

    // A member over the wire is refused as well.
    WebPeer& member = peer("minhtri");
    // Joins after signing in, so the refusals that follow concern a real member of the guild and
    // not an outsider.
    sandbox.joinGuild("minhtri", kResidentsGuild);
    EXPECT_EQ(
        member.call("AcceptRemoveMember", {{"targetuid", std::to_string(thuhaId)}, {"accept", "1"}})["status"].asInt(),
        0);
    EXPECT_EQ(member
                  .call("sendmessageinvitejoinassociation",
                        {{"targetuid", std::to_string(thuhaId)}, {"message", "Hi!"}})["status"]
                  .asInt(),
              0);
    // Stricter than the two calls above: appointing is for the leader alone, and the message says
    // so, while the other refusals speak of leader and deputies.
    EXPECT_EQ(member
                  .call("UpdateSubOwner",
                        {{"targetuid", std::to_string(sandbox.account("vanlong").id)}, {"appoint", "1"}})["message"]
                  .asString(),
              "Chỉ bang chủ mới được làm việc này.");
    EXPECT_EQ(sandbox.guildOf("thuha_hn"), "");
}

TEST_P(GuildMemberTour, TheLeaderInvitesANewPlayerWhoSeesTheInvitation)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    WebPeer& thuha = peer("thuha_hn");

    auto* pane = openEntry<NewUserScroll>("cl_usermoi");
    ASSERT_TRUE(pane);
    const auto nick = [](const TopMemberNotJoinAssociationInfo& player) { return player.getNick(); };
    ASSERT_THAT(namesIn(*pane, nick), testing::Contains("thuha_hn"));
    // The peer's account is the last one created in this test, so it has to head the list.
    EXPECT_EQ(namesIn(*pane, nick).front(), "thuha_hn") << "the newest first";
    ASSERT_TRUE(pane->rowAt(0));
    EXPECT_TRUE(pane->rowAt(0)->find<Button>("btn_Invite")->isVisible());
    look("guild/players-to-invite");

    tap(pane->rowAt(0)->find<Button>("btn_Invite"));
    refresh();
    EXPECT_TRUE(showsText("Đã gửi lời mời gia nhập bang tới thuha_hn."));
    closeNotice();
    // The button stays usable after the first invitation, and the second tap must send a request
    // of its own.
    tap(pane->rowAt(0)->find<Button>("btn_Invite"));
    refresh();
    closeNotice();
    const auto invitations = sandbox.webCalls("sendmessageinvitejoinassociation");
    ASSERT_EQ(invitations.size(), 2U) << "each tap sends one";
    EXPECT_EQ(invitations.front()["message"], "Hi!");
    EXPECT_EQ(invitations.front()["targetuid"], std::to_string(thuha.id()));
    EXPECT_EQ(sandbox.webCalls("GetTopNewMemberNotJoinAssociation").size(), 1U) << "an invitation does not reload";

    const JsonDocument received = thuha.call("ListInviteJoinAssociation", {{"page", "1"}});
    // Two invitations were sent, but the invited player sees a single entry for the guild.
    ASSERT_EQ(received["data"].size(), 1U) << received.toString();
    EXPECT_EQ(received["data"].at(0)["assname"].asString(), kOwnGuild);
    // The invitation is answered by the id of the leader who sent it, not by the id of the guild.
    const JsonDocument accepted = thuha.call(
        "AnswerInviteJoinAssociation", {{"ownerid", std::to_string(sandbox.account(kPlayer).id)}, {"accept", "1"}});
    EXPECT_EQ(accepted["status"].asInt(), 1) << accepted.toString();
    EXPECT_EQ(sandbox.guildOf("thuha_hn"), kOwnGuild);

    // The message goes from the signed-in player to the row's.
    tap(pane->rowAt(0)->find<Button>("btn_Send"));
    // The row is still there although its player has joined in the meantime, because an invitation
    // does not reload the list; the message can therefore be sent from it.
    settle();
    EXPECT_TRUE(find<SendMessageDialog>());
    EXPECT_TRUE(showsText(kPlayer));
}

TEST_F(GuildMemberJourney, ARowOpensThePlayersProfileOnceAndTheOwnToo)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    peer("thuha_hn");
    auto* pane = openEntry<NewUserScroll>("cl_usermoi");
    ASSERT_TRUE(pane && pane->rowAt(0));
    // On the row, away from its buttons.
    const Label& name = pane->rowAt(0)->name();
    // The label's centre is turned into window coordinates so that the touch lands on the row
    // itself; on a button it would invite or write instead of opening the profile.
    tapAt(name.toWorld({name.width() / 2, name.height() / 2}));
    refresh();
    ASSERT_TRUE(find<InfoFriend>());
    EXPECT_EQ(sandbox.webCalls("userinfo").back()["targetuid"], std::to_string(sandbox.account("thuha_hn").id));
    // A second reply while the pop-up is open opens no second one.
    WebServiceManager::getInstance()->getUserInfo(std::to_string(sandbox.account(kPlayer).id));
    refresh();
    // The pop-up is opened by the reply and not by the tap, so a second reply has to find the
    // first one open and leave it alone.
    EXPECT_EQ(findAll<InfoFriend>().size(), 1U);

    // Once it is closed, a reply about the player himself opens his own profile.
    find<InfoFriend>()->removeFromParent();
    // Lets the removal take effect before the next reply arrives, or that reply could still meet
    // the old pop-up.
    settle();
    WebServiceManager::getInstance()->getUserInfo(std::to_string(sandbox.account(kPlayer).id));
    refresh();
    EXPECT_TRUE(find<InfoFriend>());
}

TEST_F(GuildMemberJourney, ALargePlayerIdGoesWholeIntoTheInvitationTheProfileAndTheMessage)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    openGuild();
    // 5,000,000,001 is above 4,294,967,295, the largest unsigned 32-bit number. An id squeezed
    // into an int at any step would come out changed in one of the three calls checked below.
    const std::string id = "5000000001"; // beyond 32 bits
    // The hand-written reply gives the id as a bare number, so the parser's own number handling is
    // tested too. It must be in place before openEntry asks for the list.
    sandbox.disturbReply("GetTopNewMemberNotJoinAssociation",
                         {.body = R"({"status":1,"message":"","data":{"isAssOwner":1,"Data":[{"uid":)" + id +
                                  R"(,"puid":)" + id + R"(,"nick":"xa_xoi","avatar":"","gold":12000}]}})"});
    auto* pane = openEntry<NewUserScroll>("cl_usermoi");
    ASSERT_TRUE(pane && pane->rowAt(0));

    tap(pane->rowAt(0)->find<Button>("btn_Invite"));
    refresh();
    closeNotice();
    EXPECT_EQ(sandbox.webCalls("sendmessageinvitejoinassociation").back()["targetuid"], id);

    const Label& name = pane->rowAt(0)->name();
    tapAt(name.toWorld({name.width() / 2, name.height() / 2}));
    refresh();
    EXPECT_EQ(sandbox.webCalls("userinfo").back()["targetuid"], id);

    tap(pane->rowAt(0)->find<Button>("btn_Send"));
    settle();
    tap("message");
    type("Chao ban vao bang minh choi nhe");
    tap("send");
    refresh();
    // Without a recorded call, back() further down would have nothing to read; the message lists
    // the texts on screen to show what held the sending up.
    ASSERT_FALSE(sandbox.webCalls("sendofflinemessagetouser").empty())
        << fmt::format("{}", fmt::join(shownTexts(), " | "));
    EXPECT_EQ(sandbox.webCalls("sendofflinemessagetouser").back()["targetuid"], id);
}

TEST_P(GuildMemberTour, TheLeaderExpelsAnAbsentMember)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    addMembers({"vanlong", "bichngoc", "hoangnam"});
    // Only two of the three members are given days away. The third, "hoangnam", must not appear in
    // the list.
    sandbox.setDaysAway("vanlong", 9);
    sandbox.setDaysAway("bichngoc", 31);

    auto* pane = openEntry<NotOnlineScroll>("cl_khonglogin");
    ASSERT_TRUE(pane);
    const auto nick = [](const MemberGuildNotLogin& member) { return member.getnickNLG(); };
    EXPECT_THAT(namesIn(*pane, nick), ElementsAre("bichngoc", "vanlong")) << "the longest away first";
    ASSERT_TRUE(pane->rowAt(1));
    EXPECT_EQ(pane->rowAt(1)->note().text(), "9 " + tr("lang_Day"));
    EXPECT_TRUE(pane->rowAt(1)->find<Button>("btn_Kich")->isVisible());
    look("guild/absent-members");

    // Row 1 is "vanlong" with 9 days, as "bichngoc" with 31 stands above him.
    tap(pane->rowAt(1)->find<Button>("btn_Kich"));
    refresh();
    EXPECT_EQ(sandbox.guildOf("vanlong"), "");
    EXPECT_TRUE(showsText("Đã mời vanlong ra khỏi bang."));
    closeNotice();
    EXPECT_THAT(namesIn(*pane, nick), ElementsAre("bichngoc"));

    // A refusal is shown and the list comes again.
    sandbox.forgetRequests();
    // Only this reply is replaced, and the member stays in the guild, as the last check confirms.
    sandbox.disturbReply("AssociationKickMember", {.body = R"({"status":0,"message":"Bang đang bận."})"});
    tap(pane->rowAt(0)->find<Button>("btn_Kich"));
    refresh();
    EXPECT_TRUE(showsText("Bang đang bận."));
    closeNotice();
    // The record was cleared just before, so this one call is the reload that follows a refusal.
    EXPECT_EQ(sandbox.webCalls("GetTopNotLogin").size(), 1U);
    EXPECT_EQ(sandbox.guildOf("bichngoc"), kOwnGuild);
}

TEST_P(GuildMemberTour, TheLeaderAppointsADeputyFromTheChooserAndRemovesHim)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    addMembers({"vanlong", "bichngoc"});

    auto* pane = openEntry<SubOwnerScroll>("cl_lapbangpho");
    ASSERT_TRUE(pane);
    // The first cell is the slot for adding, so deputies() is one longer than the number of
    // deputies: 1 for none, 2 for one, 3 for two.
    ASSERT_EQ(pane->deputies().size(), 1U) << "the add slot alone";
    ASSERT_TRUE(pane->cellAt(0));
    EXPECT_TRUE(pane->cellAt(0)->showsEmptyPortrait());
    EXPECT_EQ(pane->cellAt(0)->number().text(), "");

    tap(pane->cellAt(0));
    settle();
    auto* chooser = find<CreateSubOwnerDialog>();
    ASSERT_TRUE(chooser);
    awaitWebReplies();
    settle();
    ASSERT_EQ(chooser->members().size(), 2U);
    EXPECT_EQ(sandbox.webCalls("GetAssociationMemberNotSubOwner").back()["page"], "1");
    look("guild/deputy-chooser");
    // Read before the tap, because the chooser and its members are gone once the answer has come.
    const int chosen = chooser->members().front()->getuidFMI();
    tap(chooser->cellAt(0));
    settle();
    refresh();
    EXPECT_FALSE(find<CreateSubOwnerDialog>()) << "the first answer closes the chooser";
    EXPECT_EQ(sandbox.webCalls("UpdateSubOwner").back()["appoint"], "1");
    EXPECT_EQ(sandbox.webCalls("UpdateSubOwner").back()["targetuid"], std::to_string(chosen));
    EXPECT_TRUE(showsText("đã trở thành bang phó."));
    closeNotice();
    ASSERT_EQ(pane->deputies().size(), 2U);
    ASSERT_TRUE(pane->cellAt(1));
    // Deputies are numbered from 1 and the add slot takes cell 0, so a cell's index is also the
    // deputy's number.
    EXPECT_EQ(pane->cellAt(1)->number().text(), tr("_numBangPho") + " 1");
    look("guild/deputies");

    // The same tap that opens the chooser on the add slot removes a deputy on a filled cell.
    tap(pane->cellAt(1));
    refresh();
    EXPECT_EQ(sandbox.webCalls("UpdateSubOwner").back()["appoint"], "0") << "removed at once, without a question";
    EXPECT_TRUE(showsText("không còn là bang phó."));
    closeNotice();
    EXPECT_EQ(pane->deputies().size(), 1U);
}

TEST_F(GuildMemberJourney, TheChooserPagesByTwentyAndKeepsToTheLastSearch)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    std::vector<std::string> names;
    // With the owner, a guild of the first level is full with 24 members.
    for (int i = 1; i <= 23; ++i)
        names.push_back(fmt::format("thanhvien{:02}", i));
    // 23 names and pages of 20 give one full page and a rest of 3, which is what the counts below
    // rely on.
    addMembers(names);
    auto* pane = openEntry<SubOwnerScroll>("cl_lapbangpho");
    ASSERT_TRUE(pane);
    tap(pane->cellAt(0));
    settle();
    refresh();
    auto* chooser = find<CreateSubOwnerDialog>();
    ASSERT_TRUE(chooser);
    ASSERT_EQ(chooser->members().size(), 20U);
    EXPECT_FALSE(chooser->showsMore());
    // The button for more members appears only when the grid is at its end and the last page was
    // full, so a test has to scroll before looking for it.
    chooser->grid().scrollToEnd();
    settle();
    ASSERT_TRUE(chooser->showsMore()) << "at the end of a full page";
    screenshot("guild/deputy-chooser-more");

    // A failed page leaves the page number where it was.
    sandbox.disturbReply("GetAssociationMemberNotSubOwner", {.body = R"({"status":0,"message":""})"});
    // This reply is disturbed, the next one is not: the first tap must leave page 1 and its 20
    // members, the second brings page 2 and 20 + 3 = 23.
    tap(chooser->find<Button>("B"));
    refresh();
    EXPECT_EQ(chooser->page(), 1);
    EXPECT_EQ(chooser->members().size(), 20U);
    tap(chooser->find<Button>("B"));
    refresh();
    EXPECT_EQ(chooser->page(), 2);
    EXPECT_EQ(chooser->members().size(), 23U);
    EXPECT_EQ(sandbox.webCalls("GetAssociationMemberNotSubOwner").back()["page"], "2");

    // A search asks for page 1 and replaces the list; the next page keeps to its text.
    tap(chooser->find<EditBox>("searchBox"));
    // All 23 names begin with this text, so the search gives full paging again, but from page 1
    // and with the list replaced instead of extended.
    type("thanh");
    tap(chooser->find<Button>("btn_Tim"));
    refresh();
    EXPECT_EQ(chooser->page(), 1);
    EXPECT_EQ(chooser->members().size(), 20U);
    EXPECT_EQ(sandbox.webCalls("GetAssociationMemberNotSubOwner").back()["page"], "1");
    tap(chooser->find<EditBox>("searchBox"));
    // Typed but not searched for. The box now differs from the last search, which makes it visible
    // which of the two the next page uses.
    type("xyz");
    chooser->grid().scrollToEnd();
    settle();
    tap(chooser->find<Button>("B"));
    refresh();
    // A copy of the last recorded call, so that the page and the search text checked below belong
    // to the same request.
    const sandbox::WebCall more = sandbox.webCalls("GetAssociationMemberNotSubOwner").back();
    EXPECT_EQ(more["page"], "2");
    EXPECT_EQ(more.decoded("search"), "thanh") << "the last search's text, not the box's";
    EXPECT_EQ(chooser->members().size(), 23U);
    EXPECT_FLOAT_EQ(chooser->grid().offset().y, -0.5F * chooser->grid().size().height)
        << "a page of three is shown from half a view above the end";
    chooser->grid().scrollToEnd();
    settle();
    // The second page brought 3 members and not 20, so there is nothing further to ask for even at
    // the end of the grid.
    EXPECT_FALSE(chooser->showsMore()) << "a short page ends the list";

    pressBack();
    settle();
    EXPECT_FALSE(find<CreateSubOwnerDialog>()) << "the back key closes the chooser first";
    EXPECT_TRUE(find<SubOwnerScroll>());

    // The chooser's buttons click at every phase of a touch, and act only when it ends on them.
    tap(pane->cellAt(0));
    settle();
    refresh();
    // The pointer is fetched anew, as the earlier chooser was closed by the back key.
    chooser = find<CreateSubOwnerDialog>();
    ASSERT_TRUE(chooser);
    // Counts how often the click has been played since the record began; the checks compare two
    // counts, so earlier clicks don't matter.
    const auto clicks = [] {
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    auto* close = chooser->find<Button>("buttonClose");
    EXPECT_EQ(close->tag(), 1);
    auto before = clicks();
    // The touch starts on the button and ends away from it, at (300, 300). It must sound but not
    // close the chooser, while the tap below does both.
    drag(close->toWorld(close->center()), {300, 300});
    settle();
    EXPECT_GE(clicks() - before, 2) << "as the touch begins, and as it leaves";
    EXPECT_TRUE(find<CreateSubOwnerDialog>()) << "a touch that slides off closes nothing";
    before = clicks();
    tap(close);
    settle();
    EXPECT_GE(clicks() - before, 2);
    EXPECT_FALSE(find<CreateSubOwnerDialog>());
}

TEST_F(GuildMemberJourney, AnAppointmentOverTheLimitIsRefusedAndStillClosesTheChooser)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    addMembers({"vanlong", "bichngoc", "hoangnam"});
    openGuild();
    // Appointed one after the other through the service, each time waiting for the reply and
    // closing its notice, so that no old notice covers the screen when the pane is opened.
    for (const char* name : {"vanlong", "bichngoc"}) {
        WebServiceManager::getInstance()->UpdateSubOwner(std::to_string(sandbox.account(name).id), "1");
        refresh();
        closeNotice();
    }

    auto* pane = openEntry<SubOwnerScroll>("cl_lapbangpho");
    ASSERT_TRUE(pane);
    // The add slot and the two deputies, which is the limit named in the refusal below.
    EXPECT_EQ(pane->deputies().size(), 3U);
    tap(pane->cellAt(0));
    settle();
    refresh();
    auto* chooser = find<CreateSubOwnerDialog>();
    ASSERT_TRUE(chooser && chooser->cellAt(0));
    // Two of the three members are deputies already, so the chooser's first cell is the one member
    // left, and his appointment would be the third.
    tap(chooser->cellAt(0));
    settle();
    refresh();
    // A refusal closes the chooser just as a success does, and the reason is shown over the
    // deputies' pane.
    EXPECT_FALSE(find<CreateSubOwnerDialog>());
    EXPECT_TRUE(showsText("Bang đã đủ 2 bang phó."));
    closeNotice();
    EXPECT_EQ(pane->deputies().size(), 3U);
}

} // namespace
