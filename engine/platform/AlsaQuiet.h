#pragma once

namespace rv {

// Stops the ALSA library printing its own errors on stderr (a machine with no
// sound card otherwise gets a screenful before the game's one-line warning).
// Harmless where ALSA is not installed. Safe to call more than once.
void SilenceAlsaMessages();

}  // namespace rv
