#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/platform/SdlSubsystem.h"
#include "engine/runtime/Subsystem.h"

union SDL_Event;

namespace rv {

// Drains SDL's event queue at the input poll of every frame. Every event goes
// to the registered listeners (the input rig, the window); the application's
// own events become World calls: going to the background, being minimised or
// losing the keyboard focus pauses the application, coming back resumes it,
// and a quit request quits.
class EventPump : public Subsystem {
  public:
    using Listener = std::function<void(const SDL_Event&)>;

    EventPump();
    ~EventPump() override;

    bool ok() const { return m_events.ok(); }

    // Returns an id for Disconnect. Listeners are called in the order
    // they were added; one may add or remove listeners while it runs.
    int Connect(Listener listener);
    void Disconnect(int id);

    // Called right after the world has heard that the application is paused,
    // when the system is short of memory and when it ends the application:
    // from these moments on the system may end the process without another
    // word, so what must survive is saved here.
    void OnGoingAway(std::function<void()> hook) { m_goingAway = std::move(hook); }

    void PollInput(World& world) override;

    bool IsApplicationPaused() const { return m_paused; }
    uint64_t EventsSeen() const { return m_eventsSeen; }

  private:
    void Dispatch(World& world, const SDL_Event& event);
    void SetPaused(World& world, bool paused);
    void Reconsider(World& world);

    struct Entry {
        int id;
        Listener listener;
    };
    SdlSubsystem m_events;
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
    bool m_paused = false;
    bool m_minimised = false;
    bool m_background = false;
    bool m_unfocused = false;
    std::function<void()> m_goingAway;
    uint64_t m_eventsSeen = 0;
};

}  // namespace rv
