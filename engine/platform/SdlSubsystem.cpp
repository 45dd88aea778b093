#include "engine/platform/SdlSubsystem.h"

#include <SDL.h>

namespace rv {

SdlSubsystem::SdlSubsystem(uint32_t flags) : m_flags(flags) {
    m_ok = SDL_InitSubSystem(flags) == 0;
    if (!m_ok) m_error = SDL_GetError();
}

SdlSubsystem::~SdlSubsystem() {
    if (!m_ok) return;
    SDL_QuitSubSystem(m_flags);
    // The last holder also releases what SDL keeps for itself.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace rv
