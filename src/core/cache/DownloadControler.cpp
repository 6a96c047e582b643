/*
 * Runs queued downloads one after another through the HTTP client and tells the registered
 * callbacks how they go. The public download() queues a request; the private one starts the front,
 * and onDone() retries it or announces the result and moves on. An entry stays at the front until
 * its last notice has gone out, because the notices read it from there.
 */
#include "core/cache/DownloadControler.h"

#include "base/Log.h"
#include "core/cache/GCFileCacheManager.h"
#include "engine/services/HttpClient.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout{3600};

} // namespace

void callbackMessageDownload::onFinishDownload(const MessageDownload& download) const
{
    if (listener_)
        listener_->onFinishDownload(download);
}

void callbackMessageDownload::onProcess(int percent, const MessageDownload& download) const
{
    if (listener_)
        listener_->onProcess(percent, download);
}

void callbackMessageDownload::onFailDownload(const MessageDownload& download) const
{
    if (listener_)
        listener_->onFailDownload(download);
}

void DownloadControler::download(const MessageDownload& download)
{
    if (std::ranges::count(queue_, download.url, &MessageDownload::url) > 0)
        return;
    GCFileCacheManager::createDirectory(download.storagePath);
    queue_.push_back(download);
    // A size of 1 means that nothing was running. Otherwise onDone() gets to the new entry in its
    // turn, even if a listener queued it during a notice.
    if (queue_.size() == 1)
        this->download();
}

void DownloadControler::download()
{
    if (queue_.empty())
        return;
    ++attempts_;
    const MessageDownload& head = queue_.front();
    // An address that ends in no file name leads to a folder, which the client refuses to replace.
    const std::string fileName = head.url.substr(head.url.rfind('/') + 1);
    engine::HttpClient::getInstance()->download(
        {.url = head.url,
         .file = std::filesystem::path(head.storagePath) / fileName,
         .onProgress = [this](long long received, long long total) { onProgress(received, total); },
         .connectTimeout = kConnectTimeout},
        [this](const engine::HttpResponse& response) { onDone(response); });
}

void DownloadControler::onProgress(long long received, long long total)
{
    // An unknown total counts as 0 percent; 512 of 2048 bytes gives 25. The cap keeps the result
    // at 100 or below.
    const int percent = total > 0 ? static_cast<int>(std::min(received, total) * 100 / total) : 0;
    callbacks_.broadcast([&](const callbackMessageDownload& callback) { callback.onProcess(percent, queue_.front()); });
}

void DownloadControler::onDone(const engine::HttpResponse& response)
{
    // attempts_ counts starts, so failures after the first and second lead to a retry, and the
    // third is announced.
    if (response.failure == engine::HttpFailure::Network && attempts_ < kMaxAttempts) {
        download();
        return;
    }
    if (!response.ok())
        logs::error("[Z708 - ERROR] Download of {} failed: {}", response.url, response.error);
    const auto notice =
        response.ok() ? &callbackMessageDownload::onFinishDownload : &callbackMessageDownload::onFailDownload;
    callbacks_.broadcast([&](const callbackMessageDownload& callback) { (callback.*notice)(queue_.front()); });

    queue_.pop_front();
    // Without the reset the next file would inherit the tries used up by this one.
    attempts_ = 0;
    download();
}
