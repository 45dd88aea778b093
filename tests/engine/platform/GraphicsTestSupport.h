#pragma once
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace rv::test {

// The GL stack (Mesa's EGL and DRI driver, LLVM) keeps a little memory until
// exit and is unloaded when the window closes; LeakSanitizer then cannot name
// the module of those blocks, so scripts/lsan.supp cannot match them. Pinning
// the loaded graphics libraries keeps them named. Call after opening a window.
inline void KeepGraphicsDriversLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view key :
                 {"mesa", "dri", "gallium", "EGL", "GLES", "glapi", "LLVM", "drm", "X11", "xcb"})
                if (name.find(key) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(out)->emplace_back(name);
                    break;
                }
            return 0;
        },
        &names);
    // Outside the walk: dlopen must not run while the loader's list is locked.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace rv::test
