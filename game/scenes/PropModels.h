#pragma once

namespace rv {
class SceneObject;
}

namespace game {

struct MapContent;
struct MapProp;

// Draws a prop of the kit inside its footprint: `footprint` is the object at
// the centre of the prop's solid box (turned as the prop is). Colours come
// from the map's own palette where it names them (wood, rust, metal, ...).
void BuildPropModel(rv::SceneObject& footprint, const MapProp& prop, const MapContent& map);

}  // namespace game
