#pragma once

#include "engine/services/HttpClient.h"

#include <string_view>

namespace Z708::Core {

/// Logs how a request ended. Its address is named only when given, for that of a web call may hold a secret.
void logOutcome(const engine::HttpResponse& response, std::string_view address = {});

/// Logs the text with its "%s" filled by the value; an empty text logs nothing.
void logFilled(std::string_view pattern, std::string_view value, bool withTimeOfDay = false);

} // namespace Z708::Core
