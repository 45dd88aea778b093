#pragma once
#include <map>

#include "engine/prefs/PrefsStore.h"

namespace rv {

// A store that lives only as long as the process: for tests, and the
// fallback when no file can be used.
class MemoryPrefsStore : public PrefsStore {
  public:
    std::vector<PrefEntry> Entries() const override;

  protected:
    std::optional<PrefValue> Read(std::string_view key) const override;
    void Write(std::string_view key, PrefValue value) override;

  private:
    std::map<std::string, PrefValue, std::less<>> m_values;
};

}  // namespace rv
