/*
 * Builds a soldier out of primitive shapes as a tree of joints and returns references to the parts
 * that get moved or looked up later. The look drives everything: its colours become materials
 * through the kit, its bulk widens the body, and its enums pick the headgear, armour and gun.
 * Apart from the marker, the body hangs from the hips, so turning a joint carries whatever is
 * below it. The model faces -Z, with x negative on the left side. Parents have to be built before
 * their children, because each part is created under an existing object.
 */
#include "game/character/HumanoidModel.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ModelBuilder.h"

namespace game {

namespace {

using K = rv::MeshKind;

// The materials of one soldier, each with the look's share of light of its own.
class Kit {
  public:
    explicit Kit(const HumanoidLook& look) : m_fill(look.fill) {}

    rv::Material Cloth(const glm::vec4& c) const { return Lit(rv::Material::Coloured(c, 0.08f)); }
    rv::Material Skin(const glm::vec4& c) const { return Lit(rv::Material::Coloured(c, 0.15f)); }
    rv::Material Metal(const glm::vec4& c) const { return Lit(rv::Material::Metal(c)); }
    // Glows whatever the light: the side's colour on the visor and the marker.
    static rv::Material Glow(const glm::vec4& c) {
        // Skips the fill, so the glow is the same for each look: 0.6 of the colour.
        rv::Material m = rv::Material::Coloured(c, 0.0f);
        m.emission = glm::vec3(c) * 0.6f;
        return m;
    }

  private:
    // Takes the material by value and adds emission in proportion to its own colour, so shaded
    // parts keep their hue instead of going black. A channel of 0.4 with a fill of 0.25 emits 0.1.
    rv::Material Lit(rv::Material m) const {
        m.emission = glm::vec3(m.colour) * m_fill;
        return m;
    }
    float m_fill;
};

// Alpha is left alone, so darkening a colour does not change its opacity.
glm::vec4 Shade(const glm::vec4& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Alpha doubles as the switch: an accent with alpha 0 means the look has none, whatever its other
// channels hold.
bool HasAccent(const HumanoidLook& look) {
    return look.accent.a > 0.0f;
}

// A joint: an empty object the pose turns, with the visible parts below it.
rv::SceneObject& Joint(rv::SceneObject& parent, const char* name, const glm::vec3& position) {
    // The object's origin is the pivot, so visible parts are hung at an offset below it and swing
    // around the joint, not around their own middle. The layer is copied from the parent to keep
    // the joint on the same one as the model.
    rv::SceneObject& j = parent.CreateChild(name);
    j.localPosition = position;
    j.layer = parent.layer;
    return j;
}

void BuildHeadgear(rv::ModelBuilder& b, rv::SceneObject& head, const HumanoidLook& look, const Kit& kit) {
    const rv::Material hat = kit.Cloth(look.helmet);
    // There is no default case, so a new kind of headgear adds nothing until it gets a case here.
    // Front pieces sit at negative z and the neck guard at positive z.
    switch (look.headgear) {
        case Headgear::Helmet:
            b.Part(head, "Helmet", K::Sphere, {0.27f, 0.18f, 0.29f}, {0.0f, 0.07f, 0.01f}, hat);
            b.Part(head, "Goggles", K::Box, {0.18f, 0.05f, 0.04f}, {0.0f, 0.02f, -0.12f},
                   kit.Metal({0.08f, 0.1f, 0.12f, 1.0f}));
            break;
        case Headgear::Boonie:
            b.Part(head, "Crown", K::Cylinder, {0.23f, 0.1f, 0.24f}, {0.0f, 0.1f, 0.0f}, hat);
            b.Part(head, "Brim", K::Cylinder, {0.46f, 0.025f, 0.46f}, {0.0f, 0.06f, 0.0f}, hat);
            break;
        case Headgear::Cap:
            b.Part(head, "Cap", K::Sphere, {0.24f, 0.13f, 0.26f}, {0.0f, 0.08f, 0.0f}, hat);
            b.Part(head, "Peak", K::Box, {0.18f, 0.025f, 0.12f}, {0.0f, 0.06f, -0.15f}, hat,
                   {-8.0f, 0.0f, 0.0f});
            break;
        case Headgear::Beret:
            b.Part(head, "Beret", K::Sphere, {0.27f, 0.08f, 0.27f}, {0.03f, 0.11f, 0.0f}, hat,
                   {0.0f, 0.0f, -14.0f});
            break;
        case Headgear::HeavyHelmet:
            b.Part(head, "Helmet", K::Sphere, {0.33f, 0.24f, 0.34f}, {0.0f, 0.06f, 0.01f}, hat);
            b.Part(head, "NeckGuard", K::Box, {0.3f, 0.1f, 0.08f}, {0.0f, -0.04f, 0.13f}, hat);
            // Without an accent the visor falls back to plain gun metal and does not glow.
            b.Part(head, "Visor", K::Box, {0.22f, 0.06f, 0.05f}, {0.0f, 0.01f, -0.15f},
                   HasAccent(look) ? Kit::Glow(look.accent) : kit.Metal(look.gunMetal));
            break;
    }
}

void BuildBodyKit(rv::ModelBuilder& b, rv::SceneObject& torso, const HumanoidLook& look, const Kit& kit) {
    // Bulk scales widths and sideways offsets here, not heights or depths, so the pieces keep
    // their places on the chest and back.
    const float w = look.bulk;
    const rv::Material vest = kit.Cloth(look.vest);
    const rv::Material darker = kit.Cloth(Shade(look.vest, 0.75f));
    switch (look.kit) {
        case BodyKit::ChestRig:
            b.Part(torso, "Vest", K::Box, {0.44f * w, 0.36f, 0.27f}, {0.0f, 0.02f, 0.0f}, vest);
            // Centres the three pouches on the chest: i of 0, 1 and 2 gives x of -0.11, 0 and 0.11
            // before bulk.
            for (int i = 0; i < 3; ++i)
                b.Part(torso, "Pouch", K::Box, {0.09f, 0.13f, 0.06f},
                       {(static_cast<float>(i) - 1.0f) * 0.11f * w, -0.06f, -0.16f}, darker);
            break;
        case BodyKit::PlateCarrier:
            b.Part(torso, "Vest", K::Box, {0.47f * w, 0.42f, 0.31f}, {0.0f, 0.04f, 0.0f}, vest);
            b.Part(torso, "Plate", K::Box, {0.32f * w, 0.26f, 0.04f}, {0.0f, 0.06f, -0.17f}, darker);
            for (int side = 0; side < 2; ++side)
                b.Part(torso, "Strap", K::Box, {0.07f, 0.06f, 0.3f},
                       {(side == 0 ? -0.13f : 0.13f) * w, 0.26f, 0.0f}, vest);
            break;
        case BodyKit::HeavyArmour: {
            b.Part(torso, "Vest", K::Box, {0.52f * w, 0.5f, 0.36f}, {0.0f, 0.03f, 0.0f}, vest);
            b.Part(torso, "Plate", K::Box, {0.38f * w, 0.3f, 0.05f}, {0.0f, 0.08f, -0.2f},
                   kit.Metal(look.vest));
            b.Part(torso, "Collar", K::Cylinder, {0.3f, 0.08f, 0.28f}, {0.0f, 0.27f, 0.0f}, darker);
            // The stripe's centre lies at -0.23, in front of the plate's at -0.2, so that it shows
            // on top of the armour.
            if (HasAccent(look))
                b.Part(torso, "Stripe", K::Box, {0.38f * w, 0.04f, 0.02f}, {0.0f, -0.05f, -0.23f},
                       Kit::Glow(look.accent));
            break;
        }
    }
    if (look.backpack) {
        // Positive z puts the pack behind the torso. The drum above it is turned 90 degrees about
        // z to lie across the back.
        b.Part(torso, "Pack", K::Box, {0.34f * w, 0.42f, 0.2f}, {0.0f, 0.02f, 0.24f}, darker);
        b.Part(torso, "PackDrum", K::Cylinder, {0.18f, 0.3f, 0.18f}, {0.0f, 0.3f, 0.24f},
               kit.Metal(look.gunMetal), {0.0f, 0.0f, 90.0f});
    }
    if (HasAccent(look))
        b.Part(torso, "Scarf", K::Cylinder, {0.24f, 0.06f, 0.22f}, {0.0f, 0.27f, 0.0f},
               kit.Cloth(look.accent));
}

void BuildGun(rv::ModelBuilder& b, rv::SceneObject& gun, const HumanoidLook& look, const Kit& kit,
              CarriedGun kind) {
    const rv::Material metal = kit.Metal(look.gunMetal);
    // A new kind of gun needs a case here and a muzzle distance in BuildHumanoid, which otherwise
    // uses the rifle's.
    switch (kind) {
        case CarriedGun::Rotary:
            b.Part(gun, "Body", K::Box, {0.16f, 0.18f, 0.42f}, {0.0f, 0.0f, 0.0f}, metal);
            for (int i = 0; i < 6; ++i) {
                // Spaces six barrels 60 degrees apart on a circle of radius 0.045. Barrel 1 lands
                // at about (0.023, 0.039). The 90 degree turn about x lays each cylinder along the
                // gun.
                const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
                b.Part(gun, "Barrel", K::Cylinder, {0.03f, 0.5f, 0.03f},
                       {std::cos(a) * 0.045f, std::sin(a) * 0.045f, -0.45f}, metal, {90.0f, 0.0f, 0.0f});
            }
            b.Part(gun, "Drum", K::Cylinder, {0.2f, 0.14f, 0.2f}, {0.0f, -0.14f, 0.08f},
                   kit.Cloth({0.3f, 0.3f, 0.22f, 1.0f}), {0.0f, 0.0f, 90.0f});
            b.Part(gun, "Handle", K::Box, {0.04f, 0.12f, 0.04f}, {0.0f, 0.14f, -0.05f}, metal);
            break;
        case CarriedGun::Carbine:
            b.Part(gun, "Receiver", K::Box, {0.06f, 0.1f, 0.32f}, {0.0f, 0.0f, 0.0f}, metal);
            b.Part(gun, "Barrel", K::Cylinder, {0.03f, 0.18f, 0.03f}, {0.0f, 0.02f, -0.24f}, metal,
                   {90.0f, 0.0f, 0.0f});
            b.Part(gun, "Magazine", K::Box, {0.05f, 0.18f, 0.07f}, {0.0f, -0.11f, -0.04f}, metal,
                   {-18.0f, 0.0f, 0.0f});
            b.Part(gun, "Sight", K::Box, {0.04f, 0.05f, 0.1f}, {0.0f, 0.08f, 0.0f}, metal);
            b.Part(gun, "Stock", K::Box, {0.04f, 0.08f, 0.16f}, {0.0f, -0.02f, 0.22f}, metal);
            break;
        case CarriedGun::Rifle:
            b.Part(gun, "Receiver", K::Box, {0.06f, 0.1f, 0.42f}, {0.0f, 0.0f, 0.0f}, metal);
            b.Part(gun, "Barrel", K::Cylinder, {0.03f, 0.34f, 0.03f}, {0.0f, 0.02f, -0.36f}, metal,
                   {90.0f, 0.0f, 0.0f});
            b.Part(gun, "Magazine", K::Box, {0.05f, 0.16f, 0.07f}, {0.0f, -0.1f, -0.06f}, metal,
                   {-12.0f, 0.0f, 0.0f});
            b.Part(gun, "Stock", K::Box, {0.05f, 0.09f, 0.2f}, {0.0f, -0.02f, 0.28f},
                   kit.Cloth({0.3f, 0.2f, 0.12f, 1.0f}));
            break;
    }
}

// A chevron pointing down at the soldier, lit by itself and casting no
// shadow: it tells a friend from a foe before the uniform does.
rv::SceneObject& BuildMarker(rv::ModelBuilder& b, rv::SceneObject& model, const HumanoidLook& look) {
    // Hangs from the model rather than the head, so nodding or turning the head does not move it.
    // Its height still grows with the look's scale: 2.68 becomes 2.948 at 1.1.
    rv::SceneObject& marker = Joint(model, "Marker", {0.0f, 2.68f, 0.0f});
    const rv::Material glow = Kit::Glow(HasAccent(look) ? look.accent : glm::vec4(0.3f, 0.9f, 1.0f, 1.0f));
    for (int side = 0; side < 2; ++side) {
        // The sign mirrors both offset and tilt. The right wing turns by +35 degrees, which lifts
        // its outer end, and the left by -35, so the inner ends meet low in the middle and form
        // the point.
        const float s = side == 0 ? -1.0f : 1.0f;
        b.Part(marker, "Wing", K::Box, {0.2f, 0.05f, 0.05f}, {s * 0.075f, 0.06f, 0.0f}, glow,
               {0.0f, 0.0f, s * 35.0f});
    }
    // Has to come after the wings are made, since it changes only the meshes that exist by then.
    for (rv::MeshInstance* mesh : marker.FindAll<rv::MeshInstance>(true)) mesh->castShadows = false;
    return marker;
}

}  // namespace

// Works from the hips outward: legs, torso, head, arms, then the optional gun and marker.
// References for parts the look leaves out are not set, so callers must check the gun, muzzle and
// marker before using them.
HumanoidParts BuildHumanoid(rv::SceneObject& root, const HumanoidLook& look) {
    HumanoidParts p;
    rv::SceneObject& model = root.CreateChild("Model");
    // One uniform scale on the model resizes the whole figure, so the offsets below are written
    // for scale 1 and the root's own transform stays as it was.
    model.localScale = glm::vec3(look.scale);
    p.model.Reset(&model);
    rv::ModelBuilder b(model);
    const Kit kit(look);
    const rv::Material uniform = kit.Cloth(look.uniform);
    const rv::Material skin = kit.Skin(look.skin);
    const rv::Material boots = kit.Cloth(look.boots);
    const float w = look.bulk;

    rv::SceneObject& hips = b.Part("Hips", K::Box, {0.36f * w, 0.2f, 0.22f}, {0.0f, 0.95f, 0.0f}, uniform);
    p.hips.Reset(&hips);
    for (int side = 0; side < 2; ++side) {
        // Bulk moves the legs apart as it thickens them: 1.2 puts them at -0.12 and 0.12. Limb
        // lengths ignore it, so the joints keep their heights. Those offsets add up to a hip joint
        // at 0.89, a knee at 0.45 and a boot centred at 0.02.
        const float x = (side == 0 ? -0.1f : 0.1f) * w;
        rv::SceneObject& leg = Joint(hips, side == 0 ? "LegL" : "LegR", {x, -0.06f, 0.0f});
        b.Part(leg, "Thigh", K::Capsule, {0.17f * w, 0.5f, 0.19f * w}, {0.0f, -0.22f, 0.0f}, uniform);
        rv::SceneObject& shin = Joint(leg, "Shin", {0.0f, -0.44f, 0.0f});
        b.Part(shin, "Calf", K::Capsule, {0.14f * w, 0.46f, 0.16f * w}, {0.0f, -0.2f, 0.0f}, uniform);
        b.Part(shin, "Boot", K::Box, {0.14f * w, 0.1f, 0.26f}, {0.0f, -0.43f, -0.04f}, boots);
        if (look.kit == BodyKit::HeavyArmour)
            b.Part(shin, "ShinGuard", K::Box, {0.12f * w, 0.26f, 0.06f}, {0.0f, -0.18f, -0.08f},
                   kit.Cloth(look.vest));
        (side == 0 ? p.legL : p.legR).Reset(&leg);
        (side == 0 ? p.shinL : p.shinR).Reset(&shin);
    }
    if (look.kit == BodyKit::HeavyArmour)
        b.Part(hips, "GroinPlate", K::Box, {0.24f * w, 0.2f, 0.05f}, {0.0f, -0.1f, -0.13f},
               kit.Cloth(look.vest));
    rv::SceneObject& torso =
        b.Part(hips, "Torso", K::Box, {0.4f * w, 0.5f, 0.22f}, {0.0f, 0.33f, 0.0f}, uniform);
    p.torso.Reset(&torso);
    BuildBodyKit(b, torso, look, kit);
    // A mask recolours the head itself in a dark shade of the vest; the neck keeps the skin
    // colour.
    rv::SceneObject& head = b.Part(torso, "Head", K::Sphere, {0.22f, 0.25f, 0.24f}, {0.0f, 0.42f, 0.0f},
                                   look.mask ? kit.Cloth(Shade(look.vest, 0.6f)) : skin);
    p.head.Reset(&head);
    b.Part(head, "Neck", K::Cylinder, {0.1f, 0.12f, 0.1f}, {0.0f, -0.14f, 0.0f}, skin);
    BuildHeadgear(b, head, look, kit);
    // An empty child of the torso, so it follows the body when the torso leans or falls.
    rv::SceneObject& assist = torso.CreateChild("AssistPoint");
    assist.localPosition = {0.0f, 0.1f, 0.0f};
    p.assistPoint.Reset(&assist);

    for (int side = 0; side < 2; ++side) {
        // The shoulders sit outside the torso's half width of 0.2 and scale with the same bulk, so
        // wide bodies do not swallow their arms.
        const float x = (side == 0 ? -0.27f : 0.27f) * w;
        rv::SceneObject& arm = Joint(torso, side == 0 ? "ArmL" : "ArmR", {x, 0.2f, 0.0f});
        b.Part(arm, "Upper", K::Capsule, {0.13f * w, 0.34f, 0.13f * w}, {0.0f, -0.14f, 0.0f}, uniform);
        if (look.kit == BodyKit::HeavyArmour)
            b.Part(arm, "Pauldron", K::Sphere, {0.22f * w, 0.14f, 0.22f * w}, {0.0f, 0.02f, 0.0f},
                   kit.Metal(look.vest));
        if (side == 0 && HasAccent(look))
            b.Part(arm, "Armband", K::Cylinder, {0.15f * w, 0.07f, 0.15f * w}, {0.0f, -0.12f, 0.0f},
                   kit.Cloth(look.accent));
        // The elbow is a child of the upper arm's joint, so turning the shoulder carries the
        // forearm and hand along.
        rv::SceneObject& fore = Joint(arm, "Fore", {0.0f, -0.28f, 0.0f});
        b.Part(fore, "Forearm", K::Capsule, {0.11f * w, 0.3f, 0.11f * w}, {0.0f, -0.12f, 0.0f}, uniform);
        b.Part(fore, "Hand", K::Sphere, {0.09f, 0.1f, 0.09f}, {0.0f, -0.28f, 0.0f}, skin);
        (side == 0 ? p.armL : p.armR).Reset(&arm);
        (side == 0 ? p.foreL : p.foreR).Reset(&fore);
    }

    if (look.armed) {
        // The heavy gun flag wins over the look's chosen gun.
        const CarriedGun kind = look.heavyGun ? CarriedGun::Rotary : look.gun;
        // The gun belongs to the torso, not to a hand: moving the arms alone leaves it in place,
        // so the pose has to bring the hands to it.
        rv::SceneObject& gun = Joint(torso, "Gun", {0.1f * w, 0.05f, -0.28f});
        p.gun.Reset(&gun);
        BuildGun(b, gun, look, kit, kind);
        rv::SceneObject& muzzle = gun.CreateChild("Muzzle");
        // Puts the muzzle just past the barrel's tip. The rifle's barrel is centred at -0.36 and
        // 0.34 long, so it ends at -0.53 and the muzzle sits at -0.55. Changing a barrel's length
        // or place means changing this too.
        const float reach = kind == CarriedGun::Rotary    ? -0.72f
                            : kind == CarriedGun::Carbine ? -0.34f
                                                          : -0.55f;
        muzzle.localPosition = {0.0f, 0.02f, reach};
        p.muzzle.Reset(&muzzle);
    }
    if (look.marker) p.marker.Reset(&BuildMarker(b, model, look));
    return p;
}

}  // namespace game
