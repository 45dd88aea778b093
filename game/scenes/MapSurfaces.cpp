/*
 * Chooses the picture for a named map material and tints it so that the surface keeps the colour
 * the map asks for. A lookup goes from material name and map theme to a shared surface entry, and
 * the material builder then divides the wanted colour by that picture's average.
 */
#include "game/scenes/MapSurfaces.h"

#include <glm/common.hpp>

namespace game {
namespace {

// The average is a divisor in MapSurfaceMaterial, so no channel may be zero.
const MapSurface kSand{"tex_Sand", {0.81f, 0.69f, 0.51f}}, kConcrete{"tex_Concrete", {0.53f, 0.53f, 0.5f}},
    kTread{"tex_Metal", {0.46f, 0.48f, 0.51f}}, kAsphalt{"tex_Asphalt", {0.2f, 0.21f, 0.22f}},
    kBrick{"tex_Brick", {0.58f, 0.32f, 0.24f}}, kPlaster{"tex_Plaster", {0.92f, 0.89f, 0.86f}},
    kSheet{"tex_Corrugated", {0.8f, 0.78f, 0.78f}}, kPlanks{"tex_Planks", {0.8f, 0.74f, 0.67f}},
    kBlocks{"tex_Blocks", {0.84f, 0.83f, 0.81f}}, kEarth{"tex_Earth", {0.74f, 0.64f, 0.49f}},
    kMudBrick{"tex_MudBrick", {0.89f, 0.84f, 0.78f}};

struct Entry {
    const char* material;
    const MapSurface* surface;
};

constexpr Entry kByMaterial[] = {
    {"sand", &kSand},       {"sandbag", &kSand}, {"concrete", &kConcrete}, {"darkConcrete", &kConcrete},
    {"rock", &kConcrete},   {"metal", &kTread},  {"asphalt", &kAsphalt},   {"brick", &kBrick},
    {"plaster", &kPlaster}, {"mud", &kMudBrick}, {"mudDark", &kMudBrick},  {"steel", &kSheet},
    {"blue", &kSheet},      {"green", &kSheet},  {"yellow", &kSheet},      {"white", &kSheet},
    {"olive", &kSheet},     {"wood", &kPlanks},  {"rust", &kTread},
};

}  // namespace

// Each place keeps its own ground and walls: the compound's walls are laid
// blocks and its rust tread plate, the village's streets packed earth, the
// yard's painted steel and rust corrugated sheet.
const MapSurface* MapSurfaceOf(const std::string& material, MapTheme theme) {
    // These exceptions must come before the table, which also lists concrete, sand and rust and
    // would answer first.
    if (theme == MapTheme::Compound && material == "concrete") return &kBlocks;
    if (theme == MapTheme::Village && material == "sand") return &kEarth;
    if (theme == MapTheme::Yard && material == "rust") return &kSheet;
    for (const Entry& e : kByMaterial)
        if (material == e.material) return e.surface;
    return nullptr;
}

// Kept by hand: a surface added above must be added here as well.
std::vector<MapSurface> MapSurfacePictures() {
    return {kSand,  kConcrete, kTread,  kAsphalt, kBrick,   kPlaster,
            kSheet, kPlanks,   kBlocks, kEarth,   kMudBrick};
}

rv::Material MapSurfaceMaterial(const MapContent& map, const std::string& material) {
    const MapMaterial* m = map.FindMaterial(material);
    // An unknown name borrows the map's first material, or grey 0.6 if there are none; the picture
    // is still looked up by the name asked for.
    if (!m && !map.materials.empty()) m = &map.materials.front();
    rv::Material mat = rv::Material::Coloured(glm::vec4(m ? m->colour : glm::vec3(0.6f), 1.0f), 0.1f);
    mat.tilesPerMetre = 0.5f;
    if (const MapSurface* surface = MapSurfaceOf(material, map.theme)) {
        mat.texture = surface->picture;
        // Picture times tint averages out at the wanted colour, up to the limit of 2. Grey 0.6 on
        // asphalt's red average of 0.2 would need 3, so it is held at 2 and comes out near 0.4.
        mat.colour = glm::vec4(glm::clamp(glm::vec3(mat.colour) / surface->average, 0.0f, 2.0f), 1.0f);
    }
    return mat;
}

}  // namespace game
