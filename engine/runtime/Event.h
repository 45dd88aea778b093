#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rv {

// A list of listeners run in the order they were added: a button's clicked, a
// slider's valueChanged, a screen's OnShow. Listeners added or removed while
// the event runs take effect from its next run, so a click that replaces the
// handlers of the button it came from (a popup filling itself again) is safe.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    uint64_t Connect(Listener listener) {
        if (!listener) return 0;
        const uint64_t id = m_nextId++;
        m_listeners.push_back({id, std::move(listener)});
        return id;
    }
    void Disconnect(uint64_t id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void DisconnectAll() { m_listeners.clear(); }
    size_t ConnectionCount() const { return m_listeners.size(); }

    void Emit(Args... args) const {
        if (m_listeners.empty()) return;
        const std::vector<Entry> snapshot = m_listeners;
        for (const Entry& e : snapshot) e.listener(args...);
    }

  private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    uint64_t m_nextId = 1;
};

}  // namespace rv
