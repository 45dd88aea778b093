#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace rv {

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace rv
