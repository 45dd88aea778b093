// A map's level parts in the real gameplay scene: built from the map's list,
// in play on the levels the list names, doing what each says.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshInstance.h"
#include "engine/runtime/World.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/mission/EdgeClimb.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// `world` and `map` are references into `game`, so `game` has to stay declared before them:
// members are built in the order of declaration.
struct PartsScene {
    rv::test::GameWorld game{{.seed = 3, .frameSeconds = 0.02f}};
    rv::World& world = game.world;
    int mapIndex = 0;
    const MapContent& map;

    explicit PartsScene(int index = 0)
        : mapIndex(index), map(game.content.maps[static_cast<size_t>(index)]) {}

    // The first level of the type in the mode, on the map.
    void Open(int modeIndex, LevelType type) {
        EXPECT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
        const auto& levels = game.content.modes[static_cast<size_t>(modeIndex)].levels;
        // Level numbers count from 1 while the list counts from 0, hence the -1 at each access. If
        // the third entry is the first of the wanted type, the loop stops at 3.
        int number = 1;
        while (number <= static_cast<int>(levels.size()) &&
               levels[static_cast<size_t>(number - 1)].type != type)
            ++number;
        // With no level of the type the loop ends one past the size, and this catches it. The
        // assertion leaves Open alone, not the test that called it, so the gameplay scene is then
        // never loaded.
        ASSERT_LE(number, static_cast<int>(levels.size()));
        GC::SetintegerGameValue(GC::gameModeKey, modeIndex);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, number);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, mapIndex);
        GC::gameWeapons = game.content.weapons;
        EXPECT_TRUE(world.LoadSceneNow("Gameplay" + std::to_string(mapIndex)));
    }
    void Run(float seconds) {
        // Steps whole frames, so any positive time plays at least one: Run(0.02f) is a single
        // frame, which the waiting loops below rely on.
        for (float t = 0; t < seconds; t += 0.02f) world.Frame(0.02f);
    }
    // Takes the first part of the kind in list order, whichever levels it is meant for. The
    // pointer leads into the content held by `game`, and null means that the map has none.
    const MapLevelPart* First(LevelPartKind kind) const {
        for (const MapLevelPart& p : map.levelParts)
            if (p.kind == kind) return &p;
        return nullptr;
    }
};

TEST(LevelParts, ABossLevelLightsTheCompoundsFusesAndEachBarrelGoesOffOnItsDelay) {
    PartsScene s;
    s.Open(1, LevelType::Boss);
    rv::SceneObject* holder = s.game.Find("Boss levels");
    ASSERT_NE(holder, nullptr);
    std::vector<std::pair<const MapLevelPart*, ExplosiveObject*>> barrels;
    for (const MapLevelPart& p : s.map.levelParts) {
        // Other kinds, and fuse barrels meant for other levels, are not expected under this
        // holder.
        if (p.kind != LevelPartKind::FuseBarrel || p.levels != LevelPartLevels::Boss) continue;
        rv::SceneObject* barrel = s.game.Find(p.name);
        ASSERT_NE(barrel, nullptr) << p.name;
        EXPECT_TRUE(barrel->IsDescendantOf(*holder)) << p.name;
        // The barrel's object stands half a unit above the listed position.
        EXPECT_LT(glm::distance(barrel->Position(), p.position + glm::vec3(0, 0.5f, 0)), 0.01f) << p.name;
        barrels.push_back({&p, barrel->Get<ExplosiveObject>()});
    }
    ASSERT_GE(barrels.size(), 2u) << "the compound's boss levels have barrels on fuses";
    // The level starts within a few seconds of the scene; its fuses with it.
    float started = 0.0f;
    // One frame at a time, so the moment the holder comes on is known to within 0.02 s and the
    // fuse times below can be counted from it. The ten-second limit keeps a level that never
    // starts from hanging the test.
    while (!holder->IsOnInTree() && started < 10.0f) {
        s.Run(0.02f);
        started += 0.02f;
    }
    ASSERT_TRUE(holder->IsOnInTree());
    const float first = barrels[0].first->delay, second = barrels[1].first->delay;
    // The first barrel is looked at 0.5 s after its delay (-0.3, then +0.8). A gap of more than a
    // second keeps the second fuse burning at that moment.
    ASSERT_LT(first + 1.0f, second);
    s.Run(first - 0.3f);
    EXPECT_FALSE(barrels[0].second->detonated) << "the fuse is still burning";
    s.Run(0.8f);
    // Looked up again by name, since the pointer kept in `barrels` must not be followed once the
    // object is gone.
    EXPECT_EQ(s.game.Find(barrels[0].first->name), nullptr) << "the first barrel went off and is gone";
    EXPECT_NE(s.game.Find(barrels[1].first->name), nullptr) << "the second barrel's fuse is longer";
    EXPECT_FALSE(barrels[1].second->detonated);
}

TEST(LevelParts, TheYardsFuelLineGoesOffUnseenOnItsDelayAndItsBlastIsGoneSoonAfter) {
    PartsScene s(2);
    const MapLevelPart* charge = s.First(LevelPartKind::Charge);
    ASSERT_NE(charge, nullptr);
    s.Open(3, LevelType::Boss);
    rv::SceneObject* holder = s.game.Find("Boss levels");
    ASSERT_NE(holder, nullptr);
    // At most 500 frames of 0.02 s, ten seconds, for the level to start.
    for (int frame = 0; frame < 500 && !holder->IsOnInTree(); ++frame) s.Run(0.02f);
    ASSERT_TRUE(holder->IsOnInTree());
    rv::SceneObject* spot = s.game.Find(charge->name);
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->FindAll<rv::MeshInstance>().empty()) << "nothing to see before";
    // The checks sit on both sides of the delay: 0.2 s before it there is no blast, and 0.4 s
    // later, 0.2 s past it, there is one. The last look comes 3.2 s after that, about 3.4 s after
    // the charge went off.
    s.Run(charge->delay - 0.2f);
    EXPECT_EQ(s.game.Find("Blast"), nullptr);
    s.Run(0.4f);
    rv::SceneObject* blast = s.game.Find("Blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->Get<ExplosiveObject>()->detonated);
    EXPECT_LT(glm::distance(blast->Position(), charge->position), 0.5f);
    s.Run(3.2f);
    EXPECT_EQ(s.game.Find("Blast"), nullptr);
}

TEST(LevelParts, ALevelOfAnotherTypeKeepsTheBossLevelsBarrelsAway) {
    PartsScene s;
    s.Open(1, LevelType::Shooting);
    s.Run(5.0f);
    // The holder is in the scene on this level too; what differs is that it stays switched off.
    rv::SceneObject* holder = s.game.Find("Boss levels");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->IsOnInTree());
    const MapLevelPart* barrel = s.First(LevelPartKind::FuseBarrel);
    ASSERT_NE(barrel, nullptr);
    // A whole fuse length is played on top of the five seconds, so a fuse that burned in spite of
    // the holder being off would have run out by now.
    s.Run(barrel->delay);
    ASSERT_NE(s.game.Find(barrel->name), nullptr);
    EXPECT_FALSE(s.game.Find(barrel->name)->Get<ExplosiveObject>()->detonated);
}

TEST(LevelParts, AtTheHeadquartersWallAJumpClimbsOntoTheRoofAndWalkingPastDoesNot) {
    PartsScene s;
    s.Open(1, LevelType::Shooting);
    s.Run(2.0f);
    const MapLevelPart* climb = s.First(LevelPartKind::Climb);
    ASSERT_NE(climb, nullptr);
    FPSPlayer* player = FPSPlayer::Find(s.world);
    ASSERT_NE(player, nullptr);
    EdgeClimb* edge = s.world.FindComponent<EdgeClimb>(true);
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->Get<rv::Collider>()->enabled()) << "no climb before anyone comes near";
    // Raised 0.9 above the listed point; the roof check below adds the same 0.9 to the top's
    // height.
    const glm::vec3 foot = climb->position + glm::vec3(0.0f, 0.9f, 0.0f);
    // Points from the roof back across the foot of the wall. Its height is dropped before
    // normalizing, so the 1.3 below is distance along the ground only.
    glm::vec3 away = climb->position - climb->top;
    away.y = 0.0f;
    // Near the wall: the climb is readied; standing at its foot lifts nobody.
    player->Teleport(foot + 1.3f * glm::normalize(away));
    s.Run(0.2f);
    EXPECT_TRUE(edge->Get<rv::Collider>()->enabled());
    player->Teleport(foot);
    s.Run(1.0f);
    // A full second at the foot with the collider on and still no climb: being inside it is not
    // enough, the player has to be off the ground.
    EXPECT_EQ(edge->Climbs(), 0);
    EXPECT_LT(player->Object().Position().y, 1.5f);
    // Off the ground at the wall's foot, as a jump leaves it: up on the roof.
    player->Teleport(foot + glm::vec3(0.0f, 0.6f, 0.0f));
    s.Run(0.1f);
    EXPECT_EQ(edge->Climbs(), 1);
    s.Run(0.5f);
    const glm::vec3 at = player->Object().Position();
    EXPECT_NEAR(at.y, climb->top.y + 0.9f, 0.3f) << "on the roof";
    // Height was checked above; this compares only the ground plane, so the player has to land
    // near the listed top and not just anywhere at that height.
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(climb->top.x, climb->top.z)), 0.5f);
    EXPECT_EQ(edge->Climbs(), 1) << "once up, it stays up";
}

}  // namespace
}  // namespace game::test
