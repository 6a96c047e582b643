#pragma once

#include "base/Property.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class JsonReader;

// The two files that a deployment serves. A text that is not JSON is replaced by the copy among the assets.

namespace Z708::Core {

inline constexpr const char* kApiConfigFile = "apiconfig.txt";
inline constexpr const char* kGameConfigFile = "gameconfig.txt";

/// The template of one web call.
struct ApiItemModel {
    std::string apiname;
    /// The query, with a "%s" for each value.
    std::string url;
};

/// "apiconfig.txt": the templates by key.
class ConfigAPIModel {
public:
    void parse(std::string_view text);
    /// Empty for an unknown key.
    ApiItemModel getTemplate(std::string_view key) const;

private:
    std::map<std::string, ApiItemModel, std::less<>> templates_;
};

/// One choice of turn time for a table.
class TimeOutModel {
public:
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(int, TimeOut) // seconds

    /// From "15,15 giây".
    void parse(std::string_view item);
};

/// "gameconfig.txt": addresses, texts and switches.
class ConfigGameModel {
public:
    ConfigGameModel();

    /// The web service's base address, which ends in "?".
    Z708_PROPERTY(std::string, LinkAPI)
    Z708_PROPERTY(std::string, ZoneName, "Kovra")
    Z708_PROPERTY(std::string, RootPath)
    Z708_PROPERTY(std::string, AvatarPath)
    Z708_PROPERTY(std::string, ResourcePath)
    Z708_PROPERTY(std::string, ResourcePathVersion)

    /// The hall's scrolling text.
    Z708_PROPERTY(std::string, RunMess)
    Z708_PROPERTY(std::string, AppLink)
    Z708_PROPERTY(std::string, ImageUrlFB)
    Z708_PROPERTY(std::string, FanPage)
    Z708_PROPERTY(std::string, CallSupport)
    Z708_PROPERTY(std::string, AppFlyerKey)
    Z708_PROPERTY(std::string, AppFlyerID)

    Z708_PROPERTY(int, Version)
    Z708_PROPERTY(int, VersionUpdate)
    Z708_PROPERTY(bool, ForceUpdate)
    Z708_PROPERTY(std::string, ContentUpdate)
    Z708_PROPERTY(std::string, LinkUpdate)

    Z708_PROPERTY(int, VerDisableIAP) // the store is off from 3
    Z708_PROPERTY(int, TatDoiThuong)  // the reward exchange is on from 2
    Z708_PROPERTY(int, TatEvent)      // events are on from 2
    Z708_PROPERTY(bool, IsCheckLoginGoogle)

    Z708_PROPERTY(std::string, TimeBetMax)
    Z708_PROPERTY(int, TaiXiuMaxBet)
    Z708_PROPERTY(int, TimeToUpdateTimePlay) // minutes

    /// A list that the file lacks repeats the one before it.
    std::vector<TimeOutModel> listTimeOutDefault;
    std::vector<TimeOutModel> listTimeOutBinh;
    std::vector<TimeOutModel> listTimeOutTienLen;
    std::vector<TimeOutModel> listTimeOutCoUp;

    void parse(std::string_view text);

private:
    void readTimeOuts(const JsonReader& in);
};

} // namespace Z708::Core
