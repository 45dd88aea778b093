#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace rv {

class Component;

// Whether a component's class is a looked-for class (or derives from it),
// worked out once per pair of classes and then found by the addresses of
// their type_info. A dynamic_cast that fails compares class names along the
// whole hierarchy, every time; a frame asks for the same few pairs
// thousands of times.
class CastCache {
  public:
    // `c` as a T, or null when it is none.
    template <class T>
    T* As(Component& c) {
        return static_cast<T*>(
            Find(c, typeid(T), [](Component& x) -> void* { return dynamic_cast<T*>(&x); }));
    }
    size_t PairsKnown() const { return m_offsets.size(); }

  private:
    using Cast = void* (*)(Component&);
    void* Find(Component& c, const std::type_info& wanted, Cast cast);

    struct Pair {
        const std::type_info* concrete;
        const std::type_info* wanted;
        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        size_t operator()(const Pair& p) const noexcept {
            return std::hash<const void*>()(p.concrete) * 31u + std::hash<const void*>()(p.wanted);
        }
    };
    // Where the looked-for part lies from the component's start, in bytes
    // (one layout per concrete class), or kNone.
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    std::unordered_map<Pair, std::ptrdiff_t, PairHash> m_offsets;
};

}  // namespace rv
