#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "game/combat/MissionRoles.h"
#include "game/combat/WeaponBehavior.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
class AI;
class CharacterDamage;
class LocationDamage;
class NPCAttack;
class FPSPlayer;
}  // namespace game

namespace game::test {

// A mission controller that writes down every call, in order.
class RecordingHooks : public rv::Component,
                       public KillAccounting,
                       public WeaponScope,
                       public FloatingDamage,
                       public TeamLedger {
  public:
    std::vector<std::string> calls;
    bool testMode = false;
    bool scopeShown = false;
    std::vector<WeaponBehavior*> weapons;
    WeaponBehavior* current = nullptr;
    std::vector<TDMMemberStats> teamA;

    int Count(const std::string& call) const;
    // Index of the first call starting with `prefix`, or -1.
    int IndexOf(const std::string& prefix) const;

    bool IsTestMode() const override { return testMode; }
    void SetWeapons(const std::vector<WeaponBehavior*>& set) override;
    void SetCurrentWeapon(WeaponBehavior* weapon) override;
    void ZoomToggle() override;
    bool IsScopeShown() const override { return scopeShown; }
    void TriggerFloatingDamage(rv::SceneObject& hit, int id) override;
    void SetHeadShotCount() override { calls.push_back("SetHeadShotCount"); }
    void SetEnemiesKilledCount() override { calls.push_back("SetEnemiesKilledCount"); }
    void SpawnRandomReward(const glm::vec3&) override { calls.push_back("SpawnRandomReward"); }
    void MissionFailed() override { calls.push_back("MissionFailed"); }
    void OnGameFail() override { calls.push_back("OnGameFail"); }
    void TDMEnemyKilledByA(int k, int v) override { Note("TDMEnemyKilledByA", k, v); }
    void TDMCampanionKilledByB(int k, int v) override { Note("TDMCampanionKilledByB", k, v); }
    void PlayerKilledInTDM() override { calls.push_back("PlayerKilledInTDM"); }
    void TeamsBMemberKilled(int k, int v) override { Note("TeamsBMemberKilled", k, v); }
    void TeamsAMemberKilled(int k, int v) override { Note("TeamsAMemberKilled", k, v); }
    void PlayerKilled() override { calls.push_back("PlayerKilled"); }
    TDMMemberStats GetBotStats(int i) const override;
    void ReSpawnPlayer() override { calls.push_back("ReSpawnPlayer"); }

  private:
    void Note(const char* name, int a, int b);
};

// A bare NPC for the damage rules: a root with AI, CharacterDamage and
// NPCAttack, a head and a torso part on the NPC layer.
struct TestNpc {
    rv::SceneObject* root = nullptr;
    AI* ai = nullptr;
    CharacterDamage* health = nullptr;
    NPCAttack* attack = nullptr;
    LocationDamage* head = nullptr;
    LocationDamage* torso = nullptr;
};

struct NpcOptions {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    float hitPoints = 100.0f;
    bool teamA = false;
    int faction = 1;
    bool withBodies = false;  // two rigid bodies: a ragdoll
    bool coins = false;
};

// A headless world on a fixed step of 1/60 s with physics, an in-memory
// store, a null audio backend and, unless asked otherwise, a recording
// controller.
class CombatFixture : public rv::test::HeadlessWorld {
  public:
    explicit CombatFixture(bool withHooks = true);
    ~CombatFixture() override;

    TestNpc MakeNpc(const NpcOptions& options = {});
    // A flat floor and an optional wall between z = wallZ - 0.5 and wallZ + 0.5.
    void MakeFloor();
    rv::SceneObject& MakeWall(const glm::vec3& centre, const glm::vec3& size);
    FPSPlayer& MakePlayer(const std::vector<GameWeapons>& weapons,
                          const glm::vec3& position = {0.0f, 0.9f, 0.0f});

    int Stored(const std::string& key) const { return store.GetInt(key); }
    // The recording controller's handles, as a scene builder hands them out;
    // empty without one.
    MissionLinks Links() const { return hooks ? MissionLinks::To(*hooks) : MissionLinks{}; }

    rv::PhysicsWorld* physics = nullptr;
    rv::NullAudioBackend* audio = nullptr;
    RecordingHooks* hooks = nullptr;
};

}  // namespace game::test
