/*
 * Checks what becomes of web calls when the server refuses the token, which it does here with
 * status 1002. A test plays the server by hand: next() takes the requests in order of arrival,
 * answer() or dropConnection() settles one, and grantToken() completes a renewal. Calls that were
 * refused or lost may then be sent again, and the tests pin down which ones, how often and what
 * the listeners hear. A final quiet() proves that nothing more was sent.
 */
#include "core/util/CoreUtils.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceTest.h"

namespace Z708::Core {
namespace {

using testing::ElementsAre;

class TokenRenewal : public WebServiceTest {
protected:
    static std::string token() { return ProfileManager::getInstance()->getProfile()->getToken(); }

    std::size_t transfer(const char* amount = "500")
    {
        web().transfergold("an", amount);
        // The index returned lets a test settle this request later, after others that were sent
        // after it.
        return next("transfergold");
    }
    std::size_t listGames()
    {
        web().getListGame();
        return next("listgame");
    }
    /// Provokes a renewal with a call that is not replayed itself, and gives the renewal's request.
    std::size_t startRenewal()
    {
        web().getGuideGame();
        answer(next("getguidegame"), 1002);
        return next("renewtoken");
    }
};

TEST_F(TokenRenewal, TwoExpiredCallsShareOneRenewalBehindTheOverlay)
{
    const auto first = listGames();
    web().getMail();
    answer(next("messages"), 1002);
    // The mailbox's 1002 alone has started this renewal, so the 1002 for the game list on the next
    // line meets one that is already running and must not start another.
    const auto renewal = next();
    answer(first, 1002);
    // The sign is the MD5 of the values joined without separators: renewtoken, 42, TOK, 1.0 and
    // DEV.
    EXPECT_EQ(request(renewal).body, "apiName=renewtoken&uid=42&token=TOK&version=1.0&did=DEV&sign=" +
                                         CoreUtils::MD5String("renewtoken42TOK1.0DEV"));
    EXPECT_TRUE(overlayShown());

    grantToken(renewal, "NEW");
    EXPECT_EQ(token(), "NEW");
    // Taken without names, as the order of the two replays is left open. The overlay must stay
    // until both are answered.
    const std::size_t replays[] = {next(), next()};
    answer(replays[0], 1);
    EXPECT_TRUE(overlayShown());
    answer(replays[1], 1);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(quiet());
    // The mailbox alone is spared the news of an expired token.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("listgame:1002", "renewtoken:1", "listgame:1", "messages:1"));
    EXPECT_FALSE(log.contains("TOK") || log.contains("NEW"));
}

TEST_F(TokenRenewal, ATransferRunsOnceWheneverAndHoweverItIsAnswered)
{
    // Three moments and four outcomes make twelve runs. Only a 1002, which says that the transfer
    // was refused, may lead to a second sending; after a lost connection the transfer may already
    // have been carried out.
    enum When { BeforeRenewal, DuringRenewal, AfterRenewal };
    constexpr int kDropped = -1;
    for (const When when : {BeforeRenewal, DuringRenewal, AfterRenewal}) {
        for (const int outcome : {1, 5, 1002, kDropped}) {
            SCOPED_TRACE(fmt::format("moment {}, outcome {}", int(when), outcome));
            // Puts the token back to TOK, as the run before ended with NEWER.
            signIn(42, "TOK");
            const auto sent = transfer();
            // Called at all three points of a run but acts only at the one equal to when, so the
            // transfer is settled once.
            const auto settleIf = [&](When now) {
                if (now == when)
                    outcome == kDropped ? dropConnection(sent) : answer(sent, outcome);
            };
            settleIf(BeforeRenewal);
            // A transfer refused before any renewal has started one by itself. startRenewal()
            // would then find that request where it expects getguidegame.
            const auto renewal = when == BeforeRenewal && outcome == 1002 ? next("renewtoken") : startRenewal();
            settleIf(DuringRenewal);
            grantToken(renewal, "NEW");
            // A 1002 that comes after the grant still concerns the old token, so the replay
            // follows at once, without another renewal.
            settleIf(AfterRenewal);
            if (outcome == 1002)
                answer(next("transfergold"), 1);
            ASSERT_TRUE(quiet());

            // A further renewal would bring out a transfer that was still being held, so the
            // silence after it shows that none was.
            grantToken(startRenewal(), "NEWER");
            ASSERT_TRUE(quiet());
        }
    }
}

TEST_F(TokenRenewal, AReplySettlesItsOwnCallAndNotItsNamesake)
{
    // The two calls share a name and differ only in the amount: 111 is refused and must be
    // replayed, while 222 is accepted during the renewal and must not be.
    const auto expired = transfer("111");
    const auto accepted = transfer("222");
    answer(expired, 1002);
    const auto renewal = next("renewtoken");
    answer(accepted, 1);
    grantToken(renewal, "NEW");

    const auto replay = next("transfergold");
    EXPECT_THAT(request(replay).body, testing::HasSubstr("amount=111"));
    answer(replay, 1);
    EXPECT_TRUE(quiet());
}

TEST_F(TokenRenewal, AServerThatAcceptsNoTokenDoesNotCauseALoop)
{
    answer(listGames(), 1002);
    grantToken(next("renewtoken"), "NEW");
    // The replay is refused even with the fresh token. That brings one more renewal but no second
    // replay, which is what ends the circle.
    answer(next("listgame"), 1002);
    grantToken(next("renewtoken"), "NEWER");
    EXPECT_TRUE(quiet());
    EXPECT_FALSE(overlayShown());
}

TEST_F(TokenRenewal, OneThatFailsKeepsTheTokenAndPurchasesButGivesUpTransfers)
{
    // Each pair holds the renewal's reply, where nullopt means a lost connection, and what the
    // listeners hear. Status 1 without a token counts as a failure too, and a text that is not
    // JSON is heard as status 0.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "renewtoken:error"},
        {R"({"status":1002})", "renewtoken:1002"},
        {R"({"status":1006})", "renewtoken:1006"},
        {R"({"status":1,"data":[{}]})", "renewtoken:1"},
        {"<html>", "renewtoken:0"},
    };
    for (const auto& [body, told] : cases) {
        SCOPED_TRACE(told);
        signIn(42, "TOK");
        // The purchase report is lost before the renewal and waits for one, while the refused
        // transfer is what sets the renewal off.
        web().depositInAppGoogle("p", "q", "r");
        dropConnection(next());
        answer(transfer(), 1002);
        heard.clear();
        body ? answer(next("renewtoken"), *body) : dropConnection(next("renewtoken"));

        EXPECT_EQ(token(), "TOK");
        EXPECT_FALSE(overlayShown());
        EXPECT_THAT(heard, ElementsAre(told, "transfergold:error"));
        ASSERT_TRUE(quiet());

        // The next renewal that succeeds sends the purchase, and the silence afterwards shows that
        // the transfer was given up for good.
        grantToken(startRenewal(), "NEW");
        answer(next("depositInAppGoogle"), 1);
        ASSERT_TRUE(quiet());
    }
}

TEST_F(TokenRenewal, APurchaseReportOutlivesAFailedReplay)
{
    web().depositInAppApple("p", "q", "r");
    dropConnection(next());
    grantToken(startRenewal(), "NEW");
    // Losing the replay as well puts the purchase back among the waiting calls, for the next
    // renewal to send.
    dropConnection(next("depositInAppApple"));
    grantToken(startRenewal(), "NEWER");
    answer(next("depositInAppApple"), 1);
    EXPECT_TRUE(quiet());
}

TEST_F(TokenRenewal, TheOnlineCountNeitherPilesUpNorShowsTheOverlay)
{
    // Three lost counts must leave one waiting, as the single replay below shows.
    for (int i = 0; i < 3; ++i) {
        web().GetTopOnline();
        dropConnection(next());
    }
    const auto renewal = startRenewal();
    EXPECT_FALSE(overlayShown());
    grantToken(renewal, "NEW");
    answer(next("gettoponline"), 1);
    EXPECT_TRUE(quiet());
}

TEST_F(TokenRenewal, AFailedCallThatThePlayerRepeatsIsNotSentAgain)
{
    // The repeat takes the place of the lost message. After status 1 nothing is left to replay;
    // after 1002 the repeat is replayed, and only once.
    for (const int status : {1, 1002}) {
        SCOPED_TRACE(status);
        web().sendMessageToUser("7", "hi");
        dropConnection(next());
        web().sendMessageToUser("7", "hi");
        answer(next(), status);

        grantToken(status == 1002 ? next("renewtoken") : startRenewal(), fmt::format("NEW{}", status));
        if (status == 1002)
            answer(next("sendofflinemessagetouser"), 1);
        ASSERT_TRUE(quiet());
    }
}

TEST_F(TokenRenewal, ALaterProfileReplacesAFailedOneButALaterPurchaseDoesNot)
{
    // The accepted later profile makes the lost one obsolete, so only the purchase is replayed:
    // "second" was accepted but says nothing about "first".
    web().updateUserInfor("Old", "", "", "", "", "");
    dropConnection(next());
    web().depositInAppGoogle("first", "q", "r");
    dropConnection(next());
    web().updateUserInfor("New", "", "", "", "", "");
    answer(next(), 1);
    web().depositInAppGoogle("second", "q", "r");
    answer(next(), 1);

    grantToken(startRenewal(), "NEW");
    const auto replay = next("depositInAppGoogle");
    EXPECT_THAT(request(replay).body, testing::HasSubstr("=first&"));
    answer(replay, 1);
    EXPECT_TRUE(quiet());
}

TEST_F(TokenRenewal, PollingThroughRefusedRenewalsLeavesOneCallWaiting)
{
    // Status 5 refuses the renewal, so each round leaves its count waiting; the next round's count
    // replaces it instead of joining it.
    for (int i = 0; i < 3; ++i) {
        web().GetTopOnline();
        answer(next(), 1002);
        answer(next("renewtoken"), 5);
    }
    grantToken(startRenewal(), "NEW");
    answer(next("gettoponline"), 1);
    EXPECT_TRUE(quiet());
}

TEST_F(TokenRenewal, ATransferWhoseReplayExpiresTooIsReportedAsFailed)
{
    answer(transfer(), 1002);
    grantToken(next("renewtoken"), "NEW");
    heard.clear();
    answer(next("transfergold"), 1002);
    grantToken(next("renewtoken"), "NEWER");
    // The transfer is given up as soon as its replay is refused, before the renewal that follows
    // is granted.
    EXPECT_THAT(heard, ElementsAre("transfergold:1002", "transfergold:error", "renewtoken:1"));
    EXPECT_TRUE(quiet());
}

TEST_F(TokenRenewal, NothingOfOnePlayerReachesTheNext)
{
    // Three things of the first player are still open when the second signs in: an unanswered
    // list, a refused transfer and a running renewal.
    const auto late = listGames();
    answer(transfer(), 1002);
    const auto renewal = next("renewtoken");
    signIn(7, "OTHER");
    heard.clear();

    // The new player's renewal starts although the former one is unanswered. The late grant must
    // not install NEW, and the late 1006 must not be heard.
    const auto ownRenewal = startRenewal();
    grantToken(renewal, "NEW");
    answer(late, 1006);
    EXPECT_EQ(token(), "OTHER");
    grantToken(ownRenewal, "OTHER2");
    EXPECT_TRUE(quiet());
    EXPECT_THAT(heard, ElementsAre("getguidegame:1002", "renewtoken:1"));
}

TEST_F(TokenRenewal, SigningOutDropsWhatWasPending)
{
    dropConnection(listGames());
    const auto late = transfer();
    ProfileManager::getInstance()->setProfile(nullptr);
    answer(late, 1002);
    EXPECT_FALSE(overlayShown());

    // The same user signs in again, and still neither the lost list nor the refused transfer is
    // sent.
    signIn(42, "TOK");
    grantToken(startRenewal(), "NEW");
    EXPECT_TRUE(quiet());
}

} // namespace
} // namespace Z708::Core
