#pragma once

#include "webservice/ApiCall.h"

namespace Z708::Core {

/// The description of the call with one of the tags of ApiTags.h.
const ApiCall& findApiCall(std::string_view tag);

} // namespace Z708::Core
