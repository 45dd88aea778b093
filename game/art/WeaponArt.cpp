/*
 * Draws side-view weapon pictures in code, one icon and one silhouette per weapon key. A recipe
 * function fills a Gun with shapes and materials in loose design units, and Render looks that
 * recipe up by key, measures the result, scales it to the fixed canvas and paints the parts in the
 * order they were added. Registration hands the registry a drawing callback for each picture name,
 * so both pictures of a weapon come from the same recipe. Order of calls inside a recipe is
 * therefore the layering: a part added later covers what it overlaps.
 */
#include "game/art/WeaponArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/render/Noise.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"
#include "game/art/ArtKit.h"
#include "game/core/GameEnums.h"

namespace rv::art {
namespace {

// Size in pixels of each finished bitmap. Recipes needn't respect it, because Render rescales
// whatever extent they produce.
constexpr int kWidth = 320, kHeight = 120;
constexpr float kPi = 3.14159265f;

// Picks the colour and the way a part is painted. A new entry needs a case in BaseColour, or it
// comes out magenta. Hole is near-black paint laid over the parts below, not an opening; real
// openings are made with Path::AddHole.
enum class Mat { Metal, Dark, Polymer, Wood, Tan, Olive, Chrome, Glass, Brass, Red, Hole };

// One layer of the drawing. The shape stays in design units until Render transforms it, and the
// material becomes a colour only in DrawPart.
struct Part {
    Path shape;
    Mat mat;
};

// A weapon drawing: parts in drawing order (back first), in design units
// with the bore along y = 40 and the muzzle to the right.
class Gun {
  public:
    // The other helpers end up here, so one helper call may append several layers. Returning the
    // gun lets calls be chained.
    Gun& Add(Path shape, Mat mat) {
        m_parts.push_back({std::move(shape), mat});
        return *this;
    }
    const std::vector<Part>& Parts() const { return m_parts; }

    // Common parts.
    Gun& Barrel(float x0, float x1, float y, float thick, Mat mat = Mat::Dark) {
        // Here y is the centre line, unlike Box, which takes the top left corner: thickness 8 at y
        // = 38 covers 34 to 42.
        return Add(Path::Rect(x0, y - thick * 0.5f, x1 - x0, thick), mat);
    }
    Gun& Box(float x, float y, float w, float h, float r, Mat mat) {
        return Add(Path::RoundedRect(x, y, w, h, r), mat);
    }
    Gun& Poly(Path::Contour pts, Mat mat) { return Add(Path::FromPoints(std::move(pts)), mat); }
    // Splits the span into equal cells and centres a hole in each, so the end holes sit half a
    // cell in. From 188 to 224 with 5 holes the cell is 7.2, giving centres from 191.6 to 220.4.
    // The circles form one part. The count is the divisor but zero is harmless, as the loop then
    // doesn't run.
    Gun& Holes(float x0, float x1, float y, float r, int count) {
        Path holes;
        for (int i = 0; i < count; ++i) holes.Add(Path::Circle({x0 + (x1 - x0) * (i + 0.5f) / count, y}, r));
        return Add(holes, Mat::Hole);
    }
    // Same spacing as Holes, but y is the top of the slot rather than its centre. Six slots from
    // 148 to 196 have centres 8 apart, from 152 to 192.
    Gun& Slots(float x0, float x1, float y, float h, int count, float width = 2.2f) {
        Path slots;
        for (int i = 0; i < count; ++i)
            slots.Add(Path::RoundedRect(x0 + (x1 - x0) * (i + 0.5f) / count - width * 0.5f, y, width, h,
                                        width * 0.5f));
        return Add(slots, Mat::Hole);
    }
    // The teeth start 2 in from the left, repeat every 6 and stand 2.5 above top, reaching 0.5
    // into the bar so no gap shows. For 68 to 140 the last tooth starts at 136 and ends at 139.5.
    // Anything mounted on the rail can use the same top value.
    Gun& Rail(float x0, float x1, float top) {
        Box(x0, top, x1 - x0, 5, 1, Mat::Dark);
        Path teeth;
        for (float x = x0 + 2; x < x1 - 3; x += 6) teeth.Add(Path::Rect(x, top - 2.5f, 3.5f, 3));
        return Add(teeth, Mat::Dark);
    }
    // The top edge is 14 wide and starts at x. A positive slant carries the bottom towards the
    // stock, since the muzzle is to the right, and the rear bottom corner ends 2 higher than the
    // front one.
    Gun& Grip(float x, float y, float len = 30, float slant = 9, Mat mat = Mat::Polymer) {
        return Poly({{x, y}, {x + 14, y}, {x + 14 - slant, y + len}, {x - slant - 2, y + len - 2}}, mat);
    }
    // As the angle goes from 0 to pi, minus cosine runs the curve from x to x + w while sine drops
    // it up to 9 below y, y growing downwards. The small triangle added afterwards is the trigger,
    // placed from the middle of the guard.
    Gun& TriggerGuard(float x, float y, float w = 20) {
        Path::Contour u;
        for (int i = 0; i <= 12; ++i) {
            const float a = kPi * i / 12.0f;
            u.push_back({x + w * 0.5f - std::cos(a) * w * 0.5f, y + std::sin(a) * 9.0f});
        }
        Add(Path::Stroke(u, 2.6f), Mat::Dark);
        return Poly({{x + w * 0.5f - 1, y - 1}, {x + w * 0.5f + 2, y - 1}, {x + w * 0.5f - 1, y + 7}},
                    Mat::Dark);
    }
    // Walks down the rear edge and back up the front one, so the points form a single closed loop.
    // The offset grows with t squared, leaving the top nearly straight and bending the lower end
    // most. With x 128, width 17, length 40 and bend 18, the rear edge ends at x = 146 and the
    // front at 165.7, where the factor 1.15 has widened it slightly.
    Gun& CurvedMag(float x, float y, float w, float len, float bend, Mat mat) {
        Path::Contour pts;
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.0f;
            pts.push_back({x + bend * t * t, y + len * t});
        }
        for (int i = 10; i >= 0; --i) {
            const float t = i / 10.0f;
            pts.push_back({x + w + bend * t * t * 1.15f, y + len * t - 2.0f * t});
        }
        return Poly(pts, mat);
    }
    // The slant moves the bottom edge towards the muzzle, the opposite direction to Grip; zero
    // gives a plain rectangle.
    Gun& StraightMag(float x, float y, float w, float len, float slant, Mat mat) {
        return Poly({{x, y}, {x + w, y}, {x + w + slant, y + len}, {x + slant, y + len}}, mat);
    }
    // y is the axis of the tube. The mounts begin 0.3 of the tube below it and their height is
    // worked out so that they end at y = 32, just above the bore line. That keeps them on the
    // receiver at different scope heights, but y + 0.3 * tube has to stay below 32 or the height
    // turns negative. For y = 12 and tube 11 they run from 15.3 to 32.
    Gun& Scope(float x, float w, float y, float tube = 9, float bell = 16) {
        // Mounts first, then tube and bells, then glass.
        Box(x + w * 0.25f, y + tube * 0.3f, 6, 40 - y - tube * 0.3f - 8, 1, Mat::Dark);
        Box(x + w * 0.7f, y + tube * 0.3f, 6, 40 - y - tube * 0.3f - 8, 1, Mat::Dark);
        Box(x + w * 0.18f, y - tube * 0.5f, w * 0.64f, tube, tube * 0.45f, Mat::Dark);
        Poly({{x + w * 0.82f, y - tube * 0.5f},
              {x + w, y - bell * 0.5f},
              {x + w, y + bell * 0.5f},
              {x + w * 0.82f, y + tube * 0.5f}},
             Mat::Dark);
        Poly({{x, y - bell * 0.42f},
              {x + w * 0.18f, y - tube * 0.5f},
              {x + w * 0.18f, y + tube * 0.5f},
              {x, y + bell * 0.42f}},
             Mat::Dark);
        Box(x + w * 0.45f, y - tube * 0.5f - 5, 8, 6, 1.5f, Mat::Metal);
        return Add(Path::Ellipse({x + w, y}, 2.5f, bell * 0.42f), Mat::Glass);
    }
    // Sits on the given top line, so passing the top of a Rail makes the two touch. The red lens
    // straddles the front edge of the housing.
    Gun& RedDot(float x, float top) {
        Box(x, top - 12, 18, 12, 3, Mat::Dark);
        return Add(Path::Ellipse({x + 17, top - 6}, 2, 4), Mat::Red);
    }
    Gun& IronFront(float x, float y) {
        return Poly({{x, y}, {x + 3, y - 9}, {x + 6, y - 9}, {x + 8, y}}, Mat::Dark);
    }
    // The hinge block comes last to cover the upper ends of both legs. The different materials
    // keep the far and near leg apart, and the feet reach 30 below y, which often sets the lowest
    // point of the drawing and so affects its scale.
    Gun& Bipod(float x, float y) {
        Add(Path::Stroke({{x, y}, {x - 10, y + 30}}, 3.2f), Mat::Dark);
        Add(Path::Stroke({{x + 2, y}, {x + 10, y + 30}}, 3.2f), Mat::Metal);
        return Box(x - 3, y - 3, 8, 6, 2, Mat::Dark);
    }

  private:
    // Back to front; both the painting and the measuring in Render walk this list.
    std::vector<Part> m_parts;
};

glm::vec4 BaseColour(Mat mat) {
    switch (mat) {
        case Mat::Metal:
            return Hex(0x5A6068);
        case Mat::Dark:
            return Hex(0x2C3035);
        case Mat::Polymer:
            return Hex(0x222427);
        case Mat::Wood:
            return Hex(0x8A5526);
        case Mat::Tan:
            return Hex(0xB59B6B);
        case Mat::Olive:
            return Hex(0x5D6A3A);
        case Mat::Chrome:
            return Hex(0xA9B2BB);
        case Mat::Glass:
            return Hex(0x5FB7E8);
        case Mat::Brass:
            return Hex(0xC9A23A);
        case Mat::Red:
            return Hex(0xE8352B);
        case Mat::Hole:
            return Hex(0x0C0D0E);
    }
    // Reached only by a value without a case above; the loud magenta makes it easy to spot in a
    // picture.
    return Hex(0xFF00FF);
}

// Expects a shape already in bitmap pixels. The fixed sizes below, such as the edge strip, the
// outline and the wood grain, are therefore the same on the canvas whatever scale the weapon was
// fitted at.
void DrawPart(Painter& p, const Part& part) {
    const glm::vec4 base = BaseColour(part.mat);
    const glm::vec4 b = part.shape.Bounds();
    // Holes stay flat: a highlight or ink line would make them look like raised pieces. This is
    // also why thin lines such as flutes and grooves use this material.
    if (part.mat == Mat::Hole) {
        p.Fill(part.shape, base);
        return;
    }
    if (part.mat == Mat::Wood) {
        // The height is kept to at least 1 because the shading divides by it.
        const float top = b.y, h = std::max(1.0f, b.w - b.y);
        p.FillWith(part.shape, [=](glm::vec2 q) {
            // The noise changes about 18 times faster down than across, which stretches it into
            // streaks along the weapon.
            const float grain = FractalNoise({q.x * 0.03f, q.y * 0.55f}, 7, 3);
            const float ring = 0.5f + 0.5f * std::sin(q.y * 0.9f + grain * 9.0f);
            // Runs from 0.22 at the top edge to -0.28 at the bottom, so wood gets the same
            // lit-from-above look as the gradient used for other materials.
            const float light = 0.22f - 0.5f * (q.y - top) / h;
            glm::vec4 c = Shade(base, light);
            c = glm::mix(c, Shade(c, -0.35f), ring * 0.45f);
            return c;
        });
    } else {
        const bool shiny = part.mat == Mat::Chrome || part.mat == Mat::Glass || part.mat == Mat::Brass;
        // Shiny materials differ only in a brighter top; the dark end is shared.
        p.Fill(part.shape,
               Paint::Vertical(b.y, b.w, Shade(base, shiny ? 0.55f : 0.32f), Shade(base, -0.45f)));
    }
    // A bright edge along the top catches the light.
    p.PushClip(part.shape);
    // The strip is 2.5 pixels high, but at most 30 percent of the part: a part 4 pixels high gets
    // 1.2, so thin barrels aren't washed out. It spans the whole bounding box, and the clip trims
    // it to the shape.
    p.Fill(Path::Rect(b.x, b.y, b.z - b.x, std::min(2.5f, (b.w - b.y) * 0.3f)), glm::vec4(1, 1, 1, 0.28f));
    p.PopClip();
    // Drawn after the clip is removed, so ink falling outside the shape isn't cut away, and after
    // the fills, so they can't cover it.
    p.Fill(Path::Outline(part.shape, 1.6f), kInk);
}

// ---- the weapons -------------------------------------------------------------

Gun Pistol() {
    Gun g;
    g.Grip(58, 46, 44, 8, Mat::Wood);
    g.TriggerGuard(72, 50, 22);
    g.Box(40, 44, 80, 12, 3, Mat::Dark);   // frame
    g.Box(38, 27, 92, 19, 3, Mat::Metal);  // slide
    g.Slots(44, 64, 30, 12, 6, 1.8f);
    g.Box(36, 24, 8, 6, 2, Mat::Dark);  // hammer
    g.IronFront(118, 27);
    g.Barrel(128, 134, 36, 7, Mat::Dark);
    return g;
}

// Stock, grip and receiver of the bolt-action rifles.
Gun SniperBase(Mat stock, bool thumbhole) {
    Gun g;
    // Shared by both sniper recipes that build on this base; they append barrel, muzzle and scope
    // on top of it. The receiver ends at x = 152, so a barrel starting at 150 leaves no gap.
    Path butt =
        Path::FromPoints({{8, 38}, {72, 35}, {92, 39}, {92, 50}, {62, 53}, {42, 64}, {12, 66}, {6, 60}});
    // A true opening in the stock, so the background shows through it. AddHole is given a single
    // contour, hence the first contour of the rounded rectangle.
    if (thumbhole) butt.AddHole(Path::RoundedRect(46, 44, 18, 8, 4).Contours()[0]);
    g.Add(butt, stock);
    g.Box(2, 36, 9, 31, 3, Mat::Polymer);  // recoil pad
    g.Grip(76, 46, 26, 10, stock);
    g.TriggerGuard(90, 50, 20);
    g.Box(88, 31, 64, 17, 3, Mat::Metal);                                       // receiver
    g.Add(Path::Stroke({{122, 34}, {128, 27}, {133, 27}}, 3.0f), Mat::Chrome);  // bolt handle
    return g;
}

Gun BarrettM82() {
    Gun g;
    g.Poly({{6, 36}, {60, 33}, {80, 37}, {80, 52}, {56, 54}, {32, 62}, {8, 62}}, Mat::Dark);
    g.Box(0, 33, 9, 31, 3, Mat::Polymer);
    g.Grip(88, 48, 28, 10, Mat::Polymer);
    g.TriggerGuard(100, 52, 20);
    // The magazine goes in before the receiver, which reaches down to y = 50 and hides its top 2
    // units. Most recipes hide joints by overlapping parts in this way.
    g.StraightMag(120, 48, 20, 24, 0, Mat::Dark);
    g.Box(74, 27, 112, 23, 3, Mat::Metal);
    g.Box(80, 22, 100, 8, 2, Mat::Dark);
    g.Slots(140, 178, 32, 12, 5, 3.0f);
    g.Barrel(184, 280, 38, 8);
    g.Box(184, 30, 44, 16, 2, Mat::Metal);
    g.Holes(188, 224, 38, 2.4f, 5);
    g.Bipod(232, 42);
    g.Box(274, 30, 24, 17, 3, Mat::Metal);
    g.Slots(278, 296, 33, 11, 3, 3.0f);
    // Added after the receiver so that the mounts, which end inside it, remain visible.
    g.Scope(96, 88, 12, 11, 21);
    return g;
}

Gun BlaserR93() {
    Gun g = SniperBase(Mat::Wood, true);
    g.Box(112, 46, 16, 8, 2, Mat::Dark);
    g.Barrel(150, 272, 38, 6);
    g.Box(268, 35, 6, 6, 1, Mat::Dark);
    g.Scope(92, 86, 20, 9, 17);
    return g;
}

Gun MacMillanTac50() {
    Gun g = SniperBase(Mat::Tan, false);
    // Overlaps the sloping top of the butt, so the two read as joined.
    g.Box(30, 30, 40, 7, 3, Mat::Tan);  // cheek riser
    g.StraightMag(108, 46, 18, 18, 0, Mat::Dark);
    g.Barrel(150, 276, 38, 8);
    g.Add(Path::Rect(160, 37, 90, 1.2f), Mat::Hole);  // flutes
    g.Bipod(214, 42);
    g.Box(272, 31, 22, 15, 3, Mat::Dark);
    g.Slots(275, 291, 34, 9, 3, 2.6f);
    g.Scope(94, 90, 20, 10, 19);
    return g;
}

// The AR family: buffer tube, lower and upper receivers, grip, magazine.
Gun ArBase(Mat furniture, bool fixedStock) {
    Gun g;
    if (fixedStock) {
        g.Poly({{4, 30}, {60, 32}, {72, 36}, {72, 50}, {4, 64}}, furniture);
    } else {
        // The tube comes before the stock, which covers it up to x = 50; the stretch from there to
        // the receiver at 70 stays visible.
        g.Barrel(30, 72, 37, 9, Mat::Dark);
        g.Poly({{8, 28}, {42, 29}, {50, 35}, {50, 50}, {8, 60}}, furniture);
    }
    g.CurvedMag(114, 52, 15, 36, 7, Mat::Dark);
    g.Grip(88, 50, 30, 9, Mat::Polymer);
    g.TriggerGuard(102, 52, 20);
    g.Box(70, 38, 64, 17, 3, Mat::Dark);
    g.Box(66, 26, 76, 16, 2, Mat::Metal);
    g.Box(100, 30, 16, 6, 1, Mat::Hole);  // ejection port
    return g;
}

Gun Carbine() {
    Gun g = ArBase(Mat::Polymer, false);
    g.Rail(68, 140, 22);
    g.Box(142, 27, 58, 20, 4, Mat::Polymer);
    g.Slots(148, 196, 31, 11, 6);
    g.Barrel(200, 246, 37, 5);
    g.IronFront(188, 27);
    g.Box(244, 33, 12, 8, 2, Mat::Dark);
    // Uses the top value of the rail above, 22, so the sight rests on it.
    g.RedDot(100, 22);
    return g;
}

Gun Ak47() {
    Gun g;
    g.Poly({{6, 40}, {66, 34}, {76, 36}, {76, 46}, {12, 68}, {4, 64}}, Mat::Wood);
    g.Box(2, 38, 7, 29, 2, Mat::Dark);
    g.CurvedMag(128, 46, 17, 40, 18, Mat::Metal);
    g.Grip(100, 46, 28, 10, Mat::Wood);
    g.TriggerGuard(112, 48, 18);
    g.Box(72, 30, 86, 18, 3, Mat::Metal);
    g.Box(74, 27, 80, 6, 2, Mat::Dark);                              // dust cover
    g.Add(Path::Stroke({{136, 36}, {150, 36}}, 2.2f), Mat::Chrome);  // charging handle
    // Added before the wooden handguards, so the barrel shows only beyond them.
    g.Barrel(156, 262, 40, 5);
    g.Box(156, 34, 50, 15, 6, Mat::Wood);
    g.Box(156, 26, 46, 8, 3, Mat::Wood);
    g.Box(202, 24, 9, 14, 2, Mat::Dark);
    g.IronFront(244, 37);
    g.Box(150, 22, 9, 6, 1, Mat::Dark);
    g.Poly({{260, 36}, {272, 36}, {270, 44}, {260, 44}}, Mat::Dark);
    return g;
}

Gun Cq16() {
    Gun g = ArBase(Mat::Polymer, true);
    Path handle = Path::RoundedRect(74, 11, 56, 17, 4);
    // Opens the carrying handle so the background shows between it and the receiver.
    handle.AddHole(Path::RoundedRect(82, 17, 40, 7, 3).Contours()[0]);
    g.Add(handle, Mat::Dark);
    g.Poly({{142, 26}, {214, 29}, {214, 45}, {142, 48}}, Mat::Polymer);
    g.Slots(148, 210, 31, 13, 8);
    g.Barrel(214, 278, 37, 5);
    g.Poly({{216, 41}, {220, 23}, {226, 23}, {229, 41}}, Mat::Dark);
    g.Box(274, 33, 12, 8, 2, Mat::Dark);
    return g;
}

Gun M4() {
    Gun g = ArBase(Mat::Polymer, false);
    g.Rail(68, 224, 22);
    g.Box(142, 26, 82, 21, 3, Mat::Dark);
    g.Rail(146, 222, 48);
    g.Slots(150, 218, 30, 13, 7, 3.0f);
    // Starts at y = 50, inside the lower rail that ends at 53, so it covers the joint.
    g.Poly({{180, 50}, {194, 50}, {196, 76}, {182, 76}}, Mat::Polymer);  // fore grip
    g.Barrel(224, 262, 37, 5);
    g.Box(258, 32, 16, 10, 2, Mat::Dark);
    g.Scope(86, 48, 12, 11, 15);
    return g;
}

Gun M64() {
    Gun g;
    // Butt and fore-end are a single outline running under the whole action, so the metal parts
    // are all laid over it, magazine included.
    g.Poly(
        {{4, 38}, {60, 34}, {90, 38}, {204, 38}, {212, 44}, {204, 50}, {96, 50}, {72, 54}, {12, 68}, {4, 64}},
        Mat::Wood);
    g.Box(0, 36, 8, 30, 2, Mat::Dark);
    g.StraightMag(116, 48, 18, 26, 1, Mat::Dark);
    g.TriggerGuard(96, 50, 20);
    g.Box(88, 28, 72, 14, 3, Mat::Metal);
    g.Barrel(150, 214, 33, 4, Mat::Metal);  // operating rod
    g.Barrel(204, 284, 37, 5);
    g.IronFront(262, 34);
    g.Box(280, 32, 12, 10, 2, Mat::Dark);
    g.Box(90, 22, 10, 7, 1, Mat::Dark);
    return g;
}

Gun Mp5() {
    Gun g;
    // Two thin rods make up the stock. The butt plate and the receiver are added later and cover
    // their ends at 22 and 82.
    g.Barrel(22, 82, 33, 3, Mat::Metal);
    g.Barrel(22, 82, 45, 3, Mat::Metal);
    g.Box(14, 27, 11, 26, 3, Mat::Polymer);
    g.CurvedMag(150, 44, 12, 36, 12, Mat::Dark);
    g.Grip(108, 46, 28, 10, Mat::Polymer);
    g.TriggerGuard(120, 48, 18);
    g.Box(78, 28, 92, 18, 4, Mat::Metal);
    g.Slots(82, 104, 31, 10, 4, 2.0f);
    g.Barrel(162, 204, 30, 6, Mat::Metal);
    g.Box(168, 32, 42, 18, 8, Mat::Polymer);
    g.Slots(174, 206, 36, 10, 4, 2.4f);
    g.Barrel(210, 238, 38, 5);
    g.Add(Path::Ring({226, 30}, 7, 4.5f), Mat::Dark);
    g.Add(Path::Circle({88, 24}, 6), Mat::Dark);
    return g;
}

Gun MagpulPdr() {
    Gun g;
    g.StraightMag(60, 54, 16, 30, 2, Mat::Polymer);
    // The shell is one outline over the magazine's top, while the grip is added after it. The
    // magazine sits behind the grip, at 60 against 124.
    g.Poly({{28, 28}, {168, 24}, {190, 30}, {190, 50}, {150, 56}, {118, 58}, {40, 58}, {24, 50}}, Mat::Tan);
    g.Slots(34, 56, 34, 14, 4, 2.4f);
    g.Grip(124, 56, 26, 8, Mat::Tan);
    g.TriggerGuard(116, 58, 22);
    g.Barrel(190, 228, 38, 6);
    g.Box(224, 32, 14, 12, 2, Mat::Dark);
    g.Rail(60, 160, 20);
    g.RedDot(96, 20);
    return g;
}

Gun QkRifle() {
    Gun g;
    Path stock = Path::RoundedRect(8, 30, 58, 30, 6);
    stock.AddHole(Path::RoundedRect(17, 37, 38, 15, 5).Contours()[0]);
    g.Add(stock, Mat::Polymer);
    g.Barrel(60, 74, 38, 8);
    g.StraightMag(114, 52, 15, 32, 3, Mat::Dark);
    g.Grip(88, 50, 30, 9, Mat::Polymer);
    g.TriggerGuard(102, 52, 20);
    g.Box(70, 38, 64, 17, 3, Mat::Dark);
    g.Box(66, 26, 76, 16, 2, Mat::Olive);
    g.Rail(68, 232, 22);
    g.Box(142, 26, 90, 20, 3, Mat::Olive);
    g.Slots(148, 228, 31, 12, 9, 3.0f);
    // This thick tube forms the muzzle end itself, so no barrel is added in front of the fore-end.
    g.Box(232, 30, 54, 16, 7, Mat::Dark);
    g.Add(Path::Rect(240, 31, 1.2f, 14), Mat::Hole);
    g.RedDot(96, 22);
    return g;
}

Gun ScRifle() {
    Gun g;
    g.Poly({{6, 28}, {50, 28}, {64, 34}, {64, 50}, {44, 52}, {20, 62}, {6, 62}}, Mat::Tan);
    g.Box(20, 23, 34, 7, 3, Mat::Tan);
    g.StraightMag(108, 54, 16, 30, 4, Mat::Dark);
    g.Grip(84, 52, 28, 9, Mat::Polymer);
    g.TriggerGuard(98, 54, 20);
    g.Box(68, 38, 62, 18, 3, Mat::Tan);
    g.Box(64, 24, 132, 18, 2, Mat::Tan);
    g.Rail(66, 192, 20);
    g.Box(150, 28, 10, 6, 1.5f, Mat::Dark);
    g.Barrel(196, 250, 36, 6);
    g.Box(246, 31, 14, 10, 2, Mat::Dark);
    g.IronFront(182, 20);
    return g;
}

Gun ArmselStriker() {
    Gun g;
    g.Add(Path::Stroke({{58, 18}, {150, 18}}, 4), Mat::Metal);
    g.Box(50, 12, 12, 16, 3, Mat::Dark);
    g.Grip(74, 48, 28, 9, Mat::Polymer);
    g.TriggerGuard(86, 50, 18);
    g.Box(60, 30, 52, 20, 4, Mat::Dark);
    g.Barrel(150, 244, 36, 7);
    g.Box(150, 29, 74, 14, 3, Mat::Metal);
    g.Holes(156, 220, 36, 2.2f, 8);
    g.Poly({{176, 43}, {190, 43}, {186, 66}, {173, 66}}, Mat::Polymer);
    // The drum comes after the receiver, the top tube and the barrel shroud because it has to
    // cover the ends of all three.
    g.Box(108, 20, 44, 48, 10, Mat::Dark);
    // Grooves 10 apart, inset by 4 from each side of the drum, which spans 108 to 152.
    for (float y : {30.0f, 40.0f, 50.0f, 60.0f}) g.Add(Path::Rect(112, y, 36, 1.6f), Mat::Hole);
    return g;
}

// length is the barrel measured from the receiver's front at x = 146; the magazine tube is 0.72 of
// it and the heat shield 0.55. With 110 the barrel ends at 256 and the tube near 225. The pump
// stays fixed at 172 to 222, so a length below about 106 would end the tube behind it.
Gun PumpShotgun(Mat furniture, Mat receiver, bool heatShield, float length) {
    Gun g;
    g.Poly({{4, 36}, {70, 34}, {84, 38}, {84, 50}, {70, 52}, {10, 68}, {4, 64}}, furniture);
    g.Box(0, 34, 8, 32, 3, Mat::Polymer);
    g.Box(82, 30, 64, 20, 4, receiver);
    g.TriggerGuard(96, 50, 20);
    g.Barrel(146, 146 + length, 35, 6);
    g.Barrel(146, 146 + length * 0.72f, 44, 7, Mat::Metal);
    g.Box(146 + length * 0.72f - 2, 40, 8, 9, 2, Mat::Dark);
    if (heatShield) {
        g.Box(150, 29, length * 0.55f, 10, 3, Mat::Metal);
        // The holes stop 4 units short of both ends of the shield.
        g.Holes(154, 150 + length * 0.55f - 4, 34, 1.8f, 7);
    }
    g.Box(172, 37, 50, 14, 5, furniture);
    g.Slots(176, 218, 39, 10, 7, 2.0f);
    g.Add(Path::Circle({146 + length - 3, 31}, 2), Mat::Brass);
    return g;
}

Gun BrowningCitori() {
    Gun g;
    g.Poly({{4, 40}, {70, 34}, {88, 36}, {88, 48}, {72, 50}, {10, 70}, {4, 66}}, Mat::Wood);
    g.TriggerGuard(96, 52, 20);
    g.Box(86, 30, 40, 22, 6, Mat::Chrome);
    g.Add(Path::Circle({112, 46}, 3), Mat::Dark);
    // Two barrels of thickness 7 with centres 8 apart leave a gap of 1, and the rib above overlaps
    // the upper one. The wooden fore-end follows them so that it covers the lower part of the
    // lower barrel.
    g.Barrel(124, 296, 41, 7);
    g.Barrel(124, 296, 33, 7);
    g.Barrel(124, 296, 29, 2, Mat::Metal);
    g.Box(126, 40, 66, 13, 5, Mat::Wood);
    g.Add(Path::Circle({293, 28}, 1.8f), Mat::Brass);
    return g;
}

Gun Agram2000() {
    Gun g;
    g.StraightMag(118, 46, 14, 36, 0, Mat::Dark);
    g.Grip(80, 46, 28, 9, Mat::Polymer);
    g.TriggerGuard(92, 48, 18);
    g.Box(60, 28, 112, 20, 4, Mat::Dark);
    g.Box(64, 22, 10, 8, 2, Mat::Dark);
    g.Box(170, 30, 50, 16, 4, Mat::Metal);
    g.Slots(174, 216, 32, 12, 7, 2.4f);
    g.Poly({{148, 48}, {162, 48}, {170, 72}, {157, 74}}, Mat::Polymer);
    g.Box(218, 31, 40, 14, 6, Mat::Dark);
    return g;
}

Gun ArmaguerraOg43() {
    Gun g;
    // Stock and grip share one outline, so there is no separate Grip call and no ink line between
    // them.
    g.Poly({{4, 42},
            {70, 36},
            {92, 38},
            {92, 50},
            {104, 50},
            {98, 70},
            {86, 70},
            {84, 54},
            {70, 54},
            {8, 70},
            {4, 66}},
           Mat::Wood);
    g.StraightMag(124, 46, 12, 38, 0, Mat::Dark);
    g.TriggerGuard(100, 46, 18);
    g.Box(86, 30, 72, 16, 7, Mat::Metal);
    g.Box(156, 32, 62, 12, 5, Mat::Metal);
    g.Holes(160, 214, 38, 2.0f, 7);
    g.Barrel(216, 236, 38, 4);
    g.IronFront(226, 33);
    return g;
}

Gun M134() {
    Gun g;
    g.Box(18, 70, 54, 34, 3, Mat::Olive);
    g.Box(22, 74, 46, 4, 1, Mat::Dark);
    // Centre line of the ammunition chute. It falls from (70, 60) to (50, 74), and the sine term
    // pushes its middle out to x = 70 without moving the ends. It is stroked after the ammunition
    // box and before the body, so it overlaps the first and disappears behind the second.
    Path::Contour chute;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        chute.push_back({70 - 20 * t + 10 * std::sin(t * kPi), 60 + 14 * t});
    }
    g.Add(Path::Stroke(chute, 11), Mat::Olive);
    g.Box(30, 30, 14, 24, 4, Mat::Metal);
    g.Box(40, 22, 60, 40, 8, Mat::Dark);
    Path handles = Path::RoundedRect(52, 2, 40, 22, 6);
    handles.AddHole(Path::RoundedRect(58, 7, 28, 14, 4).Contours()[0]);
    g.Add(handles, Mat::Dark);
    g.Box(70, 3, 6, 5, 1, Mat::Red);
    g.Barrel(104, 292, 29, 5, Mat::Metal);
    g.Barrel(104, 292, 51, 5, Mat::Metal);
    // The middle barrel is added after the outer two, which lie 11 above and below it, and is
    // thicker and darker. The clamps follow so that they cross all three.
    g.Barrel(104, 292, 40, 7);
    g.Box(96, 18, 20, 44, 4, Mat::Metal);
    g.Box(160, 23, 8, 34, 2, Mat::Metal);
    g.Box(226, 23, 8, 34, 2, Mat::Metal);
    g.Box(284, 21, 10, 38, 3, Mat::Metal);
    return g;
}

Gun ImiNegev() {
    Gun g;
    Path stock = Path::RoundedRect(6, 30, 56, 30, 5);
    stock.AddHole(Path::RoundedRect(14, 37, 38, 15, 5).Contours()[0]);
    g.Add(stock, Mat::Polymer);
    g.Box(94, 48, 44, 32, 4, Mat::Olive);
    g.Add(Path::Rect(98, 60, 36, 1.6f), Mat::Hole);
    g.Grip(76, 48, 28, 9, Mat::Polymer);
    g.TriggerGuard(86, 50, 18);
    g.Box(60, 28, 104, 20, 3, Mat::Dark);
    g.Box(70, 21, 62, 8, 2, Mat::Dark);
    g.Barrel(212, 288, 46, 4, Mat::Metal);
    g.Barrel(212, 292, 38, 6);
    g.Box(162, 29, 52, 19, 4, Mat::Polymer);
    g.Slots(168, 210, 33, 11, 6);
    Path handle = Path::RoundedRect(172, 12, 30, 16, 4);
    handle.AddHole(Path::RoundedRect(177, 16, 20, 8, 3).Contours()[0]);
    g.Add(handle, Mat::Dark);
    // Placed near the muzzle, its feet at y = 74 still end above the bottom of the ammunition box
    // at 80, so the box sets the drawing's lower limit.
    g.Bipod(252, 44);
    g.Box(288, 34, 12, 8, 2, Mat::Dark);
    return g;
}

Gun Grenade() {
    Gun g;
    // The body and its fittings are placed from this centre and move with it. The bore line
    // doesn't matter here, as Render centres the result: about 71 by 95 units, so the height
    // decides the scale, close to 1.05.
    const glm::vec2 c(60, 62);
    g.Add(Path::Ellipse(c, 30, 36), Mat::Olive);
    Path grid;
    for (int i = -2; i <= 2; ++i) grid.Add(Path::Rect(c.x - 28, c.y + i * 12 - 0.8f, 56, 1.6f));
    grid.Add(Path::Rect(c.x - 0.8f, c.y - 34, 1.6f, 68));
    grid.Add(Path::Rect(c.x - 15.8f, c.y - 31, 1.6f, 62));
    grid.Add(Path::Rect(c.x + 14.2f, c.y - 31, 1.6f, 62));
    Path clipped;
    g.Add(grid, Mat::Hole);
    g.Box(c.x - 12, c.y - 46, 24, 14, 3, Mat::Metal);
    g.Poly({{c.x + 8, c.y - 46},
            {c.x + 16, c.y - 48},
            {c.x + 36, c.y - 30},
            {c.x + 38, c.y + 6},
            {c.x + 32, c.y + 8},
            {c.x + 30, c.y - 26},
            {c.x + 12, c.y - 40}},
           Mat::Metal);
    g.Add(Path::Ring({c.x - 22, c.y - 48}, 11, 7.5f), Mat::Chrome);
    g.Add(Path::Stroke({{c.x - 12, c.y - 42}, {c.x - 16, c.y - 44}}, 3), Mat::Chrome);
    return g;
}

// Maps a weapon key to its recipe. Keys must match the names returned by WeaponKeys exactly, since
// a mismatch yields an empty bitmap rather than an error. The map is built once, on first use, but
// each call of an entry builds a new Gun. The lambdas supply arguments to builders that need them.
const std::map<std::string, std::function<Gun()>>& Recipes() {
    static const std::map<std::string, std::function<Gun()>> recipes = {
        {"pistol_M1911", Pistol},
        {"sniper_Barrett_M82", BarrettM82},
        {"sniper_Blaser_R93", BlaserR93},
        {"sniper_MacMillan_TAC50", MacMillanTac50},
        {"assault_Carbine", Carbine},
        {"assault_AK47", Ak47},
        {"assault_CQ16", Cq16},
        {"assault_M4", M4},
        {"assault_M64", M64},
        {"assault_MP5", Mp5},
        {"assault_Magpul_PDR", MagpulPdr},
        {"assault_QK_Rifle", QkRifle},
        {"assault_SC_Rifle", ScRifle},
        {"assault_Armsel_Striker", ArmselStriker},
        {"assault_Benelli_Nova", [] { return PumpShotgun(Mat::Polymer, Mat::Polymer, false, 146); }},
        {"assault_Browning_Citori", BrowningCitori},
        {"assault_Slugger", [] { return PumpShotgun(Mat::Wood, Mat::Metal, true, 110); }},
        {"assault_Agram_2000", Agram2000},
        {"assault_Armaguerra_OG_43", ArmaguerraOg43},
        {"heavy_M134_GAU_17", M134},
        {"heavy_IMI_Negev", ImiNegev},
        {"misc_Grenades", Grenade},
    };
    return recipes;
}

Bitmap Render(const std::string& key, bool shadow) {
    const auto& recipes = Recipes();
    auto it = recipes.find(key);
    // An unknown key gives a default bitmap, not one of canvas size, so callers can't count on the
    // dimensions.
    if (it == recipes.end()) return {};
    const Gun gun = it->second();
    // Starts inside out, so the first part replaces all four limits. A recipe has to add at least
    // one part for the size below to mean anything.
    glm::vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
    for (const Part& part : gun.Parts()) {
        const glm::vec4 pb = part.shape.Bounds();
        b = {std::min(b.x, pb.x), std::min(b.y, pb.y), std::max(b.z, pb.z), std::max(b.w, pb.w)};
    }
    const float margin = 10.0f;
    // The smaller ratio wins, so the whole weapon fits with its proportions kept. The pistol spans
    // 36 to 134 by 18 to 90, that is 98 by 72: the ratios are 300/98 = 3.06 and 100/72 = 1.39, so
    // 1.39 is used and it fills the height.
    const float scale = std::min((kWidth - 2 * margin) / (b.z - b.x), (kHeight - 2 * margin) / (b.w - b.y));
    const glm::vec2 size((b.z - b.x) * scale, (b.w - b.y) * scale);
    // Centres the scaled drawing and cancels its starting position. For the pistol the vertical
    // offset is 10 - 25 = -15, which puts its top at y = 10 and its bottom at 110.
    const glm::vec2 offset((kWidth - size.x) * 0.5f - b.x * scale, (kHeight - size.y) * 0.5f - b.y * scale);
    // Scaling applies first and translation second; the offset is already in pixels and would be
    // wrong the other way round.
    const glm::mat3 fit = Translate2D(offset) * Scale2D({scale, scale});

    Bitmap bitmap(kWidth, kHeight);
    Painter p(bitmap);
    if (shadow) {
        // One shadow for the combined shape, painted before the parts. Separate shadows would fall
        // on neighbouring parts and darken the inside of the weapon.
        Path all;
        for (const Part& part : gun.Parts()) all.Add(part.shape.Transformed(fit));
        p.Shadow(all, {3, 5}, 8, glm::vec4(0, 0, 0, 0.45f));
    }
    for (const Part& part : gun.Parts()) DrawPart(p, {part.shape.Transformed(fit), part.mat});
    return bitmap;
}

}  // namespace

// Built once and returned by reference. Dropping the first name relies on `none` staying first in
// the enumeration.
const std::vector<std::string>& WeaponKeys() {
    // Every weapon identity but `none`, in enumeration order.
    static const std::vector<std::string> keys = [] {
        const auto& names = game::EnumNames<game::GameWeapons>();
        return std::vector<std::string>(names.begin() + 1, names.end());
    }();
    return keys;
}

// Registration builds its names here as well, so the prefix can be changed in one place. The
// different prefixes keep a weapon's two pictures apart in the registry.
std::string WeaponIconName(const std::string& key) {
    return "spr_Weapon_" + key;
}
std::string WeaponSilhouetteName(const std::string& key) {
    return "sil_Weapon_" + key;
}

Bitmap DrawWeaponIcon(const std::string& key) {
    return Render(key, true);
}

Bitmap DrawWeaponSilhouette(const std::string& key) {
    // No shadow here: Tint works on the finished bitmap, where shadow pixels could no longer be
    // told from the weapon.
    Bitmap bitmap = Render(key, false);
    bitmap.Tint(glm::vec4(1.0f));
    return bitmap;
}

void RegisterWeaponPictures(PictureRegistry& registry) {
    for (const std::string& key : WeaponKeys()) {
        // The key is captured by copy, so the callback doesn't depend on the loop variable once
        // this function has returned.
        registry.Define(WeaponIconName(key), [key] { return DrawWeaponIcon(key); });
        registry.Define(WeaponSilhouetteName(key), [key] { return DrawWeaponSilhouette(key); });
    }
}

}  // namespace rv::art
