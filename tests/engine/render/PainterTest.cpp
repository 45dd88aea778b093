/*
 * Checks drawing in memory, from the coverage of a path to blended pixels. Rasterize hands rows of
 * coverage to a callback, and CoveredArea sums them so that shapes can be compared with their
 * geometric area. A Painter draws directly into the Bitmap it was given, which the tests then read
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/Rasterizer.h"

namespace rv {
namespace {

// Each span covers x0 up to but not including x1, and coverage is indexed by the absolute column,
// not from x0. A half-covered pixel adds 0.5.
float CoveredArea(const Path& path, int w = 64, int h = 64) {
    float area = 0.0f;
    Rasterize(path, w, h, [&](int, int x0, int x1, const float* c) {
        for (int x = x0; x < x1; ++x) area += c[x];
    });
    return area;
}

TEST(Rasterizer, CoverageAddsUpToTheShapesArea) {
    struct Case {
        const char* what;
        Path path;
        float area;
        float tolerance;
    };
    // Curves and fractional edges get wider tolerances, as their coverage is approximate. The
    // clipped rectangle keeps only 0 to 10 on each axis, hence 100.
    const Case cases[] = {
        {"whole-pixel rectangle", Path::Rect(4, 4, 10, 6), 60.0f, 0.01f},
        {"rectangle on fractional edges", Path::Rect(3.25f, 2.5f, 7.5f, 4.2f), 31.5f, 0.4f},
        {"circle", Path::Circle({32, 32}, 12), 3.14159f * 144.0f, 6.0f},
        // A ring is the outer disc minus the hole.
        {"ring", Path::Ring({32, 32}, 20, 10), 3.14159f * 300.0f, 10.0f},
        {"clipped at the picture's edge", Path::Rect(-10, -10, 20, 20), 100.0f, 0.01f},
    };
    for (const Case& c : cases) EXPECT_NEAR(CoveredArea(c.path), c.area, c.tolerance) << c.what;
}

TEST(Rasterizer, ShapesJoinedWithAddAreTheirUnionNotAnXor) {
    // Two overlapping strokes built in opposite directions must not cancel
    // where they cross (the non-zero rule with matching windings).
    Path cross = Path::Stroke({{10, 32}, {54, 32}}, 8);
    cross.Add(Path::Stroke({{32, 54}, {32, 10}}, 8));
    float centre = 0.0f;
    Rasterize(cross, 64, 64, [&](int y, int x0, int x1, const float* c) {
        // If no span reaches this pixel, centre stays 0 and the check fails.
        if (y == 32 && x0 <= 32 && 32 < x1) centre = c[32];
    });
    EXPECT_FLOAT_EQ(centre, 1.0f);
    // A mirrored shape keeps its windings, so it still unions with others.
    Path mirrored = Path::Rect(10, 10, 20, 20).MirroredX(32);
    // Mirrored about x = 32, columns 10 to 30 become 34 to 54. They share 16 columns with 30 to
    // 50, so the union is 400 + 400 - 320 = 480.
    mirrored.Add(Path::Rect(30, 10, 20, 20));
    EXPECT_NEAR(CoveredArea(mirrored), 20.0f * 20.0f + 20.0f * 20.0f - 16.0f * 20.0f, 0.5f);
}

TEST(Painter, BlendsOverWhatIsThereAndKeepsToTheClip) {
    Bitmap b(32, 32, {0, 0, 255, 255});
    Painter p(b);
    p.Fill(Path::Rect(0, 0, 16, 32), glm::vec4(1, 0, 0, 0.5f));
    const glm::u8vec4 half = b.At(4, 4);
    // Half of 255 is 127.5, so a tolerance of 1 allows rounding either way.
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_NEAR(half.b, 128, 1);
    EXPECT_EQ(half.a, 255);

    p.PushClip(Path::Rect(0, 0, 32, 8));
    // The shape spans all 32 rows, but the clip lets only rows 0 to 7 through.
    p.Fill(Path::Rect(20, 0, 12, 32), glm::vec4(0, 1, 0, 1));
    p.PopClip();
    EXPECT_EQ(b.At(25, 4), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(b.At(25, 20), glm::u8vec4(0, 0, 255, 255));  // outside the clip: untouched
}

TEST(Painter, GradientsRunBetweenTheirStops) {
    Bitmap b(100, 10);
    Painter p(b);
    p.Fill(Path::Rect(0, 0, 100, 10),
           Paint::Linear({0, 0}, {100, 0}, glm::vec4(0, 0, 0, 1), glm::vec4(1, 1, 1, 1)));
    // Brightness follows x: about 6 of 255 near the left end, 128 in the middle and 248 near the
    // right.
    EXPECT_LT(b.At(2, 5).r, 10);
    EXPECT_NEAR(b.At(50, 5).r, 128, 3);
    EXPECT_GT(b.At(97, 5).r, 245);
}

TEST(Painter, DrawBitmapPlacesAndScalesAPicture) {
    Bitmap source(4, 4, {255, 0, 0, 255});
    Bitmap target(32, 32);
    Painter p(target);
    // The product applies right to left, scaling before moving, so the picture covers 8 to 24. The
    // other order would scale the offset too and start it at 32, outside the target.
    p.DrawBitmap(source, Translate2D({8, 8}) * Scale2D({4, 4}));  // 4x4 to 16x16 at (8, 8)
    EXPECT_EQ(target.At(16, 16), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(target.At(4, 4).a, 0);
    EXPECT_EQ(target.At(28, 28).a, 0);
}

TEST(Bitmap, OutOfRangeReadsAreEmptyAndWritesAreIgnored) {
    Bitmap b(2, 2, {9, 9, 9, 9});
    b.Set(-1, 0, {1, 2, 3, 4});
    b.Set(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(b.At(-1, 0), glm::u8vec4(0, 0, 0, 0));
    // The last pixel is unchanged, so the write to (2, 2) was dropped rather than clamped to the
    // nearest pixel.
    EXPECT_EQ(b.At(1, 1), glm::u8vec4(9, 9, 9, 9));
}

}  // namespace
}  // namespace rv
