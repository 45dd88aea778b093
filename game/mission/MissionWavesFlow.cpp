// The waves' spawning, the bosses, and the display and sounds of the tally.
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionWaves.h"

namespace game {

// Spawns a level's enemies and turns each reported kill into the next wave, the boss or the
// level's completion. SpawnLevelEnemy either places a Sniper level's listed enemies or has
// InitGenericLevel split the enemy count into waves and start the first. From then on kills drive
// the flow: SetEnemiesKilledCount updates the tally, and a wiped-out wave starts SpawnEnemyWave
// again. Attach has to run first, as the other methods use the mission and scene pointers
// unchecked.
void MissionWaves::Attach(GamePlayController& mission) {
    m_mission = &mission;
    m_scene = &mission.Wiring();
}

rv::Sequence MissionWaves::SpawnLevelEnemy() {
    co_await rv::Wait(1.0f);
    if (m_mission->currentMode != GameModes::Sniper) {
        InitGenericLevel();
        if (m_scene->lootBox && !m_scene->availablePointsForRewards.empty()) {
            const Place& spot = m_mission->GetWorld().GetRandom().Pick(m_scene->availablePointsForRewards);
            // The box is set 0.8 below the spot: a spot at height 1.0 puts it at 0.2.
            m_mission->GetWorld().Spawn(m_scene->lootBox, spot.position - glm::vec3(0.0f, 0.8f, 0.0f));
        }
        co_return;
    }
    if (!m_mission->currentLevel) co_return;
    // By index: the level's table is content that lives as long as the scene.
    for (size_t i = 0; i < m_mission->currentLevel->enemies.size(); ++i) {
        // A copy, so the entry handed to the spawner does not refer into the level's table.
        const EnemyAttributes entry = m_mission->currentLevel->enemies[i];
        if (EnemySpawner* spawner = m_scene->enemySpawner.Get())
            spawner->InstanitateEnemy(GetRandomEnemy(entry.type), entry);
        co_await rv::Wait(0.2f);
    }
}

void MissionWaves::InitGenericLevel() {
    // The bounds must be set before Split, which draws from them and would otherwise work with
    // zeros.
    SetBoundsForLevel(m_mission->currentLevelIndex);
    if (!m_mission->currentLevel || m_mission->currentLevel->enemiesCount < 1) return;
    SetLevelEnemies(m_mission->currentLevel->enemiesCount);
    // The boss is held back from the waves but stays in the level's total. A Boss level of 9 at
    // index 3 splits 8 with bounds 1 and 4: draws of 3 and 2 leave 3, so the waves are 3, 2 and 3.
    const int n = m_mission->currentLevel->type == LevelType::Boss ? m_mission->currentLevel->enemiesCount - 1
                                                                   : m_mission->currentLevel->enemiesCount;
    Split(m_waves, n, m_mission->GetWorld().GetRandom());
    m_mission->StartSequence(SpawnEnemyWave());
}

rv::Sequence MissionWaves::SpawnEnemyWave() {
    // This wait must not be shorter than the one after each spawn. If a wave dies 0.3 seconds
    // after its last spawn, its own sequence advances the index at 0.5 and this one asks for the
    // next wave at 0.8.
    co_await rv::Wait(0.5f);
    if (!StartNextWave()) co_return;
    rv::Random& random = m_mission->GetWorld().GetRandom();
    // The size is read again on every spawn: a wave wiped out in its last
    // interval has started the next one's spawning meanwhile.
    for (int i = 0; i < WaveSize(); ++i) {
        EnemyAttributes a;
        // Between(0, 6) yields 0 to 5, so patrolling and hunting are equally likely.
        a.behaviour = random.Between(0, 6) >= 3 ? EnemyBehaviour::Patrol : EnemyBehaviour::Hunt;
        a.wayPointCount = a.behaviour == EnemyBehaviour::Patrol ? 4 : 0;
        a.hitPoints = 100.0f;
        a.damage = 2.0f;
        if (!m_scene->genericEnemySpawnPoints.empty())
            a.spawnPoint = random.Pick(m_scene->genericEnemySpawnPoints);
        a.genericShooterController = m_scene->shooterController;
        if (EnemySpawner* spawner = m_scene->enemySpawner.Get())
            spawner->InstanitateEnemy(GetRandomEnemy(EnemyType::Simple), a);
        co_await rv::Wait(0.5f);
    }
    FinishWaveSpawning();
}

// Kinds other than Boss and Simple have no pool and give null. The pointer leads into the scene's
// own list, so it holds only while that list is unchanged.
const rv::Template* MissionWaves::GetRandomEnemy(EnemyType type) {
    const std::vector<rv::Template>* pool = nullptr;
    if (type == EnemyType::Boss)
        pool = &m_scene->bosses;
    else if (type == EnemyType::Simple)
        pool = m_mission->currentMode == GameModes::Galting ? &m_scene->gatlingEnemies : &m_scene->enemies;
    if (!pool || pool->empty()) return nullptr;
    return &m_mission->GetWorld().GetRandom().Pick(*pool);
}

// CountKill comes before the checks and the text, which all read the new count.
void MissionWaves::SetEnemiesKilledCount() {
    PlayEnemyDeathSound();
    CountKill();
    CheckCurrentEnemyWaveStatus();
    CheckLevelStatus();
    UpdateEnemiesText();
    // The boss comes once the waves are dead: with 9 enemies the eighth kill spawns it and the
    // ninth completes the level. Kills only grow, so the equality holds for a single kill.
    if (m_mission->currentLevel && m_mission->currentLevel->type == LevelType::Boss &&
        Kills() == LevelEnemies() - 1) {
        EnemyAttributes boss;
        boss.behaviour = EnemyBehaviour::Hunt;
        boss.wayPointCount = 0;
        boss.hitPoints = 300.0f;
        boss.damage = 10.0f;
        if (!m_scene->genericEnemySpawnPoints.empty())
            boss.spawnPoint = m_mission->GetWorld().GetRandom().Pick(m_scene->genericEnemySpawnPoints);
        boss.genericShooterController = m_scene->shooterController;
        if (EnemySpawner* spawner = m_scene->enemySpawner.Get())
            spawner->InstanitateEnemy(GetRandomEnemy(EnemyType::Boss), boss);
    }
    // With a batch of 1 every kill schedules the sound; a larger number would play it once per
    // that many deaths.
    if (NoteDeathForSound(1))
        m_mission->CallLater(GamePlayController::DelayedCall::PlaySoundOnEnemyDeath, 0.5f);
}

// The kill that ends the last wave starts a sequence too; it finds no wave left and returns.
void MissionWaves::CheckCurrentEnemyWaveStatus() {
    if (CountWaveKill()) m_mission->StartSequence(SpawnEnemyWave());
}

// Kills beyond the total pass this test again, and MissionOutcome refuses the repeated ending.
void MissionWaves::CheckLevelStatus() {
    if (AllKilled()) m_mission->StartOutcome(MissionState::completed);
}

void MissionWaves::UpdateEnemiesText() {
    if (rv::Text* t = m_scene->txt_TotalEnemies.Get())
        t->text = std::to_string(Kills()) + "/" + std::to_string(LevelEnemies());
}

// Counts apart from the kills, and does so even when the scene has no indicator to show.
void MissionWaves::SetHeadShotCount() {
    CountHeadShot();
    if (rv::SceneObject* o = m_scene->headShot.Get()) o->SetOn(true);
    // Every report schedules its own switch-off: a second headshot does not
    // keep the indicator up longer.
    m_mission->CallLater(GamePlayController::DelayedCall::Disable, 2.0f);
}

// Reward levels stay silent here, while the delayed PlaySoundOnEnemyDeath makes no such exception.
void MissionWaves::PlayEnemyDeathSound() {
    if (m_mission->currentLevel && m_mission->currentLevel->type == LevelType::Reward) return;
    if (m_scene->enemyDeathSound.empty()) return;
    m_mission->PlayOnController(m_mission->GetWorld().GetRandom().Pick(m_scene->enemyDeathSound));
}

void MissionWaves::PlaySoundOnEnemyDeath() {
    if (m_scene->enemyDown.empty()) return;
    m_mission->PlayOnController(m_mission->GetWorld().GetRandom().Pick(m_scene->enemyDown));
}

}  // namespace game
