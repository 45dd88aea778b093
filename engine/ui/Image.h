#pragma once
#include <string>

#include "engine/ui/Visual.h"

namespace rv {

enum class ImageType {
    Stretch,    // the picture stretched over the rectangle
    NinePatch,  // nine-slice: corners kept, edges and middle stretched
    Fill,       // only fillFraction of it shown, by fillStyle
};

enum class FillStyle { Horizontal, Vertical, Radial };

// A picture, referred to by name and resolved by the renderer's asset
// registry ("spr_Lock", a generated flag). An empty name draws a plain
// rectangle of the colour.
class Image : public Visual {
  public:
    std::string sprite;
    ImageType type = ImageType::Stretch;
    FillStyle fillStyle = FillStyle::Horizontal;
    // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillFrom = 0;
    bool fillClockwise = true;
    bool keepAspect = false;

    // 0..1; anything else (NaN included) is kept within that range.
    void SetFillFraction(float amount);
    float GetFillFraction() const { return m_fillFraction; }

  private:
    float m_fillFraction = 1.0f;
};

}  // namespace rv
