#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The shared kit maps are dressed from. Each kind has one solid footprint
// (a box standing on the ground) that physics, navigation and the content
// checks see; the scene draws the detailed model inside it.
// The last four belong to one kind of place each: the compound's gabion
// barriers, the village's market stalls, the yard's cable drums and pallets.
enum class PropKind {
    Crate,
    Barrel,
    BrickWall,
    ConcreteWall,
    Sandbags,
    Fence,
    Vehicle,
    Lamp,
    Gabion,
    Stall,
    CableDrum,
    Pallets
};

// The names content files use: "crate", "barrel", "brickWall", "concreteWall",
// "sandbags", "fence", "vehicle", "lamp", "gabion", "stall", "cableDrum",
// "pallets".
std::string_view PropKindName(PropKind kind);
std::optional<PropKind> PropKindFromName(std::string_view name);
// Every known name, comma-separated, for error messages.
std::string PropKindNames();

// Width (x), height (y) and depth (z) of the solid box.
glm::vec3 PropFootprint(PropKind kind);

}  // namespace game
