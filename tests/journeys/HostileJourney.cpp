#include "journeys/HostileJourney.h"

#include "core/util/CoreUtils.h"
#include "engine/services/HttpClient.h"
#include "sandbox/server/Lobby.h"
#include "ui/framework/dialogs/DialogExitGameLayer.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/frontdoor/hall/MainGameScene.h"
#include "ui/tables/tienlen/CardSprite.h"

#include <thread>

namespace {

constexpr float kLongFrame = 0.1F;
constexpr int kStepsToTheHall = 40;
constexpr std::chrono::milliseconds kWebNap{1};
/// Far longer than a failed try at a game's server takes to be made again (a second, or three) and to come through.
constexpr float kTriesAtAGame = 10;

bool invitesTaps(Node& node)
{
    if (const auto* widget = dynamic_cast<const Touchable*>(&node))
        return widget->isTouchable() && widget->isEnabled();
    return dynamic_cast<TableCell*>(&node) || dynamic_cast<CardSprite*>(&node) || dynamic_cast<Z708Player*>(&node);
}

/// The same for a control whenever it is made again.
std::string describe(const Node& node)
{
    std::string path;
    for (const Node* part = &node; part; part = part->parent())
        path += fmt::format("{}:{} ", typeid(*part).name(), dynamic_cast<const CardSprite*>(part) ? "" : part->name());
    return path + node.shownText();
}

} // namespace

std::vector<HostileRun> hostileRuns(const std::vector<Place>& places)
{
    const char* wanted = std::getenv("Z708_SEEDS");
    const std::vector<std::string> ends = CoreUtils::split(wanted && *wanted ? wanted : "1", "-", false);
    std::vector<HostileRun> runs;
    for (int seed = std::stoi(ends.front()); seed <= std::stoi(ends.back()); ++seed)
        for (const Place& place : places)
            runs.push_back({place, static_cast<unsigned>(seed)});
    return runs;
}

std::string nameOfRun(const testing::TestParamInfo<HostileRun>& run)
{
    return testing::PrintToString(run.param);
}

void PrintTo(const HostileRun& run, std::ostream* out)
{
    *out << run.place.name << '_' << run.seed;
}

std::vector<Place> placesOnTheGameServer()
{
    return {{"Lobby", SceneId::Lobby},
            {"TienLen", SceneId::TLMN},
            {"TienLenWatched", SceneId::TLMN, GameId::TLMN, true},
            {"SamLoc", SceneId::SamLoc, GameId::SamLoc},
            {"SamLocWatched", SceneId::SamLoc, GameId::SamLoc, true},
            {"CoTuong", SceneId::CoTuong, GameId::CoTuong},
            {"CoTuongWatched", SceneId::CoTuong, GameId::CoTuong, true},
            {"CoUp", SceneId::CoUp, GameId::CoUp},
            {"CoUpWatched", SceneId::CoUp, GameId::CoUp, true},
            {"Phom", SceneId::Phom, GameId::Phom},
            {"PhomWatched", SceneId::Phom, GameId::Phom, true},
            {"MauBinh", SceneId::MauBinh, GameId::MauBinh},
            {"MauBinhWatched", SceneId::MauBinh, GameId::MauBinh, true},
            {"Chan", SceneId::Chan, GameId::Chan},
            {"ChanWatched", SceneId::Chan, GameId::Chan, true},
            {"TaiXiu", SceneId::TaiXiu, GameId::TaiXiu},
            {"XocDia", SceneId::XocDia, GameId::XocDia},
            {"XiTo", SceneId::XiTo, GameId::XiTo},
            {"XiToWatched", SceneId::XiTo, GameId::XiTo, true},
            {"Lieng", SceneId::Lieng, GameId::Lieng},
            {"LiengWatched", SceneId::Lieng, GameId::Lieng, true},
            {"Poker", SceneId::Poker, GameId::Poker},
            {"PokerWatched", SceneId::Poker, GameId::Poker, true},
            {.name = "TournamentLobby", .scene = SceneId::Lobby, .tournament = true},
            {.name = "Tournament", .scene = SceneId::TLMN, .tournament = true}};
}

HostileJourney::HostileJourney()
    : TableFrameJourney(GetParam().seed % 2 ? kWide : kSquarish, true),
      chance(GetParam().seed * 10'000 + 2 * place().scene + place().watching)
{
    if (std::getenv("Z708_TRACE"))
        logs::setLevel(logs::Level::Debug);
    sandbox.reseed(GetParam().seed);
}

HostileJourney::~HostileJourney()
{
    logs::setLevel(logs::Level::Info);
}

void HostileJourney::goTo(const Place& place)
{
    sandbox.setGold(kPlayer, kGold);
    const auto pace = sandbox.botPace();
    if (place.botPace)
        sandbox.setBotPace(*place.botPace);
    switch (place.scene) {
    case SceneId::Loading: launch(); break;
    case SceneId::SignIn: openSignIn(); break;
    case SceneId::Hall: signIn(); break;
    case SceneId::Lobby: place.tournament ? enterTournament() : enterLobby(place.game); break;
    default: takePlaceAtTable(place); break;
    }
    if (place.opens) {
        place.opens(*this);
        pass(0.5F);
    }
    sandbox.setBotPace(pace);
    if (place.dialog || place.panel)
        await(fmt::format("what {} opens", place.name), [this, &place] {
            pass(kLongFrame);
            return showsOpened(place);
        });
}

bool HostileJourney::shows(int dialog) const
{
    return !findAll<Node>([dialog](Node& node) { return node.tag() == dialog && node.isVisible(); }).empty();
}

bool HostileJourney::showsOpened(const Place& place) const
{
    const auto asks = [&place](DialogNotifyLayer& box) { return box.isShown() && box.question() == place.question; };
    const bool open =
        place.panel
            ? !findAll<Node>([&place](Node& node) { return typeid(node) == *place.panel && node.isShown(); }).empty()
        : place.dialog == DialogTag::MessageBox ? !findAll<DialogNotifyLayer>(asks).empty()
                                                : shows(place.dialog);
    if (!open || !place.says)
        return open;
    const std::string text = tr(place.says);
    return showsText(text.substr(0, text.find('%')));
}

void HostileJourney::takePlaceAtTable(const Place& place)
{
    const int seats = sandbox::findGameKind(place.game)->seats;
    // A table that the client left without a word (its sign-in refused, say) keeps the player's place for a while,
    // and would deal its next match, and take the fixed deal, before the new table does.
    if (sandbox::Table* left = sandbox.tableOf(kPlayer); left && sandbox.userOf(kPlayer))
        left->leave(*sandbox.userOf(kPlayer));
    if (place.deal)
        sandbox.fixNextDeal(*place.deal);
    if (place.tournament)
        enterTournament();
    join({.game = place.game,
          .bots = place.bots.value_or(place.watching ? seats : 1 + static_cast<int>(chance.below(seats - 1))),
          .group = place.tournament ? "Tournament" : ""});
    await("the deal", [this] {
        pass(kLongFrame);
        return served->isPlaying();
    });
}

void HostileJourney::tapSomething(const Node* spared)
{
    std::multimap<std::size_t, std::pair<std::string, WeakPtr<Node>>> byRank;
    for (Node* node : findAll<Node>(invitesTaps)) {
        if (spared && node->isWithin(spared))
            continue;
        const std::string what = describe(*node);
        byRank.emplace(chance.below(100 * (1 + timesTapped_[what])), std::pair(what, WeakPtr<Node>(node)));
    }
    for (const auto& [rank, target] : byRank) {
        logs::debug("player: tries {}", target.first);
        if (tryTap(target.second.get())) {
            ++timesTapped_[target.first];
            return;
        }
    }
}

void HostileJourney::pass(float seconds)
{
    for (float left = seconds; left > 0; left -= kLongFrame) {
        if (HttpClient::getInstance()->busy())
            std::this_thread::sleep_for(kWebNap);
        stepFrame(std::min(left, kLongFrame));
    }
}

void HostileJourney::returnToHall()
{
    for (int step = 0; !restsInHall(); ++step) {
        if (step == kStepsToTheHall) {
            screenshot("hostile/" + testing::PrintToString(GetParam()));
            await(
                "a way back to the hall", [] { return false; }, 0);
        }
        stepTowardsHall();
        pass(0.7F);
    }
    pressBack();
    pass(0.3F);
}

bool HostileJourney::restsInHall()
{
    // The back key asks about quitting only once it has nothing left to close.
    const auto rests = [this] { return sceneId() == SceneId::Hall && asksToQuit() && !isLoading(); };
    if (!rests())
        return false;
    // A game chosen in the hall is on its way until its lobby opens: after a failed try the hall goes on trying that
    // game's server, with the lost-connection box shown or closed, and the quit question that the back key brings
    // meanwhile does not stop it. So the hall is judged only once that connection has ended, in the lobby or given up;
    // or once it has plainly come to nothing, as a connection does whose sign-in the server never answered.
    std::ignore = waitUntil([this] { return !waitsForLobby(); }, kTriesAtAGame);
    return rests();
}

bool HostileJourney::waitsForLobby() const
{
    const auto* hall = dynamic_cast<const MainGameScene*>(screen());
    return hall && hall->isWaitingForLobby();
}

void HostileJourney::stepTowardsHall()
{
    logs::debug("player: wants out of scene {}", sceneId());
    if (sceneId() == SceneId::Loading && !asksToQuit())
        return;
    if (sceneId() == SceneId::SignIn && asksToQuit()) {
        pressBack();
        pass(0.3F);
        if (!asksToQuit()) {
            awaitWebReplies(); // a sign-in that was under way may have taken the player to the hall meanwhile
            if (sceneId() == SceneId::SignIn && !isLoading()) {
                submitSignIn();
                awaitWebReplies();
            }
        }
        return;
    }
    // Some tables leave a box with buttons of its own (the changed settings to accept) to those buttons: the back
    // key passes over it, so a player closes it with its cross.
    if (const auto* box = find<DialogNotifyDataLayer>();
        box && box->isVisible() && tryTap(box->find<Button>("Button_Close")))
        return;
    if (find<DialogExitGameLayer>() && tryTap(findText(tr("exitroom_now"))) && tryTap(findText(tr("standup"))))
        return;
    pressBack();
}
