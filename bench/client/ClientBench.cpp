/*
 * Starts the client against the sandbox and steps it frame by frame, timing only the stretches in
 * which the client works. Input from deliver() and the work of runFrame() add up in one meter, so
 * an event counts towards the frame that ends next. The costs of drawn frames gather in frames_
 * until takeFrames() empties it. The match helpers read `served`, which visit() points at the
 * table it joins.
 */
#include "ClientBench.h"

#include "app/AppDelegate.h"
#include "core/Settings.h"
#include "engine/graphics/TextureStore.h"
#include "engine/platform/Window.h"
#include "engine/services/Audio.h"
#include "host/desktop/DesktopPlatformHelper.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"

const std::vector<sandbox::TablePlan>& tablesOfEveryGame()
{
    static const std::vector<sandbox::TablePlan> tables{
        {.game = GameId::TLMN, .rules = "1,0"},
        {.game = GameId::SamLoc},
        {.game = GameId::Phom},
        {.game = GameId::MauBinh, .turnSeconds = 60},
        {.game = GameId::XiTo, .bots = 4},
        {.game = GameId::Poker, .bots = 8},
        {.game = GameId::Lieng, .bots = 5},
        {.game = GameId::Chan},
        {.game = GameId::CoTuong, .bots = 1},
        {.game = GameId::CoUp, .bots = 1},
        {.game = GameId::TaiXiu, .bots = 5, .turnSeconds = 30},
        {.game = GameId::XocDia, .bots = 5},
    };
    return tables;
}

ClientBench::ClientBench(bool populated) : SheddingJourney(WindowOptions().size, populated)
{
    // The helper and the sandbox's endpoint are set before launch() runs, so that it starts with
    // both in place.
    PlatformHelper::install(std::make_unique<DesktopPlatformHelper>());
    Settings::getInstance()->set("configEndpoint", sandbox.configEndpoint());
    window();
    start([] { AppDelegate::getInstance()->launch(); });
    Audio::getInstance()->openDevice();
    takeFrames(); // the first is part of the launch
}

ClientBench::~ClientBench()
{
    Audio::getInstance()->closeDevice();
}

void ClientBench::runFrame()
{
    bool drawn = false;
    meter_.measure([&] {
        window().handleEvents();
        stage().frame();
        // The count runs on when the interval changes: at 20, frames 0, 20 and 40 are due, and at
        // 1 every frame is. The interval must not be 0.
        if (framesRun_++ % drawingInterval_ == 0)
            drawn = window().drawIfChanged();
        else // the program's loop looks after its pictures at every turn, drawn or not
            TextureStore::getInstance()->upkeep();
    });
    // endFrame() empties the meter even if nothing was drawn; otherwise the cost of skipped frames
    // would pile up on the next drawn one.
    if (const FrameCost cost = meter_.endFrame(); drawn)
        frames_.push_back(cost);
}

void ClientBench::deliver(const std::function<void(Input&)>& event)
{
    meter_.measure([&] { event(stage().input()); });
}

int ClientBench::playMatch(float seconds, float frameSeconds)
{
    int moves = 0;
    constexpr double kLongestMatch = 600;
    const double deadline = now() + kLongestMatch;
    // The count of deals at which to stop: with 3 dealt and none running it is 4, so the next
    // match is awaited and played; with the third still running it is 3.
    const int match = served->matchesDealt() + (served->isPlaying() ? 0 : 1);
    while (served->matchesDealt() < match || served->isPlaying()) {
        if (now() > deadline)
            throw std::runtime_error("The match does not end");
        // `seconds` must be at least half of `frameSeconds`: below that the quotient rounds to 0
        // and no frame is stepped here.
        for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
            stepFrame(frameSeconds);
        moves += makeMove() ? 1 : 0;
    }
    return moves;
}

bool ClientBench::makeServerMove(bool betweenTurns)
{
    if (!served->isPlaying() || !(betweenTurns || sandbox.hasTurn(kPlayer)))
        return false;
    const auto move = served->game()->suggestMove(me().seat);
    if (move)
        served->act(me(), JsonDocument(move->toString()));
    return move.has_value();
}

void ClientBench::leaveTable()
{
    const auto* arrangement = screen()->findIf<BinhHandlerDialog>([](auto&) { return true; });
    if (arrangement && arrangement->isShown()) // it veils the top bar, and leaves the back key to ask
        back();
    else
        chooseInMenu("key_title_sub_menu_exit_room");
    // The question does not come up at every exit, so it is answered only if its text is found.
    if (findText(tr("exitroom_now"))) {
        tapText(tr("exitroom_now"));
        tapText(tr("standup"));
    }
    awaitScene(SceneId::Lobby);
}

void ClientBench::dragThrough(const TableView& list)
{
    constexpr int kDrags = 12;
    Vec2 from = list.toWorld(list.size().at({0.5F, 0.1F}));
    Vec2 to = list.toWorld(list.size().at({0.5F, 0.9F}));
    for (int i = 0; i < kDrags; ++i) {
        drag(from, to, 0.5F);
        // Dragging towards larger y raises scrolled(), so that way ends at maxScrolled() and the
        // other at 0. A list too short to scroll meets both and turns after each drag.
        if (to.y > from.y ? list.scrolled() >= list.maxScrolled() : list.scrolled() <= 0)
            std::swap(from, to);
    }
    // Takes in all frames since the last takeFrames(), so callers empty the store just before the
    // drags.
    const FrameCosts frames = takeFrames();
    record("mean", mean(frames, &FrameCost::client));
    record("meanWhole", mean(frames, &FrameCost::whole));
}

void ClientBench::visit(sandbox::Table& table)
{
    if (sceneId() == SceneId::Lobby) {
        pressBack();
        awaitScene(SceneId::Hall);
    }
    enterLobby(table.kind().id);
    served = &table;
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(table.id(), -1));
    awaitScene(tableSceneOf(table.kind().id));
}
