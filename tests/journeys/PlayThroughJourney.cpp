/*
 * Plays matches step by step and compares a text made from the screen with one made from the
 * sandbox's state. playThroughAt sets the gold and the bots' pace, joins and calls playThrough,
 * whose loop answers the screen, cuts the line when a cut is due, advances a frame and hands both
 * texts to the Agreement. The descriptions of screen and truth have to keep the same wording and
 * seat order, or equal states would read as a difference.
 */
#include "journeys/PlayThroughJourney.h"

#include "journeys/CutAtEachEvent.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"

#include <random>

namespace {

constexpr float kStepSeconds = 0.05F;
constexpr float kDeliverySeconds = 0.1F;
constexpr float kDealSeconds = 1.2F;
constexpr float kLongestSilence = 30;
// A step without a move draws a cut with odds of 1 in 150, which at 0.05 seconds a step is about
// one in 7.5 seconds; after a move the odds are 1 in 12.
constexpr int kStepsPerCut = 150;
constexpr int kMovesPerCut = 12;

} // namespace

int PlayThroughJourney::shownTurn() const
{
    const auto running = std::ranges::find_if(seats(), &Z708Player::isTurnTimerRunning);
    return running == seats().end() ? 0 : (*running)->secondId;
}

/// Once a match is decided, the server has moved the gold and shows the hands at its own pace.
bool PlayThroughJourney::isUnderWay()
{
    return served->isPlaying() && sandbox.view(kPlayer).turn != 0;
}

float PlayThroughJourney::eventSeconds() const
{
    return kDeliverySeconds;
}

float PlayThroughJourney::dealSeconds() const
{
    return kDealSeconds;
}

std::string PlayThroughJourney::describeScreen()
{
    // The map puts the gold in order of the server's seat numbers, whatever the order of the seats
    // on the screen.
    std::map<int, std::string> gold;
    for (const Z708Player* seat : seats())
        if (seat->getUserInfo())
            gold[seat->secondId] = seat->child<Label>("gold")->text();
    // Out of play the screen still reports its own timer against the fixed "turn 0" of
    // describeTruth, so a timer that runs on shows as a difference.
    std::string text = isUnderWay()
                           ? fmt::format("hand [{}] table [{}] turn {}", shownHand(), shownTable(), shownTurn())
                           : fmt::format("turn {}", shownTurn());
    for (const auto& [seat, amount] : gold)
        text += fmt::format("; {} has {}", seat, amount);
    return text;
}

/// The client answers by itself when the terms are those that the player has seen, and otherwise asks in a box.
bool PlayThroughJourney::showsStartQuestion() const
{
    const auto* box = find<DialogNotifyDataLayer>();
    return box && box->isShown() && box->find<Button>("Button_Ok");
}

std::string PlayThroughJourney::servedHand()
{
    return me().inMatch ? sandbox.handOf(kPlayer) : "";
}

std::string PlayThroughJourney::servedTable()
{
    return sandbox.pileAt(kPlayer);
}

std::string PlayThroughJourney::describeTruth()
{
    std::string text = isUnderWay() ? fmt::format("hand [{}] table [{}] turn {}", servedHand(), servedTable(),
                                                  sandbox.view(kPlayer).turn)
                                    : "turn 0";
    for (const sandbox::User* user : served->seated())
        text += fmt::format("; {} has {}", user->seat, formatGoldShort(static_cast<double>(user->account.gold)));
    return text;
}

std::string PlayThroughJourney::screenNow()
{
    return describeScreen() + (showsStartQuestion() ? "; asked to play" : "");
}

std::string PlayThroughJourney::truthNow()
{
    // A bot's open confirmation is passed over, as it puts no box on the player's screen.
    const bool asked = std::ranges::any_of(served->members(), [this](const sandbox::User* user) {
        return !user->isBot() && served->awaitsConfirmation(*user);
    });
    return describeTruth() + (asked ? "; asked to play" : "");
}

void PlayThroughJourney::loseConnection()
{
    sandbox.cutConnection(kPlayer);
    await("a new connection", [this] { return !me().isAway(); });
    advance(kDeliverySeconds);
}

PlayThroughJourney::Tally PlayThroughJourney::playThrough(int matches, unsigned seed)
{
    std::mt19937 random(seed);
    CutAtEachEvent atEachEvent(sandbox, *served, kindsLost());
    Agreement agreement(
        *this, atEachEvent, [this] { return fmt::format("In match {}", served->matchesDealt()); },
        [this] { return screenNow(); }, [this] { return truthNow(); });
    const auto settling = [this] { return served->isPlaying() && !isUnderWay(); };
    Tally tally;
    // Counts from the matches already dealt: after 3, a call for 4 more runs until 7 are dealt and
    // the seventh is over.
    const int lastMatch = served->matchesDealt() + matches;
    int match = served->matchesDealt();
    double lastEvent = now();
    // Taken once, so that someone who began as a watcher is never made to sit down.
    const bool seated = me().isSeated();
    // Until a cut has followed every kind, too.
    while (served->matchesDealt() < lastMatch || served->isPlaying() || atEachEvent.isDue()) {
        if (seated && !me().isSeated())
            sitDownAgain();
        const std::optional<std::string> moment = momentToCut();
        // When reach says that this moment is to be cut, makeMove is skipped, and the question is
        // still open as the line breaks.
        const bool moved = !(moment && atEachEvent.reach(*moment)) && makeMove();
        tally.moves += moved;
        // A cut straight after a move loses the request.
        atEachEvent.cutWhenDue(random() % (moved ? kMovesPerCut : kStepsPerCut) == 0, [this] { loseConnection(); });
        stepFrame(kStepSeconds);
        if (atEachEvent.isDue())
            continue; // the line breaks before the screen is looked at

        // The match number is brought up to date only on an event, so the first event of a new
        // match gets dealSeconds and the later ones eventSeconds.
        if (agreement.look(match == served->matchesDealt() ? eventSeconds() : dealSeconds(), settling)) {
            ++tally.events;
            lastEvent = now();
            match = served->matchesDealt();
        } else if (now() - lastEvent > kLongestSilence) {
            // Without the throw a stuck table would keep the loop going, since its match never
            // ends.
            screenshot("playthrough/halt");
            throw std::runtime_error("The table has come to a halt at " + agreement.truth());
        }
    }
    EXPECT_EQ(atEachEvent.kindsNotCutAfter(), std::vector<std::string>());
    agreement.hold(eventSeconds(), settling);
    EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
    if (atEachEvent.changesSeats()) {
        EXPECT_EQ(atEachEvent.seatChangesMissed(), std::vector<std::string>());
    }
    tally.kinds = atEachEvent.kinds();
    tally.cutAfter = atEachEvent.kindsCutAfter();
    tally.cuts = atEachEvent.cuts();
    return tally;
}

void PlayThroughJourney::playThroughAt(const PlayThroughSitting& sitting, int matches, int movesPerMatch)
{
    sandbox.setGold(kPlayer, 700'000); // below a million the seat shows every digit
    sandbox.setBotPace(std::chrono::milliseconds(400));
    join(sitting.plan);
    const Tally tally = playThrough(matches, static_cast<unsigned>(sitting.plan.bots));
    RecordProperty("tally", fmt::format("{} events of {} kinds, {} moves, {} cuts", tally.events, tally.kinds,
                                        tally.moves, tally.cuts));
    RecordProperty("cut after", fmt::format("{}", fmt::join(tally.cutAfter, ", ")));
    if (sitting.watches)
        EXPECT_EQ(tally.moves, 0);
    else
        EXPECT_GT(tally.moves, movesPerMatch * matches);
    // Integer division: 4 matches ask for more than 2 cuts, so at least 3.
    EXPECT_GT(tally.cuts, matches / 2);
}
