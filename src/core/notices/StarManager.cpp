/*
 * Applies a star event to the shared state, with "sm" deciding which of the other keys are read.
 */
#include "core/notices/StarManager.h"

#include "base/Json.h"
#include "base/Log.h"

namespace Z708::Core {

void StarManager::handleMess(std::string_view json)
{
    const JsonDocument in(json);
    if (!in.ok())
        logs::debug("parse StarManager json {}!", json);
    if (!in.read("sm", SubKey_))
        return;

    if (SubKey_ == kSwitched) {
        if (in.has("iat"))
            IsActive_ = in["iat"].asBool();
        if (in.has("ianm"))
            IsNext_ = in["ianm"].asBool();
    }
    // A refusal reads only the message, so NumStar_ keeps its last value.
    if (SubKey_ == kAwarded || SubKey_ == kRefused)
        in.read("mes", ErrorMess_);
    if (SubKey_ == kAwarded)
        in.read("ns", NumStar_);
}

} // namespace Z708::Core
