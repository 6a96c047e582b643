#include "webservice/ConfigModels.h"

#include "base/Json.h"
#include "base/Log.h"
#include "core/Settings.h"
#include "core/util/CoreUtils.h"
#include "engine/services/Files.h"
#include "webservice/models/FieldReaders.h"

namespace Z708::Core {
namespace {

JsonDocument parseOrUseAsset(std::string_view text, const char* asset)
{
    if (JsonDocument document(text); document.ok())
        return document;
    logs::error("[Z708 - ERROR] The downloaded {} is not JSON; using the built-in copy", asset);
    return JsonDocument(engine::Files::getInstance()->read(asset).value_or(""));
}

} // namespace

void ConfigAPIModel::parse(std::string_view text)
{
    const JsonDocument in = parseOrUseAsset(text, kApiConfigFile);
    for (const JsonReader& entry : in["api"].elements())
        templates_.emplace(entry["key"].asString(), ApiItemModel{entry["apiname"].asString(), entry["url"].asString()});
}

ApiItemModel ConfigAPIModel::getTemplate(std::string_view key) const
{
    const auto found = templates_.find(key);
    return found == templates_.end() ? ApiItemModel() : found->second;
}

void TimeOutModel::parse(std::string_view item)
{
    const auto parts = CoreUtils::split(item, ",", true);
    const bool complete = parts.size() >= 2;
    TimeOut_ = complete ? CoreUtils::StringToInt(parts[0]) : 0;
    Name_ = complete ? parts[1] : "";
}

ConfigGameModel::ConfigGameModel() : RootPath_(Settings::getInstance()->getString("resourceServer")) {}

void ConfigGameModel::parse(std::string_view text)
{
    const JsonDocument in = parseOrUseAsset(text, kGameConfigFile);
    in.read("API", LinkAPI_);
    in.read("zonename", ZoneName_);
    in.read("RootPath", RootPath_);
    in.read("AvatarPath", AvatarPath_);
    in.read("ResourcePath", ResourcePath_);
    in.read("ResourcePathVersion", ResourcePathVersion_);

    in.read("runmess", RunMess_);
    in.read("AppLinkFacebook", AppLink_);
    in.read("ImageUrlAppFacebook", ImageUrlFB_);
    in.read("FanPage", FanPage_);
    in.read("CallSupport", CallSupport_);
    in.read("AppFlyerKey", AppFlyerKey_);
    in.read("AppFlyerID", AppFlyerID_);

    in.read("versionANDROID", Version_);
    in.read("VersionPlayStore", VersionUpdate_);
    readNonZero(in["ForceUpdate"], ForceUpdate_);
    in.read("ContentUpdate", ContentUpdate_);
    in.read("PlayStore", LinkUpdate_);

    in.read("VerEnableIAPANDROID", VerDisableIAP_);
    in.read("TatDoiThuongANDROID", TatDoiThuong_);
    in.read("TatEventAndroid", TatEvent_);
    IsCheckLoginGoogle_ = in["isCheckLoginGoogle"].asInt() > 1;

    in.read("TimeBetMax", TimeBetMax_);
    in.read("TaiXiuMaxBet", TaiXiuMaxBet_);
    in.read("TimeToUpdateTimePlay", TimeToUpdateTimePlay_);
    readTimeOuts(in);
}

void ConfigGameModel::readTimeOuts(const JsonReader& in)
{
    std::vector<TimeOutModel> choices;
    const auto next = [&](const char* key) {
        if (const std::string items = in[key].asString(); !items.empty()) {
            choices.clear();
            for (const std::string& item : CoreUtils::split(items, ";", true))
                choices.emplace_back().parse(item);
        }
        return choices;
    };
    listTimeOutDefault = next("TimeOutTextDefault");
    listTimeOutBinh = next("TimeOutTextBinh");
    listTimeOutTienLen = next("TimeOutTextTienLen");
    listTimeOutCoUp = next("TimeOutTextCoUp");
}

} // namespace Z708::Core
