#include "game/scenes/MapSurfaces.h"

#include <functional>
#include <glm/common.hpp>
#include <map>

namespace game {
namespace {

// A map material's picture, and the picture's average colour: the colour is
// divided by it, so a textured shape keeps on average the colour the map
// gives it and only gains the picture's detail.
struct Surface {
    std::string picture;
    glm::vec3 average{1.0f};
};

// The yard's painted steel and rust are corrugated sheet, the village's
// plaster and mud brick lime plaster, the compound's rust tread plate.
Surface SurfaceOf(const std::string& material, MapTheme theme) {
    const Surface sand{"tex_Sand", {0.81f, 0.69f, 0.51f}}, concrete{"tex_Concrete", {0.54f, 0.53f, 0.51f}},
        tread{"tex_Metal", {0.46f, 0.48f, 0.51f}}, asphalt{"tex_Asphalt", {0.21f, 0.22f, 0.23f}},
        brick{"tex_Brick", {0.56f, 0.31f, 0.23f}}, plaster{"tex_Plaster", {0.88f, 0.86f, 0.82f}},
        sheet{"tex_Corrugated", {0.82f, 0.8f, 0.79f}}, planks{"tex_Planks", {0.8f, 0.74f, 0.67f}};
    static const std::map<std::string, int, std::less<>> kinds = {
        {"sand", 0},    {"sandbag", 0}, {"concrete", 1}, {"darkConcrete", 1}, {"rock", 1},    {"metal", 2},
        {"asphalt", 3}, {"brick", 4},   {"plaster", 5},  {"mud", 5},          {"mudDark", 5}, {"steel", 6},
        {"blue", 6},    {"green", 6},   {"yellow", 6},   {"white", 6},        {"olive", 6},   {"wood", 7},
    };
    if (material == "rust") return theme == MapTheme::Yard ? sheet : tread;
    const auto found = kinds.find(material);
    if (found == kinds.end()) return {};
    const Surface all[] = {sand, concrete, tread, asphalt, brick, plaster, sheet, planks};
    return all[found->second];
}

}  // namespace

rv::Material MapSurfaceMaterial(const MapContent& map, const std::string& material) {
    const MapMaterial* m = map.FindMaterial(material);
    if (!m && !map.materials.empty()) m = &map.materials.front();
    rv::Material mat = rv::Material::Coloured(glm::vec4(m ? m->colour : glm::vec3(0.6f), 1.0f), 0.1f);
    mat.tilesPerMetre = 0.5f;
    const Surface surface = SurfaceOf(material, map.theme);
    mat.texture = surface.picture;
    mat.colour = glm::vec4(glm::clamp(glm::vec3(mat.colour) / surface.average, 0.0f, 2.0f), 1.0f);
    return mat;
}

}  // namespace game
