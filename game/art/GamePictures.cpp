/*
 * Gathers the picture families of the game behind one registration call, and names the pictures
 * worth drawing early.
 */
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

std::vector<std::string> FirstScreenPictures() {
    // Plain names, not pictures. They must match the registered spelling exactly; "spr_Button",
    // for one, is defined in RegisterInterfacePictures.
    return {"spr_AppIcon", "spr_MenuBG_0", "spr_Button", "spr_Panel", "spr_Panel_Header", "spr_Bar_Back"};
}

std::vector<std::string> MenuPictures() {
    return {"spr_MenuBG_0", "spr_MenuBG_1", "spr_MenuBG_2"};
}

}  // namespace rv::art
