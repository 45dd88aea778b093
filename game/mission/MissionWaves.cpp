#include "game/mission/MissionWaves.h"

#include "engine/runtime/Random.h"

namespace game {

void MissionWaves::SetBoundsForLevel(int levelIndex) {
    if (levelIndex < 10)
        SetBounds(1, 4);
    else
        SetBounds(2, 5);
}

void MissionWaves::SetBounds(int min, int max) {
    m_minSize = min;
    m_maxSize = max;
}

void MissionWaves::Split(std::vector<int>& list, int n, rv::Random& random) const {
    if (n < m_maxSize || n <= m_minSize) {
        list.push_back(n);
        return;
    }
    // Each draw is below the upper bound and n is at least that before it,
    // so n stays at 1 or more and the sizes always add up.
    do {
        const int a = random.Between(m_minSize, m_maxSize);
        list.push_back(a);
        n -= a;
        if (n >= 1 && n < m_maxSize) list.push_back(n);
    } while (n >= m_maxSize);
}

bool MissionWaves::StartNextWave() {
    if (m_waveIndex >= static_cast<int>(m_waves.size())) return false;
    m_waveSize = m_waves[static_cast<size_t>(m_waveIndex)];
    return true;
}

bool MissionWaves::CountWaveKill() {
    ++m_waveKills;
    if (m_waveKills < m_waveSize) return false;
    m_waveKills = 0;
    return true;
}

bool MissionWaves::NoteDeathForSound(int every) {
    if (++m_deathsForSound < every) return false;
    m_deathsForSound = 0;
    return true;
}

}  // namespace game
