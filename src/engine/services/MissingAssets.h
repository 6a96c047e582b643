#pragma once

#include "base/ListenerList.h"
#include "base/Singleton.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetKind { Picture, Sound, Layout, Animation, Font, LanguageKey };

/// Where everything that was asked for and could not be had is reported. The program goes on; tests fail.
class MissingAssets : public Singleton<MissingAssets> {
public:
    using Observer = std::function<void(const std::string& description)>;

    /// Logs the asset and tells the observers, the first time only.
    void report(AssetKind kind, std::string_view name);
    /// Descriptions such as `picture "home/sound.png"`, oldest first.
    const std::vector<std::string>& reported() const { return reported_; }
    Registration observe(Observer observer);

private:
    std::vector<std::string> reported_;
    ListenerList<Observer> observers_;
};

inline void reportMissing(AssetKind kind, std::string_view name)
{
    MissingAssets::getInstance()->report(kind, name);
}

} // namespace engine
