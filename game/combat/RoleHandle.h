#pragma once
#include <memory>

namespace game {

// A non-owning handle to one role of a component (an interface it
// implements). It reads as null once the component is destroyed, as a Ref
// does: the scene builder hands these out, and a combat object that outlives
// its mission simply finds nobody to report to.
template <class Role>
class RoleHandle {
  public:
    RoleHandle() = default;
    RoleHandle(std::nullptr_t) {}
    // `impl` is a component (it carries a life token) that implements Role.
    template <class Impl>
    RoleHandle(Impl* impl) : m_role(impl), m_alive(impl ? impl->LifeToken() : nullptr) {}

    Role* Get() const { return (m_alive && *m_alive) ? m_role : nullptr; }
    Role* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    Role* m_role = nullptr;
    std::shared_ptr<bool> m_alive;
};

}  // namespace game
