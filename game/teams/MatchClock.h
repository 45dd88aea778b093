#pragma once
#include <string>

namespace game {

// A team clock's face: the minutes and seconds components of a duration in
// seconds, two digits each ("{0:D2}:{1:D2}"): 90 reads 01:30. The minutes
// are those within the hour, as on a duration's face; a fraction of a
// second is dropped, and a negative value reads 00:00.
std::string MatchClockText(float seconds);

}  // namespace game
