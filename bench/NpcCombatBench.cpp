// What a fight costs the CPU: 10 to 200 fighters in one map, half on each
// side, all of them perceiving, moving over the navigation mesh and
// shooting, with the player in the middle. One benchmark iteration is one
// whole headless frame (physics, navigation crowd, behaviour, poses,
// effects); "per fighter" is the frame's time over the fighters, which
// should stay flat as their number grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/PlayerRig.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The prefs are declared after the store they use and before the world, so the world goes first on
// destruction. The npcs are plain pointers to components the world owns.
struct Battle {
    rv::MemoryPrefsStore store;
    std::unique_ptr<rv::ScopedPrefs> prefs;
    std::unique_ptr<rv::World> world;
    std::vector<game::AI*> npcs;

    int perSide;

    // Half the fighters go to each side, rounded down but at least one: 50 gives 25 a side, 11
    // gives 5 a side and so 10 in all. perSide must be set before the scene loads, because Build
    // reads it.
    explicit Battle(int fighters) : perSide(std::max(1, fighters / 2)) {
        prefs = std::make_unique<rv::ScopedPrefs>(store);
        world = std::make_unique<rv::World>(9);
        world->AddSubsystem(std::make_unique<rv::NullAudioBackend>(world.get()));
        world->RegisterScene("Battle", 0, [this](rv::World& w) { Build(w); });
        world->LoadSceneNow("Battle");
        // Let everybody find their targets and get going.
        for (int i = 0; i < 180; ++i) world->Frame(kFrame);
    }

    void Build(rv::World& w) {
        rv::PhysicsWorld::Ensure(w).SetGravity({0.0f, -9.81f, 0.0f});
        rv::NavMeshGeometry geometry;
        // One box feeds both the collider and the navigation geometry, so what stops a body or a
        // bullet is also what the paths go round. The position is the box's centre.
        auto block = [&](glm::vec3 at, glm::vec3 size) {
            rv::SceneObject& o = w.CreateObject("Block");
            o.SetPosition(at);
            o.Add<rv::BoxCollider>(size);
            geometry.AddBox(at, size, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        };
        // A floor one metre thick centred at -0.5 has its top at height 0, where the fighters are
        // placed. It reaches 45 m from the middle.
        block({0.0f, -0.5f, 0.0f}, {90.0f, 1.0f, 90.0f});
        for (int i = 0; i < 12; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
            // Twelve low walls, 30 degrees apart on a 14 m circle. Being 1.2 high and centred at
            // 0.6, they stand on the floor.
            block({std::cos(a) * 14.0f, 0.6f, std::sin(a) * 14.0f}, {3.0f, 1.2f, 0.5f});
        }
        std::string error;
        // The mesh is built once all the blocks are in the geometry and before anyone is spawned,
        // so the fighters have ground to walk on from their first frame.
        rv::NavigationSystem::Ensure(w).SetMesh(rv::NavMesh::Build(geometry, {}, error));
        w.CreateObject(game::kNpcManagerName).Add<game::NPCRegistry>();
        game::PlayerRigOptions options;
        options.weapons = {game::GameWeapons::assault_AK47};
        options.hud = false;
        game::FPSPlayer& player = *game::BuildPlayer(w, options).player;
        // The player stands in the middle of the fight, and its death would change what the later
        // frames measure.
        player.invulnerable = true;
        // Enemies on rings outside the blocks, companions on rings inside,
        // about two metres apart however many there are.
        constexpr int kPerRing = 20;
        for (int i = 0; i < perSide; ++i) {
            const int ring = i / kPerRing;
            // A ring that isn't full spreads its members over the whole circle. With 25 a side,
            // ring 0 holds 20 at 18 degree steps and ring 1 the other 5 at 72 degree steps.
            const int onRing = std::min(kPerRing, perSide - ring * kPerRing);
            const float a =
                glm::two_pi<float>() * static_cast<float>(i % kPerRing) / static_cast<float>(onRing);
            // With 100 a side the last ring is number 4, at 42 m. A sixth ring would lie at 45 m,
            // right on the floor's edge, so larger fights need a larger floor.
            const float outside = 30.0f + 3.0f * static_cast<float>(ring);
            const float inside = 6.0f + 2.0f * static_cast<float>(ring);
            rv::SceneObject& enemy = w.Spawn(game::MakeNpcTemplate(game::NpcKind::Enemy),
                                             {std::cos(a) * outside, 0.0f, std::sin(a) * outside});
            game::AI& ai = *enemy.Get<game::AI>();
            ai.SetMyReady(nullptr, false, false, true, false, 1e6f, 2.0f, "", game::EnemyType::Simple);
            npcs.push_back(&ai);
            rv::SceneObject& friendBot = w.Spawn(game::MakeNpcTemplate(game::NpcKind::Companion),
                                                 {std::cos(a) * inside, 0.0f, std::sin(a) * inside});
            // Enough hit points to outlast the run, so the number of fighters stays what the
            // counters divide by.
            friendBot.Get<game::CharacterDamage>()->hitPoints = 1e6f;
            npcs.push_back(friendBot.Get<game::AI>());
        }
    }
};

void BM_FightersFighting(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    // Shots fired while warming up are taken off later, leaving those of the timed frames: 400
    // before and 1000 after over 300 frames is 2 a frame.
    int shotsBefore = 0;
    for (game::AI* ai : battle.npcs) shotsBefore += ai->NPCAttackComponent->ShotsFired();
    for (auto _ : state) battle.world->Frame(kFrame);
    int shots = 0, engaged = 0;
    for (game::AI* ai : battle.npcs) {
        shots += ai->NPCAttackComponent->ShotsFired();
        // The states are read once, after the last frame, so "fighting" is a snapshot that shows
        // whether the battle was still going, not an average.
        const game::NpcState s = ai->Brain().State();
        engaged += (s == game::NpcState::Engage || s == game::NpcState::TakeCover ||
                    s == game::NpcState::InCover || s == game::NpcState::Hunt);
    }
    state.counters["npcs"] = static_cast<double>(battle.npcs.size());
    // The rate flag makes this fighters times iterations per second, and the inversion turns it
    // into seconds per fighter per frame. A 5 ms frame with 100 fighters comes out as 50
    // microseconds.
    state.counters["per fighter"] =
        benchmark::Counter(static_cast<double>(battle.npcs.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["shots/frame"] =
        static_cast<double>(shots - shotsBefore) / static_cast<double>(state.iterations());
    state.counters["fighting"] = engaged;
}
BENCHMARK(BM_FightersFighting)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
