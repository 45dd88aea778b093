/*
 * Keeps the fill within 0..1; std::clamp would let NaN through, so that becomes 0 first.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace rv {

void Image::SetFillFraction(float amount) {
    m_fillFraction = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace rv
