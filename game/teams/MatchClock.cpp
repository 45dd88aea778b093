/*
 * Formats seconds as a clock face that wraps at the hour: 3725 gives 02:05.
 */
#include "game/teams/MatchClock.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string MatchClockText(float seconds) {
    if (!(seconds > 0.0f)) seconds = 0.0f;  // also NaN
    // The cap keeps the integer conversion defined for infinity and huge values.
    const long long whole = static_cast<long long>(std::floor(std::fmin(seconds, 1e9f)));
    const int minutes = static_cast<int>((whole / 60) % 60);
    const int secs = static_cast<int>(whole % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

}  // namespace game
