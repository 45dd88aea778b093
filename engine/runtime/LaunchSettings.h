#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Subsystem.h"

namespace rv {

class World;

// The name=value settings a run was started with (the command line's --set),
// for services that have a manual-play or test switch, such as the local
// stand-in for the ad network. It lives in the World so no global is needed.
class LaunchSettings : public Subsystem {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    LaunchSettings() = default;
    explicit LaunchSettings(Pairs pairs) : m_pairs(std::move(pairs)) {}

    // The last value given for the name (a later --set wins), else `fallback`.
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    bool Has(std::string_view name) const;
    void Set(std::string name, std::string value);

    // The settings of the world, or an empty text when it has none.
    static std::string Read(const World& world, std::string_view name, std::string_view fallback = {});

private:
    Pairs m_pairs;
};

}  // namespace rv
