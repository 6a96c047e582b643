#pragma once

namespace Z708::Core {

/// Gives the core, through `WebServiceLink`, the profile for its sign-in and the web calls for the host's callbacks.
void linkWebServiceToCore();

} // namespace Z708::Core
