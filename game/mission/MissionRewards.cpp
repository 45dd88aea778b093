#include "game/mission/MissionRewards.h"

#include <string>

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "game/store/WeaponItem.h"

namespace game {

const Place* MissionRewards::TakeSpot(const std::vector<Place>& points, rv::Random& random) {
    if (m_spotsTaken.size() != points.size()) m_spotsTaken.resize(points.size(), 0);
    std::vector<size_t> free;
    for (size_t i = 0; i < m_spotsTaken.size(); ++i)
        if (m_spotsTaken[i] == 0) free.push_back(i);
    if (free.empty()) {
        // Every spot is taken: more boxes than spots. Report it rather than
        // search for ever; the caller leaves the box where it stands.
        rv::Log::Warning("[GamePlayController] Every reward spot is taken; " + std::to_string(points.size()) +
                         " spots are not enough for this level.");
        return nullptr;
    }
    const size_t index = free[static_cast<size_t>(random.Between(0, static_cast<int>(free.size())))];
    m_spotsTaken[index] = 1;
    return &points[index];
}

void MissionRewards::AddTile(WeaponItem* tile) {
    m_tiles.emplace_back(tile);
}

WeaponItem* MissionRewards::Highlighted() const {
    return m_highlighted.Get();
}

void MissionRewards::Highlight(WeaponItem* tile) {
    m_highlighted.Reset(tile);
}

}  // namespace game
