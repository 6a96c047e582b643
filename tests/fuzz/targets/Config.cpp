// The steps "apiconfig" and "gameconfig" are the two downloaded files. Any other is a tag, whose request is built from
// them. It is never sent, for its address is the fuzzer's.

#include "fuzz/support/Deployment.h"
#include "fuzz/support/FreshClient.h"
#include "fuzz/support/Script.h"
#include "webservice/ProfileManager.h"
#include "webservice/RequestBuilder.h"

#include <algorithm>

using namespace Z708::Core;

namespace {

constexpr std::size_t kMostArguments = 12;

std::string bodyOf(const Script& script, std::string_view head)
{
    const auto found = std::ranges::find(script, head, &Step::head);
    return found == script.end() ? "" : found->body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TestHttpServer server;
    const FreshClient client;
    const Script script = readScript(data, size);
    loadConfiguration(server, bodyOf(script, "apiconfig"), bodyOf(script, "gameconfig"));
    signIn();

    const std::vector<std::string> arguments(kMostArguments, "settings.json"); // an upload needs a file
    for (const Step& step : script)
        if (const ApiCall* call = callWithTag(step.head))
            buildRequest(*call, {arguments, ProfileManager::getInstance()->getProfile()}, {});
    return 0;
}
