#include "game/scenes/LevelParts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshInstance.h"
#include "game/combat/ExplosiveObject.h"
#include "game/core/MapGeometry.h"
#include "game/mission/DelayedEnabler.h"
#include "game/mission/EdgeClimb.h"
#include "game/mission/EdgeClimbTriggerActivate.h"
#include "game/mission/EffectHandler.h"
#include "game/mission/InvisibleExpolsion.h"

namespace game {
namespace {

// A charge's blast; a fuse's is a cap that only sets its barrel off.
struct Blast {
    float radius;
    float damage;
};
// Nothing warns of a charge, so it wounds and never kills a player in good
// health: at 180 it killed whoever stood by the yard's tanks 45 s in.
constexpr Blast kCharge{6.0f, 60.0f};
constexpr Blast kFuseCap{1.2f, 80.0f};
// Walking this near a climb's foot readies it.
constexpr float kClimbApproach = 1.5f;

// Spawned where a blast goes off: an explosive that its EffectHandler sets
// off at once, gone 3 s later.
rv::Template BlastTemplate(const Blast& blast) {
    return {"Blast", [blast](rv::SceneObject& root) {
                auto& explosive = root.Add<ExplosiveObject>();
                explosive.hitPoints = 1.0f;
                explosive.blastRadius = blast.radius;
                explosive.blastDamage = blast.damage;
                explosive.destroyOnDetonate = false;
                root.Add<EffectHandler>().destroyObject = true;
            }};
}

// The unseen blast `delay` seconds after `holder` comes on.
void DelayedBlast(rv::SceneObject& holder, float delay, const Blast& blast) {
    rv::SceneObject& charge = holder.CreateChild("Charge");
    charge.Add<InvisibleExpolsion>().damageObject = BlastTemplate(blast);
    charge.SetOn(false);
    auto& enabler = holder.Add<DelayedEnabler>();
    enabler.obj.Reset(&charge);
    enabler.waitTime = delay;
}

// A red drum with hazard bands: shot, it goes off; left alone, its fuse does.
void FuseBarrel(rv::SceneObject& parent, const MapLevelPart& part) {
    rv::SceneObject& barrel = parent.CreateChild(part.name);
    barrel.localPosition = part.position + glm::vec3(0.0f, 0.5f, 0.0f);
    barrel.Add<rv::MeshInstance>(rv::MeshKind::Cylinder, glm::vec3(0.64f, 1.0f, 0.64f),
                                 rv::Material::Coloured({0.72f, 0.1f, 0.07f, 1.0f}, 0.45f));
    for (float y : {-0.22f, 0.22f}) {
        rv::SceneObject& band = barrel.CreateChild("Band");
        band.localPosition = {0.0f, y, 0.0f};
        band.Add<rv::MeshInstance>(rv::MeshKind::Cylinder, glm::vec3(0.66f, 0.09f, 0.66f),
                                   rv::Material::Coloured({0.95f, 0.8f, 0.1f, 1.0f}, 0.3f));
    }
    barrel.Add<rv::BoxCollider>(glm::vec3(0.64f, 1.0f, 0.64f));
    auto& explosive = barrel.Add<ExplosiveObject>();
    explosive.hitPoints = 30.0f;
    // It wounds whoever stands beside it; only a player already hurt dies of it.
    explosive.blastRadius = 5.5f;
    explosive.blastDamage = 110.0f;
    explosive.detonationDelay = 0.15f;
    DelayedBlast(barrel, part.delay, kFuseCap);
}

void Charge(rv::SceneObject& parent, const MapLevelPart& part) {
    rv::SceneObject& spot = parent.CreateChild(part.name);
    spot.localPosition = part.position + glm::vec3(0.0f, 0.3f, 0.0f);
    DelayedBlast(spot, part.delay, kCharge);
}

// Two volumes at the wall's foot: coming near switches the climb on, and
// jumping at the wall from it puts the climber on top.
void Climb(rv::SceneObject& parent, const MapLevelPart& part) {
    rv::SceneObject& foot = parent.CreateChild(part.name);
    foot.localPosition = part.position + glm::vec3(0.0f, part.size.y * 0.5f, 0.0f);
    foot.localRotation = YawRotation(part.rotationY);
    rv::SceneObject& step = foot.CreateChild("Climb");
    auto& climbVolume = step.Add<rv::BoxCollider>(part.size);
    climbVolume.isTrigger = true;
    climbVolume.SetEnabled(false);
    step.Add<EdgeClimb>().top = part.top;
    const glm::vec3 near = part.size + glm::vec3(2.0f * kClimbApproach, 0.0f, 2.0f * kClimbApproach);
    foot.Add<rv::BoxCollider>(near).isTrigger = true;
    foot.Add<EdgeClimbTriggerActivate>().triggerToActivate.Reset(&climbVolume);
}

}  // namespace

LevelPartObjects BuildLevelParts(rv::World& world, const MapContent& map) {
    LevelPartObjects objects;
    if (map.levelParts.empty()) return objects;
    rv::SceneObject& root = world.CreateObject("LevelParts");
    auto holder = [&](LevelPartLevels levels) -> rv::SceneObject& {
        rv::SceneObject** slot = nullptr;
        const char* name = "Every level";
        switch (levels) {
            case LevelPartLevels::All:
                slot = &objects.always;
                break;
            case LevelPartLevels::Shooting:
                slot = &objects.byLevelType[static_cast<size_t>(LevelType::Shooting)];
                name = "Shooting levels";
                break;
            case LevelPartLevels::Reward:
                slot = &objects.byLevelType[static_cast<size_t>(LevelType::Reward)];
                name = "Reward levels";
                break;
            case LevelPartLevels::Boss:
                slot = &objects.byLevelType[static_cast<size_t>(LevelType::Boss)];
                name = "Boss levels";
                break;
        }
        if (!*slot) {
            *slot = &root.CreateChild(name);
            if (levels != LevelPartLevels::All) (*slot)->SetOn(false);
        }
        return **slot;
    };
    for (const MapLevelPart& part : map.levelParts) {
        rv::SceneObject& parent = holder(part.levels);
        switch (part.kind) {
            case LevelPartKind::FuseBarrel:
                FuseBarrel(parent, part);
                break;
            case LevelPartKind::Charge:
                Charge(parent, part);
                break;
            case LevelPartKind::Climb:
                Climb(parent, part);
                break;
        }
    }
    return objects;
}

}  // namespace game
