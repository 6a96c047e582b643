#include "fixtures/JsonMutator.h"
#include "journeys/HostileJourney.h"
#include "sandbox/server/Commands.h"
#include "sandbox/server/Lobby.h"
#include "ui/frontdoor/lobby/GroupTabs.h"

namespace {

using sandbox::Frame;

constexpr int kBlows = 120;
constexpr int kBlowsPerVisit = 40;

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
        goTo({"", place().game == GameId::SamLoc ? SceneId::SamLoc : SceneId::TLMN, place().game});
        for (const char* command : {"ple", "shlr", "jpat", "088"})
            sandbox::runCommand(me(), command, JsonDocument(R"({"emn": "1", "iat": true})"));
        sandbox.cutConnection(kPlayer);
        await("the snapshot", [this] {
            pass(0.1F);
            return !me().isAway();
        });
        sandbox.setBotPace(sandbox::Millis(100));
        await("the end of the match", [this] {
            moveForPlayer();
            pass(0.1F);
            return !served->isPlaying();
        });
        sandbox.setBotPace(sandbox::Millis(500));
        served->stand(me());
        served->sit(me(), 1);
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
            for (std::size_t burst = 1 + chance.below(4); burst > 0; --burst)
                player()->send(chance.anyOf(chance.anyOf(recorded_).second));
            if (chance.oneIn(3))
                moveForPlayer();
            pass(chance.oneIn(6) ? 1.5F : 0.1F);
            if (chance.oneIn(2))
                tapSomething(find<GroupTabs>()); // a spoiled group may have any machine's address
        }
        spoiling_ = false;
        return blows;
    }

    std::size_t kindsRecorded() const { return recorded_.size(); }
    int framesSpoiled = 0;

private:
    sandbox::User* player() { return sandbox.userOf(kPlayer); }

    void moveForPlayer()
    {
        sandbox::Table* table = sandbox.tableOf(kPlayer);
        if (!table || !table->isPlaying() || !player()->inMatch)
            return;
        if (const auto move = table->game()->suggestMove(player()->seat))
            table->act(*player(), JsonDocument(move->toString()));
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

    std::map<std::string, std::vector<Frame>> recorded_;
    JsonMutator::KeyGroups keyGroups_;
    JsonMutator mutator_;
    bool spoiling_ = false;
};

TEST_P(HostileEvents, NeitherCrashTheClientNorTrapThePlayer)
{
    recordAVisit();
    EXPECT_GE(kindsRecorded(), 30U);
    returnToHall();
    for (int blows = 0; blows < kBlows;) {
        goTo(place());
        blows += storm();
        pass(chance.oneIn(2) ? 5 : 0); // for what was put off
        returnToHall();
    }
    EXPECT_GT(framesSpoiled, kBlows);
    enterLobby(place().game);
}

INSTANTIATE_TEST_SUITE_P(Seeded, HostileEvents, testing::ValuesIn(hostileRuns(placesOnTheGameServer())), nameOfRun);

} // namespace
