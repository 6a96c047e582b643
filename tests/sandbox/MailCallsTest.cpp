/*
 * Tests the web calls for letters and guild invitations, with no game connection involved.
 * Accounts, guilds and invitations are set up directly in the sandbox; then each person makes
 * calls and the test compares the status, 1 for done and 0 for refused, and reads the mailbox
 * again to see what really changed. Parameters go as a form string in which each ends with an
 * ampersand.
 */
#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/web/MailCalls.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class MailCalls : public SandboxFixture {
protected:
    MailCalls()
    {
        // Accounts added this way start with an empty mailbox, unlike newcomers, so the tests
        // below can compare it whole.
        sandbox->addAccount("an", "secret1");
        sandbox->addAccount("binh", "secret1");
        sandbox->addAccount("chi", "secret1");
    }

    // Reduces a mailbox to its texts in the order received and marks those read, so that one
    // comparison covers content, order and state.
    static std::vector<std::string> texts(const JsonDocument& mailbox)
    {
        std::vector<std::string> shown;
        for (const JsonReader& mail : mailbox["data"].elements())
            shown.push_back(mail["t"].asString() + (mail["isread"].asString() == "1" ? " (read)" : ""));
        return shown;
    }
};

TEST_F(MailCalls, ANewcomerFindsOneLetterOfWelcomeHoweverOftenTheAccountIsAdded)
{
    sandbox->addNewcomer("dung", "other1");
    // The second call differs in its password and still must not bring a second letter.
    sandbox->addNewcomer("dung", "secret1");
    const JsonDocument mailbox = person("dung").call("messages");
    ASSERT_EQ(mailbox["data"].size(), 1U);
    EXPECT_THAT(texts(mailbox).front(), testing::StartsWith("Chào mừng dung đến với Z708!"));
}

TEST_F(MailCalls, ALetterReachesItsReceiverWhoAloneReadsAndDeletesIt)
{
    Person &an = person("an"), &binh = person("binh"), &chi = person("chi");
    for (const char* text : {"Chào Bình", "Tối chơi không?"})
        ASSERT_EQ(an.call("sendofflinemessagetouser",
                          fmt::format("targetuid={}&message={}&", binh.id, toBase64(text)))["status"]
                      .asInt(),
                  1);
    const JsonDocument mailbox = binh.call("messages");
    // The newest letter comes first, which is why index 0 below is the one sent last.
    EXPECT_THAT(texts(mailbox), ElementsAre("Tối chơi không?", "Chào Bình"));
    EXPECT_THAT(mailbox["data"].at(0)["cdate"].asString(), MatchesRegex("[0-9]{12}"));
    EXPECT_EQ(mailbox["data"].at(0)["n"].asString(), "an");
    const std::string newest = mailbox["data"].at(0)["id"].asString(), oldest = mailbox["data"].at(1)["id"].asString();

    // Another player can neither open nor delete them.
    EXPECT_EQ(chi.call("message", "id=" + newest + "&")["status"].asInt(), 0);
    EXPECT_EQ(chi.call("deletemess", "ids=" + newest + "," + oldest + "&")["status"].asInt(), 0);
    EXPECT_EQ(binh.call("message", "id=" + newest + "&")["data"].at(0)["t"].asString(), "Tối chơi không?");
    EXPECT_THAT(texts(binh.call("messages")), ElementsAre("Tối chơi không? (read)", "Chào Bình"));

    // Entries that are empty or not a number are passed over, and the valid ids around them are
    // still deleted.
    EXPECT_EQ(binh.call("deletemess", "ids=" + newest + ",x,," + oldest + "&")["status"].asInt(), 1);
    EXPECT_THAT(texts(binh.call("messages")), ElementsAre());
    EXPECT_EQ(binh.call("deletemess", "ids=" + newest + "&")["status"].asInt(), 0) << "nothing left to delete";
}

TEST_F(MailCalls, AGuildInvitationIsAnsweredOnceAndAnOwnerJoinsNoOtherGuild)
{
    sandbox->foundGuild("an", "Rồng Vàng", 1'000);
    sandbox->foundGuild("chi", "Hoa Sen", 1'000);
    sandbox->inviteToGuild("an", "binh", "Vào bang nhé");
    // Chi is invited too, so that the refusal below can only come from owning a guild and not from
    // a lack of invitation.
    sandbox->inviteToGuild("an", "chi");
    Person &an = person("an"), &binh = person("binh"), &chi = person("chi");

    const JsonDocument invitations = binh.call("ListInviteJoinAssociation", "page=1&");
    ASSERT_EQ(invitations["data"].size(), 1U);
    EXPECT_EQ(invitations["data"].at(0)["assOwnerId"].asInt(), an.id);
    EXPECT_EQ(invitations["data"].at(0)["message"].asString(), "Bang Rồng Vàng mời bạn gia nhập: Vào bang nhé");

    // An invitation is answered by the guild owner's id, so the same string serves chi and binh.
    const std::string answer = fmt::format("ownerid={}&accept=1&", an.id);
    EXPECT_EQ(chi.call("AnswerInviteJoinAssociation", answer)["status"].asInt(), 0) << "chi owns a guild";
    EXPECT_EQ(binh.call("AnswerInviteJoinAssociation", answer)["status"].asInt(), 1);
    EXPECT_EQ(binh.call("AnswerInviteJoinAssociation", answer)["status"].asInt(), 0) << "answered already";
    EXPECT_EQ(sandbox->guildOf("binh"), "Rồng Vàng");
    EXPECT_EQ(binh.call("userinfo", fmt::format("targetuid={}&", binh.id))["data"].at(0)["assname"].asString(),
              "Rồng Vàng");
}

} // namespace
} // namespace sandbox
