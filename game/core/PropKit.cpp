/*
 * Keeps one constant table of prop kinds, each with its content name and solid box, and answers
 * every lookup by walking it. An unknown name gives nullopt, while a kind without a row gets a
 * fallback.
 */
#include "game/core/PropKit.h"

#include <array>

namespace game {
namespace {

struct Entry {
    PropKind kind;
    std::string_view name;
    glm::vec3 footprint;
};

// The count is written out, so a new row needs it raised along with a new enumerator.
constexpr std::array<Entry, 12> kKit{{
    {PropKind::Crate, "crate", {1.2f, 1.2f, 1.2f}},
    {PropKind::Barrel, "barrel", {0.7f, 1.0f, 0.7f}},
    {PropKind::BrickWall, "brickWall", {4.0f, 2.2f, 0.4f}},
    {PropKind::ConcreteWall, "concreteWall", {3.4f, 1.1f, 0.7f}},
    {PropKind::Sandbags, "sandbags", {2.6f, 0.95f, 0.8f}},
    {PropKind::Fence, "fence", {4.0f, 1.9f, 0.15f}},
    {PropKind::Vehicle, "vehicle", {4.6f, 2.1f, 2.0f}},
    {PropKind::Lamp, "lamp", {0.3f, 4.6f, 0.3f}},
    {PropKind::Gabion, "gabion", {3.2f, 1.4f, 1.1f}},
    {PropKind::Stall, "stall", {3.0f, 2.5f, 2.0f}},
    {PropKind::CableDrum, "cableDrum", {1.6f, 1.6f, 1.1f}},
    {PropKind::Pallets, "pallets", {1.3f, 1.0f, 1.1f}},
}};

}  // namespace

std::string_view PropKindName(PropKind kind) {
    for (const Entry& e : kKit)
        if (e.kind == kind) return e.name;
    // Reached only for a value outside the enumerators, as each of them has a row.
    return "crate";
}

std::optional<PropKind> PropKindFromName(std::string_view name) {
    for (const Entry& e : kKit)
        if (e.name == name) return e.kind;
    return std::nullopt;
}

std::string PropKindNames() {
    std::string names;
    // The separator goes before every name but the first, giving "crate, barrel, ...".
    for (const Entry& e : kKit) names += (names.empty() ? "" : ", ") + std::string(e.name);
    return names;
}

glm::vec3 PropFootprint(PropKind kind) {
    for (const Entry& e : kKit)
        if (e.kind == kind) return e.footprint;
    return glm::vec3(1.0f);
}

}  // namespace game
