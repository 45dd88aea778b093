#pragma once
#include <string>

#include "engine/render/Material.h"
#include "game/core/MapContent.h"

namespace game {

// How a map material looks on its shapes: the surface picture its name and
// the map's theme call for (sand, plaster, brick, concrete, corrugated
// sheet, asphalt …), tinted so that on average it keeps the colour the map
// gives it. The gameplay scene and the map screen's view draw the same.
rv::Material MapSurfaceMaterial(const MapContent& map, const std::string& material);

}  // namespace game
