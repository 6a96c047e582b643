#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// The deployment's own files, shared with the client: request templates, game configuration, game list and keys.
struct Deployment {
    /// Takes the built assets, or their source folder, which lacks only the avatars. Throws when a file is missing.
    explicit Deployment(const std::filesystem::path& assets);

    std::string apiConfig;
    std::string gameList;
    std::string frameKey;
    std::string zone;
    /// By API name, the parameters of its template in their order.
    std::map<std::string, std::vector<std::string>> parameters;

    /// With every address of the web service moved to `origin`.
    std::string gameConfigAt(const std::string& origin) const;
    /// One of the pictures in the assets' "avatars" folder; empty when it has none of that name.
    std::string stockAvatar(const std::string& fileName) const;

private:
    std::filesystem::path avatars_;
    std::string gameConfig_;
};

} // namespace sandbox
