// Enemy waves, bosses and the accounting of kills and headshots, kept by the
// mission's waves.
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/GamePlayController.h"

namespace game {

// Leads wave spawning and kill accounting to m_waves, which keeps the counts. Two calls also bring
// in the world's random generator, so splitting waves and choosing spots draw from the same
// source. Hiding the headshot label and playing a clip on the controller's audio source are done
// here.
rv::Sequence GamePlayController::SpawnLevelEnemy() {
    return m_waves.SpawnLevelEnemy();
}

void GamePlayController::InitGenericLevel() {
    m_waves.InitGenericLevel();
}

// The list is filled in place through the reference, so the caller's own vector receives the
// split.
void GamePlayController::InitEnemyWaves(std::vector<int>& list, int n) {
    m_waves.Split(list, n, GetWorld().GetRandom());
}

rv::Sequence GamePlayController::SpawnEnemyWave() {
    return m_waves.SpawnEnemyWave();
}

const rv::Template* GamePlayController::GetRandomEnemy(EnemyType type) {
    return m_waves.GetRandomEnemy(type);
}

// Goes to m_rewards and not to m_waves, so the choice of spots is handled by the same object that
// places the rewards.
const Place* GamePlayController::GetRandomPoint(const std::vector<Place>& points) {
    return m_rewards.TakeSpot(points, GetWorld().GetRandom());
}

void GamePlayController::SetEnemiesKilledCount() {
    m_waves.SetEnemiesKilledCount();
}

void GamePlayController::CheckCurrentEnemyWaveStatus() {
    m_waves.CheckCurrentEnemyWaveStatus();
}

void GamePlayController::CheckLevelStatus() {
    m_waves.CheckLevelStatus();
}

void GamePlayController::UpdateEnemiesText() {
    m_waves.UpdateEnemiesText();
}

void GamePlayController::SetHeadShotCount() {
    m_waves.SetHeadShotCount();
}

// Hides just the headshot label; the controller itself keeps running.
void GamePlayController::Disable() {
    if (rv::SceneObject* o = headShot.Get()) o->SetOn(false);
}

// Uses the controller's one source, so the new clip takes the place of the one set before. With no
// source or an empty name it returns early and leaves that clip as it was.
void GamePlayController::PlayOnController(const std::string& clip) {
    rv::AudioSource* source = audioSource.Get();
    if (!source || clip.empty()) return;
    source->clip = clip;
    source->Play();
}

void GamePlayController::PlayEnemyDeathSound() {
    m_waves.PlayEnemyDeathSound();
}

void GamePlayController::PlaySoundOnEnemyDeath() {
    m_waves.PlaySoundOnEnemyDeath();
}

}  // namespace game
