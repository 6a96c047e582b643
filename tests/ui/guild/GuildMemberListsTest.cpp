/*
 * Checks the guild's lists of applicants and of members who have not logged in, each fed a JSON
 * reply through the web service listeners. A pane is built for one guild id, and whether its rows
 * offer the owner's buttons depends on both that id and the reply's isAssOwner flag. The player's
 * guild is therefore set on the shared profile before the pane is added and the reply delivered.
 */
#include "ui/guild/GuildMemberLists.h"
#include "ui/framework/FrameworkTest.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr int kGuild = 12;

/// The owner's buttons follow the reply's flag only in the guild of the player's own profile.
class GuildPlayerLists : public FrameworkTest {
protected:
    // The profile member is already built when this body runs, although it is declared further
    // down. The manager is shared by the whole program, so the destructor takes the profile out
    // again.
    GuildPlayerLists() { ProfileManager::getInstance()->setProfile(profile); }
    ~GuildPlayerLists() override { ProfileManager::getInstance()->setProfile(nullptr); }

    template <class Reply>
    static void deliver(const char* api, const std::string& text)
    {
        Reply reply;
        reply.parse(text);
        WebServiceManager::getInstance()->callbackListeners(api, &reply);
    }
    static std::string applicants(int isOwner)
    {
        return R"({"status":1,"data":{"isAssOwner":)" + std::to_string(isOwner) +
               R"(,"Data":[{"uid":5,"puid":5,"nick":"thuha_hn","gold":1250000,"create":"29/12/2026 10:05"}]}})";
    }

    RefPtr<ProfileModel> profile = makeRef<ProfileModel>();
};

TEST_F(GuildPlayerLists, OnlyTheOwnerOfTheOwnGuildSeesTheOwnersButtons)
{
    struct Case {
        int ownGuild;
        int isOwner;
        bool shown;
    };
    // Only the first case meets both conditions. The last two have the flag set, but their guild
    // ids 3 and 0 differ from the pane's 12, so the flag alone must not show the buttons.
    for (const Case& seen : {Case{kGuild, 1, true}, Case{kGuild, 0, false}, Case{3, 1, false}, Case{0, 1, false}}) {
        profile->setAssID(seen.ownGuild);
        auto* pane = stage().scene()->add<GiaNhapBangScroll>({}, kGuild, Size(730, 500));
        deliver<LoadNotActiveMember>("GetNotActiveMember", applicants(seen.isOwner));
        settle();
        ASSERT_TRUE(pane->rowAt(0));
        EXPECT_EQ(pane->rowAt(0)->find<Button>("btn_Acc")->isVisible(), seen.shown) << seen.ownGuild << seen.isOwner;
        EXPECT_EQ(pane->rowAt(0)->find<Button>("btn_Deny")->isVisible(), seen.shown);
        EXPECT_EQ(pane->rowAt(0)->note().text(), "29/12/2026 10:05");
        EXPECT_EQ(pane->rowAt(0)->name().text(), "thuha_hn");
        // The pane leaves the scene before the next case changes the profile's guild and adds a
        // new one.
        pane->removeFromParent();
        settle();
    }
}

TEST_F(GuildPlayerLists, ALongNicknameShowsWholeAndClearOfTheButtons)
{
    profile->setAssID(kGuild);
    // 33 characters, and more bytes than that in UTF-8 because of the accented letters, so a cut
    // by bytes or by characters would show in the comparison.
    const std::string nick = "Nguyễn_Thị_Ngọc_Hạnh_Sài_Gòn_1999";
    auto* pane = stage().scene()->add<GiaNhapBangScroll>({}, kGuild, Size(730, 500));
    deliver<LoadNotActiveMember>("GetNotActiveMember", R"({"status":1,"data":{"isAssOwner":1,"Data":[{"uid":5,)"
                                                       R"("puid":5,"nick":")" +
                                                           nick + R"(","gold":1,"create":"29/12/2026"}]}})");
    settle();
    ASSERT_TRUE(pane->rowAt(0));
    EXPECT_EQ(pane->rowAt(0)->name().text(), nick);
    // World bounds put both nodes in the same coordinates, whichever parents they have.
    EXPECT_LT(pane->rowAt(0)->name().worldBounds().right(), pane->rowAt(0)->find("btn_Acc")->worldBounds().left());
}

TEST_F(GuildPlayerLists, ARefusedListShowsNoRowsAndTheMessageBoxStaysShut)
{
    profile->setAssID(kGuild);
    auto* pane = stage().scene()->add<NotOnlineScroll>({}, kGuild, Size(730, 500));
    // The list is filled first, so that the empty list after the refusal proves the old row was
    // removed.
    deliver<LoadNotLoginMember>("GetTopNotLogin",
                                R"({"status":1,"data":{"isAssOwner":1,"Data":[{"uid":7,"nick":"vanlong",
        "day":9,"coin":5300000}]}})");
    settle();
    ASSERT_EQ(pane->items().size(), 1U);
    EXPECT_EQ(pane->rowAt(0)->note().text(), "9 " + tr("lang_Day"));
    EXPECT_TRUE(pane->rowAt(0)->find<Button>("btn_Kich")->isVisible());
    EXPECT_TRUE(pane->rowAt(0)->find<Button>("btn_SendMess")->isVisible());

    deliver<LoadNotLoginMember>("GetTopNotLogin", R"({"status":0,"message":"Bạn không ở trong bang hội này."})");
    settle();
    EXPECT_TRUE(pane->items().empty());
    EXPECT_FALSE(showsText("Bạn không ở trong bang hội này."));
}

} // namespace
