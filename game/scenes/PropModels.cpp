/*
 * Assembles the map's props from simple boxes, cylinders and capsules. BuildPropModel finds the
 * ground height from the prop's footprint and passes a Maker to the function for its kind, which
 * adds the parts one by one. Sizes are in metres and fixed in the code, so a change to a prop's
 * footprint needs matching changes to its parts. Colours are looked up in the map's palette by
 * name, with a built-in fallback, which lets the same prop suit different maps.
 */
#include "game/scenes/PropModels.h"

#include <glm/gtc/constants.hpp>
#include <initializer_list>

#include "engine/render/Material.h"
#include "engine/render/ModelBuilder.h"
#include "engine/runtime/SceneObject.h"
#include "game/core/MapContent.h"

namespace game {
namespace {

using K = rv::MeshKind;

// The first of the names the map's palette has, else the fallback.
glm::vec4 PaletteColour(const MapContent& map, std::initializer_list<const char*> names, glm::vec3 fallback) {
    // The order of names is the order of preference: for rust, clothBlue, blue, a map that has
    // just blue gives blue. Alpha is 1 in either case, so callers wanting transparency must lower
    // it themselves.
    for (const char* n : names)
        if (const MapMaterial* m = map.FindMaterial(n)) return glm::vec4(m->colour, 1.0f);
    return glm::vec4(fallback, 1.0f);
}

// The last argument is how often the picture repeats per metre: 0.5 stretches one picture over two
// metres.
rv::Material Surface(const char* texture, glm::vec4 tint, float perMetre) {
    rv::Material m = rv::Material::Textured(texture, glm::vec2(1.0f), tint);
    m.tilesPerMetre = perMetre;
    m.specular = 0.05f;
    return m;
}

// Parts are placed from the ground under the footprint's centre.
struct Maker {
    // Holds the builder and the ground's height relative to the footprint's centre. Callers give
    // the centre of a part measured from the ground, and Part shifts it: with ground at -0.6, a
    // part at height 0.6 lands on the footprint's centre.
    rv::ModelBuilder b;
    float ground;
    rv::SceneObject& Part(const char* name, K kind, glm::vec3 size, glm::vec3 at, const rv::Material& m,
                          glm::vec3 euler = glm::vec3(0.0f)) {
        return b.Part(name, kind, size, at + glm::vec3(0.0f, ground, 0.0f), m, euler);
    }
};

void Crate(Maker& k, const MapContent& map) {
    const glm::vec4 wood = PaletteColour(map, {"wood"}, {0.55f, 0.4f, 0.25f});
    // One repeat per 1.2 metres fits the picture exactly once on a face. The tint is 35 percent
    // wood and the rest white, so the picture's own colours dominate.
    k.Part("Crate", K::Box, glm::vec3(1.2f), {0.0f, 0.6f, 0.0f},
           Surface("tex_Crate", glm::mix(glm::vec4(1.0f), wood, 0.35f), 1.0f / 1.2f));
    const rv::Material band = rv::Material::Coloured(wood * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f), 0.05f);
    // The bands are 1.22 wide against the crate's 1.2, standing out a centimetre per side so that
    // their faces do not flicker against the wood.
    k.Part("Band", K::Box, {1.22f, 0.12f, 1.22f}, {0.0f, 0.25f, 0.0f}, band);
    k.Part("Band", K::Box, {1.22f, 0.12f, 1.22f}, {0.0f, 0.95f, 0.0f}, band);
}

void Barrel(Maker& k, const MapContent& map) {
    const glm::vec4 paint = PaletteColour(map, {"rust", "clothBlue", "blue"}, {0.55f, 0.3f, 0.2f});
    k.Part("Drum", K::Cylinder, {0.66f, 1.0f, 0.66f}, {0.0f, 0.5f, 0.0f},
           rv::Material::Coloured(paint, 0.35f));
    const rv::Material rim = rv::Material::Metal({0.42f, 0.42f, 0.44f, 1.0f});
    // The rims are 0.04 wider than the drum and so show as raised rings.
    k.Part("Rim", K::Cylinder, {0.7f, 0.05f, 0.7f}, {0.0f, 0.32f, 0.0f}, rim);
    k.Part("Rim", K::Cylinder, {0.7f, 0.05f, 0.7f}, {0.0f, 0.7f, 0.0f}, rim);
}

void BrickWall(Maker& k, const MapContent& map) {
    const glm::vec4 brick = PaletteColour(map, {"brick", "mud", "rust"}, {0.6f, 0.32f, 0.24f});
    k.Part("Wall", K::Box, {4.0f, 2.05f, 0.36f}, {0.0f, 1.025f, 0.0f},
           Surface("tex_Brick", glm::mix(glm::vec4(1.0f), brick, 0.3f), 0.5f));
    // The wall ends at 2.05 and the coping, 0.15 thick, sits exactly on it up to 2.2, jutting out
    // 0.02 at front and back.
    k.Part("Coping", K::Box, {4.0f, 0.15f, 0.4f}, {0.0f, 2.125f, 0.0f},
           Surface("tex_Concrete", PaletteColour(map, {"concrete", "plaster"}, {0.62f, 0.62f, 0.6f}), 0.5f));
}

void ConcreteWall(Maker& k, const MapContent& map) {
    // A road barrier: a wide foot and a narrow top.
    const rv::Material concrete = Surface(
        "tex_Concrete", PaletteColour(map, {"concrete", "plaster", "rock"}, {0.62f, 0.62f, 0.6f}), 0.5f);
    k.Part("Foot", K::Box, {3.4f, 0.35f, 0.7f}, {0.0f, 0.175f, 0.0f}, concrete);
    // The foot ends at 0.35, where this part begins; it reaches 1.1.
    k.Part("Top", K::Box, {3.4f, 0.75f, 0.32f}, {0.0f, 0.725f, 0.0f}, concrete);
    // Slightly deeper than the top part, 0.33 against 0.32, so the stripe is visible on both
    // faces.
    k.Part("Stripe", K::Box, {0.5f, 0.2f, 0.33f}, {1.2f, 0.85f, 0.0f},
           rv::Material::Coloured(PaletteColour(map, {"yellow", "clothRed"}, {0.8f, 0.65f, 0.15f}), 0.1f));
}

void Sandbags(Maker& k, const MapContent& map) {
    const rv::Material bag = rv::Material::Coloured(
        PaletteColour(map, {"sandbag", "sand"}, {0.66f, 0.6f, 0.44f}) * glm::vec4(0.9f, 0.9f, 0.85f, 1.0f),
        0.03f);
    // Two staggered rows of bags, as laid by hand.
    for (int row = 0; row < 2; ++row) {
        // One bag fewer above puts the upper bags over the joints: the lower row is at -0.96,
        // -0.32, 0.32 and 0.96, the upper at -0.64, 0 and 0.64.
        const int count = row == 0 ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 0.64f;
            // The quarter turn about Z lays the capsule along the row. At 0.7 long and 0.64 apart,
            // neighbours overlap a little and leave no gaps. Alternate bags shift forwards and
            // back, and the two rows begin on opposite sides.
            k.Part("Bag", K::Capsule, {0.42f, 0.7f, 0.42f},
                   {x, 0.24f + row * 0.44f, (row == 0 ? 0.12f : -0.06f) * (i % 2 == 0 ? 1.0f : -1.0f)}, bag,
                   {0.0f, 0.0f, 90.0f});
        }
    }
    // Fills the hollows between the round bags so that nobody sees through the wall.
    k.Part("Core", K::Box, {2.5f, 0.8f, 0.5f}, {0.0f, 0.42f, 0.0f}, bag);
}

void Fence(Maker& k, const MapContent& map) {
    const rv::Material post = rv::Material::Metal({0.45f, 0.46f, 0.48f, 1.0f});
    for (float x : {-1.95f, 0.0f, 1.95f})
        k.Part("Post", K::Cylinder, {0.08f, 1.9f, 0.08f}, {x, 0.95f, 0.0f}, post);
    for (float y : {0.12f, 1.82f}) k.Part("Rail", K::Box, {3.95f, 0.05f, 0.05f}, {0.0f, y, 0.0f}, post);
    // A thin half-clear sheet stands in for the wire. The palette colour has alpha 1, so the
    // product has 0.55, and the material is also marked transparent.
    rv::Material mesh =
        rv::Material::Coloured(PaletteColour(map, {"steel", "metal", "wood"}, {0.5f, 0.52f, 0.55f}) *
                                   glm::vec4(1.0f, 1.0f, 1.0f, 0.55f),
                               0.3f);
    mesh.transparent = true;
    // Centred at 0.97 and 1.7 high, the sheet runs from 0.12 to 1.82, the heights of the two
    // rails.
    k.Part("Mesh", K::Box, {3.9f, 1.7f, 0.02f}, {0.0f, 0.97f, 0.0f}, mesh);
}

void Vehicle(Maker& k, const MapContent& map) {
    // A burnt-out pick-up: cab at the front (-x), open bed behind.
    const glm::vec4 paint = PaletteColour(map, {"olive", "clothBlue", "green"}, {0.36f, 0.4f, 0.25f});
    const rv::Material body = rv::Material::Coloured(paint, 0.3f);
    const rv::Material dark = rv::Material::Coloured({0.08f, 0.08f, 0.09f, 1.0f}, 0.1f);
    k.Part("Chassis", K::Box, {4.4f, 0.5f, 1.9f}, {0.0f, 0.65f, 0.0f}, body);
    k.Part("Cab", K::Box, {1.5f, 0.9f, 1.8f}, {-0.9f, 1.35f, 0.0f}, body);
    // Wider than the cab by 0.02 but shorter along the car, so the glass shows at the sides alone.
    k.Part("Windows", K::Box, {1.3f, 0.5f, 1.82f}, {-0.95f, 1.5f, 0.0f},
           rv::Material::Coloured({0.15f, 0.18f, 0.2f, 1.0f}, 0.8f));
    k.Part("Bed", K::Box, {2.3f, 0.35f, 1.9f}, {1.05f, 1.07f, 0.0f}, body);
    for (float x : {-1.4f, 1.4f})
        for (float z : {-0.85f, 0.85f})
            k.Part("Wheel", K::Cylinder, {0.8f, 0.3f, 0.8f}, {x, 0.4f, z}, dark, {90.0f, 0.0f, 0.0f});
}

void Lamp(Maker& k, const MapContent& map) {
    const rv::Material pole =
        rv::Material::Metal(PaletteColour(map, {"steel", "metal"}, {0.4f, 0.42f, 0.45f}));
    k.Part("Base", K::Cylinder, {0.3f, 0.3f, 0.3f}, {0.0f, 0.15f, 0.0f},
           Surface("tex_Concrete", glm::vec4(0.7f, 0.7f, 0.68f, 1.0f), 0.5f));
    // The pole runs from 0.1 to 4.5, its lower end sunk in the concrete base to hide the join.
    k.Part("Pole", K::Cylinder, {0.12f, 4.4f, 0.12f}, {0.0f, 2.3f, 0.0f}, pole);
    k.Part("Arm", K::Box, {0.8f, 0.07f, 0.07f}, {0.4f, 4.45f, 0.0f}, pole);
    rv::Material glow = rv::Material::Coloured({1.0f, 0.93f, 0.75f, 1.0f}, 0.1f);
    // Emission makes the head look lit; no light source is added, so the prop itself does not
    // brighten its surroundings.
    glow.emission = {0.9f, 0.8f, 0.55f};
    k.Part("Head", K::Box, {0.36f, 0.12f, 0.22f}, {0.78f, 4.38f, 0.0f}, glow);
}

void Gabion(Maker& k, const MapContent& map) {
    // Three wire baskets filled with the ground they stand on.
    const rv::Material fill =
        Surface("tex_Sand", PaletteColour(map, {"sandbag", "sand"}, {0.66f, 0.6f, 0.44f}), 0.8f);
    const rv::Material wire = rv::Material::Metal({0.36f, 0.37f, 0.36f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // Baskets 1.02 wide stand 1.06 apart, at -1.06, 0 and 1.06, and the post on the +X side
        // covers most of the narrow gap to the next.
        const float x = (static_cast<float>(i) - 1.0f) * 1.06f;
        k.Part("Basket", K::Box, {1.02f, 1.38f, 1.08f}, {x, 0.69f, 0.0f}, fill);
        for (float y : {0.02f, 1.37f}) k.Part("Rim", K::Box, {1.05f, 0.04f, 1.1f}, {x, y, 0.0f}, wire);
        k.Part("Post", K::Box, {0.05f, 1.4f, 1.1f}, {x + 0.52f, 0.7f, 0.0f}, wire);
    }
}

void Stall(Maker& k, const MapContent& map) {
    // A market stall: a plank counter under a cloth awning on four poles.
    const rv::Material wood = Surface("tex_Planks", PaletteColour(map, {"wood"}, {0.55f, 0.4f, 0.25f}), 0.8f);
    for (float x : {-1.45f, 1.45f})
        for (float z : {-0.95f, 0.95f}) k.Part("Pole", K::Box, {0.08f, 2.4f, 0.08f}, {x, 1.2f, z}, wood);
    k.Part("Counter", K::Box, {2.9f, 0.9f, 0.9f}, {0.0f, 0.45f, 0.5f}, wood);
    const rv::Material cloth =
        rv::Material::Coloured(PaletteColour(map, {"clothRed", "clothBlue"}, {0.7f, 0.2f, 0.15f}), 0.05f);
    // Tilted 8 degrees about X, the cloth drops towards +Z, the counter's side. Its front edge
    // comes down to about 2.27, within the valance's span of 2.1 to 2.4.
    k.Part("Awning", K::Box, {3.1f, 0.06f, 2.1f}, {0.0f, 2.42f, 0.0f}, cloth, {8.0f, 0.0f, 0.0f});
    k.Part("Valance", K::Box, {3.1f, 0.3f, 0.04f}, {0.0f, 2.25f, 1.04f}, cloth);
    const rv::Material goods =
        rv::Material::Coloured(PaletteColour(map, {"clothBlue", "leaves"}, {0.25f, 0.35f, 0.6f}), 0.1f);
    // The goods are 0.3 high and centred at 1.05, so they rest on the counter's top at 0.9.
    for (float x : {-0.9f, 0.0f, 0.9f}) k.Part("Goods", K::Box, {0.6f, 0.3f, 0.5f}, {x, 1.05f, 0.5f}, goods);
}

void CableDrum(Maker& k, const MapContent& map) {
    // A wooden cable drum on its rim: two flanges, a core wound with cable.
    const rv::Material wood = Surface("tex_Planks", PaletteColour(map, {"wood"}, {0.55f, 0.4f, 0.25f}), 1.0f);
    for (float z : {-0.5f, 0.5f})
        k.Part("Flange", K::Cylinder, {1.6f, 0.1f, 1.6f}, {0.0f, 0.8f, z}, wood, {90.0f, 0.0f, 0.0f});
    // The flanges' inner faces are at -0.45 and 0.45, so a cable core 0.9 long fits exactly
    // between them.
    k.Part("Cable", K::Cylinder, {1.1f, 0.9f, 1.1f}, {0.0f, 0.8f, 0.0f},
           rv::Material::Coloured({0.08f, 0.08f, 0.09f, 1.0f}, 0.35f), {90.0f, 0.0f, 0.0f});
}

void Pallets(Maker& k, const MapContent& map) {
    // A stack of pallets, the top one carrying a wrapped load.
    const rv::Material wood = Surface("tex_Planks", PaletteColour(map, {"wood"}, {0.6f, 0.48f, 0.32f}), 1.0f);
    for (int i = 0; i < 3; ++i) {
        // The height of a pallet's blocks, with its deck 0.06 higher. Levels are 0.15 apart,
        // giving blocks at 0.07, 0.22 and 0.37.
        const float y = 0.07f + static_cast<float>(i) * 0.15f;
        k.Part("Deck", K::Box, {1.2f, 0.03f, 1.0f}, {0.0f, y + 0.06f, 0.0f}, wood);
        for (float x : {-0.55f, 0.0f, 0.55f}) k.Part("Block", K::Box, {0.1f, 0.1f, 1.0f}, {x, y, 0.0f}, wood);
    }
    rv::Material wrap = rv::Material::Coloured({0.85f, 0.87f, 0.9f, 1.0f}, 0.6f);
    k.Part("Load", K::Box, {1.1f, 0.5f, 0.95f}, {0.0f, 0.72f, 0.0f}, wrap);
}

}  // namespace

void BuildPropModel(rv::SceneObject& footprint, const MapProp& prop, const MapContent& map) {
    // The footprint object is at the box's centre, so the ground is half the height below it: a
    // box 2 high gives -1.
    Maker k{rv::ModelBuilder(footprint), -PropFootprint(prop.kind).y * 0.5f};
    // There is no default case: a kind without an entry here draws nothing, so a new kind needs
    // both a function and a case.
    switch (prop.kind) {
        case PropKind::Crate:
            Crate(k, map);
            break;
        case PropKind::Barrel:
            Barrel(k, map);
            break;
        case PropKind::BrickWall:
            BrickWall(k, map);
            break;
        case PropKind::ConcreteWall:
            ConcreteWall(k, map);
            break;
        case PropKind::Sandbags:
            Sandbags(k, map);
            break;
        case PropKind::Fence:
            Fence(k, map);
            break;
        case PropKind::Vehicle:
            Vehicle(k, map);
            break;
        case PropKind::Lamp:
            Lamp(k, map);
            break;
        case PropKind::Gabion:
            Gabion(k, map);
            break;
        case PropKind::Stall:
            Stall(k, map);
            break;
        case PropKind::CableDrum:
            CableDrum(k, map);
            break;
        case PropKind::Pallets:
            Pallets(k, map);
            break;
    }
}

}  // namespace game
