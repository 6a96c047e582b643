#include "webservice/LoadAvatarManager.h"

#include "webservice/WebLog.h"

namespace Z708::Core {

void LoadAvatarManager::loadAavatar(const std::string& url, long long userId)
{
    const std::string tag = std::to_string(userId);
    if (const auto queued = std::ranges::find(queue_, url, &Download::url); queued != queue_.end()) {
        if (std::ranges::count(queued->tags, tag) == 0)
            queued->tags.push_back(tag);
        return;
    }
    queue_.push_back({url, {tag}});
    if (queue_.size() == 1)
        loadnext();
}

void LoadAvatarManager::loadnext()
{
    if (queue_.empty())
        return;
    engine::HttpRequest request;
    request.url = queue_.front().url;
    request.tag = queue_.front().tags.front();
    engine::HttpClient::getInstance()->send(
        std::move(request), [this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); });
}

void LoadAvatarManager::onHttpRequestCompleted(const engine::HttpResponse& response)
{
    const Download done = std::move(queue_.front());
    queue_.pop_front();
    loadnext();

    logOutcome(response, done.url);
    for (const std::string& tag : done.tags) {
        listeners_.broadcast([&](ILoadAvatarListener& listener) {
            if (response.ok())
                listener.onLoadAvatarSuccess(done.url, tag, response.body);
            else
                listener.onLoadAvatarError(done.url, tag);
        });
    }
}

} // namespace Z708::Core
