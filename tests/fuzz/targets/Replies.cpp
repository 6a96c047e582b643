// Replies of the web service, into their models and holders. Each step is a tag of ApiTags.h and the reply to it.

#include "fuzz/support/Deployment.h"
#include "fuzz/support/FreshClient.h"
#include "fuzz/support/Script.h"

using namespace Z708::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FreshClient client;
    signIn();
    for (const Step& step : readScript(data, size)) {
        if (const ApiCall* call = callWithTag(step.head)) {
            const RefPtr<WebReply> reply = call->makeReply();
            reply->parse(step.body);
            if (call->effect)
                call->effect(*reply);
        }
    }
    return 0;
}
