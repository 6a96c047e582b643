#pragma once

#include "core/events/SystemMessageManager.h"

namespace Z708::Core {

/// The handler of each system request id. Each updates rooms and users, and publishes a system event.
std::map<int, std::unique_ptr<IMessageHandler>> makeSystemHandlers();

} // namespace Z708::Core
