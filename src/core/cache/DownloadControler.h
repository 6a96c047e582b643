#pragma once

#include "base/ListenerList.h"
#include "base/Ref.h"

#include <deque>
#include <string>

namespace engine {
struct HttpResponse;
}

/// One download. Only `url` and `storagePath` are used; the rest is the caller's, and comes back unchanged.
struct MessageDownload {
    std::string url;
    std::string name;
    std::string description;
    /// The folder that receives the file, which is named after the last part of the address.
    std::string storagePath;
    int id = 0;
    int type = 0;
};

class MessageDownloadListener {
public:
    /// The file is there, whole.
    virtual void onFinishDownload(const MessageDownload& download) = 0;
    virtual void onProcess(int percent, const MessageDownload& download) = 0;
    virtual void onFailDownload(const MessageDownload& download) = 0;

protected:
    ~MessageDownloadListener() = default;
};

/// Passes a download's notices on to a listener that it does not own, if it has one.
class callbackMessageDownload : public RefCounted {
public:
    static RefPtr<callbackMessageDownload> create(MessageDownloadListener* listener)
    {
        return makeRef<callbackMessageDownload>(listener);
    }

    explicit callbackMessageDownload(MessageDownloadListener* listener) : listener_(listener) {}

    void onFinishDownload(const MessageDownload& download) const;
    void onProcess(int percent, const MessageDownload& download) const;
    void onFailDownload(const MessageDownload& download) const;

private:
    MessageDownloadListener* listener_;
};

/// Fetches files one at a time, in the order asked.
class DownloadControler {
public:
    /// How often a download is started when the network keeps failing.
    static constexpr int kMaxAttempts = 3;

    /// An address that is queued already is not queued again.
    void download(const MessageDownload& download);
    /// Callbacks are not owned.
    void registerCallback(callbackMessageDownload* callback) { callbacks_.add(callback); }
    void unregisterCallback(callbackMessageDownload* callback) { callbacks_.remove(callback); }

private:
    void download();
    void onProgress(long long received, long long total);
    void onDone(const engine::HttpResponse& response);

    /// The front is in progress.
    std::deque<MessageDownload> queue_;
    int attempts_ = 0;
    ListenerList<callbackMessageDownload> callbacks_;
};
