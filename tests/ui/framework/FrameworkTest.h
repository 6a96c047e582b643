#pragma once

#include "engine/widgets/LayoutFile.h"
#include "fixtures/LogCapture.h"
#include "recording/RecordingHost.h"
#include "support/Driver.h"
#include "ui/framework/Z708BaseScene.h"

#include <gmock/gmock.h>

/// A bare screen that notes what it hears.
class NotingScreen : public Z708BaseScene {
public:
    using Z708BaseScene::Z708BaseScene;

    void onDialogOK(int tag, int value, void* data) override
    {
        heard.push_back(fmt::format("ok {} {}", tag, value));
        Z708BaseScene::onDialogOK(tag, value, data);
    }
    void onDialogCancel(int tag, int value, void* /*data*/) override
    {
        heard.push_back(fmt::format("cancel {} {}", tag, value));
    }
    void onDialogClosed(int tag, int /*value*/, void* /*data*/) override
    {
        heard.push_back(fmt::format("closed {}", tag));
    }
    void onRetry(int tag) override { heard.push_back(fmt::format("retry {}", tag)); }
    void onCancelLoading() override { heard.emplace_back("cancel loading"); }
    void onBack() override { heard.emplace_back("back"); }

    std::vector<std::string> heard;
};

class FrameworkTest : public testing::Test, public Driver {
protected:
    static constexpr int kOwnId = 7;

    explicit FrameworkTest(Size windowSize = kWide) : Driver(windowSize) { open(SceneId::TLMN); }

    /// Starts afresh on a screen with that id, over which lies a button that notes "tapped".
    void open(int sceneId)
    {
        stop();
        start([&] {
            host = &RecordingHost::install();
            Layouts::getInstance()->setTranslator(tr);
            Z708Application::initAtlasGlobal();
            stage().show(Z708BaseScene::createScene<NotingScreen>(sceneId));
        });
        app().ownUser = user(kOwnId, "Thu Hà");
        screen = stage().scene()->child<NotingScreen>(IBaseScene::kLayerTag);
        screen->add<Sprite>({.at = screen->center(), .z = -2}, "spr_lobby_background.png")->stretchTo(screen->size());
        screen->add<Widget>({.z = -1}, screen->size())->onClick([this] { screen->heard.emplace_back("tapped"); });
    }

    static RefPtr<Z708User> user(int id, const std::string& nick, double gold = 975'500)
    {
        auto made = makeRef<Z708User>(id, nick, id == kOwnId);
        made->seat = id % 4 + 1;
        made->stringVariables["nn"] = nick;
        made->numberVariables["c"] = gold;
        made->intVariables["lvn"] = 12;
        return made;
    }

    /// What the screen has heard since the last call.
    std::vector<std::string> heard() { return std::exchange(screen->heard, {}); }
    bool tapsReachTheScreen()
    {
        tapAt({5, 5});
        return std::erase(screen->heard, "tapped") > 0;
    }
    /// The extension requests made since the last call. There is no server: each is known by its line in the log.
    std::vector<std::string> requests()
    {
        std::vector<std::string> made;
        for (const std::string& line : logged.lines())
            if (line.starts_with(" createExtension"))
                made.push_back(line.substr(line.find('{')));
        logged.clear();
        return made;
    }
    /// Lets a dialog pop open or shut.
    void settle() { advance(0.25F); }

    LogCapture logged;
    RecordingHost* host = nullptr;
    NotingScreen* screen = nullptr;
};
