#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// The deployment's own files, shared with the client: request templates, game configuration, game list and keys.
struct Deployment {
    /// Takes the built assets, or their source folder, which lacks only the pictures. Throws when a file is missing.
    explicit Deployment(const std::filesystem::path& assets);

    std::string apiConfig;
    std::string gameList;
    std::string frameKey;
    std::string zone;
    /// By API name, the parameters of its template in their order.
    std::map<std::string, std::vector<std::string>> parameters;

    /// With every address of the web service moved to `origin`.
    std::string gameConfigAt(const std::string& origin) const;
    /// A picture of the assets' "avatars" or "images" folder, such as "/avatars/1.png"; empty for any other path.
    std::string pictureAt(const std::string& path) const;

private:
    /// By the path of their address. That comes from outside, so it is looked up and never made a file name.
    std::map<std::string, std::filesystem::path> pictures_;
    std::string gameConfig_;
};

} // namespace sandbox
