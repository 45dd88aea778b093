#pragma once
#include <vector>

#include "engine/runtime/Sequence.h"
#include "game/core/GameEnums.h"

namespace rv {
class Random;
class Template;
}  // namespace rv

namespace game {

class GamePlayController;
struct MissionWiring;

// A level's enemies: their count, their split into waves and the spawning of
// each wave and the boss, and the tally of kills and headshots the result
// screen pays for, with its display and sounds.
class MissionWaves {
  public:
    // The mission it is part of, whose sequences, scene wiring and level it
    // uses; the mission owns the waves and outlives them.
    void Attach(GamePlayController& mission);

    // The flow of a level's fight.
    rv::Sequence SpawnLevelEnemy();
    void InitGenericLevel();
    rv::Sequence SpawnEnemyWave();
    // A template of the kind from the mode's pool; null when it has none.
    const rv::Template* GetRandomEnemy(EnemyType type);
    void SetEnemiesKilledCount();
    void CheckCurrentEnemyWaveStatus();
    void CheckLevelStatus();
    void UpdateEnemiesText();
    void SetHeadShotCount();
    void PlayEnemyDeathSound();
    void PlaySoundOnEnemyDeath();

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
    GamePlayController* m_mission = nullptr;
    const MissionWiring* m_scene = nullptr;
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
