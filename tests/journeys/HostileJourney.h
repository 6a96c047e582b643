#pragma once

#include "fixtures/Chance.h"
#include "journeys/TableFrameJourney.h"

#include <map>
#include <optional>

class HostileJourney;

/// Where a hostile journey sets in.
struct Place {
    const char* name;
    int scene;
    /// Of a lobby or a table.
    int game = GameId::TLMN;
    bool watching = false;
    /// Opens a dialog there before the player sets in, the way the game itself opens it.
    std::function<void(HostileJourney&)> opens;
    /// The tag of the dialog that `opens` leaves on the screen: the journey waits for it, and fails without it.
    int dialog = 0;
    /// Of the message box, whose tag every question and notice shares: the question that its listener hears.
    int question = 0;
    /// Where the tag is not enough (a notice, which asks nothing, or a box of terms that also greets on arrival): the
    /// language key of a text that it shows, up to the first value filled in.
    const char* says = nullptr;
    /// In place of a tag, for a panel that has none: its class.
    const std::type_info* panel = nullptr;
    /// At a table: the bots beside the player (by chance when not given), and the hands of the first deal, for a
    /// dialog that only a hand brings about.
    std::optional<int> bots;
    std::optional<sandbox::FixedDeal> deal;
    /// The bots' pace from the join until `opens` is done, for a dialog that only a move held back brings about.
    std::optional<sandbox::Millis> botPace;
    /// The lobby or the table is the tournament's, on its own server.
    bool tournament = false;
};

struct HostileRun {
    Place place;
    unsigned seed;
};

/// Each place with each seed: 1 alone, or those that Z708_SEEDS names as "7" or "1-200".
std::vector<HostileRun> hostileRuns(const std::vector<Place>& places);
std::string nameOfRun(const testing::TestParamInfo<HostileRun>& run);
void PrintTo(const HostileRun& run, std::ostream* out);

/// The lobby and every table, in a seat and watching.
std::vector<Place> placesOnTheGameServer();

/// A journey on which things go wrong by seeded chance. With Z708_TRACE set, it logs every deed and all traffic.
class HostileJourney : public TableFrameJourney, public testing::WithParamInterface<HostileRun> {
protected:
    HostileJourney();
    ~HostileJourney() override;

    static const Place& place() { return GetParam().place; }

    /// From the hall, or before the launch. At a table, the cards have just been dealt.
    void goTo(const Place& place);
    /// Taps something that is made to be tapped and is not within `spared`, preferring what has been tapped least.
    void tapSomething(const Node* spared = nullptr);
    /// Lets time go by in long frames, which are cheap.
    void pass(float seconds);
    /// As a player who wants out, with nothing but taps and the back key, and the password if it is asked for. Throws
    /// if that does not end in a hall with nothing open.
    void returnToHall();
    /// Whether a dialog of that tag is on the screen.
    bool shows(int dialog) const;
    /// Whether what the place opens is on the screen: its dialog, its question or notice, or its panel.
    bool showsOpened(const Place& place) const;

    Chance chance;

private:
    void takePlaceAtTable(const Place& place);
    /// In the hall, asking whether to quit, and with no game on its way.
    bool restsInHall();
    bool waitsForLobby() const;
    void stepTowardsHall();
    bool asksToQuit() const { return showsText(tr("txt_exitgame")); }

    std::map<std::string, int> timesTapped_;

    friend struct DialogPlaces;
};
