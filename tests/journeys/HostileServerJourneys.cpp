#include "core/net/Z708ConnectionManager.h"
#include "journeys/HostileJourney.h"
#include "ui/frontdoor/lobby/ItemGroup.h"

#include <regex>

namespace {

using sandbox::Frame;

/// What a spoiling proxy between the client and a game server made of real frames.
class HostileServer : public HostileJourney {
protected:
    HostileServer()
    {
        sandbox.interceptFrames([this](const Frame& frame) {
            const auto id = static_cast<System>(frame.request);
            const auto pending = std::ranges::find(spoiling_, id);
            if (frame.controller != Frame::kSystem || pending == spoiling_.end())
                return std::vector{frame};
            spoiling_.erase(pending);
            Frame spoiled = frame;
            switch (id) {
            case System::Login: spoiled.json = spoilSignIn(frame.json); break;
            // The server takes up the old connection, and says it did not.
            case System::Handshake:
                spoiled.json = std::regex_replace(frame.json, std::regex("\"rs\":true"), "\"rs\":false");
                break;
            default: spoiled.json = spoilJoin(frame.json); break;
            }
            logs::debug("spoiled {} into {}", frame.json, spoiled.json);
            return std::vector{spoiled};
        });
    }

    /// The next frame of each of these kinds is spoiled.
    void spoilNext(std::initializer_list<System> ids)
    {
        spoiling_.assign(ids);
        refusal_.clear();
    }
    bool spoiled() const { return spoiling_.empty(); }

    /// After a spoiled sign-in: the player hears why, in the hall, signed in to no game.
    void awaitRefusedSignIn(const std::string& picture)
    {
        await("the reason", [this] { return spoiled() && showsText(refusal_); });
        awaitScene(SceneId::Hall);
        EXPECT_TRUE(showsText(refusal_));
        EXPECT_FALSE(isLoading()) << "nothing covers the reason";
        EXPECT_FALSE(Z708::Core::Z708ConnectionManager::getInstance()->isConnect())
            << "the player is back in the hall, signed in to no game";
        settle();
        EXPECT_FALSE(Z708::Core::Z708ConnectionManager::getInstance()->isConnect()) << "and not trying again";
        screenshot(fmt::format("HostileServer/{}_{}-{}", place().name, picture, screenSize().height));
        pressBack();
        settle();
    }

    /// Part of a length, or a length and some or none of the rest, and then nothing.
    std::string brokenOffFrame()
    {
        static constexpr std::uint32_t kLengths[] = {16U << 20, 70'000, 300};
        const std::uint32_t length = chance.anyOf(kLengths);
        std::string bytes;
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(length >> shift & 0xFF);
        bytes += "\1\15{\"c\":\"pm\"";
        return bytes.substr(0, chance.oneIn(2) ? 1 + chance.below(3) : 4 + chance.below(12));
    }

private:
    /// A user id that is no user's, or a refusal with a reason.
    std::string spoilSignIn(const std::string& json)
    {
        static const std::string kIds[] = {"",
                                           R"("id":"7",)",
                                           R"("id":0,)",
                                           R"("id":-7,)",
                                           R"("id":7.5,)",
                                           R"("id":true,)",
                                           R"("id":4294967296,)",
                                           R"("id":null,)"};
        static const std::string kReason = "Máy chủ đang bảo trì, mời bạn quay lại sau.";
        if (chance.below(3) == 0) {
            refusal_ = kReason;
            return JsonObject{{"ep", kReason}}.toString();
        }
        refusal_ = tr("request_refused");
        return std::regex_replace(json, std::regex(R"("id":\d+,)"), chance.anyOf(kIds));
    }

    /// The room or the own user's entry of a join answer.
    std::string spoilJoin(const std::string& json)
    {
        using Spoil = std::vector<std::pair<std::string, std::string>>; // replacements made one after the other
        const std::string me = fmt::format(R"(\[{},"{}",0,(-?\d+),)", ownId(), kPlayer);
        const auto seatAt = [this](auto seat) { return fmt::format(R"([{},"{}",0,{},)", ownId(), kPlayer, seat); };
        std::vector<Spoil> spoils = {
            {{R"("r":\[(\d+),)", R"("r":["$1",)"}},
            {{R"("r":\[(\d+),)", R"("r":[0,)"}},
            {{R"("r":\[(\d+),("[^"]*","[^"]*"),true,)", R"("r":[$1,$2,"true",)"}},
            {{me, seatAt(99)}},
            {{me, seatAt(-5)}},
            {{me, fmt::format(R"(["{}","{}",0,$1,)", ownId(), kPlayer)}},
            {{me, fmt::format(R"([{},"{}",0,$1,)", ownId() + 1'000, kPlayer)}},
        };
        // A house bet draws nobody by seat, so only the other tables can claim too many.
        if (const int seats = GameId::seatsAt(place().game); seats > 0)
            spoils.push_back(
                {{R"("r":\[(\d+,"[^"]*","[^"]*",true,false,false,\d+),\d+,)", fmt::format(R"("r":[$1,{},)", seats + 5)},
                 {me, seatAt(seats + 3)}});
        std::string spoiled = json;
        for (const auto& [pattern, replacement] : chance.anyOf(spoils))
            spoiled = std::regex_replace(spoiled, std::regex(pattern), replacement);
        return spoiled;
    }

    std::vector<System> spoiling_;
    /// What the player is told of the last spoiled sign-in.
    std::string refusal_;
};

/// A tap from the hall, a tournament entered from the lobby, a join from the lobby and a seat at the table, each met by
/// a server that goes wrong; a table joined again that does not add up; and a sign-in made again after a reconnection
/// at a table and at a lobby that is refused.
TEST_P(HostileServer, LeavesNoPlayerStuck)
{
    signIn();
    spoilNext({System::Login});
    tapGame(place().game);
    awaitRefusedSignIn("signin");

    if (place().tournament) {
        enterLobby(place().game);
        spoilNext({System::Login});
        tap(findAll<ItemGroup>([](ItemGroup& tab) { return tab.getGroupType() == ItemGroup::kOtherTypes; })
                .at(0)
                ->child("button"));
        awaitRefusedSignIn("tournament");
        enterTournament();
    } else {
        enterLobby(place().game);
    }
    served = &sandbox.addTable({.game = place().game, .bots = 1, .group = place().tournament ? "Tournament" : ""});
    spoilNext({System::JoinRoom});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitText(tr("join_unreadable"));
    EXPECT_TRUE(spoiled());
    await("the server to let the player go", [this] { return sandbox.tableOf(kPlayer) == nullptr; });
    EXPECT_EQ(sceneId(), SceneId::Lobby);
    EXPECT_EQ(place().tournament, rooms().getCurrentGroupRoom()->getGroupType() == Z708GroupRoom::kTournamentType)
        << "in the lobby of that table";
    settle();
    screenshot(fmt::format("HostileServer/{}_join-{}", place().name, screenSize().height));
    pressBack();
    settle();

    goTo(place());
    sandbox.sendBytes(kPlayer, brokenOffFrame());
    sandbox.setSilent(true);
    const double sent = now();
    await(
        "the connection to be given up", [this] { return me().isAway(); }, 8);
    EXPECT_LT(now() - sent, 7) << "the table went deaf";
    sandbox.setSilent(false);
    await("the player to be back", [this] { return !me().isAway() && sceneId() == place().scene; });
    pass(2);
    screenshot(fmt::format("HostileServer/{}_table-{}", place().name, screenSize().height));

    spoilNext({System::Handshake, System::Login});
    sandbox.cutConnection(kPlayer);
    awaitRefusedSignIn("table_signin");

    goTo(place());
    const auto rejoin = static_cast<System>(SystemRequest::RejoinRoom);
    spoilNext({rejoin});
    sandbox.userOf(kPlayer)->send(
        Frame::system(rejoin, {{"r", served->toJson()}, {"ul", JsonArray().add(me().toJson())}}));
    awaitScene(SceneId::Lobby);
    if (place().tournament) {
        // The tournament's server counts the leave, and its notice takes the place of the client's in the box.
        const std::string leave = tr("tournament_timeout_leave");
        awaitText(leave.substr(0, leave.find("%d")));
    } else {
        awaitText(tr("join_unreadable"));
    }
    EXPECT_TRUE(spoiled());
    await("the server to let the player go", [this] { return sandbox.tableOf(kPlayer) == nullptr; });
    settle();
    screenshot(fmt::format("HostileServer/{}_rejoin-{}", place().name, screenSize().height));
    pressBack();
    settle();

    // A lobby's session is not taken up again: the client signs in afresh, to the tournament's group there.
    spoilNext({System::Login});
    sandbox.cutConnection(kPlayer);
    awaitRefusedSignIn("lobby_signin");
}

std::vector<Place> everyGame()
{
    std::vector<Place> games = placesOnTheGameServer();
    std::erase_if(games, [](const Place& place) { return place.watching || place.scene == SceneId::Lobby; });
    return games;
}

INSTANTIATE_TEST_SUITE_P(Seeded, HostileServer, testing::ValuesIn(hostileRuns(everyGame())), nameOfRun);

} // namespace
