/*
 * Keeps preferences in an ordered map, so listing them needs no sort and a write is visible to the
 * next read.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace rv {

std::vector<PrefEntry> MemoryPrefsStore::Entries() const {
    std::vector<PrefEntry> out;
    out.reserve(m_values.size());
    for (const auto& [key, value] : m_values) out.push_back({key, value});
    return out;
}

std::optional<PrefValue> MemoryPrefsStore::Read(std::string_view key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::Write(std::string_view key, PrefValue value) {
    auto it = m_values.find(key);
    // The lookup takes the view itself; a key string is built only for a new entry.
    if (it == m_values.end())
        m_values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

}  // namespace rv
