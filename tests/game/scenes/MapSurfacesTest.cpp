#include <gtest/gtest.h>

#include <set>

#include "engine/render/PictureRegistry.h"
#include "game/art/SurfaceArt.h"
#include "game/core/MapContent.h"
#include "game/scenes/MapSurfaces.h"
#include "tests/support/GameWorld.h"

namespace game {
namespace {

// A shape is tinted by its colour divided by its picture's average: an
// average far from the picture's own would draw every shape of that
// material too light or too dark.
TEST(MapSurfaces, EachPicturesAverageIsTheOneItsShapesAreTintedBy) {
    rv::PictureRegistry registry;
    rv::art::RegisterSurfacePictures(registry);
    for (const MapSurface& surface : MapSurfacePictures()) {
        const rv::Picture* picture = registry.Find(surface.picture);
        ASSERT_NE(picture, nullptr) << surface.picture;
        glm::dvec3 sum(0.0);
        const rv::Bitmap& b = picture->pixels;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) sum += glm::dvec3(glm::vec3(b.At(x, y))) / 255.0;
        const glm::vec3 mean(sum / static_cast<double>(b.Width() * b.Height()));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(mean[c], surface.average[c], 0.02f) << surface.picture << " channel " << c;
    }
}

// The three maps stand on different ground, between walls of their own.
TEST(MapSurfaces, EveryMapsGroundAndWallsHaveASurfaceOfTheirOwn) {
    const auto& maps = rv::test::GameWorld::ShippedContent().maps;
    std::set<std::string> grounds, walls;
    for (const MapContent& map : maps) {
        ASSERT_FALSE(map.boxes.empty());
        const MapSurface* ground = MapSurfaceOf(map.boxes.front().material, map.theme);
        ASSERT_NE(ground, nullptr) << map.name;
        grounds.insert(ground->picture);
        for (const MapShape& box : map.boxes) {
            if (box.name.rfind("perimeter", 0) != 0) continue;
            const MapSurface* wall = MapSurfaceOf(box.material, map.theme);
            ASSERT_NE(wall, nullptr) << map.name << " " << box.name;
            walls.insert(wall->picture);
        }
    }
    EXPECT_EQ(grounds.size(), maps.size());
    EXPECT_EQ(walls.size(), maps.size());
}

}  // namespace
}  // namespace game
