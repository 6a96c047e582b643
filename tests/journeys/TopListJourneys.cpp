/*
 * Walks through the top lists as a player would, from the hall's menu to a board, a row and a
 * guild's card, and checks both what is shown and which web calls the sandbox received. Tests sign
 * in, call openFromMenu, then tap and wait for the replies before looking. Players' profile
 * requests end up in a vector of the fixture once noteProfiles has put its handler in the dialog
 * registry, so that must happen before a row is tapped. Some answers are pushed by hand through
 * WebServiceManager's listeners, to play one that comes late or belongs to another screen.
 */
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/guild/InfoBangOther.h"
#include "ui/social/tops/ListTopDialog.h"
#include "webservice/ListHolders.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Asking to join this guild leaves a request for its owner to approve; the one below takes the
// player in at once.
constexpr const char* kWaitingGuild = "Rồng Lửa";
constexpr const char* kOpenGuild = "Hoa Sen Vàng";

class TopLists : public Journey {
protected:
    explicit TopLists(engine::Size windowSize = kWide) : Journey(windowSize) {}

    // Expects signIn to have run, since the path starts at the hall's menu.
    ListTopDialog* openFromMenu()
    {
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr("title_top_user"));
        awaitWebReplies();
        settle();
        return openedDialog<ListTopDialog>(DialogTag::TopLists);
    }
    /// Stands in for the profile pop-up, and keeps what it was asked to show.
    void noteProfiles()
    {
        // The handler captures the fixture, and hands back an empty node so that no real profile
        // dialog is built.
        DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([this](const dialogs::PlayerProfile& request) {
            profiles.push_back(request);
            return make<Node>();
        });
    }
    // One value per call, in the order of the calls and with repeats kept, so that a board fetched
    // twice shows up as an extra element.
    std::vector<std::string> askedFor(const std::string& api, const std::string& field) const
    {
        std::vector<std::string> values;
        for (const auto& call : sandbox.webCalls(api))
            values.push_back(call[field]);
        return values;
    }
    static std::vector<std::string> nicks(const std::vector<RefPtr<TopUserByGameInfo>>& players)
    {
        std::vector<std::string> names;
        for (const auto& player : players)
            names.push_back(player->getNickName());
        return names;
    }
    // Reads the list that TopGuildManager holds, which has to be loaded first. A name that is not
    // in it gives 0, the same number a profile carries when the player has no guild.
    int guildId(const std::string& name) const
    {
        for (const auto& guild : TopGuildManager::getInstance()->getListTopGuild())
            if (guild->getAssName() == name)
                return std::stoi(guild->getAssID());
        return 0;
    }
    // Looked up afresh at each call, so it turns null once the card is closed.
    InfoBangOther* card() const { return find<InfoBangOther>(); }

    std::vector<dialogs::PlayerProfile> profiles;
};

using TopListTour = InBothShapes<TopLists>;
INSTANTIATE_IN_BOTH_SHAPES(TopListTour);

TEST_P(TopListTour, BrowsesTheThreeBoardsAndOpensAPlayerAndAGuild)
{
    // Set before the board is fetched: 200 million puts the player at the head of the richest, and
    // the row writes it with dots.
    sandbox.setGold(kPlayer, 200'000'000);
    signIn();
    noteProfiles();
    ListTopDialog* tops = openFromMenu();
    ASSERT_TRUE(tops);
    look("social/toplists-richest");
    ASSERT_FALSE(tops->richest().empty());
    EXPECT_EQ(tops->richest().front()->getNickName(), kPlayer);
    EXPECT_TRUE(showsText("200.000.000"));

    // Signing in may already have asked for profiles, so only the difference counts. The three
    // taps below make three calls, though just the first one opens a pop-up.
    const std::size_t ownProfiles = sandbox.webCalls("userinfo").size();
    tapText("tuanhung79");
    awaitWebReplies();
    ASSERT_EQ(profiles.size(), 1U);
    EXPECT_EQ(profiles[0].name, "tuanhung79");
    EXPECT_FALSE(profiles[0].viaGameServer) << "the hall has no game server to send a friend request to";
    tapText(kPlayer);
    awaitWebReplies();
    EXPECT_EQ(profiles.size(), 1U) << "the own row opens nothing";
    tapText("maihoa_dn");
    awaitWebReplies();
    EXPECT_EQ(profiles.size(), 1U) << "one pop-up at a time";
    EXPECT_EQ(sandbox.webCalls("userinfo").size() - ownProfiles, 3U);

    // The games with a top, the first of them chosen; it is asked for once and then kept.
    tapText(tr("top_user"));
    awaitWebReplies();
    settle();
    ASSERT_FALSE(tops->games().empty());
    for (const GameInfo& game : tops->games())
        EXPECT_THAT(game.getGameID(), testing::Not(testing::AnyOf(GameId::TaiXiu, GameId::CoTuong, GameId::CoUp)));
    const std::string first = std::to_string(tops->games()[0].getGameID());
    const std::string second = std::to_string(tops->games()[1].getGameID());
    EXPECT_THAT(askedFor("gettopuserbyspecialgame", "gameid"), ElementsAre(first));
    EXPECT_FALSE(tops->gameTop().empty());
    look("social/toplists-games");
    tapText(tops->games()[1].getMessFull());
    awaitWebReplies();
    EXPECT_EQ(tops->selectedGame(), 1);
    tapText(tops->games()[0].getMessFull());
    awaitWebReplies();
    // Going back to the first game made no third call: its top came from what is held, which is
    // also what the next line compares with.
    EXPECT_THAT(askedFor("gettopuserbyspecialgame", "gameid"), ElementsAre(first, second));
    EXPECT_EQ(nicks(tops->gameTop()), nicks(ListTopDialog::heldTopOf(tops->games()[0].getGameID())));

    tapText(tr("top_bang_hoi"));
    awaitWebReplies();
    settle();
    look("social/toplists-guilds");
    tapText(kWaitingGuild);
    awaitWebReplies();
    settle();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->tag(), DialogTag::OtherGuild);
    EXPECT_EQ(card()->guildId(), guildId(kWaitingGuild));
    EXPECT_TRUE(showsText("tuanhung79"));
    // The player has no guild yet, so the card offers to join.
    EXPECT_TRUE(find<Button>("buttonXinVao"));
    look("guild/other-guild-card");
    tap("buttonClose");
    settle();
    EXPECT_FALSE(card());

    tap("close");
    settle();
    // The counts below cover both openings of the dialog: one call for each of the two boards, and
    // two for the games because two different ones were chosen.
    openFromMenu();
    tapText(tr("top_bang_hoi"));
    tapText(tr("top_user"));
    awaitWebReplies();
    EXPECT_EQ(sandbox.webCalls("getTopDaiGia").size(), 1U) << "each board is fetched once a run";
    EXPECT_EQ(sandbox.webCalls("getTopAssociation").size(), 1U);
    EXPECT_EQ(sandbox.webCalls("gettopuserbyspecialgame").size(), 2U);
}

TEST_F(TopLists, OnlyTheChosenGamesTopIsShownWhateverComesLate)
{
    signIn();
    ListTopDialog* tops = openFromMenu();
    tapText(tr("top_user"));
    awaitWebReplies();
    tapText(tops->games()[1].getMessFull());
    awaitWebReplies();
    tapText(tops->games()[2].getMessFull());
    awaitWebReplies();
    settle();
    const std::vector<std::string> shown = nicks(tops->gameTop());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, nicks(ListTopDialog::heldTopOf(tops->games()[2].getGameID())));

    // The answer for the game chosen before comes again, late: it is not the chosen game's.
    TopUserByGame late;
    // The same parsed answer is announced twice below and differs only in its tag, so the tag
    // alone decides whose it is: under the second game's it is dropped, under the third's it
    // replaces the list.
    late.parse(R"({"status":1,"data":[{"gameid":0,"list":[{"uid":"5","nickname":"Kẻ Đến Muộn","gold":"1"}]}]})");
    WebServiceManager::getInstance()->callbackListeners(
        std::string(WebServiceManager::gameTopTag(tops->games()[1].getGameID())), &late);
    settle();
    EXPECT_EQ(nicks(tops->gameTop()), shown);
    EXPECT_FALSE(showsText("Kẻ Đến Muộn"));
    WebServiceManager::getInstance()->callbackListeners(
        std::string(WebServiceManager::gameTopTag(tops->games()[2].getGameID())), &late);
    settle();
    EXPECT_TRUE(showsText("Kẻ Đến Muộn")) << "the chosen game's answer is shown";

    // A failed list leaves the one shown as it was.
    sandbox.disturbReply("getTopAssociation", {.httpStatus = 500});
    tapText(tr("top_bang_hoi"));
    awaitWebReplies();
    // No guild list had been fetched before the failure, so what stays is an empty one.
    EXPECT_TRUE(tops->guilds().empty());
    EXPECT_FALSE(isLoading());
}

TEST_F(TopLists, AGuildsCardAsksToJoinAndHearsTheAnswer)
{
    signIn();
    openFromMenu();
    tapText(tr("top_bang_hoi"));
    awaitWebReplies();
    settle();

    tapText(kWaitingGuild);
    awaitWebReplies();
    settle();
    // Another screen's profile of another guild leaves the card as it is.
    GuildInfo other;
    // This arrives under the same call name as the card's own answer, so the card has to tell them
    // apart by the content: 4242 is not the guild it was opened for.
    other.parse(R"({"status":1,"data":{"assId":4242,"assname":"Bang Khác","assOwner":"ai đó"}})");
    WebServiceManager::getInstance()->callbackListeners("GetAssProfile", &other);
    settle();
    // The fourth fact is the guild's name.
    EXPECT_EQ(card()->facts()[3].second, kWaitingGuild);
    EXPECT_FALSE(showsText("Bang Khác"));

    tap("buttonXinVao");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText("Hãy chờ bang chủ duyệt."));
    EXPECT_THAT(sandbox.joinRequests(kWaitingGuild), ElementsAre(kPlayer));
    closeNotice();
    // The first request is still waiting, so this one is refused. Neither of them makes the player
    // a member, which is why the profile's guild stays 0.
    tap("buttonXinVao");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText(fmt::format("Bạn đã xin gia nhập bang {}", kWaitingGuild))) << "the refusal is shown";
    closeNotice();
    EXPECT_EQ(ProfileManager::getInstance()->getProfile()->getAssID(), 0);
    tap("buttonClose");
    settle();

    tapText(kOpenGuild);
    awaitWebReplies();
    settle();
    tap("buttonXinVao");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(showsText(fmt::format("Bạn đã gia nhập bang {}.", kOpenGuild)));
    EXPECT_EQ(ProfileManager::getInstance()->getProfile()->getAssID(), guildId(kOpenGuild))
        << "the own profile was asked for again, and the hall took the guild from it";
    EXPECT_FALSE(find<Button>("buttonXinVao"));
    closeNotice();
    tap("buttonClose");
    settle();

    // A member sees no join button; a failed profile leaves the card empty.
    sandbox.disturbReply("GetAssProfile", {.httpStatus = 500});
    tapText(kWaitingGuild);
    awaitWebReplies();
    settle();
    // The card itself still opens, and the busy sign must not stay up.
    ASSERT_TRUE(card());
    EXPECT_TRUE(card()->facts().empty());
    EXPECT_FALSE(find<Button>("buttonXinVao"));
    EXPECT_FALSE(isLoading());
}

} // namespace
