#include "ClientBench.h"

#include "app/AppDelegate.h"
#include "core/Settings.h"
#include "engine/platform/Window.h"
#include "engine/services/Audio.h"
#include "host/desktop/DesktopPlatformHelper.h"

ClientBench::ClientBench(bool populated) : SheddingJourney(WindowOptions().size, populated)
{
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
        drawn = framesRun_++ % drawingInterval_ == 0 && window().drawIfChanged();
    });
    if (const FrameCost cost = meter_.endFrame(); drawn)
        frames_.push_back(cost);
}

void ClientBench::deliver(const std::function<void(Input&)>& event)
{
    meter_.measure([&] { event(stage().input()); });
}

void ClientBench::playMatch(float seconds, float frameSeconds)
{
    constexpr double kLongestMatch = 600;
    const double deadline = now() + kLongestMatch;
    const int match = served->matchesDealt() + (served->isPlaying() ? 0 : 1);
    while (served->matchesDealt() < match || served->isPlaying()) {
        if (now() > deadline)
            throw std::runtime_error("The match does not end");
        for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
            stepFrame(frameSeconds);
        makeMove();
    }
}

void ClientBench::leaveTable()
{
    chooseInMenu("key_title_sub_menu_exit_room");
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
        if (to.y > from.y ? list.scrolled() >= list.maxScrolled() : list.scrolled() <= 0)
            std::swap(from, to);
    }
    const FrameCosts frames = takeFrames();
    record("mean", mean(frames, &FrameCost::client));
    record("meanWhole", mean(frames, &FrameCost::whole));
}
