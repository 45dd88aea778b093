/*
 * Keeps name=value pairs in the order given and searches them from the newest back, so a repeated
 * name overrides the earlier one without erasing it. Has may search from the front, since any
 * match will do.
 */
#include "engine/runtime/LaunchSettings.h"

#include "engine/runtime/World.h"

namespace rv {

std::string LaunchSettings::Get(std::string_view name, std::string_view fallback) const {
    for (auto it = m_pairs.rbegin(); it != m_pairs.rend(); ++it)
        if (it->first == name) return it->second;
    return std::string(fallback);
}

bool LaunchSettings::Has(std::string_view name) const {
    for (const auto& [key, value] : m_pairs)
        if (key == name) return true;
    return false;
}

void LaunchSettings::Set(std::string name, std::string value) { m_pairs.emplace_back(std::move(name), std::move(value)); }

// A world without this subsystem answers like one whose settings lack the name.
std::string LaunchSettings::Read(const World& world, std::string_view name, std::string_view fallback) {
    const LaunchSettings* settings = world.GetSubsystem<LaunchSettings>();
    return settings ? settings->Get(name, fallback) : std::string(fallback);
}

}  // namespace rv
