#include "sandbox/web/Deployment.h"

#include "base/Json.h"
#include "sandbox/support/Strings.h"

namespace sandbox {
namespace {

std::string readAsset(const std::filesystem::path& assets, const char* name)
{
    const auto source = assets / "config" / name;
    return readFile(std::filesystem::exists(source) ? source : assets / name);
}

std::vector<std::string> parametersOf(const std::string& queryTemplate)
{
    std::vector<std::string> names;
    for (const std::string& field : words(queryTemplate, '&'))
        names.push_back(field.substr(0, field.find('=')));
    return names;
}

} // namespace

Deployment::Deployment(const std::filesystem::path& assets)
    : apiConfig(readAsset(assets, "apiconfig.txt")),
      gameList(readAsset(assets, "listgame_default.json")),
      frameKey(JsonDocument(readAsset(assets, "settings.json"))["frameKey"].asString()),
      avatars_(assets / "avatars"),
      gameConfig_(readAsset(assets, "gameconfig.txt"))
{
    if (frameKey.empty())
        throw std::runtime_error("settings.json has no \"frameKey\"");
    zone = JsonDocument(gameConfig_)["zonename"].asString();

    const JsonDocument config(apiConfig);
    for (const JsonReader& api : config["api"].elements())
        parameters.emplace(api["apiname"].asString(), parametersOf(api["url"].asString()));
    // The client has this template built in.
    parameters["upavatarnew"] = {"apiName", "uid", "originalname", "version", "did", "sign"};
}

std::string Deployment::stockAvatar(const std::string& fileName) const
{
    // The name comes from outside, so it is compared and never made part of a path.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(avatars_, noFolder))
        if (entry.path().filename() == fileName)
            return readFile(entry.path());
    return {};
}

std::string Deployment::gameConfigAt(const std::string& origin) const
{
    const JsonDocument config(gameConfig_);
    const std::string root = config["RootPath"].asString();
    JsonObject moved;
    for (const auto& [key, value] : config.members()) {
        const std::string text = value.asString();
        if (!root.empty() && text.starts_with(root))
            moved.add(key, origin + '/' + text.substr(root.size()));
        else
            moved.add(key, value);
    }
    return moved.toString();
}

} // namespace sandbox
