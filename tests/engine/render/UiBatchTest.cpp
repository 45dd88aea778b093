/*
 * Checks on the CPU the triangles and draw commands that a UiBatch builds from pictures. The tests
 * hand Picture an AtlasPicture made by hand, then read back the vertices, indices, commands and
 * quad count. Quads keep the order they were added in, so a quad can join the last command but not
 * an earlier one, and a change of page or clip starts another. Shapes are judged mainly by covered
 * area, which holds however a picture is split into quads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UiBatch.h"

namespace rv {
namespace {

// The uv span is the same for any size, 0 to 0.5 across and 0 to 0.25 down, so a cut coordinate
// can be worked out by hand.
AtlasPicture PictureOn(int page, glm::ivec2 size = {40, 20}, glm::ivec4 border = glm::ivec4(0)) {
    AtlasPicture p;
    p.region.page = page;
    p.region.rect = {0, 0, size.x, size.y};
    p.region.uv = {0.0f, 0.0f, 0.5f, 0.25f};
    p.size = size;
    p.border = border;
    return p;
}

// Area covered by the batch's triangles.
float Area(const UiBatch& b) {
    float area = 0.0f;
    const auto& v = b.Vertices();
    const auto& i = b.Indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        const glm::vec2 a = v[i[k]].position, c = v[i[k + 1]].position, d = v[i[k + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // and overlapping triangles count twice, so an overlap shows up as too large a sum.
        area += std::abs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(UiBatch, ConsecutiveQuadsOnOnePageShareADrawCall) {
    UiBatch batch;
    const AtlasPicture page0 = PictureOn(0), page1 = PictureOn(1);
    for (int i = 0; i < 50; ++i) batch.Picture({i * 10.0f, 0, 10, 10}, page0, glm::vec4(1));
    EXPECT_EQ(batch.Commands().size(), 1u);
    EXPECT_EQ(batch.QuadCount(), 50u);
    batch.Picture({0, 0, 10, 10}, page1, glm::vec4(1));
    batch.Picture({0, 0, 10, 10}, page0, glm::vec4(1));
    // The last picture is on page 0 again but cannot join the first command, or it would be drawn
    // before the page 1 quad it has to cover.
    EXPECT_EQ(batch.Commands().size(), 3u);
    EXPECT_EQ(batch.Commands()[1].page, 1);
}

TEST(UiBatch, ClipsNestAndWhollyHiddenWidgetsAreDropped) {
    UiBatch batch;
    const AtlasPicture pic = PictureOn(0);
    batch.PushClip({10, 10, 100, 100});
    batch.PushClip({50, 0, 100, 30});
    batch.Picture({60, 12, 5, 5}, pic, glm::vec4(1));
    ASSERT_EQ(batch.Commands().size(), 1u);
    ASSERT_TRUE(batch.Commands()[0].clip);
    // A clip is x, y, width, height. Across, 10..110 meets 50..150 in 50..110; down, 10..110 meets
    // 0..30 in 10..30.
    EXPECT_EQ(*batch.Commands()[0].clip, glm::ivec4(50, 10, 60, 20));  // the intersection
    batch.Picture({300, 300, 5, 5}, pic, glm::vec4(1));                // outside: not drawn at all
    EXPECT_EQ(batch.QuadCount(), 1u);
    batch.PopClip();
    batch.PopClip();
    batch.Picture({0, 0, 5, 5}, pic, glm::vec4(1));
    // The page has not changed, so it is the missing clip alone that starts the second command.
    EXPECT_EQ(batch.Commands().size(), 2u);
    EXPECT_FALSE(batch.Commands()[1].clip);
}

TEST(UiBatch, NineSlicedPicturesKeepTheirCornersAtAnySize) {
    UiBatch batch;
    const AtlasPicture button = PictureOn(0, {40, 20}, {8, 6, 8, 6});
    batch.Picture({0, 0, 200, 60}, button, glm::vec4(1));
    ASSERT_EQ(batch.QuadCount(), 9u);
    // The top-left corner quad is exactly the border's size.
    const auto& v = batch.Vertices();
    // Vertices 0 and 2 of a quad are opposite corners, so together they give its extent.
    EXPECT_EQ(v[0].position, glm::vec2(0, 0));
    EXPECT_EQ(v[2].position, glm::vec2(8, 6));
    EXPECT_FLOAT_EQ(Area(batch), 200.0f * 60.0f);
    // Smaller than its borders: the border shrinks to half the rectangle.
    batch.Clear();
    // Borders of 8 + 8 do not fit into 10, nor 6 + 6 into 8, so they come down to 5 and 4. Left at
    // full size, the corners would overlap and the sum would exceed 80.
    batch.Picture({0, 0, 10, 8}, button, glm::vec4(1));
    EXPECT_FLOAT_EQ(Area(batch), 80.0f);
}

TEST(UiBatch, FilledPicturesCoverTheirFraction) {
    struct Case {
        FillStyle method;
        float amount;
        float expectedArea;
    };
    const Case cases[] = {
        {FillStyle::Horizontal, 0.5f, 50.0f * 20.0f},       {FillStyle::Vertical, 0.25f, 100.0f * 5.0f},
        {FillStyle::Radial, 0.25f, 100.0f * 20.0f * 0.25f}, {FillStyle::Radial, 0.5f, 100.0f * 20.0f * 0.5f},
        {FillStyle::Radial, 1.0f, 100.0f * 20.0f},          {FillStyle::Horizontal, 0.0f, 0.0f},
        {FillStyle::Horizontal, 7.0f, 100.0f * 20.0f},  // clamped
    };
    const AtlasPicture pic = PictureOn(0);
    for (const Case& c : cases) {
        // A fresh batch per case keeps the areas from adding up across cases.
        UiBatch batch;
        PictureFill fill;
        fill.method = c.method;
        fill.amount = c.amount;
        batch.Picture({0, 0, 100, 20}, pic, glm::vec4(1), 1.0f, &fill);
        EXPECT_NEAR(Area(batch), c.expectedArea, 0.5f) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST(UiBatch, AHorizontalFillCutsTheTextureWithTheGeometry) {
    UiBatch batch;
    PictureFill fill;
    // The method is left alone, so the checks below also pin that a new PictureFill is horizontal
    // and starts at the left edge.
    fill.amount = 0.5f;
    batch.Picture({0, 0, 100, 20}, PictureOn(0), glm::vec4(1), 1.0f, &fill);
    ASSERT_EQ(batch.QuadCount(), 1u);
    EXPECT_FLOAT_EQ(batch.Vertices()[1].position.x, 50.0f);
    EXPECT_FLOAT_EQ(batch.Vertices()[1].uv.x, 0.25f);  // half of the picture's 0..0.5
}

}  // namespace
}  // namespace rv
