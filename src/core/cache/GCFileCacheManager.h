#pragma once

#include "base/Singleton.h"
#include "core/cache/DownloadControler.h"

#include <string>
#include <string_view>

/// The folder of files fetched at run time: avatars, the captcha, downloaded resources.
class GCFileCacheManager : public Singleton<GCFileCacheManager> {
public:
    static constexpr int kResourceArchive = 1;
    enum FileType { Zip = 1, Png = 2, Txt = 3 };

    /// ".vorn/" in the host's storage, with its trailing slash. Made on the first call.
    static std::string getPathRoot();
    /// Owner-only. True when the folder exists afterwards.
    static bool createDirectory(const std::string& path);
    static bool writeFileData(const std::string& path, std::string_view data);
    static bool writeFileData(const std::string& path, const char* data, int length);
    /// Always true: an absent file is as good as deleted.
    static bool deleteFileData(const std::string& path);

    /// Where an avatar is cached: in a folder of its own, so that no avatar's name can shadow an asset. Empty for an
    /// address that ends in no usable name.
    static std::string getAvatarPath(std::string_view url);
    static bool writeAvatarToFile(std::string_view bytes, std::string_view url);

    std::string getURLDownload(int kind, int id, int type) const;
    void downloadResource(const MessageDownload& download) { downloads_.download(download); }
    void registerCallback(callbackMessageDownload* callback) { downloads_.registerCallback(callback); }
    void unregisterCallback(callbackMessageDownload* callback) { downloads_.unregisterCallback(callback); }

private:
    std::string root_;
    DownloadControler downloads_;
};
