#pragma once
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"

namespace rv {

// Draws anti-aliased vector shapes into a Bitmap, the tool the generated
// pictures are made with. Everything drawn is blended over what is there
// and limited to the clip, when one is set.
class Painter {
  public:
    explicit Painter(Bitmap& target);

    Bitmap& Target() { return m_target; }
    int Width() const { return m_target.Width(); }
    int Height() const { return m_target.Height(); }

    void Fill(const Path& path, const Paint& paint);
    void Fill(const Path& path, glm::vec4 colour) { Fill(path, Paint::Solid(colour)); }
    // The shape, then a line of `width` along its edge.
    void FillOutlined(const Path& path, const Paint& paint, glm::vec4 outline, float width);
    // A soft shadow of the shape, moved by `offset` and blurred by `blur` pixels.
    void Shadow(const Path& path, glm::vec2 offset, float blur, glm::vec4 colour);
    // A soft glow or shadow inside the shape along its edge (an inner bevel).
    void InnerShadow(const Path& path, glm::vec2 offset, float blur, glm::vec4 colour);
    // Per-pixel colour from a function of the pixel centre, masked by the shape.
    template <class F>
    void FillWith(const Path& path, F colourAt);

    // Another bitmap placed by `transform` (its pixel space to ours),
    // sampled smoothly, its colours multiplied by `tint`.
    void DrawBitmap(const Bitmap& source, const glm::mat3& transform, glm::vec4 tint = glm::vec4(1.0f));

    // Later drawing only lands inside this shape (and inside the clips
    // pushed before it) until the matching PopClip.
    void PushClip(const Path& path);
    void PopClip();

  private:
    std::vector<float> CoverageOf(const Path& path) const;
    void BlendPixel(int x, int y, glm::vec4 colour, float coverage);
    static void Blur(std::vector<float>& mask, int width, int height, int radius);
    using ColourFn = glm::vec4 (*)(const void*, glm::vec2);
    void FillGeneric(const Path& path, const void* context, ColourFn fn);

    Bitmap& m_target;
    std::vector<float> m_clip;  // empty: no clip
    std::vector<std::vector<float>> m_clipStack;
};

template <class F>
void Painter::FillWith(const Path& path, F colourAt) {
    FillGeneric(path, &colourAt,
                [](const void* ctx, glm::vec2 p) { return (*static_cast<const F*>(ctx))(p); });
}

}  // namespace rv
