/*
 * Loads libcurl at run time through SDL and fills a table of function pointers, so callers need no
 * link to the library itself. Get runs Open on its first call and keeps the outcome, good or bad,
 * in a static; a failure is therefore not retried, and later calls report the same error.
 */
#include "engine/platform/CurlLibrary.h"

#include <SDL.h>

namespace rv {

namespace {

struct Opened {
    CurlLibrary library;
    std::string error;
    bool ok = false;
};

template <typename Function>
bool Bind(void* object, const char* name, Function& to, std::string& error) {
    to = reinterpret_cast<Function>(SDL_LoadFunction(object, name));
    // Keeps the first missing name and leaves later ones out of the message.
    if (!to && error.empty()) error = std::string("libcurl has no ") + name;
    return to != nullptr;
}

Opened Open() {
    Opened opened;
    // The library stays loaded for the rest of the run: handles may live
    // until the very end.
    void* object = SDL_LoadObject("libcurl.so.4");
    if (!object) {
        opened.error = std::string("libcurl is not installed (") + SDL_GetError() + ")";
        return opened;
    }
    CurlLibrary& c = opened.library;
    std::string& e = opened.error;
    // A single & does not short-circuit, so every function is looked up even after one is missing.
    const bool bound = Bind(object, "curl_global_init", c.global_init, e) &
                       Bind(object, "curl_easy_init", c.easy_init, e) &
                       Bind(object, "curl_easy_setopt", c.easy_setopt, e) &
                       Bind(object, "curl_easy_getinfo", c.easy_getinfo, e) &
                       Bind(object, "curl_easy_strerror", c.easy_strerror, e) &
                       Bind(object, "curl_easy_cleanup", c.easy_cleanup, e) &
                       Bind(object, "curl_multi_init", c.multi_init, e) &
                       Bind(object, "curl_multi_add_handle", c.multi_add_handle, e) &
                       Bind(object, "curl_multi_remove_handle", c.multi_remove_handle, e) &
                       Bind(object, "curl_multi_perform", c.multi_perform, e) &
                       Bind(object, "curl_multi_info_read", c.multi_info_read, e) &
                       Bind(object, "curl_multi_cleanup", c.multi_cleanup, e);
    if (!bound) return opened;
    // libcurl wants its global set-up before the first handle.
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        opened.error = "libcurl could not start";
        return opened;
    }
    // Set last, so each early return above leaves ok false and Get hands out no half-filled table.
    opened.ok = true;
    return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    // Initialisation of a local static runs once even with several threads; the others wait for
    // it.
    static const Opened opened = Open();
    if (!opened.ok) {
        error = opened.error;
        return nullptr;
    }
    return &opened.library;
}

}  // namespace rv
