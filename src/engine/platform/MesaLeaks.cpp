/*
 * Pins the graphics driver's libraries that are already loaded, so that closing their handles does
 * not unload them.
 */
#include "engine/platform/MesaLeaks.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine {

void keepMesaLoaded()
{
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    // `RTLD_NOLOAD` loads nothing new, and `RTLD_NODELETE` marks the library to stay, so the
    // returned handle is not needed.
    for (const std::string& library : libraries)
        for (const char* mark : {"_dri.so", "_mesa.so", "libgallium"})
            if (library.find(mark) != std::string::npos)
                dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace engine
