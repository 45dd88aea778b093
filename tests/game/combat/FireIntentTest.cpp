#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

enum class Part { Input, Player, Weapons };

const char* NameOf(Part p) {
    switch (p) {
        case Part::Input:
            return "input";
        case Part::Player:
            return "player";
        default:
            return "weapons";
    }
}

// A player standing at the origin looking down -Z with one rifle, its
// input, player and weapon-set components created in `order`.
WeaponBehavior& MakePlayerInOrder(rv::World& world, const std::array<Part, 3>& order) {
    world.BeginBatch();
    rv::SceneObject& root = world.CreateObject("Player");
    rv::SceneObject& camera = root.CreateChild("Main Camera");
    camera.localPosition = {0.0f, 1.2f, 0.0f};
    rv::SceneObject& weaponsObject = camera.CreateChild("Weapons");
    rv::SceneObject& gun = weaponsObject.CreateChild("Rifle");
    InputControl* input = nullptr;
    FPSPlayer* player = nullptr;
    PlayerWeapons* weapons = nullptr;
    WeaponBehavior* weapon = nullptr;
    for (Part part : order) {
        if (part == Part::Input) input = &root.Add<InputControl>();
        if (part == Part::Player) player = &root.Add<FPSPlayer>();
        if (part == Part::Weapons) {
            weapons = &weaponsObject.Add<PlayerWeapons>();
            weapon = &gun.Add<WeaponBehavior>();
        }
    }
    input->player.Reset(player);
    player->InputComponent.Reset(input);
    player->PlayerWeaponsComponent.Reset(weapons);
    player->mainCamTransform.Reset(&camera);
    ConfigureWeapon(*weapon, GameWeapons::assault_AK47);
    weapon->haveWeapon = true;
    weapons->weaponOrder.emplace_back(&gun);
    world.EndBatch();
    return *weapon;
}

// No one holds the fire button: auto-shoot alone fires at the enemy ahead.
// Whichever part runs first in a frame, the weapon must see that frame's
// decision, so every creation order fires the same rounds in the same frames.
TEST(FireIntent, TheOrderThePlayersPartsWereCreatedInDoesNotChangeWhatTheWeaponFires) {
    std::array<Part, 3> order{Part::Input, Part::Player, Part::Weapons};  // the rig's order first
    std::vector<int> reference;
    do {
        CombatFixture f(/*withHooks=*/false);
        f.store.SetInt(GameConfiguration::gameAutoShootKey, 1);
        f.MakeFloor();
        WeaponBehavior& weapon = MakePlayerInOrder(f.world, order);
        // A still enemy: a switched-off brain keeps it from moving out of the aim.
        TestNpc npc = f.MakeNpc({.position = {0.0f, 0.0f, -12.0f}, .hitPoints = 1e6f});
        npc.ai->SetEnabled(false);

        std::vector<int> fired;  // rounds fired in each frame
        for (int frame = 0; frame < 60; ++frame) {
            const int before = weapon.bulletsLeft;
            f.StepFrames(1);
            fired.push_back(before - weapon.bulletsLeft);
        }
        const std::string name =
            std::string(NameOf(order[0])) + ", " + NameOf(order[1]) + ", " + NameOf(order[2]);
        if (reference.empty()) {
            reference = fired;
            EXPECT_GT(std::accumulate(fired.begin(), fired.end(), 0), 3) << "auto-shoot fires at the enemy";
        } else {
            EXPECT_EQ(fired, reference) << name;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Held on a still enemy for two seconds, a gun fires as many rounds at a few
// frames a second as at sixty: a long frame owes every shot due in it.
TEST(FireIntent, AGunKeepsItsRateOfFireAtAFewFramesASecond) {
    for (const GameWeapons key : {GameWeapons::assault_AK47, GameWeapons::heavy_M134_GAU_17}) {
        std::vector<int> rounds;
        for (const float frame : {1.0f / 60.0f, 0.1f, 0.25f}) {
            CombatFixture f(/*withHooks=*/false);
            f.store.SetInt(GameConfiguration::gameAutoShootKey, 1);
            f.MakeFloor();
            WeaponBehavior& weapon = MakePlayerInOrder(f.world, {Part::Input, Part::Player, Part::Weapons});
            ConfigureWeapon(weapon, key);
            weapon.bulletsLeft = 1000;
            TestNpc npc = f.MakeNpc({.position = {0.0f, 0.0f, -12.0f}, .hitPoints = 1e6f});
            npc.ai->SetEnabled(false);
            f.StepFrames(static_cast<int>(std::lround(1.0f / frame)), frame);  // spun up and firing
            const int before = weapon.bulletsLeft;
            f.StepFrames(static_cast<int>(std::lround(2.0f / frame)), frame);
            rounds.push_back(before - weapon.bulletsLeft);
        }
        SCOPED_TRACE(static_cast<int>(key));
        EXPECT_GT(rounds[0], 10);
        EXPECT_NEAR(rounds[1], rounds[0], 2) << "at ten frames a second";
        EXPECT_NEAR(rounds[2], rounds[0], 2) << "at four frames a second";
    }
}

}  // namespace
}  // namespace game::test
