#pragma once

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Buttons, panels, bars, toggles, HUD icons, the crosshair and hit marker,
// the scope overlay, the touch controls and the particle pictures.
void RegisterInterfacePictures(PictureRegistry& registry);

}  // namespace rv::art
