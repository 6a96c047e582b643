#pragma once

#include "base/Singleton.h"
#include "ui/framework/Ui.h"

namespace engine {
struct HttpResponse;
}

/// Fetches banners and item pictures for sprites, and keeps them as files in the client's folder.
class DownloadFile : public Singleton<DownloadFile> {
public:
    /// Where the picture of that name is kept: one plain file name, whatever the server called it.
    static std::filesystem::path fileFor(std::string_view name);

    /// Shows the picture on `target`. A download is scaled to `size`, and is shown only if the target's node name
    /// still is `name` by then, for lists reuse their sprites.
    void DownloadAndGetLinkLocal(const std::string& url, const std::string& name, Sprite* target, bool addBaseUrl,
                                 Size size);

private:
    static void onHttpRequestCompleted(const HttpResponse& response, Sprite* target, Size size);
};
