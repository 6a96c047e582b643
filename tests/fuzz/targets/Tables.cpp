// The game server's messages, in the steps of `events`, to a live table: the real screen of each of the twelve
// games, whose frames run between the messages and for a while after the last. "table Phom" goes to that game's
// screen, as the lobby does once a table has been joined; if none has, the player first signs in and joins one.
// "wait 4.5" lets the frames run that many seconds more, as the server's silences between its messages do, and
// "tap [568,320]" is the player's finger there, in the points of the design, and "press 3" on the fourth of the
// widgets that can be touched, the front-most first, so that what opens only at a touch (a bet's box, a history, a
// chooser of melds) meets the messages that follow too.

#include "core/GameId.h"
#include "core/SceneId.h"
#include "core/Z708Application.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/rooms/Z708RoomManager.h"
#include "fuzz/support/LiveClient.h"
#include "fuzz/support/Player.h"

#include <algorithm>
#include <cstdlib>

using namespace Z708::Core;

namespace {

constexpr double kStepSeconds = 0.3;
/// Long enough for a turn's clock to run out and a result board to go.
constexpr double kAfterwardsSeconds = 12;
constexpr double kLongestWait = kAfterwardsSeconds;

constexpr struct {
    std::string_view name;
    int game;
    int scene;
} kTables[] = {
    {"TLMN", GameId::TLMN, SceneId::TLMN},          {"SL", GameId::SamLoc, SceneId::SamLoc},
    {"XiTo", GameId::XiTo, SceneId::XiTo},          {"Lieng", GameId::Lieng, SceneId::Lieng},
    {"Poker", GameId::Poker, SceneId::Poker},       {"Phom", GameId::Phom, SceneId::Phom},
    {"Binh", GameId::MauBinh, SceneId::MauBinh},    {"Chan", GameId::Chan, SceneId::Chan},
    {"CoTuong", GameId::CoTuong, SceneId::CoTuong}, {"CoUp", GameId::CoUp, SceneId::CoUp},
    {"TaiXiu", GameId::TaiXiu, SceneId::TaiXiu},    {"XocDia", GameId::XocDia, SceneId::XocDia},
};

/// A sign-in, and a join of a room of two in which the player has the first seat.
const Step kArrival[] = {
    {"1", R"({"id":1,"un":"me"})"},
    {"4", R"({"r":[7,"t","g",true,false,false,2,4,[],0,10,1],"ul":[[1,"me",0,1,[["nn",5,"An"]]],[2,"you",0,2,[]]]})"},
};

void receive(const Step& step)
{
    if (MessagePtr message = messageOf(step))
        Z708ConnectionManager::getInstance()->onMessage(std::move(message));
}

bool isAtATable()
{
    const Z708Application& application = *Z708Application::getInstance();
    return application.ownUser && Z708RoomManager::getInstance()->getRoomByID(application.currentRoomId);
}

void goToTable(std::string_view name)
{
    for (const auto& table : kTables) {
        if (table.name != name)
            continue;
        Z708RoomManager::getInstance()->setCurrentGameID(table.game);
        for (const Step& step : kArrival)
            if (!isAtATable())
                receive(step);
        if (isAtATable())
            Z708Application::getInstance()->goToScene(table.scene);
    }
}

double waitOf(const Step& step)
{
    const double seconds = std::strtod(step.body.c_str(), nullptr);
    return seconds > 0 ? std::min(seconds, kLongestWait) : 0; // and not a NaN
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LiveClient client;
    for (const Step& step : readScript(data, size)) {
        if (step.head == "table")
            goToTable(step.body);
        else if (step.head == "wait")
            client.pass(waitOf(step));
        else if (step.head == "tap")
            client.tap(step.body);
        else if (step.head == "press")
            client.press(step.body);
        else
            receive(step);
        client.pass(kStepSeconds);
    }
    client.pass(kAfterwardsSeconds);
    return 0;
}
