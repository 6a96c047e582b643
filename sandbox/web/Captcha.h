#pragma once

#include "sandbox/support/Random.h"

#include <string>
#include <string_view>

namespace sandbox {

/// A PNG of up to five digits, 151 x 87 and below the 4,096 bytes that the client accepts.
std::string drawCaptcha(std::string_view digits, Random& random);

} // namespace sandbox
