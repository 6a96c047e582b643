/*
 * Reads the deployment's files when constructed and answers from them afterwards. The texts stay
 * in memory, while pictures are only listed by address and read from disk at each request. The
 * request templates are reduced to their parameter names.
 */
#include "sandbox/web/Deployment.h"

#include "base/Json.h"
#include "sandbox/support/Strings.h"

namespace sandbox {
namespace {

std::string readAsset(const std::filesystem::path& assets, const char* name)
{
    // A file in "config" wins over one of the same name directly in the assets.
    const auto source = assets / "config" / name;
    return readFile(std::filesystem::exists(source) ? source : assets / name);
}

std::vector<std::string> parametersOf(const std::string& queryTemplate)
{
    std::vector<std::string> names;
    // "a={0}&b={1}" gives a and b; a field without "=" is taken whole.
    for (const std::string& field : words(queryTemplate, '&'))
        names.push_back(field.substr(0, field.find('=')));
    return names;
}

std::map<std::string, std::filesystem::path> servedPictures(const std::filesystem::path& assets)
{
    std::map<std::string, std::filesystem::path> pictures;
    // With an error code, a missing folder yields no files instead of an exception, so assets
    // without pictures still load.
    std::error_code noFolder;
    for (const std::string folder : {"avatars", "images"})
        for (const auto& file : std::filesystem::directory_iterator(assets / folder, noFolder))
            pictures.emplace('/' + folder + '/' + file.path().filename().string(), file.path());
    return pictures;
}

} // namespace

Deployment::Deployment(const std::filesystem::path& assets)
    : apiConfig(readAsset(assets, "apiconfig.txt")),
      gameList(readAsset(assets, "listgame_default.json")),
      frameKey(JsonDocument(readAsset(assets, "settings.json"))["frameKey"].asString()),
      pictures_(servedPictures(assets)),
      gameConfig_(readAsset(assets, "gameconfig.txt"))
{
    if (frameKey.empty())
        throw std::runtime_error("settings.json has no \"frameKey\"");
    // Set here and not in the initializer list, because gameConfig_ is declared after zone and so
    // is filled later.
    zone = JsonDocument(gameConfig_)["zonename"].asString();

    const JsonDocument config(apiConfig);
    for (const JsonReader& api : config["api"].elements())
        parameters.emplace(api["apiname"].asString(), parametersOf(api["url"].asString()));
    // The client has these templates built in.
    parameters["upavatarnew"] = {"apiName", "uid", "originalname", "version", "did", "sign"};
    // Both assignments follow the loop, so they replace a template of the same name.
    parameters["UploadAvatarAssociation"] = {"apiName", "uid", "version", "did", "sign"};
}

std::string Deployment::pictureAt(const std::string& path) const
{
    // Only files found at construction match; one deleted since then makes readFile throw.
    const auto found = pictures_.find(path);
    return found == pictures_.end() ? "" : readFile(found->second);
}

std::string Deployment::gameConfigAt(const std::string& origin) const
{
    const JsonDocument config(gameConfig_);
    const std::string root = config["RootPath"].asString();
    JsonObject moved;
    for (const auto& [key, value] : config.members()) {
        const std::string text = value.asString();
        // With a root of "old/", "old/x" becomes origin + "/x" and the root itself origin + "/".
        // An empty root would match every value, so it moves nothing.
        if (!root.empty() && text.starts_with(root))
            moved.add(key, origin + '/' + text.substr(root.size()));
        else
            moved.add(key, value);
    }
    return moved.toString();
}

} // namespace sandbox
