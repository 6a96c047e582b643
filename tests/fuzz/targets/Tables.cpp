// The game server's messages, in the steps of `events`, to a live table: the real screen of each of the twelve
// games, whose frames run between the messages and for a while after the last. "table Phom" goes to that game's
// screen, as the lobby does once a table has been joined; if none has, the player first signs in and joins one. Its
// game is the one the player chose in the hall, before the first step, so that a join before it is read for that
// game's table; and the client is connected, to a server that takes what it sends and answers nothing.
// "wait 4.5" lets the frames run that many seconds more, as the server's silences between its messages do, and
// "tap [568,320]" is the player's finger there, in the points of the design, and "press 3" on the fourth of the
// widgets that can be touched, the front-most first, so that what opens only at a touch (a bet's box, a history, a
// chooser of melds) meets the messages that follow too. "drag 3 7" draws the finger from the fourth of the pictures
// and widgets on the screen, the front-most first, to the eighth, as a hand of cards is arranged or swept; "drag 3"
// touches the fourth, a card that is no widget among them.

#include "core/GameId.h"
#include "core/SceneId.h"
#include "core/Z708Application.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/rooms/Z708RoomManager.h"
#include "fuzz/support/GameServer.h"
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

struct Table {
    std::string_view name;
    int game;
    int scene;
};

constexpr Table kTables[] = {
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

const Table* tableNamed(std::string_view name)
{
    const auto table = std::ranges::find(kTables, name, &Table::name);
    return table == std::end(kTables) ? nullptr : table;
}

/// The game of the first table that the script goes to, chosen as the player does in the hall before anything else:
/// a join that comes before the "table" step is read for that game's table, as the lobby's join is.
void chooseGame(const Script& script)
{
    const auto step = std::ranges::find(script, "table", &Step::head);
    if (const Table* table = step == script.end() ? nullptr : tableNamed(step->body))
        Z708RoomManager::getInstance()->setCurrentGameID(table->game);
}

void goToTable(std::string_view name)
{
    const Table* table = tableNamed(name);
    if (!table)
        return;
    Z708RoomManager::getInstance()->setCurrentGameID(table->game);
    for (const Step& step : kArrival)
        if (!isAtATable())
            receive(step);
    if (isAtATable())
        Z708Application::getInstance()->goToScene(table->scene);
}

double waitOf(const Step& step)
{
    const double seconds = std::strtod(step.body.c_str(), nullptr);
    return seconds > 0 ? std::min(seconds, kLongestWait) : 0; // and not a NaN
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const GameServer server;
    LiveClient client;
    // Connected, as at a real table: what the client sends (its pings, its moves) is taken, and never answered.
    const Socket peer = server.connectClient();
    const Script script = readScript(data, size);
    chooseGame(script);
    for (const Step& step : script) {
        if (step.head == "table")
            goToTable(step.body);
        else if (step.head == "wait")
            client.pass(waitOf(step));
        else if (step.head == "tap")
            client.tap(step.body);
        else if (step.head == "press")
            client.press(step.body);
        else if (step.head == "drag")
            client.drag(step.body);
        else
            receive(step);
        client.pass(kStepSeconds);
    }
    client.pass(kAfterwardsSeconds);
    return 0;
}
