#include "fixtures/JsonMutator.h"
#include "journeys/DialogPlaces.h"
#include "journeys/HostileJourney.h"
#include "sandbox/server/Commands.h"
#include "sandbox/server/Lobby.h"
#include "ui/frontdoor/lobby/GroupTabs.h"

#include <fstream>
#include <set>

namespace {

using sandbox::Frame;

constexpr int kBlows = 120;
constexpr int kBlowsPerVisit = 40;

/// The names by which the tables fuzzer's step "table" opens each game's screen.
constexpr std::pair<int, const char*> kFuzzedTables[] = {
    {GameId::TLMN, "TLMN"},       {GameId::SamLoc, "SL"}, {GameId::XiTo, "XiTo"},     {GameId::Lieng, "Lieng"},
    {GameId::Poker, "Poker"},     {GameId::Phom, "Phom"}, {GameId::MauBinh, "Binh"},  {GameId::Chan, "Chan"},
    {GameId::CoTuong, "CoTuong"}, {GameId::CoUp, "CoUp"}, {GameId::TaiXiu, "TaiXiu"}, {GameId::XocDia, "XocDia"},
};

bool belongsToMatch(const Frame& frame)
{
    const std::string command = JsonDocument(frame.json)["c"].asString();
    return command == "pm" || command == "em" || command == "gd" || command == "recodt";
}

bool mayEndVisit(const Frame& frame)
{
    const auto id = static_cast<sandbox::System>(frame.request);
    return frame.controller == Frame::kSystem && (id == sandbox::System::Handshake || id == sandbox::System::RoomLost);
}

/// The game server's own frames, spoiled on their way or sent again when they are not due.
class HostileEvents : public HostileJourney {
protected:
    HostileEvents() : mutator_(static_cast<unsigned>(chance.below(1U << 30)), keyGroups_)
    {
        allowMissing(""); // a picture that a spoiled event names is drawn as nothing
        sandbox.interceptFrames([this](const Frame& frame) { return intercept(frame); });
    }

    /// Makes the server say all it can: in the lobby, through a match, after a lost connection and to a watcher.
    void recordAVisit()
    {
        enterLobby(place().game);
        recordLobbyTalk();
        if (place().tournament)
            returnToHall(); // the talk's boxes would cover the tournament's tab
        goTo({.name = "", .scene = tableSceneOf(place().game), .game = place().game, .tournament = place().tournament});
        for (const char* command : {"ple", "shlr", "jpat", "088"})
            sandbox::runCommand(me(), command, JsonDocument(R"({"emn": "1", "iat": true})"));
        sandbox.cutConnection(kPlayer);
        passUntil("the snapshot", [this] { return !me().isAway(); });
        sandbox.setBotPace(sandbox::Millis(100));
        finishMatch();
        if (place().game == GameId::MauBinh) {
            deal({.hands = {"2s 3c 4d 5h 6s 7c 8d 9h 10s Jc Qd Kh As"}});
            finishMatch(); // a special hand
        } else if (isHouseBet()) {
            recordBankAndBets();
        } else if (!isChess()) {
            recordAChop();
            deal({.hands = {place().game == GameId::SamLoc ? "3s 4c 6s 8c 9s Jc 2s 2c 2d 2h"
                                                           : "3s 4c 6s 8c 9s Jc Qs Kc As 2s 2c 2d 2h"}});
            finishMatch(); // an instant win
        }
        sandbox.setBotPace(sandbox::Millis(500));
        served->stand(me());
        served->sit(me(), 1);
        deal({});
        sandbox::User& bot = *served->seated().back();
        served->leave(bot);
        served->enter(bot, sandbox::User::kNoSeat);
        recordWhatTheSandboxNeverSends();
    }

    /// Strikes until the screen is another or the server has lost the player, and says how often.
    int storm()
    {
        int blows = 0;
        spoiling_ = true;
        for (; blows < kBlowsPerVisit && sceneId() == place().scene && player(); ++blows) {
            for (std::size_t burst = 1 + chance.below(12); burst > 0; --burst)
                player()->send(pickFrame());
            if (chance.oneIn(3))
                moveForPlayer();
            pass(chance.oneIn(6) ? 1.5F : 0.1F);
            if (chance.oneIn(3))
                tapSomething(find<GroupTabs>()); // a spoiled group may have any machine's address
        }
        spoiling_ = false;
        return blows;
    }

    std::size_t kindsRecorded() const { return recorded_.size(); }
    int framesSpoiled = 0;

private:
    sandbox::User* player() { return sandbox.userOf(kPlayer); }

    /// Favours the events of a match, and is sparing with those that end the visit.
    const Frame& pickFrame()
    {
        const bool wantsMatch = place().scene != SceneId::Lobby && chance.oneIn(2);
        for (;;) {
            const Frame& frame = chance.anyOf(chance.anyOf(recorded_).second);
            if (wantsMatch ? belongsToMatch(frame) : !mayEndVisit(frame) || chance.oneIn(10))
                return frame;
        }
    }

    void moveForPlayer()
    {
        sandbox::Table* table = sandbox.tableOf(kPlayer);
        if (!table || !table->isPlaying() || !player()->inMatch)
            return;
        if (const auto move = table->game()->suggestMove(player()->seat))
            table->act(*player(), JsonDocument(move->toString()));
    }

    void passUntil(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience)
    {
        await(
            what,
            [&] {
                pass(0.2F);
                return condition();
            },
            seconds);
    }

    /// A Mau Binh table shows a result for up to half a minute before the next deal.
    void deal(sandbox::FixedDeal fixed)
    {
        sandbox.fixNextDeal(std::move(fixed));
        passUntil(
            "the deal", [this, before = served->matchesDealt()] { return served->matchesDealt() > before; },
            2 * kPatience);
    }

    bool isChess() const { return place().game == GameId::CoTuong || place().game == GameId::CoUp; }
    /// A table of the house's rounds, where nobody takes turns.
    bool isHouseBet() const { return sandbox::findGameKind(place().game)->roundsOnClock; }

    /// At a chess table the player resigns, which the bot accepts.
    void finishMatch()
    {
        passUntil("the end of the match", [this] {
            if (isChess() && sandbox.hasTurn(kPlayer))
                served->act(me(), JsonDocument(JsonObject{{"cmd", 10}}.toString()));
            else
                moveForPlayer();
            return !served->isPlaying();
        });
    }

    /// Bets doubled, cancelled and repeated, and the bank taken and given back, over two rounds.
    void recordBankAndBets()
    {
        const auto ask = [this](int command) {
            served->act(me(), JsonDocument(JsonObject{{"cmd", command}}.toString()));
            pass(0.2F);
        };
        deal({});
        moveForPlayer();
        for (const int command : {21, 12, 11, 14})
            ask(command);
        finishMatch();
        deal({});
        ask(16);
        finishMatch();
    }

    void recordAChop()
    {
        deal({.hands = {"3d 2s", "7s 7c 7d 7h 9s 10d"}, .leader = 1});
        passUntil("the lead", [this] {
            if (!sandbox.hasTurn(kPlayer))
                moveForPlayer();
            return sandbox.hasTurn(kPlayer);
        });
        served->act(me(), JsonDocument(JsonObject{{"cmd", 2}, {"c", sandbox::Cards::parse("2s").ids()}}.toString()));
        finishMatch();
    }

    void recordLobbyTalk()
    {
        sandbox::User& self = *player();
        sandbox::User& bot = self.lobby->idleBot(1'000);
        const JsonDocument request(
            JsonObject{{"mess", "Chào cả nhà"}, {"uid", self.id()}, {"rec", self.id()}, {"bc", 1'000}}.toString());
        for (const char* command : {"ch", "iv", "af"})
            sandbox::runCommand(bot, command, request);
        for (const char* command : {"gauil", "jr"})
            sandbox::runCommand(self, command, request);
        pass(0.2F);
    }

    void recordWhatTheSandboxNeverSends()
    {
        const int id = ownId();
        const int room = served->id();
        const Frame frames[] = {
            Frame::event("stn", JsonObject{{"nt", 1}, {"ln", 2}, {"c", 500.0}, {"uid", id}}),
            Frame::event("rtil", JsonObject{{"rm", 90'500}}),
            Frame::event("tif", JsonObject{{"rm", 61'500}, {"tid", 9}}),
            Frame::event("ttau", JsonObject{{"ULOP", 2}, {"to", 30}}),
            Frame::event("cfi", JsonObject{{"cft", false}, {"nn", "Thu Hà"}}),
            Frame::event("caf", JsonObject{{"ms", 1}, {"uid", id}}),
            Frame::system(System::RoomLost, {{"r", room}}),
            Frame::system(
                static_cast<System>(SystemRequest::UserLost),
                {{"u", std::vector{served->ownerId()}}, {"ljr", std::vector{room}}, {"lro", std::vector{id}}}),
            Frame::system(static_cast<System>(SystemRequest::RejoinRoom),
                          {{"r", served->toJson()}, {"ul", JsonArray().add(me().toJson())}}),
        };
        for (const Frame& frame : frames)
            record(frame);
    }

    /// By kind, so that a rare event is picked as often as a common one.
    void record(const Frame& frame)
    {
        const JsonDocument body(frame.json);
        const JsonReader payload = frame.controller == Frame::kSystem ? JsonReader(body) : body["p"];
        auto& ofKind = recorded_[fmt::format("{} {} {}", frame.request, body["c"].asString(), payload["cmd"].asInt())];
        if (ofKind.empty()) {
            keyGroups_.emplace_back();
            for (const auto& member : payload.members())
                keyGroups_.back().push_back(member.first);
        }
        ofKind.push_back(frame);
    }

    std::vector<Frame> intercept(const Frame& frame)
    {
        if (!spoiling_) {
            record(frame);
            writeStep(frame);
            return {frame};
        }
        if (chance.oneIn(4))
            return {frame};
        ++framesSpoiled;
        return {spoil(frame)};
    }

    /// An event keeps its envelope, or it would not reach a screen.
    Frame spoil(Frame frame)
    {
        const JsonDocument body(frame.json);
        const bool isEvent = frame.controller == Frame::kExtension;
        std::string json = isEvent ? body["p"].toString() : frame.json;
        for (std::size_t changes = 1 + chance.below(3); changes > 0; --changes)
            json = mutator_.mutate(json);
        frame.json = isEvent ? fmt::format(R"({{"c":{},"p":{}}})", body["c"].toString(), json) : json;
        return frame;
    }

    /// A frame as a step of the tables fuzzer; after the join of the table, the step that opens its screen. A silence
    /// of the server longer than a second comes before it as a step of its own, so that what the table puts off
    /// happens there as it did here.
    void writeStep(const Frame& frame)
    {
        if (const double silence = now() - lastStep_; !visit_.empty() && silence > 1)
            visit_ += fmt::format("wait {:.1f}\n", silence);
        lastStep_ = now();
        if (frame.controller == Frame::kSystem) {
            visit_ += fmt::format("{} {}\n", frame.request, frame.json);
        } else {
            const JsonDocument body(frame.json);
            visit_ += fmt::format("{} {}\n", body["c"].asString(), body["p"].toString());
        }
        if (frame.controller != Frame::kSystem || frame.request != static_cast<int>(System::JoinRoom) ||
            !sandbox.tableOf(kPlayer) || visit_.find("\ntable ") != std::string::npos)
            return;
        for (const auto& [game, name] : kFuzzedTables)
            if (game == place().game)
                visit_ += fmt::format("table {}\n", name);
    }

protected:
    /// With Z708_RECORD_MATCHES naming a folder, the frames of the seated visit are written there, a file a game,
    /// as seeds of the tables fuzzer.
    void keepVisit() const
    {
        const char* folder = std::getenv("Z708_RECORD_MATCHES");
        if (!folder || !*folder || place().watching || place().scene == SceneId::Lobby)
            return;
        std::ofstream(fmt::format("{}/{}.txt", folder, place().name), std::ios::binary) << visit_;
    }

private:
    std::map<std::string, std::vector<Frame>> recorded_;
    std::string visit_;
    double lastStep_ = 0;
    JsonMutator::KeyGroups keyGroups_;
    JsonMutator mutator_;
    bool spoiling_ = false;
};

TEST_P(HostileEvents, NeitherCrashTheClientNorTrapThePlayer)
{
    recordAVisit();
    EXPECT_GE(kindsRecorded(), 30U);
    keepVisit();
    returnToHall();
    for (int blows = 0; blows < kBlows;) {
        goTo(place());
        const int dealt = storm();
        ASSERT_GT(dealt, 0) << "the place leaves no player at its screen for the events to reach";
        blows += dealt;
        screenshot();                  // what the events left behind must also be fit to draw
        pass(chance.oneIn(2) ? 5 : 0); // for what was put off
        returnToHall();
    }
    EXPECT_GT(framesSpoiled, kBlows);
    enterLobby(place().game);
}

/// The lobby and every table with nothing open, and with each of their dialogs that the game server's events reach:
/// those that it fills, answers or closes, or that its table takes away or keeps at a deal, a turn or a result.
/// Those that hear the web service alone are left out, and the kicked notice, which stands over a connection that the
/// server has ended: no event reaches it.
std::vector<Place> placesForTheEvents()
{
    static const std::set<std::string_view> kHearingNoEvents = {"LobbyTopUp",  "LobbyOwnProfile", "LobbyEvents",
                                                                "TableTopUp",  "TransferTo",      "SendMessage",
                                                                "XocDiaTopUp", "Kicked"};
    std::vector<Place> places = placesOnTheGameServer();
    std::vector<Place> dialogs;
    DialogPlaces::addTo(dialogs);
    for (const Place& place : dialogs)
        if (place.scene != SceneId::Hall && !kHearingNoEvents.contains(place.name))
            places.push_back(place);
    return places;
}

INSTANTIATE_TEST_SUITE_P(Seeded, HostileEvents, testing::ValuesIn(hostileRuns(placesForTheEvents())), nameOfRun);

} // namespace
