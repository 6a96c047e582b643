/*
 * Takes the place of an application screen and writes what it is told as short strings into calls,
 * oldest first, so that a test can compare the course of events. The dialog overloads meet in
 * notify, which keeps the text and drops titles, flags and listeners, so no listener is called
 * from here.
 */
#pragma once

#include "core/scenes/IBaseScene.h"
#include "engine/scene/Layer.h"

/// A screen that notes what the application asks of it, such as "showLoading" or "notify <text>".
class RecordingScreen final : public engine::Layer, public IBaseScene {
public:
    static engine::Scene* createScene(int sceneId);
    /// Puts a new one on stage.
    static RefPtr<RecordingScreen> show();

    void releaseAllListener() override { calls.emplace_back("release"); }
    void showLoading(const std::string&) override { calls.emplace_back("showLoading"); }
    void hideLoading() override { calls.emplace_back("hideLoading"); }
    // Looks at the last entry alone, so a later entry of another kind turns it false. The empty
    // check comes first because back() on an empty vector is undefined.
    bool isHideLoading() override { return !calls.empty() && calls.back() == "showLoading"; }
    void showDialogNotify(const std::string& text, bool, IDialogActionListener*) override { notify(text); }
    void showDialogNotify(const std::string& text, bool, IDialogActionListener*, int) override { notify(text); }
    void showDialogNotifyData(const std::string&, const std::string& text, long long, const std::vector<int>&, bool,
                              int, int, bool, IDialogActionListener*) override
    {
        notify(text);
    }
    void showDialogTextNotify(const std::string& text, IDialogCloseListener*) override { notify(text); }
    void onResume() override { calls.emplace_back("resume"); }
    void onConnectSuccess() override { calls.emplace_back("connected"); }
    void onDisConnectSuccess() override { calls.emplace_back("lost"); }

    std::vector<std::string> calls;

private:
    void notify(const std::string& text) { calls.push_back("notify " + text); }
};
