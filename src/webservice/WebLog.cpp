#include "webservice/WebLog.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/util/GCLog.h"

namespace Z708::Core {

void logOutcome(const engine::HttpResponse& response, std::string_view address)
{
    GCLog::writeLog("HTTP Status Code: {}, Tag = {}", response.status, response.tag);
    if (response.ok())
        return;
    logs::error("Response Failed{}{}", address.empty() ? "" : " ", address);
    logs::error("ErrorBuffer: {}", response.error);
}

void logFilled(std::string_view pattern, std::string_view value, bool withTimeOfDay)
{
    if (pattern.empty() || !logs::enabled(logs::Level::Debug))
        return;
    if (withTimeOfDay)
        GCLog::writeLog("{}", text::fill(pattern, value));
    else
        logs::debug("{}", text::fill(pattern, value));
}

} // namespace Z708::Core
