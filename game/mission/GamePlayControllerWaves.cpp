// Enemy waves, bosses and the accounting of kills and headshots.
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/GamePlayController.h"

namespace game {

rv::Sequence GamePlayController::SpawnLevelEnemy() {
    co_await rv::Wait(1.0f);
    if (currentMode != GameModes::Sniper) {
        InitGenericLevel();
        if (lootBox && !availablePointsForRewards.empty()) {
            const Place& spot = GetWorld().GetRandom().Pick(availablePointsForRewards);
            GetWorld().Spawn(lootBox, spot.position - glm::vec3(0.0f, 0.8f, 0.0f));
        }
        co_return;
    }
    if (!currentLevel) co_return;
    // By index: the level's table is content that lives as long as the scene.
    for (size_t i = 0; i < currentLevel->enemies.size(); ++i) {
        const EnemyAttributes entry = currentLevel->enemies[i];
        if (EnemySpawner* spawner = enemySpawner.Get())
            spawner->InstanitateEnemy(GetRandomEnemy(entry.type), entry);
        co_await rv::Wait(0.2f);
    }
}

void GamePlayController::InitGenericLevel() {
    m_waves.SetBoundsForLevel(currentLevelIndex);
    if (!currentLevel || currentLevel->enemiesCount < 1) return;
    m_waves.SetLevelEnemies(currentLevel->enemiesCount);
    const int n =
        currentLevel->type == LevelType::Boss ? currentLevel->enemiesCount - 1 : currentLevel->enemiesCount;
    InitEnemyWaves(m_waves.Waves(), n);
    StartSequence(SpawnEnemyWave());
}

void GamePlayController::InitEnemyWaves(std::vector<int>& list, int n) {
    m_waves.Split(list, n, GetWorld().GetRandom());
}

rv::Sequence GamePlayController::SpawnEnemyWave() {
    co_await rv::Wait(0.5f);
    if (!m_waves.StartNextWave()) co_return;
    rv::Random& random = GetWorld().GetRandom();
    // The size is read again on every spawn: a wave wiped out in its last
    // interval has started the next one's spawning meanwhile.
    for (int i = 0; i < m_waves.WaveSize(); ++i) {
        EnemyAttributes a;
        a.behaviour = random.Between(0, 6) >= 3 ? EnemyBehaviour::Patrol : EnemyBehaviour::Hunt;
        a.wayPointCount = a.behaviour == EnemyBehaviour::Patrol ? 4 : 0;
        a.hitPoints = 100.0f;
        a.damage = 2.0f;
        if (!genericEnemySpawnPoints.empty()) a.spawnPoint = random.Pick(genericEnemySpawnPoints);
        a.genericShooterController = shooterController;
        if (EnemySpawner* spawner = enemySpawner.Get())
            spawner->InstanitateEnemy(GetRandomEnemy(EnemyType::Simple), a);
        co_await rv::Wait(0.5f);
    }
    m_waves.FinishWaveSpawning();
}

const rv::Template* GamePlayController::GetRandomEnemy(EnemyType type) {
    std::vector<rv::Template>* pool = nullptr;
    if (type == EnemyType::Boss)
        pool = &bosses;
    else if (type == EnemyType::Simple)
        pool = currentMode == GameModes::Galting ? &gatlingEnemies : &enemies;
    if (!pool || pool->empty()) return nullptr;
    return &GetWorld().GetRandom().Pick(*pool);
}

const Place* GamePlayController::GetRandomPoint(const std::vector<Place>& points) {
    return m_rewards.TakeSpot(points, GetWorld().GetRandom());
}

void GamePlayController::SetEnemiesKilledCount() {
    PlayEnemyDeathSound();
    m_waves.CountKill();
    CheckCurrentEnemyWaveStatus();
    CheckLevelStatus();
    UpdateEnemiesText();
    if (currentLevel && currentLevel->type == LevelType::Boss &&
        m_waves.Kills() == m_waves.LevelEnemies() - 1) {
        EnemyAttributes boss;
        boss.behaviour = EnemyBehaviour::Hunt;
        boss.wayPointCount = 0;
        boss.hitPoints = 300.0f;
        boss.damage = 10.0f;
        if (!genericEnemySpawnPoints.empty())
            boss.spawnPoint = GetWorld().GetRandom().Pick(genericEnemySpawnPoints);
        boss.genericShooterController = shooterController;
        if (EnemySpawner* spawner = enemySpawner.Get())
            spawner->InstanitateEnemy(GetRandomEnemy(EnemyType::Boss), boss);
    }
    if (m_waves.NoteDeathForSound(1)) CallLater(DelayedCall::PlaySoundOnEnemyDeath, 0.5f);
}

void GamePlayController::CheckCurrentEnemyWaveStatus() {
    if (m_waves.CountWaveKill()) StartSequence(SpawnEnemyWave());
}

void GamePlayController::CheckLevelStatus() {
    if (m_waves.AllKilled()) StartOutcome(MissionState::completed);
}

void GamePlayController::UpdateEnemiesText() {
    if (rv::Text* t = txt_TotalEnemies.Get())
        t->text = std::to_string(m_waves.Kills()) + "/" + std::to_string(m_waves.LevelEnemies());
}

void GamePlayController::SetHeadShotCount() {
    m_waves.CountHeadShot();
    if (rv::SceneObject* o = headShot.Get()) o->SetOn(true);
    // Every report schedules its own switch-off: a second headshot does not
    // keep the indicator up longer.
    CallLater(DelayedCall::Disable, 2.0f);
}

void GamePlayController::Disable() {
    if (rv::SceneObject* o = headShot.Get()) o->SetOn(false);
}

void GamePlayController::PlayOnController(const std::string& clip) {
    rv::AudioSource* source = audioSource.Get();
    if (!source || clip.empty()) return;
    source->clip = clip;
    source->Play();
}

void GamePlayController::PlayEnemyDeathSound() {
    if (currentLevel && currentLevel->type == LevelType::Reward) return;
    if (enemyDeathSound.empty()) return;
    PlayOnController(GetWorld().GetRandom().Pick(enemyDeathSound));
}

void GamePlayController::PlaySoundOnEnemyDeath() {
    if (enemyDown.empty()) return;
    PlayOnController(GetWorld().GetRandom().Pick(enemyDown));
}

}  // namespace game
