/*
 * Parses four comma-separated insets strictly, giving up at the first thing out of place.
 */
#include "engine/ui/SafeArea.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace rv {

std::optional<glm::vec4> ParseSafeInsets(const std::string& text) {
    glm::vec4 insets{0.0f};
    const char* at = text.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        errno = 0;
        const float value = std::strtof(at, &end);
        // No digits leave end at the start; strtof also accepts "inf" and "nan", which the finite
        // check turns away.
        if (end == at || errno != 0 || !std::isfinite(value) || value < 0.0f) return std::nullopt;
        insets[i] = value;
        at = end;
        if (i < 3) {
            if (*at != ',') return std::nullopt;
            ++at;
        }
    }
    if (*at != '\0') return std::nullopt;
    return insets;
}

}  // namespace rv
