#pragma once
#include <memory>

namespace rv {

// Base of everything others may point at without owning it. A Ref learns that
// its target is gone because the target's life token flips when it dies.
class Tracked {
  public:
    Tracked() : m_alive(std::make_shared<bool>(true)) {}
    Tracked(const Tracked&) : m_alive(std::make_shared<bool>(true)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { *m_alive = false; }

    const std::shared_ptr<bool>& LifeToken() const { return m_alive; }

  private:
    std::shared_ptr<bool> m_alive;
};

// A non-owning handle that reads as null once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : m_ptr(other.m_ptr), m_alive(other.m_alive) {}

    void Reset(T* target = nullptr) {
        m_ptr = target;
        m_alive = target ? target->LifeToken() : nullptr;
    }

    T* Get() const { return (m_alive && *m_alive) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    template <class U>
    friend class Ref;
    T* m_ptr = nullptr;
    std::shared_ptr<bool> m_alive;
};

}  // namespace rv
