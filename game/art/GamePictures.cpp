#include "game/art/GamePictures.h"

#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"
#include "game/art/HudArt.h"
#include "game/art/InterfaceArt.h"
#include "game/art/SurfaceArt.h"
#include "game/art/TileArt.h"
#include "game/art/WeaponArt.h"

namespace rv::art {

void RegisterGamePictures(PictureRegistry& registry) {
    RegisterFlagPictures(registry);
    RegisterAvatarPictures(registry);
    RegisterWeaponPictures(registry);
    RegisterInterfacePictures(registry);
    RegisterTilePictures(registry);
    RegisterSurfacePictures(registry);
    RegisterHudPictures(registry);
}

}  // namespace rv::art
