#pragma once

#include "sandbox/server/User.h"

namespace sandbox {

/// Carries out an extension request of a signed-in user. The actor is always that user, whatever ids the request holds.
/// Commands that need no answer ("gecr", "ping", "utp") and unknown ones do nothing.
void runCommand(User& user, std::string_view command, const JsonReader& request);

} // namespace sandbox
