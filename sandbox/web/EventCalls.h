#pragma once

#include "sandbox/web/WebApi.h"

#include <functional>

namespace sandbox {

/// The events, each with its banner and the type of its page, and the guide of every game.
void addEventCalls(WebApi& api, std::function<std::string()> origin);

} // namespace sandbox
