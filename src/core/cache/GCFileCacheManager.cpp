/*
 * Settles where fetched files are kept, writes and deletes them, and builds the addresses of
 * resources to fetch. Avatar paths are derived from the picture's address on top of getPathRoot(),
 * which fixes the root once and stores it in the singleton. Writing and looking up an avatar both
 * go through getAvatarPath(), so they agree on the file.
 */
#include "core/cache/GCFileCacheManager.h"

#include "base/Log.h"
#include "core/GCSetting.h"
#include "core/Settings.h"
#include "core/platform/PlatformHelper.h"
#include "core/util/CoreUtils.h"
#include "engine/services/Files.h"

#include <sys/stat.h>

using Z708::Core::CoreUtils;
using Z708::Core::Settings;

namespace {

constexpr const char* kAvatarFolder = "avatar-cache/";

std::string avatarFileName(std::string_view url)
{
    const std::vector<std::string> parts = CoreUtils::split(url, "/", true);
    const std::string domain = Settings::getInstance()->getString("socialPictureDomain");
    // The social network's addresses all end in "<user id>/picture".
    const bool isSocial = !domain.empty() && url.find(domain) != url.npos && parts.size() >= 2;
    // The last part of a social address is the same for everybody, so the part before it names the
    // file: ".../4711/picture" becomes "4711.png". Other addresses give their last part as it is.
    return isSocial ? parts[parts.size() - 2] + ".png" : parts.back();
}

const char* archiveName()
{
    switch (GCSetting::getInstance()->getScreenMode()) {
    case GCSetting::kScreenHd: return "Resources_hd.zip";
    case GCSetting::kScreenFullHd: return "Resources_fullhd.zip";
    default: return "Resources_sd.zip";
    }
}

} // namespace

std::string GCFileCacheManager::getPathRoot()
{
    std::string& root = getInstance()->root_;
    if (root.empty()) {
        const std::string storage =
            PlatformHelper::getInstance()->callPlatformGetResult(PlatformResult::StorageRoot, "");
        // The engine's data folder stands in when the platform reports no storage. The choice then
        // holds for as long as the singleton does.
        root = (storage.empty() ? engine::Files::getInstance()->dataFolder().string() : storage) + "/.vorn/";
        createDirectory(root);
    }
    return root;
}

bool GCFileCacheManager::createDirectory(const std::string& path)
{
    // mkdir() makes just the last folder of the path, so its parent must exist already. EEXIST
    // counts as success, which lets callers repeat the call.
    return ::mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}

bool GCFileCacheManager::writeFileData(const std::string& path, std::string_view data)
{
    return engine::Files::write(path, data);
}

bool GCFileCacheManager::writeFileData(const std::string& path, const char* data, int length)
{
    // The length is checked first, since a negative one would turn into a huge size in the view.
    const bool written = length >= 0 && writeFileData(path, std::string_view(data, length));
    if (!written)
        logs::error("!!! Failed to create file on the disk");
    return written;
}

bool GCFileCacheManager::deleteFileData(const std::string& path)
{
    // With an error code, remove() reports a failure there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return true;
}

std::string GCFileCacheManager::getAvatarPath(std::string_view url)
{
    const std::string name = avatarFileName(url);
    // "." and ".." name folders, and a zero byte would cut the path short in C calls.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != name.npos)
        return {};
    return getPathRoot() + kAvatarFolder + name;
}

bool GCFileCacheManager::writeAvatarToFile(std::string_view bytes, std::string_view url)
{
    const std::string path = getAvatarPath(url);
    if (path.empty())
        return false;
    createDirectory(getPathRoot() + kAvatarFolder);
    return writeFileData(path, bytes.data(), static_cast<int>(bytes.size()));
}

std::string GCFileCacheManager::getURLDownload(int kind, int id, int type) const
{
    std::string url =
        kind == kResourceArchive ? Settings::getInstance()->getString("resourceServer") + archiveName() : "";
    // Kind 0 with id 7 and type Png gives the bare name "7.png". With id 0 nothing is added, so
    // kResourceArchive yields just the archive's address.
    if (id > 0 && type >= Zip && type <= Txt)
        url += fmt::format("{}.{}", id, type == Zip ? "zip" : type == Png ? "png" : "txt");
    return url;
}
