/*
 * Follows the seats of a table from the player's side: taking one, inviting others, agreeing on
 * terms, chatting, and playing for stars, the jackpot or a tournament. The tests use the shared
 * table journey as it is, so seats() gives the view on the screen and served the server's table.
 * The two number seats differently: the screen counts from 0 at the bottom, the server from 1, and
 * the view turns when the player sits down. Events that other players would cause are sent
 * straight from the sandbox.
 */
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/server/Lobby.h"
#include "sandbox/server/Variables.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/rooms/CreateRoom.h"
#include "ui/framework/rooms/UserRoom.h"
#include "ui/framework/seat/SeatEffects.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using TableSeating = TableFrameJourney;
using TableSeatingLook = InBothShapes<TableFrameJourney>;
INSTANTIATE_IN_BOTH_SHAPES(TableSeatingLook);

// Compared as whole strings with the "resg" answers, so spacing and spelling have to match
// exactly.
constexpr const char* kAgreed = R"({"casm":true})";
constexpr const char* kRefused = R"({"casm":false})";

} // namespace

TEST_F(TableSeating, ASpectatorTakesASeatThatFallsFree)
{
    joinMatch({.bots = 4});
    EXPECT_EQ(seats().bottom().getUserInfo()->id, served->userAt(1)->id());
    EXPECT_FALSE(find("chat"));
    EXPECT_FALSE(tryTap(find("star")));

    served->leave(*served->userAt(3));
    awaitText(tr("key_title_let_sit"));
    screenshot("table/watching");
    // While watching, server seat 1 is at the bottom, so screen seat 2 is server seat 3. Once
    // seated, the view turns: the own seat 3 moves to the bottom and server seat 4 becomes screen
    // seat 1.
    tapSeat(2);
    EXPECT_EQ(me().seat, 3);
    EXPECT_EQ(seats().bottom().getUserInfo()->id, ownId());
    EXPECT_EQ(seats()[1].getUserInfo()->id, served->userAt(4)->id());
    EXPECT_TRUE(showsText(tr("key_title_info_game")));
    screenshot("table/terms");

    // The terms close by themselves within these seconds, and the chat and star buttons, which a
    // spectator could not use, are then available.
    advance(4);
    EXPECT_FALSE(showsText(tr("key_title_info_game")));
    EXPECT_TRUE(showsText(tr("status1_player")));
    EXPECT_TRUE(find("chat"));
    EXPECT_TRUE(tryTap(find("star")));
    screenshot("table/waiting");
}

TEST_F(TableSeating, ASpectatorAtAnEmptySoloTableCanSit)
{
    sandbox.setGold(kPlayer, 10); // too little to be given a seat
    join({.bots = 0, .solo = true});
    ASSERT_TRUE(find<DialogNotifyLayer>()) << "the server said why, along with the join answer";
    back();
    screenshot("table/solo-empty");
    EXPECT_EQ(findAll<Z708Player>().size(), 2U);

    // The gold comes back before the tap, since the lack of it is what kept the player from a
    // seat. The first to sit gets server seat 1 and with it the start button.
    sandbox.setGold(kPlayer, kGold);
    tapSeat(0);
    EXPECT_EQ(me().seat, 1);
    EXPECT_TRUE(find("start"));
}

TEST_F(TableSeating, TheOwnerInvitesAnOpponentAndStarts)
{
    join({.bots = 0});
    settle();
    EXPECT_FALSE(showsText(tr("key_title_info_game"))) << "the owner knows the terms";
    screenshot("table/alone");
    tap("start");
    awaitText(tr("warning_notenoughtplayer"));
    // The client refuses by itself: without an opponent no start request reaches the server.
    EXPECT_THAT(sent("rsg"), IsEmpty());
    back();

    // The id is noted before the invitation, so that the wait below is for this very bot to appear
    // at screen seat 3.
    const int guest = me().lobby->idleBot(1'000).id();
    tapSeat(3);
    await("the users of the lobby", [this] { return find("invite") != nullptr; });
    screenshot("table/invite");
    tapWhenReady("invite");
    await("the guest", [&] { return seats().getPlayerWithUserId(guest) == &seats()[3]; });
    // The list may already have closed. An unconditional press would then reach the bare table,
    // and between matches that leaves it without asking.
    if (find<UserRoom>())
        back();

    tapWhenReady("start");
    await("the deal", [this] { return served->isPlaying(); });
    EXPECT_FALSE(find("start"));
    // Exactly one request, from the second press of start.
    EXPECT_THAT(sent("rsg"), ElementsAre(HasSubstr(R"("rules":"1,0")")));
}

TEST_F(TableSeating, OnlyChangedTermsNeedConfirming)
{
    joinMatch();
    // The terms met on joining are agreed to without a dialog.
    EXPECT_THAT(sent("resg"), ElementsAre(kAgreed));

    setRoomVariable(sandbox::variable::number("bc", 5'000));
    EXPECT_TRUE(showsText("5.000"));
    // Each call is the server asking for consent to the same new terms, so only the player's
    // earlier answer can change what happens.
    const auto ask = [this] {
        sandbox.sendEvent(kPlayer, "resg", sandbox::TableSettings{.bet = 5'000, .rules = "2,0"}.toJson());
        settle();
    };
    ask();
    EXPECT_TRUE(showsText(tr("luat_demla")));
    screenshot("table/confirm");
    tapWhenReady("Button_Cancel");
    settle();
    // Refused terms are not remembered as known, so the same question opens the dialog again.
    ask();
    tapWhenReady("Button_Ok");
    settle();
    // These terms have now been accepted, so the client agrees by itself. The four answers are the
    // one on joining, the refusal, the consent and this automatic one.
    ask();
    EXPECT_FALSE(find("Button_Ok"));
    EXPECT_THAT(sent("resg"), ElementsAre(kAgreed, kRefused, kAgreed, kAgreed));
}

TEST_F(TableSeating, TheOwnerChangesTheSettings)
{
    join({.bots = 0});
    // The plate must be back at exactly this position after the settings close.
    const float plateAt = find("roomPlate")->x();
    tapWhenReady("roomPlate");
    settle();
    screenshot("table/settings");
    tapText("30 giây");
    tapWhenReady("Button_Ok");
    settle();
    EXPECT_EQ(served->settings().turnSeconds, 30);
    EXPECT_FALSE(find<CreateRoom>());
    EXPECT_EQ(find("roomPlate")->x(), plateAt);
}

TEST_P(TableSeatingLook, ChatShowsInBubblesAndCountsWhatIsUnread)
{
    joinMatch();
    // Plays the server passing on a line from the bot in the given server seat.
    const auto say = [this](int seat, const char* line) {
        const sandbox::User& bot = *served->userAt(seat);
        sandbox.sendEvent(kPlayer, "sc",
                          JsonObject{{"uid", 0}, {"uisr", bot.id()}, {"ns", bot.account.nick}, {"cc", line}});
        settle();
    };
    // The counter's label is hidden when nothing is unread, which gives "" here rather than "0".
    const auto unread = [this] {
        const Label* count = find("chat")->findIf<Label>([](Label& label) { return label.isShown(); });
        return count ? count->text() : "";
    };
    say(2, "Chào cả bàn");
    say(3, "Bài đẹp quá 😀👍");
    say(4, "Nhanh lên nào");
    EXPECT_THAT(findAll<ChatNotify>(), SizeIs(3));
    EXPECT_EQ(unread(), "3");
    picture("table/bubbles");

    // Opening the chat clears the counter, and the own line, sent while it is open, must not raise
    // it again.
    tapWhenReady("chat");
    type("Chúc may mắn 🍀🎉");
    pressKey(EditKey::Enter);
    awaitText(": Chúc may mắn 🍀🎉");
    EXPECT_TRUE(showsText(": Chào cả bàn"));
    EXPECT_TRUE(seats().bottom().findIf<ChatNotify>([](auto&) { return true; }));
    EXPECT_EQ(unread(), "");
    picture("table/chat");
}

TEST_P(TableSeatingLook, TheOwnSeatSendsAnEmoticon)
{
    join({.bots = 0});
    // The own avatar has to be opened first, or the tap on seat 0 would not reach it.
    tapWhenReady("avatarToggle");
    tapSeat(0);
    const ListEmotion* picker = find<ListEmotion>();
    ASSERT_TRUE(picker);
    picture("table/emoticons");
    // A point in the picker's own coordinates. It has to fall on the emoticon sent as "2.swf", so
    // a change of the picker's layout can break the check below.
    tapAt(picker->toWorld({100, 30}));
    settle();
    EXPECT_THAT(sent("ple"), ElementsAre(HasSubstr(R"("emn":"2.swf")")));
    ASSERT_TRUE(find<EmotionNotify>());
    EXPECT_TRUE(find<EmotionNotify>()->isWithin(&seats().bottom()));
    picture("table/emoticon");
}

TEST_F(TableSeating, AnotherSeatOpensThatPlayersProfileOnce)
{
    joinMatch();
    std::vector<std::string> opened;
    // Records whose profile is asked for and returns an empty node, which stays open as the
    // dialog.
    DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([&](const dialogs::PlayerProfile& profile) {
        opened.push_back(profile.name);
        return make<Node>();
    });
    const std::size_t before = sandbox.webCalls("userinfo").size();
    // The second tap comes while the first profile is still open, so it must neither open another
    // nor cost another web call. Screen seat 1 is server seat 2, whose nick is the one recorded.
    for (const int seat : {1, 2}) {
        tapSeat(seat);
        awaitWebReplies();
    }
    EXPECT_THAT(opened, ElementsAre(served->userAt(2)->account.nick));
    EXPECT_THAT(sandbox.webCalls("userinfo"), SizeIs(before + 1));
    back();
    EXPECT_FALSE(openedDialog(DialogTag::PlayerProfile));
}

TEST_F(TableSeating, StarsSwitchedDuringAMatchSayWhenTheyApply)
{
    joinMatch();
    EXPECT_FALSE(find("jackpot"));
    tapWhenReady("star");
    awaitText(tr("add_star_apply"));
    EXPECT_TRUE(me().playsForStars);
    // Closes the notice so that the star can be tapped again to switch it off.
    back();
    tapWhenReady("star");
    awaitText(tr("add_star_not_apply"));
}

TEST_P(TableSeatingLook, AVipTablePlaysForTheJackpot)
{
    enterLobby();
    // Moves the lobby to the VIP group before the table is joined.
    sendToServer(TableMessageFactory::getMessageRequestExitRoomToLobby("VIP"));
    settle();
    sandbox.fixNextDeal({.leader = 2});
    // The plain join is used because the jackpot has to be switched on before the deal, which
    // joinMatch would already have waited for.
    join({.bet = 20'000, .group = "VIP"});
    back(); // the terms
    tapWhenReady("jackpot");
    awaitText(tr("add_jackpot_apply"));
    back();

    // The deal takes 2,000, a tenth of the 20,000 bet, and leaves 998,000 of 1,000,000.
    awaitText("-2.000 " + tr("title_jackpot"));
    // Read before the award, so that the amount shown to the winner can be compared with the pot
    // as it stood.
    const auto pot = static_cast<double>(me().lobby->jackpot()->gold);
    EXPECT_TRUE(showsText(formatGold(pot)));
    EXPECT_TRUE(showsText("998,000"));

    advance(2);
    served->awardJackpot(me());
    advance(1);
    const Node* win = screen()->find(555);
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->findIf<Label>([&](Label& amount) { return amount.text() == formatGold(pot); }));
    picture("table/jackpot");
}

TEST_F(TableSeating, ATournamentCountsDownAndKeepsItsSeatsToItself)
{
    enterTournament();
    joinMatch({.group = "Tournament"});
    ASSERT_TRUE(currentRoom()->isRtiFive) << "a table of the tournament's own server";
    // The remaining time is in milliseconds and shown in whole seconds, rounded down: 61,500 reads
    // 01:01.
    sandbox.sendEvent(kPlayer, "tif", JsonObject{{"rm", 61'500}, {"tid", 9}});
    awaitText("01:01", 2);
    EXPECT_EQ(app().tid, 9);
    screenshot("table/clock");

    sandbox.sendEvent(kPlayer, "tif", JsonObject{{"rm", 2'000}});
    awaitText("00:02", 2);
    advance(1.1F);
    EXPECT_TRUE(showsText("00:01"));
    // About 3.1 seconds after an event that left 2, the clock has passed zero and shows a minute
    // again instead of stopping at 00:00.
    advance(2);
    EXPECT_TRUE(showsText("01:00"));

    tapSeat(1);
    EXPECT_TRUE(showsText(tr("tournament_notify")));
    // The first press closes the notice, the second asks how to leave the running match.
    back();
    back();
    tapText(tr("exitroom_now"));
    tapText(tr("standup"));
    awaitScene(SceneId::Lobby);
    EXPECT_THAT(sent("lrbu"), SizeIs(1));
}
