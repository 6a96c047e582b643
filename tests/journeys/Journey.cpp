/*
 * Walks the client from launch to a lobby, each step looking at the current scene and first taking
 * the step before it where that is missing. The waits here go through `await`, which steps the
 * driver until a condition holds. The driver's frame callback polls the sandbox, so the servers
 * move only while a journey waits or advances time. Messages to the player and the requests that
 * came back are handled at the end, through the sandbox's records.
 */
#include "journeys/Journey.h"

#include "app/AppDelegate.h"
#include "base/Json.h"
#include "core/Settings.h"
#include "core/scenes/ScrollSCreen.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/frontdoor/lobby/ItemGroup.h"
#include "webservice/ConfigManager.h"

#include <stdexcept>

namespace {

// The clock keeps a reference to the driver, so the options must not outlive it. Seconds become
// whole milliseconds by rounding: 0.0166 gives 16.6 and so 17.
sandbox::Options optionsFor(const Driver& driver, bool populated)
{
    sandbox::Options options;
    options.clock = [&driver] { return sandbox::Millis(std::llround(driver.now() * 1000)); };
    options.populated = populated;
    return options;
}

/// The build's own list of games as this deployment ships it: every game on its game server. The hall shows that list
/// until the web service sends one, and keeps it when the web service's answer has no games.
std::string shippedGameList(int gamePort)
{
    const JsonDocument shipped(engine::Files::getInstance()->read("listgame_default.json").value_or(""));
    JsonArray games;
    // Only the value of "port" changes, and it is written as a string: with port 5000,
    // {"id":4,"port":"1"} becomes {"id":4,"port":"5000"}.
    for (const JsonReader& game : shipped["data"].elements()) {
        JsonObject moved;
        for (const auto& [key, value] : game.members())
            moved.add(key, key == "port" ? JsonValue(std::to_string(gamePort)) : JsonValue(value));
        games.add(moved);
    }
    return JsonObject{{"status", 1}, {"message", ""}, {"data", games}}.toString();
}

} // namespace

// The Driver base is built before the `sandbox` member, so the sandbox's clock can already read
// it.
Journey::Journey(Size windowSize, bool populated) : Driver(windowSize), sandbox(optionsFor(*this, populated))
{
    sandbox.addAccount(kPlayer, kPassword, kGold);
    onFrame([this](float) { sandbox.poll(); });
}

// The recording host and both settings are in place before the client launches, so that it finds
// the sandbox's addresses at once. Each launch installs a host anew, which makes `host` the one to
// read afterwards.
void Journey::launch()
{
    if (screen())
        stop();
    host = &RecordingHost::install();
    Settings::getInstance()->set("configEndpoint", sandbox.configEndpoint());
    Settings::getInstance()->set("gameServerPort", sandbox.gamePort());
    start([this] {
        AppDelegate::getInstance()->launch();
        home().addAsset("listgame_default.json", shippedGameList(sandbox.gamePort()));
    });
}

// Only the loading screen is skipped. From any other scene this merely waits for the sign-in
// screen, and throws if nothing leads there in time.
void Journey::openSignIn()
{
    if (!screen())
        launch();
    if (sceneId() == SceneId::Loading) {
        ConfigManager& config = *ConfigManager::getInstance();
        config.loadconfig();
        // Both models have to be in before the scene is changed by hand, since this path does not
        // wait for the loading screen to do it.
        await("the configuration", [&] { return config.getConfigGameModel() && config.getConfigAPIModel(); });
        app().goToScene(SceneId::SignIn);
    }
    awaitScene(SceneId::SignIn);
}

void Journey::submitSignIn(const std::string& name, const std::string& password)
{
    openSignIn();
    if (!find("signInName"))
        tapWhenReady("ownAccount");
    fillIn("signInName", name);
    fillIn("signInPassword", password);
    tapWhenReady("confirmSignIn");
}

void Journey::signIn(const std::string& name, const std::string& password)
{
    submitSignIn(name, password);
    awaitScene(SceneId::Hall);
    await("the games", [this] { return find<TableView>("games") != nullptr; });
    awaitWebReplies();
}

// The tile is tried before each turn of the wheel, so one already within reach is tapped without
// scrolling.
void Journey::tapGame(int gameId)
{
    if (sceneId() != SceneId::Hall)
        signIn();
    await("the games", [this] { return find<TableView>("games") != nullptr; });
    awaitWebReplies(); // the tiles are laid out again when the server's list arrives
    const std::string tile = fmt::format("game{}", gameId);
    constexpr float kAllTheWayBack = 100;
    constexpr float kScrollSeconds = 0.5F;
    float notches = kAllTheWayBack;
    await(tile, [&] {
        if (tryTap(find(tile)))
            return true;
        // The first turn is 100 notches, back to the start of the list; `exchange` leaves -1 for
        // each later one, so the search then goes forward a notch at a time and passes no tile by.
        turnWheel(screenSize().center(), std::exchange(notches, -1));
        advance(kScrollSeconds);
        return false;
    });
}

void Journey::enterLobby(int gameId)
{
    tapGame(gameId);
    awaitScene(SceneId::Lobby);
}

// Being in a lobby is not enough: in another game's lobby the player is first taken to that of
// TLMN.
void Journey::enterTournament()
{
    if (sceneId() != SceneId::Lobby || rooms().getCurrentGameID() != GameId::TLMN)
        enterLobby();
    tap(findAll<ItemGroup>([](ItemGroup& tab) { return tab.getGroupType() == ItemGroup::kOtherTypes; })
            .at(0)
            ->child("button"));
    // The group can still be null while the lobby changes over, hence the check before its name is
    // read.
    await("the tournament's lobby", [this] {
        const Z708GroupRoom* group = rooms().getCurrentGroupRoom();
        return group && group->getGroupName() == "Tournament" && !isLoading();
    });
}

// Null also when the stage has a scene without a layer of that tag; `sceneId` then reports None.
Z708BaseScene* Journey::screen() const
{
    return stage().scene() ? stage().scene()->child<Z708BaseScene>(IBaseScene::kLayerTag) : nullptr;
}

void Journey::await(std::string_view what, const std::function<bool()>& condition, float seconds)
{
    if (!waitUntil(condition, seconds))
        throw std::runtime_error(
            fmt::format("Waited in vain for {}; scene {} shows [{}]", what, sceneId(), fmt::join(shownTexts(), " | ")));
}

void Journey::awaitText(std::string_view part, float seconds)
{
    await(
        fmt::format("the text \"{}\"", part), [&] { return showsText(part); }, seconds);
}

// The id can match while a ScrollSCreen is still there, so both are checked; a tap made earlier
// could meet the old screen.
void Journey::awaitScene(int id)
{
    await(fmt::format("scene {}", id), [&] { return sceneId() == id && !find<ScrollSCreen>(); });
}

void Journey::awaitWebReplies()
{
    await("the web service", [] { return !HttpClient::getInstance()->busy(); });
}

void Journey::tapWhenReady(std::string_view name)
{
    await(name, [&] { return tryTap(find(name)); });
}

// Without a shown notice nothing is tapped and no time passes, so this may be called on the off
// chance.
void Journey::closeNotice()
{
    if (auto* notice = find<DialogNotifyLayer>(); notice && notice->isShown()) {
        tap(notice->find<Button>("close"));
        settle();
    }
}

// End puts the cursor behind the text, so that every Backspace has something to remove. The length
// is read once, before the first deletion, because it shrinks as the loop runs.
void Journey::fillIn(std::string_view boxName, std::string_view text)
{
    tapWhenReady(boxName);
    pressKey(EditKey::End);
    for (std::size_t left = find<EditBox>(boxName)->text().size(); left > 0; --left)
        stage().input().pressKey(EditKey::Backspace);
    type(text);
}

// Goes to kPlayer's connection, even if the test signed in under another name.
void Journey::receive(std::string_view command, const JsonObject& parameters)
{
    sandbox.sendEvent(kPlayer, command, parameters);
    settle();
}

void Journey::receive(System id, const JsonObject& body)
{
    sandbox.sendFrame(kPlayer, sandbox::Frame::system(id, body));
    settle();
}

Journey::Texts Journey::sent(const std::string& command) const
{
    Texts all;
    for (const sandbox::GameRequest& request : sandbox.gameRequests(command))
        all.push_back(request.json);
    return all;
}

std::string Journey::lastRequest(const std::string& command)
{
    settle();
    const Texts all = sent(command);
    return all.empty() ? std::string() : all.back();
}

// An earlier request with the same command ends the wait at once. A test that expects a second one
// has to settle first, or it may get the old one back.
JsonDocument Journey::awaitRequest(const std::string& command)
{
    await(command, [&] { return !sent(command).empty(); });
    return JsonDocument(sent(command).back());
}
