// The web client over real HTTP, with replies that expire tokens, fail and overtake each other. A step is one of the
// player's deeds below, or answers the "oldest" or the "newest" open request with its body, or with an "error".

#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "fuzz/support/Deployment.h"
#include "fuzz/support/FreshClient.h"
#include "fuzz/support/Script.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"

using namespace Z708::Core;

namespace {

using Web = WebServiceManager;

// Sent with an empty body by an "error" step, whatever body that step carries.
constexpr int kServerError = 500;
/// Enough for a request to cross the loopback device.
constexpr int kTurnsToArrive = 4;

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. A new deed needs a name that is not also one of the three answer words.
constexpr struct {
    std::string_view name;
    void (*perform)(Web&);
} kDeeds[] = {
    {"signIn", [](Web& web) { web.login("an", "secret", "0", ""); }},
    {"signOut", [](Web&) { ProfileManager::getInstance()->setProfile(nullptr); }},
    {"games", [](Web& web) { web.getListGame(); }},
    {"online", [](Web& web) { web.GetTopOnline(); }},
    {"captcha", [](Web& web) { web.getcapcha(); }},
    {"password", [](Web& web) { web.updatePassWord("old", "new"); }},
    {"transfer", [](Web& web) { web.TransferAssociation("an", "1", "", "secret", "", ""); }},
};

class Screen final : public IWebServiceListener {
    void onWebserviceError(const std::string& tag) override { require(callWithTag(tag), "an error names its call"); }
    void onWebserviceSuccess(const std::string& tag, WebReply* reply) override
    {
        // Besides crashes, this is what the run checks: a reply must not reach the screen under a
        // tag that names no call.
        require(callWithTag(tag) && reply, "a success names its call and brings a reply");
    }
};

// Holds requests back until a step answers them, which is how a later reply can overtake an
// earlier one.
class Service {
public:
    Service()
    {
        // Read once for the whole process, since the entry point runs again for each input; the
        // server's address is new each time and is filled in below.
        static const std::string templates =
            engine::Files::getInstance()->read(Z708_CONFIG_FOLDER "/apiconfig.txt").value();
        loadConfiguration(server_, templates, JsonObject{{"API", server_.url("/api?")}}.toString());
        // Requests that have arrived by now never enter `open_`, so no step can answer them.
        seen_ = server_.requests().size();
    }

    void answer(const Step& step)
    {
        // Client and server are polled in turn from here, so neither may wait for the other.
        for (int turn = 0; turn < kTurnsToArrive; ++turn) {
            engine::HttpClient::getInstance()->poll();
            server_.poll();
        }
        while (seen_ < server_.requests().size())
            open_.push_back(seen_++);
        // Also guards `end() - 1` below, which needs an element.
        if (open_.empty())
            return;
        // "error" falls to the oldest open request, as "oldest" does.
        const auto chosen = step.head == "newest" ? open_.end() - 1 : open_.begin();
        server_.reply(*chosen, step.head == "error" ? TestHttpServer::Reply{.status = kServerError}
                                                    : TestHttpServer::Reply{.body = step.body});
        // Erased last, because `chosen` points into `open_`; no request is answered twice.
        open_.erase(chosen);
    }

private:
    TestHttpServer server_;
    // Index of the first request not yet moved to `open_`, which itself holds indices into
    // `server_.requests()` in order of arrival.
    std::size_t seen_ = 0;
    std::vector<std::size_t> open_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FreshClient client;
    Service service;
    Screen screen;
    // Declared after the screen, so it is destroyed before it and never outlives its listener.
    const Registration listening = Web::getInstance()->subscribe(&screen);
    signIn();
    for (const Step& step : readScript(data, size)) {
        // A head that is neither a deed nor an answer word does nothing, so any input is a valid
        // script.
        for (const auto& deed : kDeeds)
            if (deed.name == step.head)
                deed.perform(*Web::getInstance());
        if (step.head == "oldest" || step.head == "newest" || step.head == "error")
            service.answer(step);
    }
    return 0;
}
