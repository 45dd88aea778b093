#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Environment.h"

namespace rv {

// Sets or clears environment variables for one test and puts every one back
// as it was when the test ends. Link rv_platform to use it.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) Put(it->first.c_str(), it->second);
    }

    // An empty value clears the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        const std::string before = ReadEnvironment(name.c_str());
        m_saved.emplace_back(name, before.empty() ? std::nullopt : std::optional<std::string>(before));
        Put(name.c_str(), value);
    }

  private:
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value && !value->empty())
            WriteEnvironment(name, *value);
        else
            ClearEnvironment(name);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace rv
