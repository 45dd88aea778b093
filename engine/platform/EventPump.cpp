#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {

EventPump::EventPump() : m_events(SDL_INIT_EVENTS) {
    if (!m_events.ok()) Log::Error("SDL events unavailable: " + m_events.error());
}

EventPump::~EventPump() = default;

int EventPump::Connect(Listener listener) {
    const int id = m_nextId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void EventPump::Disconnect(int id) {
    for (auto& e : m_listeners)
        if (e.id == id) e.listener = nullptr;  // compacted after dispatch; a listener may remove itself
}

void EventPump::PollInput(World& world) {
    if (!m_events.ok()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(world, event);
    // Erasing waits until here because Dispatch walks the list by index, and removing an entry
    // mid-walk would shift the ones after it.
    std::erase_if(m_listeners, [](const Entry& e) { return !e.listener; });
}

void EventPump::Dispatch(World& world, const SDL_Event& event) {
    ++m_eventsSeen;
    // Index loop: a listener may add listeners, which reallocates the list.
    const size_t count = m_listeners.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_listeners[i].listener) {
            Listener copy = m_listeners[i].listener;  // survives its own removal
            copy(event);
        }
    }
    switch (event.type) {
        case SDL_QUIT:
            world.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            m_background = true;
            Reconsider(world);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            m_background = false;
            Reconsider(world);
            break;
        case SDL_APP_LOWMEMORY:
        case SDL_APP_TERMINATING:
            // A phone short of memory ends background apps first, and this
            // one may be next, paused or not; a terminating one ends now.
            if (m_goingAway) m_goingAway();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    m_minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    m_minimised = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_unfocused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_unfocused = false;
                    break;
                default:
                    return;
            }
            Reconsider(world);
            break;
        default:
            break;
    }
}

void EventPump::Reconsider(World& world) {
    SetPaused(world, m_background || m_minimised || m_unfocused);
}

void EventPump::SetPaused(World& world, bool paused) {
    // The platform sends "will" and "did" for one change, and a minimised
    // window loses its focus too; the game hears it once.
    if (paused == m_paused) return;
    m_paused = paused;
    world.SetApplicationPaused(paused);
    // SDL on Android blocks the next poll once the app is in the background,
    // and the system may end it from there, so the store cannot wait for the
    // end of the frame.
    if (paused && m_goingAway) m_goingAway();
}

}  // namespace rv
