#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/runtime/World.h"
#include "game/character/ImpactEffects.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

TEST(ImpactSurface, StrikesReadWhatTheObjectIsDrawnWith) {
    rv::test::HeadlessWorld headless({.seed = 1, .scene = "S"});
    rv::World& world = headless.world;
    struct Case {
        const char* what;
        rv::Material material;
        bool asPart;  // drawn by a child part, as a prop's model is
        ImpactSurface expected;
    };
    const Case cases[] = {
        {"sand ground", rv::Material::Textured("tex_Sand"), false, ImpactSurface::Dust},
        {"a steel box", rv::Material::Textured("tex_Metal"), false, ImpactSurface::Sparks},
        {"a barrel's metal paint", rv::Material::Metal({0.4f, 0.4f, 0.4f, 1.0f}), true,
         ImpactSurface::Sparks},
        {"a concrete wall", rv::Material::Textured("tex_Concrete"), false, ImpactSurface::Chips},
        {"a crate of parts", rv::Material::Textured("tex_Crate"), true, ImpactSurface::Chips},
    };
    for (const Case& c : cases) {
        rv::SceneObject& o = world.CreateObject(c.what);
        rv::SceneObject& drawn = c.asPart ? o.CreateChild("Part") : o;
        drawn.Add<rv::MeshInstance>(rv::MeshKind::Box, glm::vec3(1.0f), c.material);
        EXPECT_EQ(SurfaceOf(o), c.expected) << c.what;
    }
    EXPECT_EQ(SurfaceOf(world.CreateObject("Undrawn")), ImpactSurface::Chips);
}

}  // namespace
}  // namespace game
