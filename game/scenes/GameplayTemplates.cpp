/*
 * Builds the templates that mission play copies from: a pickup drop, a reward box, a loot box and
 * a weapon tile, and sets up an enemy spawner's markers and offsets. Each template pairs a name
 * with a function that fills an empty root object, so the work inside runs when that function is
 * called, not when the template is made. The builders put the game component and any collider on
 * the root, hang meshes and particle effects below it through the small helpers, and store
 * references to those children in the component. Child positions are therefore relative to the
 * root.
 */
#include "game/scenes/GameplayTemplates.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/AutoSpin.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/WaypointGroup.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/LevelRewardItem.h"
#include "game/mission/LootBox.h"
#include "game/store/WeaponItem.h"

namespace game {

namespace {

// Adds a child that has a mesh and no collider. What can be hit or touched is decided by the
// colliders the builders put on the root, so resizing a shape here does not change them.
rv::SceneObject& Shape(rv::SceneObject& parent, const std::string& name, rv::MeshKind kind, glm::vec3 size,
                       glm::vec3 at, const rv::Material& material) {
    rv::SceneObject& o = parent.CreateChild(name);
    o.localPosition = at;
    o.Add<rv::MeshInstance>(kind, size, material);
    return o;
}

rv::ParticleSystem& Effect(rv::SceneObject& parent, const std::string& name, glm::vec4 colour, float rate,
                           float speed, float size) {
    rv::SceneObject& o = parent.CreateChild(name);
    o.localPosition = {0.0f, 0.3f, 0.0f};
    o.layer = combat_layers::kUnshootable;
    auto& p = o.Add<rv::ParticleSystem>();
    p.startColor = colour;
    // Same hue with alpha 0, so a particle fades out over its life while it also shrinks to 30% of
    // its starting size.
    p.endColor = glm::vec4(glm::vec3(colour), 0.0f);
    p.emissionRate = rate;
    p.startSpeed = speed;
    p.startSize = size;
    p.endSize = size * 0.3f;
    p.startLifetime = 0.9f;
    p.radius = 0.25f;
    p.coneAngle = 20.0f;
    // The cap leaves ample room: the highest rate used here, 20 a second over a 0.9 s life, keeps
    // about 18 particles alive.
    p.maxParticles = 60;
    // Effects start switched off; a caller that wants one running from the start must switch it on
    // itself, as the loot box does with its smoke.
    o.SetOn(false);
    return p;
}

// What each kind of pickup looks like, a hand's size, turning slowly.
rv::SceneObject& PickupModel(rv::SceneObject& root, const PickupKind& kind) {
    rv::SceneObject& model = root.CreateChild(kind.name);
    model.localPosition = {0.0f, 0.45f, 0.0f};
    model.Add<AutoSpin>().degreesPerSecond = 90.0f;
    switch (kind.type) {
        case RewardType::Gold:
            // The stack grows with the amount: 1 coin below 50, 2 from 50 to 99, 3 from 100 up.
            // Each coin sits 0.07 above the last and is 0.06 thick, so they do not overlap.
            for (int i = 0; i < (kind.quantity >= 100 ? 3 : kind.quantity >= 50 ? 2 : 1); ++i)
                Shape(model, "Coin", rv::MeshKind::Cylinder, {0.34f, 0.06f, 0.34f},
                      {0.0f, 0.07f * static_cast<float>(i), 0.0f},
                      rv::Material::Metal({1.0f, 0.78f, 0.2f, 1.0f}));
            break;
        case RewardType::MediKit:
            Shape(model, "Case", rv::MeshKind::Box, {0.42f, 0.3f, 0.22f}, {},
                  rv::Material::Coloured({0.95f, 0.95f, 0.93f, 1}));
            // The bars are 0.23 deep against the case's 0.22, so the cross stands slightly proud
            // on front and back instead of sharing a face with the case.
            Shape(model, "CrossA", rv::MeshKind::Box, {0.2f, 0.06f, 0.23f}, {0.0f, 0.0f, 0.0f},
                  rv::Material::Coloured({0.85f, 0.1f, 0.1f, 1}));
            Shape(model, "CrossB", rv::MeshKind::Box, {0.06f, 0.2f, 0.23f}, {},
                  rv::Material::Coloured({0.85f, 0.1f, 0.1f, 1}));
            break;
        case RewardType::Grenade:
            Shape(model, "Body", rv::MeshKind::Sphere, {0.22f, 0.26f, 0.22f}, {},
                  rv::Material::Coloured({0.3f, 0.36f, 0.2f, 1}));
            Shape(model, "Pin", rv::MeshKind::Cylinder, {0.06f, 0.08f, 0.06f}, {0.0f, 0.15f, 0.0f},
                  rv::Material::Metal({0.6f, 0.6f, 0.62f, 1}));
            break;
        // Weapons, and any reward type without a case of its own, get the same generic gun
        // whatever weapon the kind names.
        default:
            Shape(model, "Gun", rv::MeshKind::Box, {0.9f, 0.14f, 0.1f}, {},
                  rv::Material::Metal({0.2f, 0.21f, 0.22f, 1}));
            Shape(model, "Grip", rv::MeshKind::Box, {0.1f, 0.2f, 0.08f}, {-0.2f, -0.14f, 0.0f},
                  rv::Material::Coloured({0.15f, 0.13f, 0.1f, 1}));
            break;
    }
    return model;
}

}  // namespace

// The functions capture by value: the drop keeps its own copy of the tuning and the slots, the
// reward box just its health. The arguments need not outlive this call, and later changes to them
// do not reach templates already made.
GameplayTemplates MakeGameplayTemplates(const MissionTable& tuning, const std::vector<int>& weaponSlots) {
    GameplayTemplates t;
    // Content tables live as long as the game; the builders copy what they need.
    t.drop = {"EnemyDeathWeapon", [tuning, weaponSlots](rv::SceneObject& root) {
                  // On the default layer, which the player's capsule touches;
                  // casts pass through trigger volumes anyway.
                  auto& drop = root.Add<EnemyDeathWeapon>();
                  root.Add<rv::SphereCollider>(0.9f).isTrigger = true;
                  drop.availableColors = tuning.dropColours;
                  for (const PickupKind& kind : tuning.pickups) {
                      GameRewardAttributes a;
                      a.name = kind.name;
                      a.type = kind.type;
                      a.isWeapon = kind.isWeapon;
                      a.quantity = kind.quantity;
                      // For a weapon, quantity stops being an amount and carries the slot in the
                      // player's set. With weaponSlots {2, -1, 0}, weapon 0 gives quantity 2,
                      // while weapon 1 and weapon 5, which is past the end, both give -1 and clear
                      // isWeapon.
                      if (kind.type == RewardType::Weapon) {
                          const auto key = static_cast<size_t>(kind.weapon);
                          a.quantity = key < weaponSlots.size() ? weaponSlots[key] : -1;
                          a.isWeapon = kind.isWeapon && a.quantity >= 0;
                      }
                      // The model is built from the kind, not from the adjusted attributes, so a
                      // weapon the set lacks still gets one. Its entry stays too, which keeps
                      // rewards in step with tuning.pickups, index for index.
                      a.obj_Reward.Reset(&PickupModel(root, kind));
                      drop.rewards.push_back(a);
                  }
                  // The order in the list is fixed by these calls: Glow 0, Sparks 1, GoldShower 2,
                  // BoxBurst 3. Keep it when adding an effect, so that existing positions do not
                  // shift.
                  drop.particles.emplace_back(&Effect(root, "Glow", glm::vec4(1.0f), 14.0f, 0.6f, 0.35f));
                  drop.particles.emplace_back(&Effect(root, "Sparks", glm::vec4(1.0f), 8.0f, 1.4f, 0.12f));
                  drop.particles.emplace_back(
                      &Effect(root, "GoldShower", {1.0f, 0.85f, 0.3f, 1.0f}, 20.0f, 2.2f, 0.1f));
                  drop.particles.emplace_back(
                      &Effect(root, "BoxBurst", {1.0f, 1.0f, 0.8f, 1.0f}, 10.0f, 1.0f, 0.2f));
              }};

    const float boxHealth = tuning.rewardBoxHealth;
    t.rewardBox = {"LevelRewardItem", [boxHealth](rv::SceneObject& root) {
                       auto& item = root.Add<LevelRewardItem>();
                       item.health = boxHealth;
                       // Shot at like any prop: a solid box on the default layer.
                       root.Add<rv::BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f, 0.5f, 0.0f));
                       rv::Material crate = rv::Material::Textured("tex_Crate");
                       item.box.Reset(&Shape(root, "box", rv::MeshKind::Box, glm::vec3(1.0f),
                                             {0.0f, 0.5f, 0.0f}, crate));
                       // Only the visible crate is switched off. The collider and the health
                       // belong to the root, so they do not depend on this child being on.
                       item.box->SetOn(false);
                       rv::SceneObject& spawn = root.CreateChild("spawnPoint");
                       spawn.localPosition = {0.0f, 0.05f, 0.0f};
                       item.spawnPoint.Reset(&spawn);
                   }};

    t.lootBox = {
        "LootBox", [](rv::SceneObject& root) {
            // The spawner lowers the box by 0.8, so the model stands 0.8 higher.
            auto& box = root.Add<LootBox>();
            rv::SceneObject& body = root.CreateChild("Chest");
            body.localPosition = {0.0f, 0.8f, 0.0f};
            Shape(body, "Base", rv::MeshKind::Box, {1.2f, 0.6f, 0.8f}, {0.0f, 0.3f, 0.0f},
                  rv::Material::Coloured({0.35f, 0.42f, 0.24f, 1.0f}));
            // The base reaches up to 0.6 and the lid is centred at 0.69 with a height of 0.18, so
            // it rests exactly on the base and overhangs it by 0.02 on each side.
            Shape(body, "Lid", rv::MeshKind::Box, {1.24f, 0.18f, 0.84f}, {0.0f, 0.69f, 0.0f},
                  rv::Material::Coloured({0.3f, 0.36f, 0.2f, 1.0f}));
            Shape(body, "Lock", rv::MeshKind::Box, {0.16f, 0.16f, 0.06f}, {0.0f, 0.5f, 0.42f},
                  rv::Material::Metal({0.9f, 0.75f, 0.3f, 1.0f}));
            // The trigger spans 0.8 to 2.4 above the root; once the box is lowered by 0.8 that
            // becomes 0 to 1.6, from the ground up. It allows for the same drop as the chest, so
            // change both together.
            auto& trigger =
                root.Add<rv::BoxCollider>(glm::vec3(1.8f, 1.6f, 1.6f), glm::vec3(0.0f, 1.6f, 0.0f));
            trigger.isTrigger = true;
            rv::ParticleSystem& smoke = Effect(root, "smoke", {0.85f, 0.85f, 0.8f, 0.7f}, 10.0f, 0.8f, 0.6f);
            // Effect placed the smoke 0.3 up and switched it off; both are overridden here, again
            // counting on the 0.8 drop.
            smoke.Object().localPosition = {0.0f, 1.6f, 0.0f};
            smoke.Object().SetOn(true);
            box.smoke.Reset(&smoke.Object());
        }};

    t.weaponTile = {"WeaponItem", [](rv::SceneObject& root) {
                        auto& rect = root.Add<rv::WidgetRect>();
                        rect.sizeOffset = {190.0f, 96.0f};
                        // Highlighted while its group is sensitive: the
                        // button's tint follows the group.
                        root.Add<rv::OpacityGroup>().sensitive = false;
                        auto& frame = root.Add<rv::Image>();
                        frame.sprite = "spr_Panel_Light";
                        frame.type = rv::ImageType::NinePatch;
                        root.Add<rv::Button>().colors.disabledColor = {0.45f, 0.45f, 0.5f, 0.6f};
                        auto& tile = root.Add<WeaponItem>();
                        rv::SceneObject& picture = root.CreateChild("img_Weapon");
                        auto& pr = picture.Add<rv::WidgetRect>();
                        pr.Stretch(8.0f, 8.0f, 6.0f, 26.0f);
                        auto& image = picture.Add<rv::Image>();
                        image.keepAspect = true;
                        // The tile receives the image component, whose sprite is not set here; the
                        // label's text is likewise left unset.
                        tile.img_Weapon.Reset(&image);
                        rv::SceneObject& label = picture.CreateChild("Name");
                        auto& lr = label.Add<rv::WidgetRect>();
                        // Anchored along the picture's bottom edge with the pivot at its own top,
                        // the label hangs just below the picture, as wide as it and 22 high.
                        lr.anchorBottomLeft = {0.0f, 0.0f};
                        lr.anchorTopRight = {1.0f, 0.0f};
                        lr.placementPoint = {0.5f, 1.0f};
                        lr.sizeOffset = {0.0f, 22.0f};
                        auto& text = label.Add<rv::Text>();
                        text.fontSize = 18;
                        text.alignment = rv::Align::Center;
                    }};
    return t;
}

// Only assigns the spawner's fields and creates no objects. The offsets are copied, so the tuning
// may go away afterwards.
void WireSpawner(EnemySpawner& spawner, const MissionTable& tuning) {
    // The way point needs no components: the builder leaves a bare object, which still has a
    // position.
    spawner.itemPoint = {"WayPoint", [](rv::SceneObject&) {}};
    spawner.wayPointGroup = {"WaypointGroup", [](rv::SceneObject& root) { root.Add<WaypointGroup>(); }};
    spawner.min_PointOffset = tuning.minPointOffset;
    spawner.max_PointOffset = tuning.maxPointOffset;
}

}  // namespace game
