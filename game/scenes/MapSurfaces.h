#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/MapContent.h"

namespace game {

// A surface picture and its average colour: a shape's colour is divided by
// it, so the shape keeps on average the colour the map gives it and only
// gains the picture's detail.
struct MapSurface {
    const char* picture;
    glm::vec3 average;
};

// The picture a map material is drawn with on a map of the theme, or null
// for a flat colour.
const MapSurface* MapSurfaceOf(const std::string& material, MapTheme theme);
// Every surface the maps draw with.
std::vector<MapSurface> MapSurfacePictures();

// How a map material looks on its shapes: its surface picture (sand,
// plaster, brick, concrete, corrugated sheet, asphalt …) tinted to the map's
// colour. The gameplay scene and the map screen's view draw the same.
rv::Material MapSurfaceMaterial(const MapContent& map, const std::string& material);

}  // namespace game
