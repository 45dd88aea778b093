#include "engine/platform/AlsaQuiet.h"

#include <dlfcn.h>

namespace rv {
namespace {

// ALSA's error handler signature (snd_lib_error_handler_t).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetHandler = int (*)(AlsaErrorHandler);

void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaMessages() {
    // SDL opens ALSA itself, by name, when it picks that driver: the handler
    // set here is the one it gets, since the library is loaded once per process.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(Quiet);
    // The library stays loaded for SDL; not closing it keeps the handler in place.
}

}  // namespace rv
