/*
 * Follows the mailbox from the hall's menu through reading, marking and deleting mail to answering
 * guild invitations, and compares the dialog with the calls that the sandbox's web service
 * received. Accounts, mails, guilds and invitations are put into the sandbox first, then
 * openMailbox signs in if need be and returns the open dialog. Requests are answered
 * asynchronously, so a step that causes one is followed by awaitWebReplies before its outcome is
 * read. Refusals are arranged in advance with disturbReply.
 */
#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/social/mail/ListMailDialog.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/MailModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A friend who writes, and a guild owner who invites.
class Mailbox : public Journey {
protected:
    static constexpr const char* kFriend = "thuha";
    static constexpr const char* kOwner = "chubang";

    explicit Mailbox(engine::Size window = kWide) : Journey(window)
    {
        sandbox.addAccount(kFriend, "matkhau1");
        sandbox.addAccount(kOwner, "matkhau2");
    }

    // Signs in only when the hall is not already showing, so a test may sign in earlier to look at
    // the hall first, or open the mailbox a second time. The reference belongs to the open dialog
    // and must not be used once that is closed. A dialog that does not open ends the test by an
    // exception, as gtest's ASSERT macros cannot return from a function with a result.
    ListMailDialog& openMailbox()
    {
        if (sceneId() != SceneId::Hall)
            signIn();
        openMenu();
        tapText(tr("title_mess"));
        awaitWebReplies();
        settle();
        auto* dialog = openedDialog<ListMailDialog>(DialogTag::Mailbox);
        if (!dialog)
            throw std::runtime_error("the mailbox did not open");
        return *dialog;
    }

    void openMenu()
    {
        tapWhenReady("Panel_Menu");
        settle();
    }

    /// The hall's count of unread mail, as its menu shows it; 0 when it shows none.
    int hallCount()
    {
        // Panel_Menu both opens and closes the menu, so this must be called while the menu is
        // closed, and it leaves it closed.
        openMenu();
        const Node* badge = find("number_notif");
        const int count = badge ? std::stoi(badge->find<Label>("label")->text()) : 0;
        tap("Panel_Menu");
        settle();
        return count;
    }

    /// The titles in the mailbox, from the top.
    Texts titles(const ListMailDialog& dialog) const
    {
        Texts shown;
        for (const RefPtr<MailInfo>& mail : dialog.mails())
            shown.push_back(mail->getT());
        return shown;
    }

    void tapMail(const std::string& text)
    {
        // Looks the mail up by its text and taps the row named after its id. Of two mails with the
        // same text the upper one is taken.
        for (const auto& letter : openedDialog<ListMailDialog>(DialogTag::Mailbox)->mails())
            if (letter->getT() == text)
                return tap("mail" + letter->getID());
        throw std::runtime_error("no mail " + text);
    }

    bool showsMessage() const
    {
        // The box can exist without being shown, so finding it is not enough.
        const auto* box = find<DialogNotifyLayer>();
        return box && box->isShown();
    }

    void closeMessage()
    {
        if (auto* box = find<DialogNotifyLayer>(); box && box->isShown()) {
            tap(box->find<Button>("close"));
            settle();
        }
    }

    void closeMailbox()
    {
        tap(openedDialog(DialogTag::Mailbox)->find<Button>("close"));
        // Closing the mailbox asks the server for the messages again, from which the hall takes
        // its count of unread mail.
        awaitWebReplies();
        settle();
    }
};

using MailboxLook = InBothShapes<Mailbox>;
INSTANTIATE_IN_BOTH_SHAPES(MailboxLook);

TEST_P(MailboxLook, AMailIsReadOnItsOwnPageAndTheHallCountsWhatIsLeft)
{
    sandbox.sendMail("", kPlayer, "Chào mừng bạn đến với sảnh.");
    sandbox.sendMail(kFriend, kPlayer, "Tối nay\nvào bàn Tiến lên nhé!");
    signIn();
    EXPECT_EQ(hallCount(), 2);

    ListMailDialog& mailbox = openMailbox();
    // The newest mail stands on top, so the one sent last comes first and front() below is the
    // mail that was read.
    EXPECT_THAT(titles(mailbox), ElementsAre("Tối nay\nvào bàn Tiến lên nhé!", "Chào mừng bạn đến với sảnh."));
    EXPECT_TRUE(showsText("Tối nay vào bàn")) << "the line break shows as a blank";
    EXPECT_TRUE(showsText("phút trước"));
    picture("social/mailbox");

    tapMail("Tối nay\nvào bàn Tiến lên nhé!");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(mailbox.isMailDetailVisible());
    EXPECT_TRUE(findText(kFriend));
    EXPECT_TRUE(findText(tr("day_now")));
    EXPECT_TRUE(showsText("vào bàn Tiến lên nhé!"));
    EXPECT_TRUE(mailbox.mails().front()->getIsRead()) << "the list learns that it was read";
    picture("social/mail-read");

    pressBack();
    settle();
    EXPECT_FALSE(mailbox.isMailDetailVisible());
    EXPECT_TRUE(openedDialog(DialogTag::Mailbox)) << "the back key went back to the list, not out";
    EXPECT_TRUE(find<MailCellItem>("mail" + mailbox.mails().front()->getID())->looksRead());

    // Drops the calls made so far, so that the one "messages" call counted below is the one that
    // closing makes. Of the two unread mails one has been read, which leaves the hall's count at
    // 1.
    sandbox.forgetRequests();
    closeMailbox();
    EXPECT_FALSE(openedDialog(DialogTag::Mailbox));
    EXPECT_EQ(sandbox.webCalls("messages").size(), 1U);
    EXPECT_EQ(hallCount(), 1);
}

TEST_P(MailboxLook, MarkedMailsGoTogetherLastFirstAndTouchingOneInDeleteModeOpensNothing)
{
    for (const char* text : {"Thư một", "Thư hai", "Thư ba", "Thư bốn"})
        sandbox.sendMail(kFriend, kPlayer, text);
    ListMailDialog& mailbox = openMailbox();
    ASSERT_THAT(titles(mailbox), ElementsAre("Thư bốn", "Thư ba", "Thư hai", "Thư một"));
    // The ids are kept now, because the mails are gone from the list by the time the request is
    // checked. Newest first, "Thư bốn" is at 0 and "Thư hai" at 2.
    const std::string idOfFour = mailbox.mails()[0]->getID(), idOfTwo = mailbox.mails()[2]->getID();

    tap("deleteMode");
    settle();
    EXPECT_TRUE(mailbox.isDeleteMode());
    tap("deleteMarked");
    settle();
    EXPECT_THAT(sandbox.webCalls("deletemess"), IsEmpty()) << "nothing was marked";

    // In delete mode a touch marks a mail instead of opening it, so neither the detail page nor a
    // "message" call may follow.
    tapMail("Thư bốn");
    tapMail("Thư hai");
    awaitWebReplies();
    EXPECT_FALSE(mailbox.isMailDetailVisible());
    EXPECT_THAT(sandbox.webCalls("message"), IsEmpty());
    picture("social/mail-marked");

    tap("deleteMarked");
    awaitWebReplies();
    settle();
    ASSERT_EQ(sandbox.webCalls("deletemess").size(), 1U);
    // "Thư bốn" stands higher and was marked first, yet the ids go the other way round: "Thư hai",
    // then "Thư bốn".
    EXPECT_EQ(sandbox.webCalls("deletemess").front()["ids"], idOfTwo + "," + idOfFour);
    EXPECT_THAT(titles(mailbox), ElementsAre("Thư ba", "Thư một"));
    EXPECT_TRUE(mailbox.isDeleteMode());
    EXPECT_FALSE(showsMessage());

    tap("selectAll");
    tap("deleteMarked");
    awaitWebReplies();
    EXPECT_THAT(titles(mailbox), IsEmpty());
    tap("cancelDelete");
    settle();
    EXPECT_FALSE(mailbox.isDeleteMode());
    closeMailbox();
    // Opening the mailbox anew loads the list again, so an empty list shows that the deletion was
    // not only on the screen.
    EXPECT_EQ(openMailbox().mails().size(), 0U) << "the server deleted them too";
}

TEST_F(Mailbox, RefusedRepliesSayWhyAndARefusedDeletionBringsTheMailBack)
{
    sandbox.sendMail(kFriend, kPlayer, "Còn đó không?");
    // A well-formed reply whose status is 0, not a broken one: the client has to show the message
    // it carries.
    const auto refusal = [](const char* message) {
        return sandbox::WebFault{.body = JsonObject{{"status", 0}, {"message", message}}.toString()};
    };
    signIn();
    sandbox.disturbReply("messages", refusal("Hộp thư đang bảo trì."));
    ListMailDialog& mailbox = openMailbox();
    EXPECT_TRUE(showsMessage() && showsText("Hộp thư đang bảo trì."));
    EXPECT_THAT(titles(mailbox), IsEmpty());
    closeMessage();

    // The disturbance held for one reply only. Tapping the tab loads the list again and now gets
    // the real one.
    tapText(tr("title_mailtab"));
    awaitWebReplies();
    ASSERT_THAT(titles(mailbox), ElementsAre("Còn đó không?"));
    sandbox.disturbReply("message", refusal("Thư đã bị khoá."));
    tapMail("Còn đó không?");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsMessage() && showsText("Thư đã bị khoá."));
    EXPECT_FALSE(mailbox.isMailDetailVisible());
    closeMessage();

    sandbox.disturbReply("deletemess", refusal("Chưa xoá được thư."));
    tap("deleteMode");
    tapMail("Còn đó không?");
    tap("deleteMarked");
    // Checked before the reply is awaited: the row goes on the tap, not on the server's consent.
    EXPECT_THAT(titles(mailbox), IsEmpty()) << "the mail goes at once";
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsMessage() && showsText("Chưa xoá được thư."));
    EXPECT_THAT(titles(mailbox), ElementsAre("Còn đó không?")) << "and comes back from the server";
}

TEST_P(MailboxLook, AnAcceptedGuildInvitationMakesThePlayerAMemberAndARefusedOneGoes)
{
    sandbox.foundGuild(kOwner, "Rồng Vàng", 500'000);
    sandbox.foundGuild(kFriend, "Hoa Sen", 100'000);
    sandbox.inviteToGuild(kOwner, kPlayer, "Vào bang cùng chơi nhé!");
    sandbox.inviteToGuild(kFriend, kPlayer);
    ListMailDialog& mailbox = openMailbox();
    tapText(tr("title_guildinvitetab"));
    awaitWebReplies();
    settle();
    awaitText("Bang Rồng Vàng mời bạn gia nhập: Vào bang cùng chơi nhé!");
    awaitText("Bang Hoa Sen mời bạn gia nhập.");
    picture("social/mail-guild-invitations");

    // Looks the row up by the owner's account id on each call, since answering an invitation takes
    // its row away.
    const auto rowOf = [&](const char* owner) {
        return find<InviteGuildCellItem>("invitation" + std::to_string(sandbox.account(owner).id));
    };
    // The row itself only clicks; it answers by its buttons.
    const auto clicks = [] {
        // The played effects are a growing record, so a click is proved by the difference between
        // two counts.
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    const auto before = clicks();
    // A point at half height and 200 from the row's left edge, away from its two buttons.
    tapAt(rowOf(kFriend)->toWorld({200, InviteGuildCellItem::kSize.height / 2}));
    settle();
    EXPECT_EQ(clicks() - before, 1);
    EXPECT_THAT(sandbox.webCalls("AnswerInviteJoinAssociation"), IsEmpty());

    tap(rowOf(kFriend)->find<Button>("refuse"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsMessage() && showsText("Bạn đã từ chối lời mời của bang Hoa Sen."));
    closeMessage();
    EXPECT_FALSE(showsText("Bang Hoa Sen"));
    EXPECT_EQ(sandbox.guildOf(kPlayer), "");

    tap(rowOf(kOwner)->find<Button>("accept"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsMessage() && showsText("Chúc mừng! Bạn đã gia nhập bang Rồng Vàng."));
    closeMessage();
    EXPECT_EQ(sandbox.guildOf(kPlayer), "Rồng Vàng");
    // One reference is kept for all the checks below, so the last of them reads the same profile
    // after a stranger's data has come in.
    const ProfileModel& profile = *ProfileManager::getInstance()->getProfile();
    EXPECT_EQ(profile.getAssNameID(), "Rồng Vàng");
    EXPECT_GT(profile.getAssID(), 0);
    EXPECT_TRUE(findAll<InviteGuildCellItem>().empty());

    // Another player's profile, asked for by another screen, leaves the own guild alone.
    WebServiceManager::getInstance()->getUserInfo(std::to_string(sandbox.account(kFriend).id));
    // The friend founded "Hoa Sen", so a reply wrongly written into the own profile would show up
    // as that name.
    awaitWebReplies();
    EXPECT_EQ(profile.getAssNameID(), "Rồng Vàng");
    (void)mailbox;
}

} // namespace
