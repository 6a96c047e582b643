/*
 * Runs the friends dialog and the invitation dialog for a social network on the hall scene. Server
 * replies are parsed from JSON and handed to the web service's listeners, while the device's side
 * is played by the recording host, which notes requests and gives back prepared results or
 * callbacks. The invitation tests also share the key-value store: "invitefb" holds the ids invited
 * so far and "afterfb" the cursor of the next page. Opening the dialog clears the first of these,
 * so a test that needs it filled has to set it after opening.
 */
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/pictures/DownloadFile.h"
#include "ui/social/friends/FriendListScence.h"
#include "ui/social/friends/ListFriendFBDialog.h"
#include "webservice/CoreLink.h"
#include "webservice/ListHolders.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The uid of the player's own profile. A reply about this uid must not open a profile card, so the
// friends in the test data use others.
constexpr long long kOwnUid = 7;

/// The dialogs over the hall, with no server behind them: each reply is handed to the listeners by the test.
class Friends : public FrameworkTest {
protected:
    Friends()
    {
        open(SceneId::Hall);
        auto profile = makeRef<ProfileModel>();
        profile->setUID(kOwnUid);
        profile->setNick("Thu Hà");
        ProfileManager::getInstance()->setProfile(profile.get());
    }
    // The profile sits in a singleton, so it is taken out again for the tests that follow.
    ~Friends() override { ProfileManager::getInstance()->setProfile(nullptr); }

    FriendListScence* openFriends()
    {
        auto* dialog =
            stage().scene()->add<FriendListScence>({.z = ZOrder::Page, .tag = DialogTag::Friends}, DialogTag::Friends);
        settle();
        return dialog;
    }
    static void deliver(std::string_view api, WebReply& reply)
    {
        WebServiceManager::getInstance()->callbackListeners(std::string(api), &reply);
    }
    template <class Reply>
    static void deliver(std::string_view api, std::string_view json)
    {
        Reply reply;
        reply.parse(json);
        // Reply cannot be deduced from the arguments, so this call finds the overload that takes a
        // WebReply and does not come back here.
        deliver(api, reply);
    }
    void showFriends(std::string_view api, std::string_view data, int status = 1)
    {
        // The data is inserted as raw JSON and has to bring its own brackets. The same model
        // serves the list and the search; only the name of the call differs.
        deliver<FriendList>(api, fmt::format(R"({{"status":{},"message":"","data":{}}})", status, data));
        settle();
    }
    FriendItemCell* row(int index) const
    {
        // Gives null when the table is not on the stage or has no cell at the index, so callers
        // check the result before they use it.
        auto* table = find<TableView>("friends");
        TableCell* cell = table ? table->cellAt(index) : nullptr;
        return cell ? cell->child<FriendItemCell>(RowList<FriendInfo, FriendItemCell>::kRowTag) : nullptr;
    }
    /// The texts of the row's own labels, in the order they were added.
    static std::vector<std::string> labelsOf(const Node& row)
    {
        std::vector<std::string> texts;
        // Only direct children are looked at. Pictures fail the cast and are skipped, as are
        // labels deeper in the row.
        for (const auto& child : row.children())
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                texts.push_back(label->text());
        return texts;
    }
};

// Each row brings its own cases: a negative amount without dots, an amount too short to group
// beside an accented name, and an amount grouped already. Of the three status texts only "offline"
// counts as absent; the other two are free text and mean online.
constexpr std::string_view kThreeFriends = R"([
    {"uid":"21","nickname":"Lan Anh","gold":"-2500","status":"Đang ở sảnh","avatar":""},
    {"uid":"22","nickname":"Nguyễn Thị Hà","gold":"999","status":"offline","avatar":""},
    {"uid":"23","nickname":"nguyenvanlong","gold":"1.250.000","status":"Đang chơi ở bàn 1001","avatar":""}])";

TEST_F(Friends, RowsShowNameGoldAndPresenceInTheRepliesOrder)
{
    openFriends();
    showFriends("getListFriend", kThreeFriends);
    // The third name has 13 bytes and keeps 12, so it loses one letter and gains three dots.
    const struct {
        const char *name, *gold;
        bool online;
    } rows[] = {
        {"Lan Anh", "-2.500", true},
        {"Nguyễn Th...", "999", false},         // the cut at 12 bytes would split "ị": it keeps 11
        {"nguyenvanlon...", "1.250.000", true}, // a text with its dots already stays
    };
    for (int index = 0; index < 3; ++index) {
        const FriendItemCell* cell = row(index);
        ASSERT_NE(cell, nullptr) << index;
        const auto& expected = rows[index];
        EXPECT_THAT(labelsOf(*cell), ElementsAre(expected.name, expected.gold)) << index;
        EXPECT_EQ(cell->find("online")->isVisible(), expected.online) << index;
        EXPECT_EQ(cell->find("offline")->isVisible(), !expected.online) << index;
    }
    screenshot("social/friends-list");
}

TEST_F(Friends, GoldIsGroupedUnlessItHasDotsAlready)
{
    // A dot anywhere is enough to leave the text alone, even in "1.5". Everything else is read as
    // a number first, so text without digits and an empty text both come out as 0.
    const struct {
        const char *gold, *shown;
    } cases[] = {{"-2500", "-2.500"}, {"999", "999"}, {"1000", "1.000"}, {"1.5", "1.5"}, {"abc", "0"}, {"", "0"}};
    for (const auto& [gold, expected] : cases)
        EXPECT_EQ(FriendItemCell::goldText(gold), expected) << gold;
}

TEST_F(Friends, TheLastListOrSearchDecidesTheTableAndARefusalEmptiesIt)
{
    auto* dialog = openFriends();
    showFriends("getListFriend", kThreeFriends);
    // The search result replaces the three friends and is not added to them, which is why exactly
    // one is left.
    showFriends("searchFriend", R"([{"uid":"40","nickname":"Hùng","gold":"5","status":"offline"}])");
    ASSERT_EQ(dialog->shownFriends().size(), 1U);
    EXPECT_EQ(dialog->shownFriends()[0].getNickName(), "Hùng");

    showFriends("searchFriend", "[]", 0);
    EXPECT_THAT(dialog->shownFriends(), IsEmpty());
    EXPECT_FALSE(showsText("Hùng"));
}

TEST_F(Friends, TheRequestCountStandsOnTheTabAndOnTheRequestsButton)
{
    openFriends();
    const auto requests = [this](std::string_view data) {
        deliver<ListAddFriend>("getlistaddfriendmessage", fmt::format(R"({{"status":1,"data":{}}})", data));
        settle();
    };
    requests(R"([{"uid":"31","nickname":"a"},{"uid":"32","nickname":"b"},{"uid":"33","nickname":"c"}])");
    // The button that carries the second count is on the invitation page, so that tab has to be
    // opened before both can be found.
    tapText(tr("invitefriend"));
    settle();
    EXPECT_EQ(findAll<Label>([](Label& label) { return label.text() == "3"; }).size(), 2U);
    screenshot("social/friends-invite");

    // With no requests left the count is taken away altogether; no 0 is shown in its place.
    requests("[]");
    EXPECT_FALSE(find("requestCount"));
    EXPECT_FALSE(findText("3"));
}

TEST_F(Friends, TheTabsSwitchPagesAsOftenAsTheyAreTapped)
{
    openFriends();
    // The second round taps the tab that is open already. It must keep its page, neither closing
    // it nor bringing the search back.
    for (int round = 0; round < 2; ++round) {
        tapText(tr("invitefriend"));
        settle();
        EXPECT_TRUE(find("inviteBySms"));
        EXPECT_FALSE(find("searchBox"));
    }
    tapText(tr("friend"));
    settle();
    EXPECT_TRUE(find("searchBox"));
    EXPECT_FALSE(find("inviteBySms"));
}

TEST_F(Friends, ARowOpensTheProfileOfAnotherPlayerOnly)
{
    std::vector<std::string> opened;
    // Takes the place of the real profile card and notes what would have been opened. The suffix
    // marks a request through the game server, so the plain "21" expected below also says that
    // this way was not taken. A bare node is returned because the caller expects one to show.
    DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([&](const dialogs::PlayerProfile& profile) {
        opened.push_back(profile.uid + (profile.viaGameServer ? " via the game server" : ""));
        return make<Node>();
    });
    openFriends();
    const auto userInfo = [](std::string_view uid) {
        deliver<UserInfo>("userinfo", fmt::format(R"({{"status":1,"data":[{{"uid":"{}","nick":"x"}}]}})", uid));
    };
    userInfo("7"); // the player, found by a search
    userInfo("21");
    EXPECT_THAT(opened, ElementsAre("21"));
}

TEST_F(Friends, AnSmsInvitationNeedsASimCard)
{
    openFriends();
    tapText(tr("invitefriend"));
    settle();
    // The prepared answer has to be in place before the tap, which is when the dialog asks about
    // the card.
    host->results[PlatformResult::HasSim] = "true";
    tap("inviteBySms");
    EXPECT_THAT(host->textsOf(PlatformRequest::SendInvitationSms), ElementsAre("," + tr("invite_text_for_game")));

    host->results[PlatformResult::HasSim] = "false";
    tap("inviteBySms");
    settle();
    EXPECT_TRUE(showsText(tr("none_sim")));
    // The host keeps its requests for the whole test, so a count that is still 1 shows that the
    // second tap sent nothing.
    EXPECT_EQ(host->textsOf(PlatformRequest::SendInvitationSms).size(), 1U);
}

/// Six friends of the social network, of whom "f3" was invited before.
constexpr std::string_view kPage = R"({"data":[
    {"id":"f0","name":"Bảo Ngọc","picture":{"data":{"url":"http://127.0.0.1:9/f0.jpg"}}},
    {"id":"f1","name":"Minh Quân"},{"id":"f2","name":"Thanh Tâm"},{"id":"f3","name":"Đã mời"},
    {"id":"f4","name":"Hải Yến"},{"id":"f5","name":"Quốc Huy"},{"id":"f6","name":"Mai Chi"}],
    "paging":{"cursors":{"before":"B","after":"NEXT"}}})";

class SocialInvitation : public Friends {
protected:
    // The invitation depends on callbacks from the host, so the link is made here, before a test
    // opens the dialog or plays a callback.
    SocialInvitation() { linkWebServiceToCore(); }

    ListFriendFBDialog* openInvitation()
    {
        auto* dialog = stage().scene()->add<ListFriendFBDialog>(
            {.z = ZOrder::Dialog, .tag = DialogTag::SocialInvitation}, DialogTag::SocialInvitation);
        settle();
        return dialog;
    }
    static std::vector<std::string> idsOf(const ListFriendFBDialog& dialog)
    {
        std::vector<std::string> ids;
        // A "+" behind the id marks a ticked friend, so one comparison covers the order, the ids
        // and the ticks.
        for (const auto& info : dialog.friends())
            ids.push_back(info->getID() + (info->getIsSelected() ? "+" : ""));
        return ids;
    }
    static engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
};

TEST_F(SocialInvitation, TicksAPageAndSendsTheTickedFromTheLast)
{
    // Left over as if from an earlier dialog, to show that opening a new one clears the stored
    // ids.
    store().setString("invitefb", "f3");
    ListFriendFBManager::getInstance()->pendingInviteIds = "f3";
    auto* dialog = openInvitation();
    // The list of a new dialog leaves nobody out.
    EXPECT_EQ(store().getString("invitefb"), "");
    // Opening the dialog asks for a page at once, and the empty text means from the beginning.
    EXPECT_THAT(host->textsOf(PlatformRequest::LoadFacebookFriends), ElementsAre(""));

    // Set again because opening the dialog has just cleared it. The ids are compared when the page
    // arrives, so this is early enough to keep "f3" out of the grid.
    store().setString("invitefb", "f3");
    host->callbackPlatform(PlatformCallback::FacebookFriends, std::string(kPage));
    advance(0.6F);
    EXPECT_THAT(idsOf(*dialog), ElementsAre("f0+", "f1+", "f2+", "f4+", "f5+", "f6+"));
    // The cursor of the page is stored for the request that will fetch the next one.
    EXPECT_EQ(store().getString("afterfb"), "NEXT");
    screenshot("social/invitation");

    // All friends came in ticked and the box with them, so a single tap unticks everybody.
    tap("checkAll"); // nobody
    settle();
    EXPECT_THAT(idsOf(*dialog), ElementsAre("f0", "f1", "f2", "f4", "f5", "f6"));
}

TEST_F(SocialInvitation, InvitesInReverseOrderDropsTheConfirmedAndFetchesTheNextPage)
{
    auto* dialog = openInvitation();
    host->callbackPlatform(PlatformCallback::FacebookFriends, std::string(kPage));
    advance(0.6F);
    // A new page arrives fully ticked, so all the ticks are cleared before the three wanted ones
    // are set.
    for (const auto& info : dialog->friends())
        info->setIsSelected(false);
    // Nobody is left out here, so the index equals the number in the id: 0, 2 and 5 are f0, f2 and
    // f5. The request lists them from the last to the first.
    for (const int index : {0, 2, 5})
        dialog->friends()[index]->setIsSelected(true);
    tap("Button_Invite");
    EXPECT_THAT(host->textsOf(PlatformRequest::InviteFacebookFriends), ElementsAre("f5,f2,f0"));
    EXPECT_EQ(ListFriendFBManager::getInstance()->pendingInviteIds, "f5,f2,f0");

    // Sending alone removes nobody. Friends leave the grid only when the host names them, and an
    // empty answer names none.
    host->callbackPlatform(PlatformCallback::FacebookFriendsInvited, "");
    EXPECT_EQ(dialog->friends().size(), 7U); // the host invited nobody

    // An id from an earlier batch is put in first, to show that the new ids are added behind it
    // and do not overwrite it.
    store().setString("invitefb", "f9");
    host->callbackPlatform(PlatformCallback::FacebookFriendsInvited, "f5,f2,f0");
    settle();
    EXPECT_THAT(idsOf(*dialog), ElementsAre("f1", "f3", "f4", "f6"));
    // The batch is remembered after those before it, so that a page never offers them again.
    EXPECT_EQ(store().getString("invitefb"), "f9,f5,f2,f0");
    // Four friends are still in the grid, so no further page has been asked for yet.
    EXPECT_THAT(host->textsOf(PlatformRequest::LoadFacebookFriends), ElementsAre(""));

    for (const auto& info : dialog->friends())
        info->setIsSelected(true);
    tap("Button_Invite");
    host->callbackPlatform(PlatformCallback::FacebookFriendsInvited, "f6,f4,f3,f1");
    settle();
    EXPECT_THAT(dialog->friends(), IsEmpty());
    // The confirmation that empties the grid is what fetches more, with the cursor "NEXT" kept
    // from the first page.
    EXPECT_THAT(host->textsOf(PlatformRequest::LoadFacebookFriends), ElementsAre("", "NEXT"));
}

TEST_F(SocialInvitation, InvitingNobodyAsksTheHostWithNothing)
{
    auto* dialog = openInvitation();
    host->callbackPlatform(PlatformCallback::FacebookFriends, R"({"data":[{"id":"f1","name":"A"}]})");
    advance(0.6F);
    tap("Button_CheckAll"); // the box was ticked with the page: this clears it
    settle();
    tap("Button_Invite");
    // With nobody ticked the request still goes out, carrying an empty text, and the friend stays
    // in the grid.
    EXPECT_THAT(host->textsOf(PlatformRequest::InviteFacebookFriends), ElementsAre(""));
    EXPECT_EQ(dialog->friends().size(), 1U);
}

TEST_F(SocialInvitation, APageOfInvitedFriendsLeavesTheGridEmptyWithoutAskingForMore)
{
    auto* dialog = openInvitation();
    // Has to follow the opening of the dialog, which would clear these ids.
    store().setString("invitefb", "f1,f2");
    host->callbackPlatform(PlatformCallback::FacebookFriends,
                           R"({"data":[{"id":"f1"},{"id":"f2"}],"paging":{"cursors":{"after":"X"}}})");
    advance(0.6F);
    EXPECT_THAT(dialog->friends(), IsEmpty());
    // The page had a cursor, yet the only request is the one made on opening. A grid left empty by
    // the filter does not fetch the next page, unlike one emptied by a confirmed invitation, and
    // its box is not ticked.
    EXPECT_EQ(host->textsOf(PlatformRequest::LoadFacebookFriends).size(), 1U);
    EXPECT_FALSE(find<CheckBox>("checkAll")->isChecked());
}

TEST_F(SocialInvitation, ShowsTheRewardOnlyWhenTheEventPays)
{
    openInvitation();
    // The paying event comes first, so the second pass also shows that the reward already on the
    // stage is removed again by an amount of 0.
    for (const auto& [gold, shown] : {std::pair{"5000", true}, std::pair{"0", false}}) {
        deliver<ConfigEventInviteFB>("ConfigEventInviteFriend",
                                     fmt::format(R"({{"status":1,"data":{{"Gold":"{}"}}}})", gold));
        settle();
        EXPECT_EQ(find("Text_NumberGold") != nullptr, shown) << gold;
        EXPECT_EQ(findText(gold) != nullptr, shown) << gold;
    }
}

TEST_F(SocialInvitation, AClosedDialogHearsTheHostNoMore)
{
    openInvitation();
    tap("Button_back");
    // The dialog has to be gone before the callbacks are played; while it still stood they would
    // prove nothing.
    settle();
    EXPECT_FALSE(stage().scene()->child(DialogTag::SocialInvitation));
    // Would reach the freed dialog.
    host->callbackPlatform(PlatformCallback::FacebookFriends, std::string(kPage));
    host->callbackPlatform(PlatformCallback::FacebookFriendsInvited, "f1");
    settle();
}

TEST_F(SocialInvitation, AHostileIdNamesOnlyAFileOfTheCache)
{
    openInvitation();
    host->callbackPlatform(
        PlatformCallback::FacebookFriends,
        R"({"data":[{"id":"../../settings","name":"x","picture":{"data":{"url":"http://127.0.0.1:9/a"}}}]})");
    advance(0.6F);
    // The sprite keeps the id as its name, path parts included. The file is worked out from that
    // name, and its folder must still be the data folder, not one two levels up as the id would
    // have it.
    const auto* avatar = find<Sprite>("../../settings");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(DownloadFile::fileFor(avatar->name()).parent_path(), Files::getInstance()->dataFolder());
}

} // namespace
