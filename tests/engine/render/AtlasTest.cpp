/*
 * Checks the packing of rectangles into a square page, the copying of bitmaps into atlas pages
 * with margins, and the lookup of named pictures placed that way. The tests climb from the lowest
 * layer: SkylinePacker yields positions, TextureAtlas returns a region and queues its pixels until
 * TakeUploads drains them, and PictureAtlas joins a registry to an atlas. Pages are small, 64 to
 * 256 pixels a side, so that the sums can be followed by hand and a full page is quickly reached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/PictureAtlas.h"
#include "engine/render/SkylinePacker.h"
#include "engine/render/TextureAtlas.h"

namespace rv {
namespace {

// Rectangles are corner x, y and size z, w. The strict comparisons let neighbours touch: {0, 0,
// 32, 32} and {32, 0, 32, 32} share an edge, but 32 < 32 is false, so they do not overlap.
bool Overlap(glm::ivec4 a, glm::ivec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST(SkylinePacker, PlacesRectanglesInsideThePageWithoutOverlap) {
    SkylinePacker packer(256);
    std::vector<glm::ivec4> placed;
    // Mixed sizes, as pictures and glyphs are.
    const glm::ivec2 sizes[] = {{120, 80}, {18, 26}, {64, 64}, {9, 14},
                                {200, 30}, {33, 47}, {12, 12}, {90, 10}};
    // One round asks for 22885 pixels and six for 137310, over twice the page's 65536, so some
    // requests must fail; only the successes are kept.
    for (int round = 0; round < 6; ++round)
        for (glm::ivec2 s : sizes)
            if (auto at = packer.Pack(s.x, s.y)) placed.push_back({at->x, at->y, s.x, s.y});
    // Without a minimum count, a packer that placed nothing would pass the loops below.
    ASSERT_GT(placed.size(), 20u);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE(placed[i].x, 0);
        EXPECT_GE(placed[i].y, 0);
        EXPECT_LE(placed[i].x + placed[i].z, 256);
        EXPECT_LE(placed[i].y + placed[i].w, 256);
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " " << j;
    }
    EXPECT_GT(packer.Occupancy(), 0.5f);
}

TEST(SkylinePacker, SaysWhenAPageIsFullOrTheRectangleCannotFit) {
    SkylinePacker packer(64);
    EXPECT_FALSE(packer.Pack(65, 10));
    EXPECT_FALSE(packer.Pack(0, 10));
    // Four squares of 32 cover the 64 by 64 page exactly, so not even a single pixel is left for
    // the next request.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(packer.Pack(32, 32));
    EXPECT_FALSE(packer.Pack(1, 1));
}

TEST(TextureAtlas, CopiesPicturesWithEdgeMarginsAndOpensPagesAsNeeded) {
    // Page side 64, margin 2, at most 2 pages.
    TextureAtlas atlas(64, 2, 2);
    Bitmap pic(10, 6, {10, 20, 30, 255});
    pic.Set(0, 0, {200, 0, 0, 255});
    auto region = atlas.Insert(pic);
    ASSERT_TRUE(region);
    std::vector<AtlasUpload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    const AtlasUpload& up = uploads[0];
    EXPECT_EQ(up.page, region->page);
    // The upload starts at the margin's corner, the region at the picture itself, so they differ
    // by the margin of 2.
    EXPECT_EQ(up.at + glm::ivec2(2), glm::ivec2(region->rect.x, region->rect.y));
    // Margins lie on both sides: 10 + 2 + 2 = 14 wide and 6 + 2 + 2 = 10 high.
    ASSERT_EQ(up.pixels.Width(), 14);
    ASSERT_EQ(up.pixels.Height(), 10);
    EXPECT_EQ(up.pixels.At(2, 2), glm::u8vec4(200, 0, 0, 255));
    // The margin repeats the edge, so filtering at the border never reads a neighbour.
    EXPECT_EQ(up.pixels.At(0, 0), glm::u8vec4(200, 0, 0, 255));
    // Picture columns fill 2 to 11, so column 13 is in the right margin and repeats the plain
    // colour beside it.
    EXPECT_EQ(up.pixels.At(13, 5), glm::u8vec4(10, 20, 30, 255));
    EXPECT_FLOAT_EQ(region->uv.z - region->uv.x, 10.0f / 64.0f);
    EXPECT_TRUE(atlas.TakeUploads().empty()) << "each placement is handed over once";

    EXPECT_FALSE(atlas.Insert(Bitmap(62, 62)));  // with margins it exceeds a page
    auto first = atlas.Insert(Bitmap(40, 40));
    // With margins each takes 44 pixels a side; two would need 88 of the page's 64, whichever way
    // they are laid.
    auto second = atlas.Insert(Bitmap(40, 40));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->page, 0);
    EXPECT_EQ(second->page, 1);                  // no room left on the first page
    EXPECT_FALSE(atlas.Insert(Bitmap(40, 40)));  // and the page limit is reached
}

TEST(TextureAtlas, GivesAPictureTooBigForASharedPageAPageOfItsOwn) {
    // The fourth argument, 128, is the largest side, margins included, that a picture may have on
    // a page of its own.
    TextureAtlas atlas(64, 2, 3, 128);
    ASSERT_TRUE(atlas.Insert(Bitmap(8, 8)));
    auto big = atlas.Insert(Bitmap(100, 50, {1, 2, 3, 255}));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->page, 1);
    EXPECT_EQ(atlas.PageExtent(1), glm::ivec2(104, 54));  // the picture and its margins, no more
    EXPECT_EQ(big->rect, glm::ivec4(2, 2, 100, 50));
    // Texture coordinates divide by the page's own extent, 104 by 54 here, not by the shared page
    // size.
    EXPECT_FLOAT_EQ(big->uv.x, 2.0f / 104.0f);
    EXPECT_FLOAT_EQ(big->uv.w, 52.0f / 54.0f);
    // Small pictures still go to the shared page, not onto the big one's.
    auto small = atlas.Insert(Bitmap(8, 8));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->page, 0);
    EXPECT_EQ(atlas.PageExtent(0), glm::ivec2(64));
    EXPECT_FALSE(atlas.Insert(Bitmap(125, 10))) << "past the largest picture with its margins";
    // 70 + 4 = 74 exceeds the shared 64, so this takes the third and last page.
    ASSERT_TRUE(atlas.Insert(Bitmap(70, 70)));
    EXPECT_FALSE(atlas.Insert(Bitmap(70, 70))) << "pages of their own count against the limit";
    EXPECT_EQ(atlas.PageCount(), 3);
}

TEST(PictureAtlas, PlacesEachPictureOnceAndSkipsUnknownOnes) {
    PictureRegistry pictures;
    pictures.Add("spr_A", Bitmap(8, 8, {255, 255, 255, 255}), {2, 2, 2, 2});
    TextureAtlas atlas(128);
    PictureAtlas placed(pictures, atlas);
    const AtlasPicture* a = placed.Get("spr_A");
    ASSERT_NE(a, nullptr);
    // The same pointer comes back, so a repeated request reuses the first placement.
    EXPECT_EQ(a, placed.Get("spr_A"));
    EXPECT_EQ(a->size, glm::ivec2(8, 8));
    EXPECT_EQ(a->border, glm::ivec4(2, 2, 2, 2));
    EXPECT_EQ(placed.Get("spr_Missing"), nullptr);
    const AtlasPicture& white = placed.White();
    EXPECT_LT(white.region.uv.x, white.region.uv.z);
}

}  // namespace
}  // namespace rv
