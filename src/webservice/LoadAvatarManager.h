#pragma once

#include "base/ListenerList.h"
#include "base/Singleton.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

namespace Z708::Core {

/// Hears of every download, once for each user id that it was asked for with. The tag is that id in decimal.
class ILoadAvatarListener {
public:
    virtual ~ILoadAvatarListener() = default;

    virtual void onLoadAvatarSuccess(const std::string& url, const std::string& tag, const std::string& bytes) = 0;
    virtual void onLoadAvatarError(const std::string& url, const std::string& tag) = 0;
};

/// Downloads avatar pictures one at a time, in the order asked. It neither stores nor retries them.
class LoadAvatarManager : public Singleton<LoadAvatarManager> {
public:
    void addListener(ILoadAvatarListener* listener) { listeners_.add(listener); }
    void removeListener(ILoadAvatarListener* listener) { listeners_.remove(listener); }
    Registration subscribe(ILoadAvatarListener* listener) { return listeners_.subscribe(listener); }

    /// An address that is already waiting is downloaded once for all who asked.
    void loadAavatar(const std::string& url, long long userId);

private:
    struct Download {
        std::string url;
        std::vector<std::string> tags;
    };

    void loadnext();
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    ListenerList<ILoadAvatarListener> listeners_;
    std::deque<Download> queue_; ///< The first is under way.
};

} // namespace Z708::Core
