#pragma once

#include "engine/services/HttpClient.h"
#include "webservice/ApiCall.h"

namespace Z708::Core {

/// An upload gives the shared HTTP client this time-out, and it stays until the configuration is loaded again.
inline constexpr std::chrono::seconds kUploadTimeout{100};

/// The filled and signed request. Nothing, and a log line, when its template or its picture is missing.
/// `urlLog` replaces the call's own log text.
std::optional<engine::HttpRequest> buildRequest(const ApiCall& call, const CallContext& context,
                                                std::string_view urlLog = {});

} // namespace Z708::Core
