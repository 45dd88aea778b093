#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "engine/render/MeshInstance.h"
#include "engine/ui/Text.h"
#include "game/combat/AI.h"
#include "game/combat/NpcTemplates.h"

namespace game::test {
namespace {

// What the eye takes in of a soldier: the names of its visible parts, and
// the colour of its shirt.
struct Figure {
    std::multiset<std::string> parts;
    glm::vec3 shirt{0.0f};
    float scale = 1.0f;
    float faintestFill = 1.0f;  // the least light of its own of any cloth part
};

Figure Look(rv::SceneObject& npc) {
    Figure f;
    rv::SceneObject* model = npc.FindChild("Model");
    if (!model) return f;
    f.scale = model->localScale.x;
    for (rv::MeshInstance* mesh : model->FindAll<rv::MeshInstance>(true)) {
        f.parts.insert(mesh->Object().name);
        if (mesh->Object().name == "Torso") f.shirt = glm::vec3(mesh->material.colour);
        const glm::vec3 c(mesh->material.colour);
        const float strongest = std::max({c.r, c.g, c.b});
        if (strongest > 0.0f)
            f.faintestFill = std::min(
                f.faintestFill,
                std::max({mesh->material.emission.r, mesh->material.emission.g, mesh->material.emission.b}) /
                    strongest);
    }
    return f;
}

const std::map<NpcKind, const char*> kKinds = {
    {NpcKind::Enemy, "Enemy"},         {NpcKind::Boss, "Boss"},      {NpcKind::Gunner, "Gunner"},
    {NpcKind::Companion, "Companion"}, {NpcKind::TeamABot, "TeamA"}, {NpcKind::TeamBBot, "TeamB"},
};

TEST(NpcLooks, EveryKindHasItsOwnOutlineAndShirtAndLightOfItsOwn) {
    CombatFixture f;
    std::map<NpcKind, Figure> figures;
    float x = 0.0f;
    for (const auto& [kind, name] : kKinds) {
        figures[kind] = Look(f.world.Spawn(MakeNpcTemplate(kind, f.Links()), {x, 0, -8}));
        x += 2.0f;
    }
    for (const auto& [a, lookA] : figures) {
        // Far off or in shade a soldier stays a figure, not a dark speck.
        EXPECT_GT(lookA.faintestFill, 0.1f) << kKinds.at(a);
        for (const auto& [b, lookB] : figures) {
            if (a >= b) continue;
            EXPECT_NE(lookA.parts, lookB.parts) << kKinds.at(a) << " and " << kKinds.at(b);
            // Friends share their blue; they never meet in one mission.
            const bool friends = (a == NpcKind::Companion || a == NpcKind::TeamABot) &&
                                 (b == NpcKind::Companion || b == NpcKind::TeamABot);
            if (!friends) {
                EXPECT_GT(glm::length(lookA.shirt - lookB.shirt), 0.08f)
                    << kKinds.at(a) << " and " << kKinds.at(b);
            }
        }
    }
}

TEST(NpcLooks, TheBossIsBiggerArmouredAndNamedAndFriendsAreMarked) {
    CombatFixture f;
    rv::SceneObject& boss = f.world.Spawn(MakeNpcTemplate(NpcKind::Boss, f.Links()), {0, 0, -8});
    rv::SceneObject& enemy = f.world.Spawn(MakeNpcTemplate(NpcKind::Enemy, f.Links()), {2, 0, -8});
    rv::SceneObject& companion = f.world.Spawn(MakeNpcTemplate(NpcKind::Companion, f.Links()), {4, 0, -8});
    rv::SceneObject& teamA = f.world.Spawn(MakeNpcTemplate(NpcKind::TeamABot, f.Links()), {6, 0, -8});
    const Figure bossLook = Look(boss);
    EXPECT_GE(bossLook.scale, Look(enemy).scale * 1.2f);
    EXPECT_EQ(bossLook.parts.count("Pauldron"), 2u);

    const PlayerCampanionAttributes& plate = boss.Get<AI>()->campanionAttributes;
    ASSERT_TRUE(plate.canvas && plate.name);
    EXPECT_TRUE(plate.canvas->IsOn());
    EXPECT_EQ(plate.name->text, "BOSS");
    // A rifleman's plate waits for a team match to label it.
    EXPECT_FALSE(enemy.Get<AI>()->campanionAttributes.canvas->IsOn());

    for (rv::SceneObject* friendly : {&companion, &teamA})
        EXPECT_NE(friendly->FindDescendant("Marker"), nullptr) << friendly->name;
    for (rv::SceneObject* hostile : {&boss, &enemy}) EXPECT_EQ(hostile->FindDescendant("Marker"), nullptr);
}

}  // namespace
}  // namespace game::test
