#pragma once

#include "base/Singleton.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds, reads and writes files. Nothing here throws.
class Files : public Singleton<Files> {
public:
    /// No file that the client uses comes near this.
    static constexpr std::size_t kMaxFileBytes = 64 << 20;

    Files();

    /// "../assets" from the program, unless it was set.
    const std::filesystem::path& assetFolder() const { return assetFolder_; }
    void setAssetFolder(std::filesystem::path folder) { assetFolder_ = std::move(folder); }
    /// The client's own folder: $Z708_HOME, else $XDG_DATA_HOME/z708. Made owner-only on first use.
    const std::filesystem::path& dataFolder();

    /// Folders that are tried in order before the assets.
    const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::filesystem::path> folders) { searchPaths_ = std::move(folders); }

    /// The regular file that a name stands for. An absolute name stands for itself.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// Nothing when the file is absent (silently), or unreadable or oversized (with a log line).
    std::optional<std::string> read(std::string_view name) const;
    /// Whether a file that `find` gave is one of the assets, which stay as they are while the program runs.
    bool isAsset(const std::filesystem::path& file) const;
    /// The same as `read` for a file that has been found already; any thread may call it.
    static std::optional<std::string> readFile(const std::filesystem::path& file);
    /// The top dictionary of an XML property list, every plain value as text. Empty and logged when unusable.
    std::map<std::string, std::string> readPropertyList(std::string_view name) const;

    /// Replaces the file in one step by an owner-only one: a reader sees the old bytes or the new, never a part.
    static bool write(const std::filesystem::path& file, std::string_view bytes);
    /// True when the folder exists afterwards.
    static bool createFolders(const std::filesystem::path& folder);

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path dataFolder_;
    std::vector<std::filesystem::path> searchPaths_;
};

} // namespace engine
