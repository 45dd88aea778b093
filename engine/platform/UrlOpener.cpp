/*
 * An address is checked by scheme and characters, recorded, and then passed to the virtual
 * OpenWithSystem, where the headless and the SDL version part ways.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/runtime/Log.h"

namespace rv {

bool UrlOpener::IsAllowed(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string rest = url.substr(colon + 1);
    const bool web = (scheme == "http" || scheme == "https") && rest.rfind("//", 0) == 0 && rest.size() > 2;
    const bool store = scheme == "market" && rest.size() > 2;
    if (!web && !store) return false;
    // Control characters and spaces would let an address smuggle arguments.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("not opening '" + url + "': only http, https and market addresses are opened");
        return false;
    }
    // Recorded before the system is asked, so Opened() also holds addresses that then failed to
    // open.
    m_opened.push_back(url);
    if (!OpenWithSystem(url)) {
        Log::Warning("could not open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlUrlOpener::OpenWithSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace rv
