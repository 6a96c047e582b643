/*
 * Supplies a platform host with ready answers that notes the requests a test wants to check.
 */
#include "recording/RecordingHost.h"

#include "engine/services/Files.h"

RecordingHost& RecordingHost::install()
{
    auto owned = std::make_unique<RecordingHost>();
    // Taken before the move below, which leaves owned empty; it stays valid only as long as
    // PlatformHelper keeps the host.
    RecordingHost& host = *owned;
    host.results = {
        {PlatformResult::NetworkReachable, "true"},
        {PlatformResult::StorageRoot, engine::Files::getInstance()->dataFolder().string()},
        {PlatformResult::DeviceId, "test-device"},
        {PlatformResult::DeviceInfo, "TestPhone"},
        {PlatformResult::HasSim, "true"},
        {PlatformResult::Battery, "80"},
    };
    PlatformHelper::install(std::move(owned));
    return host;
}

std::vector<std::string> RecordingHost::textsOf(int id) const
{
    std::vector<std::string> texts;
    for (const Request& request : requests)
        if (request.id == id)
            texts.push_back(request.text);
    return texts;
}
