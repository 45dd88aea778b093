#pragma once
#include <cstdint>
#include <string>

namespace rv {
class PrefsStore;
}

namespace game {

// An integer setting read every frame, kept in memory: the store is asked
// again only after a write through GameConfiguration or when another store
// has become the current one.
class StoredSetting {
  public:
    explicit StoredSetting(std::string key) : m_key(std::move(key)) {}
    int Get();

  private:
    std::string m_key;
    int m_value = 0;
    uint64_t m_seenWrites = UINT64_MAX;
    const rv::PrefsStore* m_seenStore = nullptr;
};

}  // namespace game
