// Enemy waves, bosses and the accounting of kills and headshots.
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/GamePlayController.h"

namespace game {

// Waits a second, then fills the level. Sniper mode spawns the enemies of the level's table one by
// one; the other modes get random waves from InitGenericLevel and, if there is a template and a
// spot for it, a loot box.
rv::Sequence GamePlayController::SpawnLevelEnemy() {
    co_await rv::Wait(1.0f);
    if (currentMode != GameModes::Sniper) {
        InitGenericLevel();
        if (lootBox && !availablePointsForRewards.empty()) {
            const Place& spot = GetWorld().GetRandom().Pick(availablePointsForRewards);
            // The box stands 0.8 below the chosen point. MissionBot adds the same 0.8 when it
            // walks to a box, so change both together.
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

// Sets the wave sizes and the level's total, then starts the first wave. Below level 10 a draw
// gives 1 to 3 enemies, from level 10 on 2 to 4, because max_offset itself is not drawn.
void GamePlayController::InitGenericLevel() {
    if (currentLevelIndex < 10) {
        min_offset = 1;
        max_offset = 4;
    } else {
        min_offset = 2;
        max_offset = 5;
    }
    if (!currentLevel || currentLevel->enemiesCount < 1) return;
    totalLevelEnemies = currentLevel->enemiesCount;
    // A Boss level keeps one enemy out of the waves: with enemiesCount 8 the waves share 7, and
    // SetEnemiesKilledCount sends the boss on the seventh kill.
    const int n =
        currentLevel->type == LevelType::Boss ? currentLevel->enemiesCount - 1 : currentLevel->enemiesCount;
    InitEnemyWaves(enemyWaves, n);
    StartSequence(SpawnEnemyWave());
}

// Appends random wave sizes that add up to n. With offsets 1 and 4 and n = 10, draws of 3, 2 and 3
// leave 2, which becomes the last wave: 3, 2, 3, 2.
void GamePlayController::InitEnemyWaves(std::vector<int>& list, int n) {
    if (n < max_offset || n <= min_offset) {
        list.push_back(n);
        return;
    }
    // Each draw is below max_offset and n is at least max_offset before it,
    // so n stays at 1 or more and the sizes always add up.
    do {
        const int a = GetWorld().GetRandom().Between(min_offset, max_offset);
        list.push_back(a);
        n -= a;
        // The remainder can be smaller than min_offset: with offsets 2 and 5, n = 5 and a draw of
        // 4 leave a wave of 1.
        if (n >= 1 && n < max_offset) list.push_back(n);
    } while (n >= max_offset);
}

rv::Sequence GamePlayController::SpawnEnemyWave() {
    co_await rv::Wait(0.5f);
    // Wiping out the last wave starts this sequence once more; the index then equals the number of
    // waves and it ends here.
    if (currentEnemyWaveIndex >= static_cast<int>(enemyWaves.size())) co_return;
    // Set before the first spawn, since CheckCurrentEnemyWaveStatus compares kills with it while
    // the wave is still arriving.
    currentWaveEnemiesCount = enemyWaves[static_cast<size_t>(currentEnemyWaveIndex)];
    rv::Random& random = GetWorld().GetRandom();
    for (int i = 0; i < currentWaveEnemiesCount; ++i) {
        EnemyAttributes a;
        // Draws run from 0 to 5: 3, 4 and 5 make a patroller with four way points, the rest a
        // hunter with none.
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
    // Advanced at the end of the spawning, not when the wave is wiped out: a
    // wave killed within its last 0.5 s starts the next wave's sequence, which
    // reads the index only after its own wait.
    ++currentEnemyWaveIndex;
}

// Returns null for an empty pool or a type other than Boss and Simple. Otherwise the pointer leads
// into the member vector, so it must not be kept across a change to that pool.
const rv::Template* GamePlayController::GetRandomEnemy(EnemyType type) {
    std::vector<rv::Template>* pool = nullptr;
    if (type == EnemyType::Boss)
        pool = &bosses;
    else if (type == EnemyType::Simple)
        pool = currentMode == GameModes::Galting ? &gatlingEnemies : &enemies;
    if (!pool || pool->empty()) return nullptr;
    return &GetWorld().GetRandom().Pick(*pool);
}

// check_Points runs parallel to points, with 1 marking a spot already handed out. Drawing from the
// free spots alone means one draw is enough, however few are left.
const Place* GamePlayController::GetRandomPoint(const std::vector<Place>& points) {
    if (check_Points.size() != points.size()) check_Points.resize(points.size(), 0);
    std::vector<size_t> free;
    for (size_t i = 0; i < check_Points.size(); ++i)
        if (check_Points[i] == 0) free.push_back(i);
    if (free.empty()) {
        // Every spot is taken: more boxes than spots. Report it rather than
        // search for ever; the caller leaves the box where it stands.
        rv::Log::Warning("[GamePlayController] Every reward spot is taken; " + std::to_string(points.size()) +
                         " spots are not enough for this level.");
        return nullptr;
    }
    const size_t index =
        free[static_cast<size_t>(GetWorld().GetRandom().Between(0, static_cast<int>(free.size())))];
    check_Points[index] = 1;
    return &points[index];
}

// Counts one kill. The total has to go up before the checks, because the level check, the text and
// the boss test all read it.
void GamePlayController::SetEnemiesKilledCount() {
    PlayEnemyDeathSound();
    ++countForDeathSounds;
    ++totalEnemiesKilledCount;
    CheckCurrentEnemyWaveStatus();
    CheckLevelStatus();
    UpdateEnemiesText();
    if (currentLevel && currentLevel->type == LevelType::Boss &&
        totalEnemiesKilledCount == totalLevelEnemies - 1) {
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
    if (countForDeathSounds >= 1) {
        CallLater(DelayedCall::PlaySoundOnEnemyDeath, 0.5f);
        countForDeathSounds = 0;
    }
}

// The wave's own count returns to zero when it reaches the wave's size, so the kill that empties
// one wave starts the next.
void GamePlayController::CheckCurrentEnemyWaveStatus() {
    ++waveEnemiesKilledCount;
    if (waveEnemiesKilledCount >= currentWaveEnemiesCount) {
        waveEnemiesKilledCount = 0;
        StartSequence(SpawnEnemyWave());
    }
}

void GamePlayController::CheckLevelStatus() {
    if (totalEnemiesKilledCount >= totalLevelEnemies) StartOutcome(MissionState::completed);
}

void GamePlayController::UpdateEnemiesText() {
    if (rv::Text* t = txt_TotalEnemies.Get())
        t->text = std::to_string(totalEnemiesKilledCount) + "/" + std::to_string(totalLevelEnemies);
}

void GamePlayController::SetHeadShotCount() {
    // With headshots at 0 s and 1.5 s the indicator goes dark at 2 s, half a second after the
    // second one.
    ++totalHeadShotsCount;
    if (rv::SceneObject* o = headShot.Get()) o->SetOn(true);
    // Every report schedules its own switch-off: a second headshot does not
    // keep the indicator up longer.
    CallLater(DelayedCall::Disable, 2.0f);
}

void GamePlayController::Disable() {
    if (rv::SceneObject* o = headShot.Get()) o->SetOn(false);
}

// Both kill sounds go through this one source, so a later clip takes the place of the earlier one
// in it.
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
