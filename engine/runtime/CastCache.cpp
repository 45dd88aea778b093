/*
 * Finds a component's looked-for part by casting once per pair of types and reusing the byte
 * offset from then on.
 */
#include "engine/runtime/CastCache.h"

#include "engine/runtime/Component.h"

namespace rv {

void* CastCache::Find(Component& c, const std::type_info& wanted, Cast cast) {
    const Pair pair{&typeid(c), &wanted};
    auto it = m_offsets.find(pair);
    if (it == m_offsets.end()) {
        void* found = cast(c);
        // Offset 0 is a valid hit, so a miss needs kNone.
        const std::ptrdiff_t offset = found ? static_cast<char*>(found) - reinterpret_cast<char*>(&c) : kNone;
        it = m_offsets.emplace(pair, offset).first;
    }
    return it->second == kNone ? nullptr : reinterpret_cast<char*>(&c) + it->second;
}

}  // namespace rv
