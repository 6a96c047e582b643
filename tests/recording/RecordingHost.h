#pragma once

#include "core/platform/PlatformHelper.h"

#include <map>
#include <string>
#include <vector>

/// A host that notes what it is asked. A test answers for it with `callbackPlatform`.
class RecordingHost : public PlatformHelper {
public:
    struct Request {
        int id;
        std::string text;
        bool operator==(const Request&) const = default;
    };

    /// Installs a new one, which lives until the singletons are reset. Its network is up and it has a SIM card.
    static RecordingHost& install();

    void callPlatform(int id, const std::string& text) override { requests.push_back({id, text}); }
    std::string callPlatformGetResult(int id, const std::string& /*text*/) override { return results[id]; }
    void viewURL(const std::string& url) override { openedUrls.push_back(url); }

    /// The texts of the requests with that id, oldest first.
    std::vector<std::string> textsOf(int id) const;

    std::vector<Request> requests;
    std::vector<std::string> openedUrls;
    std::map<int, std::string> results;
};
