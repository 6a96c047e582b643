#pragma once

namespace engine {

/// Mesa keeps caches in its globals, which look like leaks of no library at all once closing a window has unloaded it.
/// Call this while a window is open: its libraries then stay, and the leak checker needs no suppressions.
void keepMesaLoaded();

} // namespace engine
