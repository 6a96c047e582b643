/*
 * Plays the guild dialog as a member, as a leader and as a player who has just left. The sandbox
 * puts the player in the right role before the dialog opens; the tests then compare the tabs and
 * menu with the client's own profile and with what the server holds. Requests which the dialog
 * does not offer to a role are sent straight through the web service manager, so the server's
 * refusal can be seen as well. The leader's picture takes a longer way, through the host and back.
 */
#include "core/platform/PlatformIds.h"
#include "engine/graphics/Image.h"
#include "journeys/GuildDialogJourney.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/BangInfo.h"
#include "ui/guild/FindBangScroll.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

using testing::ElementsAre;

constexpr const char* kGuildName = "Hoa Sen Vàng";
constexpr const char* kOwnGuild = "Trúc Xanh";

class GuildJourney : public GuildDialogJourney {
protected:
    explicit GuildJourney(engine::Size windowSize = kWide) : GuildDialogJourney(windowSize) {}

    BangHoiDialog_renew* dialog() const { return openedDialog<BangHoiDialog_renew>(DialogTag::Guild); }
    BangInfo* pane() const { return find<BangInfo>(); }
    // Read from the client's profile, not from the sandbox, so it tells what the client believes;
    // 0 stands for no guild.
    static int ownGuildId() { return ProfileManager::getInstance()->getProfile()->getAssID(); }
    void answerNotice(bool accept)
    {
        // Needs a notice on screen. If there is none, the assertion ends this helper but not the
        // test that called it.
        auto* notice = find<DialogNotifyLayer>();
        ASSERT_TRUE(notice && notice->isShown());
        tapText(tr(accept ? "accept_btn_upper" : "deny_btn_upper"));
        settle();
    }
};

using GuildTour = InBothShapes<GuildJourney>;
INSTANTIATE_IN_BOTH_SHAPES(GuildTour);

TEST_P(GuildTour, AMemberSeesTheFactsAndTheMembersMenuAndLeaves)
{
    // Joining makes the player a plain member, while foundGuild() in the other tests makes them
    // the leader.
    sandbox.joinGuild(kPlayer, kGuildName);
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kOwnGuild);
    EXPECT_FALSE(guild->isLeader());
    EXPECT_EQ(guild->menuIcons().size(), 7U) << "a member never sees the leader's entries";
    EXPECT_TRUE(std::ranges::find(guild->menuIcons(), "quan_ly_bang") == guild->menuIcons().end());
    ASSERT_TRUE(pane());
    EXPECT_EQ(pane()->values().at(2).find('/') != std::string::npos, true);
    EXPECT_TRUE(showsText(kGuildName));
    EXPECT_TRUE(find<Button>("buttonRoiBang"));
    EXPECT_FALSE(find<Button>("buttonchuphinh")) << "a member changes no picture";
    look("guild/own-guild-member");

    // A leader-only request from a member is refused by the server.
    const engine::Image emblem = engine::Image::fromRgba(2, 2, std::vector<std::uint32_t>(4, 0xff20c040).data());
    const auto picture = home().path() / "emblem.png";
    ASSERT_TRUE(emblem.savePng(picture));
    const std::string before = sandbox.guildPicture(kGuildName);
    // Sent past the dialog, which has no picture button for a member, to see that the server
    // enforces the rule by itself.
    WebServiceManager::getInstance()->UploadAvatarAssociation(picture.string());
    awaitWebReplies();
    settle();
    EXPECT_EQ(sandbox.guildPicture(kGuildName), before);
    EXPECT_FALSE(showsText("Chỉ bang chủ")) << "a refused picture leaves the old one without a word";

    tap("buttonRoiBang");
    settle();
    EXPECT_TRUE(showsText(tr("question_LeaveGuild")));
    answerNotice(false);
    // Checked before the second try, whose call would otherwise be found here.
    EXPECT_TRUE(sandbox.webCalls("LeaveAssociation").empty()) << "refusing the question sends nothing";

    tap("buttonRoiBang");
    settle();
    answerNotice(true);
    awaitWebReplies();
    settle();
    // Leaving has to arrive in three places: on the server, in the client's profile and in the
    // open dialog, which switches to founding a guild without being opened again.
    EXPECT_EQ(sandbox.guildOf(kPlayer), "");
    EXPECT_EQ(ownGuildId(), 0);
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kCreate);
    EXPECT_TRUE(guild->isTabShown(BangHoiDialog_renew::kTaoBang));
    EXPECT_FALSE(guild->isTabShown(BangHoiDialog_renew::kBangToi));
    EXPECT_FALSE(pane());
    closeNotice();
    look("guild/no-guild");
    // The news tabs stay, and the server says why it has no news for a player without a guild.
    EXPECT_TRUE(guild->isTabShown(BangHoiDialog_renew::kTinNhanh));
    tapText(tr("guild_tab_news"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Bạn chưa ở trong bang hội nào."));
    closeNotice();
    pressBack();
    settle();
    EXPECT_FALSE(dialog());
}

TEST_P(GuildTour, TheLeaderSeesTheLeadersMenuAndChangesThePicture)
{
    // The third argument comes back in the pane as "2.500.000", grouped by dots.
    sandbox.foundGuild(kPlayer, kOwnGuild, 2'500'000);
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    EXPECT_TRUE(guild->isLeader());
    EXPECT_EQ(guild->menuIcons().size(), 10U);
    EXPECT_FALSE(find<Button>("buttonRoiBang")) << "the leader does not leave";
    ASSERT_TRUE(pane());
    EXPECT_EQ(pane()->values().at(4), "2.500.000");
    look("guild/own-guild-leader");

    tap("buttonchuphinh");
    look("guild/own-guild-picture-menu");
    pressBack();
    settle();
    ASSERT_TRUE(dialog()) << "the back key folds the picture's menu first";
    EXPECT_FALSE(find("thuvien"));
    tap("buttonchuphinh");
    settle();
    // The client only asks the host for a picture; nothing is uploaded until the host calls back
    // with a path.
    tap("thuvien");
    EXPECT_THAT(host->requests,
                testing::Contains(RecordingHost::Request{PlatformRequest::PickGuildAvatarFromGallery, ""}));
    const engine::Image emblem = engine::Image::fromRgba(2, 2, std::vector<std::uint32_t>(4, 0xff20c040).data());
    const auto picture = home().path() / "emblem.png";
    ASSERT_TRUE(emblem.savePng(picture));
    // Kept from before the upload, because the change of this value is the sign that the server
    // took the picture.
    const std::string before = sandbox.guildPicture(kOwnGuild);
    host->callbackPlatform(PlatformCallback::GuildAvatarPicked, picture.string());
    await("the new picture", [&] { return sandbox.guildPicture(kOwnGuild) != before; });
    awaitWebReplies();
    // The server's value for the picture also names the web call that fetches it, so a call under
    // the new name shows that the client loaded the new picture.
    await("the picture", [&] { return !sandbox.webCalls(sandbox.guildPicture(kOwnGuild)).empty(); });
}

TEST_F(GuildJourney, LeavingIsClearedOnlyByTheServersYes)
{
    sandbox.foundGuild(kPlayer, kOwnGuild, 0);
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    const int guildId = ownGuildId();

    // The owner can't leave: the refusal is shown and the guild stays.
    WebServiceManager::getInstance()->LeaveAssociation();
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Bang chủ không thể rời bang."));
    EXPECT_EQ(ownGuildId(), guildId);
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kOwnGuild);
    EXPECT_TRUE(pane());
    closeNotice();

    // A failed call changes nothing either.
    sandbox.disturbReply("LeaveAssociation", {.httpStatus = 500});
    // Here the server gives no reasoned answer at all, only status 500. The client must not take
    // the end of the call for a yes.
    WebServiceManager::getInstance()->LeaveAssociation();
    awaitWebReplies();
    settle();
    EXPECT_EQ(ownGuildId(), guildId);
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kOwnGuild);

    tapText(tr("guild_tab_search"));
    settle();
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kSearch);
    // The menu depends on the tab: six entries in the search against the leader's ten, which
    // return below with the own guild's tab.
    EXPECT_EQ(guild->menuIcons().size(), 6U);
    EXPECT_TRUE(find<FindBangScroll>()) << "the tab opens on the guild search";
    tapText(tr("guild_tab_own"));
    awaitWebReplies();
    settle();
    EXPECT_EQ(guild->menuIcons().size(), 10U);
    // Searched for within the guild dialog, so a button of the same name elsewhere on the screen
    // is not taken.
    tap(guild->find<Button>("buttonClose"));
    settle();
    EXPECT_FALSE(dialog());
}

} // namespace
