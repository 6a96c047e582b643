/*
 * Plays the creation of a guild, the search for guilds and the search among a guild's members,
 * against the sandbox's web replies and a host that records platform requests. The fixture's
 * helpers drive the letter strip, the scrolled menu and the picture choice, and read the found
 * names back from the panes. The tours follow a founder, a player looking for a guild and a plain
 * member. The last journey puts failures, refusals and expired tokens between the same steps, each
 * building on the state the one before left.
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
#include "ui/guild/FindMemberBangScroll.h"
#include "ui/guild/InfoBangOther.h"
#include "ui/guild/LetterSearch.h"
#include "ui/guild/QuyDinhBangScoll.h"
#include "ui/guild/TaoBangScroll.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

using testing::ElementsAre;

constexpr const char* kNewGuild = "Đại Bàng";
// Joining this guild leaves a request for its owner, while the guild below takes the player at
// once.
constexpr const char* kWaitingGuild = "Rồng Lửa";
constexpr const char* kOpenGuild = "Hoa Sen Vàng";

class GuildSearchJourney : public GuildDialogJourney {
protected:
    explicit GuildSearchJourney(engine::Size windowSize = kWide) : GuildDialogJourney(windowSize) {}

    // Looked up afresh at each call, so it also tells whether the guild dialog is still open.
    BangHoiDialog_renew* dialog() const { return openedDialog<BangHoiDialog_renew>(DialogTag::Guild); }
    // Read from the client's own profile, so it shows that the client, and not just the server,
    // knows of the new guild.
    static int ownGuildId() { return ProfileManager::getInstance()->getProfile()->getAssID(); }

    /// Taps a button of the letter strip, or the find button, and waits for the answer.
    void searchBy(std::string_view letter)
    {
        const auto& letters = LetterSearch::kLetters;
        // A letter's tag is its position in the strip plus one, so the first letter has tag 1. An
        // empty letter stands for the find button. A letter missing from the strip would give a
        // tag one past the last, so pass only listed ones.
        const auto tag = letter.empty() ? LetterSearch::kFindTag
                                        : static_cast<int>(std::ranges::find(letters, letter) - letters.begin()) + 1;
        // The button is sought inside the search panel, since a small number as a tag may occur
        // elsewhere too.
        tap(find("Panel_Find")->find(tag));
        awaitWebReplies();
        settle();
    }
    /// The last entry of the own guild's menu, which the leader's longer menu shows once it is scrolled.
    void openMemberSearch()
    {
        // The drag goes up from 30 above the menu's bottom edge to 30 below its top. In a menu 400
        // high that is a way of 340, which brings the last entries into view.
        const engine::Rect menu = find("PanelTabLeft")->worldBounds();
        drag({menu.center().x, menu.origin.y + 30}, {menu.center().x, menu.top() - 30}, 0.3F, 0.3F);
        settle();
        tapText(tr("cl_timthanhvien"));
        settle();
    }
    /// The names that the last search found, as the rows show them.
    std::vector<std::string> foundGuilds() const
    {
        std::vector<std::string> names;
        // The pane must be open, as the result of find() is used without a test; the same holds
        // for foundMembers().
        for (const auto& guild : find<FindBangScroll>()->results())
            names.push_back(guild->getGKSAssname());
        return names;
    }
    std::vector<std::string> foundMembers() const
    {
        std::vector<std::string> names;
        for (const auto& member : find<FindMemberBangScroll>()->results())
            names.push_back(member->getnickFMI());
        return names;
    }
    /// The notice shows that text; it is closed then.
    void expectNotice(const std::string& text)
    {
        // A missing text does not stop the test, so the notice is closed in either case and cannot
        // cover the next step.
        EXPECT_TRUE(showsText(text)) << text;
        closeNotice();
    }
    /// From the photo library, through the picture's menu; the host answers at once.
    void pickEmblem()
    {
        // The 64 values fill the 8 by 8 picture. The temporary vector lives until the end of the
        // statement, long enough for its data to be read.
        const engine::Image emblem = engine::Image::fromRgba(8, 8, std::vector<std::uint32_t>(64, 0xff2040c0).data());
        const auto picture = home().path() / "dai-bang.png";
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(emblem.savePng(picture));
        tap("buttonchuphinh");
        settle();
        tap("thuvien");
        // Plays the platform's answer by hand with the path of the file just saved; without it no
        // picture would be chosen.
        host->callbackPlatform(PlatformCallback::GuildPicturePicked, picture.string());
        settle();
    }
};

using GuildSearchTour = InBothShapes<GuildSearchJourney>;
INSTANTIATE_IN_BOTH_SHAPES(GuildSearchTour);

TEST_P(GuildSearchTour, AFounderChecksTheNameReadsTheRulesAndLandsInTheNewGuild)
{
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    ASSERT_TRUE(find<TaoBangScroll>()) << "a player without a guild starts on the creation";
    look("guild/create");

    // The form is sent three times, lacking first the name, then the address, then the picture.
    // Each try must name the first thing missing.
    tap("btnTaobang");
    settle();
    expectNotice(tr("warning_name_G"));

    // The return key of the name box asks whether the name is free; only a taken one is answered.
    fillIn("nameBox", "rồng lửa");
    pressKey(EditKey::Enter);
    awaitWebReplies();
    settle();
    // The name was typed in lower case and still counts as taken by "Rồng Lửa".
    expectNotice("đã có người dùng");
    fillIn("nameBox", kNewGuild);
    pressKey(EditKey::Enter);
    awaitWebReplies();
    settle();
    EXPECT_FALSE(find<DialogNotifyLayer>() && find<DialogNotifyLayer>()->isShown()) << "a free name says nothing";
    // One request for each press of the return key; the try with an empty name sent none.
    EXPECT_EQ(sandbox.webCalls("CheckAssociationNameAvailable").size(), 2U);

    tap("btnTaobang");
    settle();
    expectNotice(tr("warning_diachi_G"));
    fillIn("addressBox", "Huế");
    tap("btnTaobang");
    settle();
    expectNotice(tr("warning_pic_G"));
    EXPECT_TRUE(sandbox.webCalls("CreateAssociation").empty());

    pickEmblem();
    // The host's last request shows that the tap in the picture's menu really asked for the
    // gallery, which the answer played by hand would not prove.
    EXPECT_EQ(host->requests.back(), (RecordingHost::Request{PlatformRequest::PickGuildPictureFromGallery, ""}));

    tap("Button_4");
    awaitWebReplies();
    settle();
    // The rules are a child of the scene, not of the guild dialog, so they are looked up there by
    // their tag.
    ASSERT_TRUE(stage().scene()->child<QuyDinhBangScoll>(QuyDinhBangScoll::kTag));
    EXPECT_TRUE(showsText(tr("gsearch_rules_title")));
    look("guild/rules");
    pressBack();
    settle();
    EXPECT_FALSE(stage().scene()->child(QuyDinhBangScoll::kTag)) << "the back key closes the rules first";
    ASSERT_TRUE(dialog());
    look("guild/create-filled");

    tap("btnTaobang");
    awaitWebReplies();
    settle();
    // The server's record comes first, then what the client made of it: the tab, the profile's
    // guild id, the leader's role and the pane.
    EXPECT_EQ(sandbox.guildOf(kPlayer), kNewGuild);
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kOwnGuild);
    EXPECT_GT(ownGuildId(), 0);
    EXPECT_TRUE(guild->isLeader());
    EXPECT_FALSE(find<TaoBangScroll>());
    ASSERT_TRUE(find<BangInfo>());
    // Closed before the name is looked for, so that the name found is not one in the notice.
    closeNotice();
    EXPECT_TRUE(showsText(kNewGuild));
    EXPECT_FALSE(sandbox.webCalls(sandbox.guildPicture(kNewGuild)).empty()) << "the emblem that was sent is shown";
}

TEST_P(GuildSearchTour, FindsGuildsByLetterAndByNameAndAsksToJoinThem)
{
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    tapText(tr("guild_tab_search"));
    settle();
    ASSERT_TRUE(find<FindBangScroll>()) << "the search is the tab's first pane";
    EXPECT_TRUE(foundGuilds().empty()) << "nothing is asked before a letter or a name";
    EXPECT_TRUE(sandbox.webCalls("SearchAssName").empty());

    searchBy("H");
    EXPECT_THAT(foundGuilds(), ElementsAre(kOpenGuild));
    EXPECT_EQ(sandbox.webCalls("SearchAssName").back().decoded("search"), "H");
    // A letter is sent as mode 1 and a typed name as mode 2, which the next search checks.
    EXPECT_EQ(sandbox.webCalls("SearchAssName").back()["mode"], "1");
    look("guild/search-letter");

    fillIn("searchBox", "rong");
    searchBy("");
    // "rong" finds "Rồng Lửa", so a name can be typed without its marks.
    EXPECT_THAT(foundGuilds(), ElementsAre(kWaitingGuild));
    EXPECT_EQ(sandbox.webCalls("SearchAssName").back()["mode"], "2");
    fillIn("searchBox", "");
    searchBy("");
    EXPECT_EQ(foundGuilds().size(), 4U) << "an empty name finds every guild";
    fillIn("searchBox", "rong");
    searchBy("");
    look("guild/search-name");

    // A guild whose owner lets members in waits for him.
    tap(findText(kWaitingGuild));
    awaitWebReplies();
    settle();
    ASSERT_TRUE(find<InfoBangOther>());
    tap("buttonXinVao");
    awaitWebReplies();
    settle();
    // The request only waits at the server; the player is not yet a member and can still join the
    // other guild below.
    EXPECT_EQ(sandbox.joinRequests(kWaitingGuild), std::vector<std::string>{kPlayer});
    expectNotice("chờ bang chủ duyệt");
    // Sought inside the card, so that no other button of the same name is pressed.
    tap(find<InfoBangOther>()->find<Button>("buttonClose"));
    settle();

    // One that lets anybody in takes the player at once.
    searchBy("H");
    tap(findText(kOpenGuild));
    awaitWebReplies();
    settle();
    tap("buttonXinVao");
    awaitWebReplies();
    settle();
    EXPECT_EQ(sandbox.guildOf(kPlayer), kOpenGuild);
    closeNotice();
    // Joining leaves the player on the search tab, but the tab of the own guild is now offered.
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kSearch);
    EXPECT_TRUE(guild->isTabShown(BangHoiDialog_renew::kBangToi));
}

TEST_P(GuildSearchTour, AMemberSearchesTheGuildsMembersAndAsksOneToBeAFriend)
{
    sandbox.joinGuild(kPlayer, kWaitingGuild);
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    openMemberSearch();
    settle();
    auto* pane = find<FindMemberBangScroll>();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(foundMembers().empty());

    searchBy("");
    EXPECT_EQ(foundMembers().size(), 6U) << "the owner, the deputies, the members and the player";
    EXPECT_FALSE(pane->isOwner());
    EXPECT_FALSE(find<Button>("btn_CG")) << "only the owner sends the guild's gold";
    searchBy("Q");
    EXPECT_THAT(foundMembers(), ElementsAre("quangvinh01"));
    fillIn("searchBox", "ng");
    searchBy("");
    // Unlike a letter, which gives the names beginning with it, typed text is found anywhere in a
    // name.
    EXPECT_EQ(foundMembers().size(), 3U) << "tuanhung79, ngoclan_sg, quangvinh01";
    EXPECT_EQ(pane->search().box().text(), "") << "every answer empties the box";
    // Only visible buttons are counted, one for each of the three rows found.
    EXPECT_EQ(findAll<Button>([](Button& b) { return b.name() == "btn_KB" && b.isVisible(); }).size(), 3U);
    searchBy("M");
    EXPECT_THAT(foundMembers(), ElementsAre(kPlayer));
    // The player's own row offers the request too, and the server answers it.
    tap(find<Button>("btn_KB"));
    awaitWebReplies();
    settle();
    expectNotice("Bạn không thể tự kết bạn với chính mình.");
    // None of the three names found by "ng" is the player's own, so whichever row's button is
    // tapped next, the request goes to somebody else.
    fillIn("searchBox", "ng");
    searchBy("");
    look("guild/member-search");

    tap(find<Button>("btn_KB"));
    awaitWebReplies();
    settle();
    expectNotice("Đã gửi lời mời kết bạn.");

    tap(findText("ngoclan_sg"));
    awaitWebReplies();
    settle();
    EXPECT_TRUE(openedDialog<Node>(DialogTag::PlayerProfile));
}

TEST_F(GuildSearchJourney, RefusedFailedAndRenewedRepliesLeaveThePanesAsAPlayerExpects)
{
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    // The return key is left out on purpose: the name is not checked beforehand, and the creation
    // itself meets the refusal.
    fillIn("nameBox", kOpenGuild);
    fillIn("addressBox", "Huế");
    pickEmblem();

    // Taken between the check and the creation: the server's word, and the form stays filled in.
    tap("btnTaobang");
    awaitWebReplies();
    settle();
    expectNotice("đã có người dùng");
    EXPECT_EQ(find<EditBox>("addressBox")->text(), "Huế");
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kCreate);

    fillIn("nameBox", kNewGuild);
    // The error must leave neither a guild at the server nor a changed tab, so that the player can
    // simply try again.
    sandbox.disturbReply("CreateAssociation", {.httpStatus = 500});
    tap("btnTaobang");
    awaitWebReplies();
    settle();
    EXPECT_EQ(sandbox.guildOf(kPlayer), "");
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kCreate);
    EXPECT_FALSE(isLoading()) << "a failed call hides the overlay";

    // A renewed token sends it again, and its answer counts.
    sandbox.expireToken(kPlayer);
    // The form still holds the name, the address and the emblem, so this one tap sends a complete
    // request.
    tap("btnTaobang");
    awaitWebReplies();
    settle();
    EXPECT_EQ(sandbox.guildOf(kPlayer), kNewGuild);
    EXPECT_EQ(guild->tabMode(), BangHoiDialog_renew::kOwnGuild);
    closeNotice();

    tapText(tr("guild_tab_search"));
    settle();
    sandbox.disturbReply("SearchAssName", {.httpStatus = 500});
    searchBy("R");
    EXPECT_TRUE(foundGuilds().empty());
    EXPECT_FALSE(isLoading());
    sandbox.expireToken(kPlayer);
    searchBy("R");
    // The rows can only come from a search repeated with the new token, as the first was sent with
    // an expired one.
    EXPECT_THAT(foundGuilds(), ElementsAre(kWaitingGuild));

    // Another guild's members are not the player's to search.
    tapText(tr("guild_tab_own"));
    awaitWebReplies();
    settle();
    openMemberSearch();
    settle();
    // Sent straight to the service, because the pane searches the player's own guild. The refusal
    // must bring neither rows nor a message.
    WebServiceManager::getInstance()->GetAssociationMember("1", "", "2");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(foundMembers().empty());
    EXPECT_FALSE(showsText("Bạn không ở trong bang hội này.")) << "a refused search says nothing";
    searchBy("");
    // The founder is the only member of the new guild, and its owner, unlike the plain member in
    // the tour above.
    EXPECT_THAT(foundMembers(), ElementsAre(kPlayer));
    EXPECT_TRUE(find<FindMemberBangScroll>()->isOwner());
}

} // namespace
