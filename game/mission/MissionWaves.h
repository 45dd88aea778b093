#pragma once
#include <vector>

namespace rv {
class Random;
}

namespace game {

// The count of a level's enemies, their split into waves, and the tally of
// kills and headshots the result screen pays for.
class MissionWaves {
  public:
    // Later levels come in larger waves.
    void SetBoundsForLevel(int levelIndex);
    void SetBounds(int min, int max);
    int MinSize() const { return m_minSize; }
    int MaxSize() const { return m_maxSize; }
    // Appends sizes that add up to n, each drawn from the bounds (the last
    // one is what is left); a count below the bounds is one wave.
    void Split(std::vector<int>& list, int n, rv::Random& random) const;
    // The level's own waves, split from its enemy count.
    std::vector<int>& Waves() { return m_waves; }
    const std::vector<int>& Waves() const { return m_waves; }

    void SetLevelEnemies(int n) { m_levelEnemies = n; }
    int LevelEnemies() const { return m_levelEnemies; }
    int Kills() const { return m_kills; }
    int HeadShots() const { return m_headShots; }
    bool AllKilled() const { return m_kills >= m_levelEnemies; }

    // The wave to spawn next: false when every wave has come.
    bool StartNextWave();
    int WaveIndex() const { return m_waveIndex; }
    int WaveSize() const { return m_waveSize; }
    // Advanced at the end of the spawning, not when the wave is wiped out: a
    // wave killed within its last spawn interval starts the next wave's
    // spawning, which asks for it only after its own wait.
    void FinishWaveSpawning() { ++m_waveIndex; }

    void CountKill() { ++m_kills; }
    // True when the kill wipes out the current wave.
    bool CountWaveKill();
    void CountHeadShot() { ++m_headShots; }
    // The deaths since the last batched death sound; true, and a fresh
    // count, once there are `every` of them.
    bool NoteDeathForSound(int every);

  private:
    int m_minSize = 0;
    int m_maxSize = 0;
    std::vector<int> m_waves;
    int m_levelEnemies = 0;
    int m_kills = 0;
    int m_headShots = 0;
    int m_waveIndex = 0;
    int m_waveSize = 0;
    int m_waveKills = 0;
    int m_deathsForSound = 0;
};

}  // namespace game
