/*
 * Under AddressSanitizer, lists the loaded libraries whose path holds a graphics key, then reopens
 * each, without loading anything new, so that it can't be unloaded.
 */
#include "engine/platform/GraphicsDrivers.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace rv {

void KeepGraphicsDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view key :
                 {"mesa", "dri", "gallium", "EGL", "GLES", "glapi", "LLVM", "drm", "X11", "xcb"})
                if (name.find(key) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(out)->emplace_back(name);
                    // One entry per library: libEGL_mesa.so would match both "mesa" and "EGL".
                    break;
                }
            // Zero continues the walk; any other value would end it at this library.
            return 0;
        },
        &names);
    // Outside the walk: dlopen must not run while the loader's list is locked.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace rv
