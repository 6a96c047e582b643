#pragma once

#include "base/Property.h"
#include "base/Singleton.h"
#include "core/SceneId.h"
#include "core/rooms/Z708User.h"
#include "core/scenes/IBaseScene.h"
#include "engine/Geometry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

/// What all screens share, and the way from one screen to the next.
class Z708Application final : public Singleton<Z708Application>, public IDialogCloseListener {
public:
    /// Gives a new scene that holds its screen's layer under `IBaseScene::kLayerTag`.
    using SceneFactory = std::function<engine::Scene*(int sceneId)>;

    static inline const engine::Size designSize{1136, 640};
    /// As wide as the design; the height follows the window's shape.
    static engine::Size screenSize();
    static void initAtlasGlobal();

    void registerScene(int id, SceneFactory factory) { sceneFactories_[id] = std::move(factory); }
    /// Whether a scene is registered for the id; an empty factory registers none.
    bool hasScene(int id) const
    {
        const auto found = sceneFactories_.find(id);
        return found != sceneFactories_.end() && found->second;
    }
    /// A new scene; null for an unknown id.
    engine::Scene* getSceneByID(int id) const;
    engine::Scene* getCurrentScene() const;
    void runFirstScene() const;
    /// Builds the scene now and shows it from the frame's end, under the outgoing screen as that closes.
    void goToScene(int id);

    // These go to the current screen. Without one, or once it has been told to go, they do nothing.
    void showLoading(const std::string& text = {}) const;
    void hideLoading() const;
    /// True while the loading overlay is up, whatever the name suggests.
    bool isHideLoading() const;
    void showDialogNotify(const std::string& text, bool twoButtons = false,
                          IDialogActionListener* listener = nullptr) const;
    void showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener, int tag) const;
    /// The box always answers with its own tag, so `tag` changes nothing.
    void showDialogNotifyData(const std::string& title, const std::string& text, long long bet,
                              const std::vector<int>& ruleIds, bool solo, int gameId, int turnTime, bool withButtons,
                              IDialogActionListener* listener, int tag = 0) const;
    void showDialogTextNotify(const std::string& text, IDialogCloseListener* listener) const;
    void onResume() const;
    void onConnectSuccess() const;
    void onDisConnectSuccess() const;

    void onDialogClosed(int tag, int value, void* data) override;

    /// Two numbers not above 0 clear the notice. The first notice shows at once, later ones at the next change of
    /// scene.
    void setSystemMaintenance(int timeRemaining, int timeToMaintain);
    /// Shows the pending notice, which stays pending, and says whether there is one.
    bool checkSystemMaintenance() const;

    /// By file name; `SoundManager` plays by logical name.
    void playSoundEffect(const std::string& path) const;
    void playSoundMusic(const std::string& path) const;

    Z708_PROPERTY(bool, SoundMusic, true)
    Z708_PROPERTY(bool, SoundEffect, true)
    /// The advertising campaign that brought the player.
    Z708_PROPERTY(std::string, Campain)

    /// The player, as the game server describes them. Null before its sign-in, and a new object after every join.
    RefPtr<Z708::Core::Z708User> ownUser;
    std::string zoneName;
    std::vector<std::string> signInTexts;
    int currentRoomId = -1;
    std::string roomGroupId;
    /// Whether the invitation box shows itself.
    bool lobbyFlag = true;
    /// The tournament's countdown and id.
    int remainingSeconds = 0;
    int tid = 0;
    /// Makes the next lost connection show the kicked notice. Not the connection manager's `IsKicked`.
    bool isKicked = false;
    /// Whether the result board opens by itself at the end of a match.
    bool isShowEndMatch = false;
    /// What screens hand to `SoundManager::getInstance`. It does not follow the running scene.
    int sceneId = SceneId::None;

private:
    friend class Singleton<Z708Application>;
    Z708Application();

    IBaseScene* currentScreen() const;
    bool isMaintenance() const { return maintenanceRemaining_ > 0 || maintenanceTime_ > 0; }

    std::map<int, SceneFactory> sceneFactories_;
    int maintenanceRemaining_ = 0;
    int maintenanceTime_ = 0;
};
