/*
 * Builds the flat list of picture names that go with the art headers. The fixed names come first,
 * straight from the constants in the header, and the families follow. Flag, avatar and weapon
 * names go through the helpers of their own headers, so their spelling has a single source, while
 * mode, episode, background and texture names are put together here from a prefix and a key or
 * number. Nothing is cached: each call builds and returns a new vector.
 */
#include "game/art/PictureNames.h"

#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"
#include "game/art/TileArt.h"
#include "game/art/WeaponArt.h"

namespace rv::art::pictures {

// The list is only appended to, never sorted or checked for duplicates, so its order is the order
// of the statements below, and a key that appeared twice in a source list would yield its name
// twice.
std::vector<std::string> AllGeneratedPictureNames() {
    // These constants are plain char pointers, and the vector copies each into a std::string of
    // its own. A constant added to the header does not arrive here by itself; it has to be entered
    // in this list too.
    std::vector<std::string> names = {kUiBackground,
                                      kCompanionStage,
                                      kButton,
                                      kButtonOrange,
                                      kButtonGreen,
                                      kButtonBlue,
                                      kButtonRed,
                                      kButtonGrey,
                                      kButtonGold,
                                      kButtonPurple,
                                      kButtonRound,
                                      kPanel,
                                      kPanelLight,
                                      kPanelHeader,
                                      kBarBack,
                                      kBarFill,
                                      kWhite,
                                      kOn,
                                      kOff,
                                      kAutoShootOn,
                                      kAutoShootOff,
                                      kCrosshair,
                                      kHitMarker,
                                      kScope,
                                      kSkull,
                                      kBox,
                                      kCoin,
                                      kMedKit,
                                      kGrenade,
                                      kHeart,
                                      kAmmo,
                                      kStar,
                                      kLock,
                                      kVideo,
                                      kGift,
                                      kGear,
                                      kBack,
                                      kClose,
                                      kPlay,
                                      kPause,
                                      kTrophy,
                                      kChest,
                                      kHeadshot,
                                      kRank,
                                      kAppIcon,
                                      kGlow,
                                      kSmoke,
                                      kSpark,
                                      kMuzzleFlash,
                                      kMarkFriend,
                                      kMarkFoe,
                                      kBlobShadow,
                                      kTouchStickBase,
                                      kTouchStickKnob,
                                      kTouchLookPad,
                                      kTouchFire,
                                      kTouchZoom,
                                      kTouchReload,
                                      kTouchJump,
                                      kTouchCrouch,
                                      kTouchGrenade,
                                      kTouchSwitch,
                                      kTouchPause};
    // The country keys come from the flag header's own list, so a country added there shows up
    // here with no edit.
    for (const auto& c : FlagCountries()) names.push_back(FlagPictureName(c));
    for (int i = 0; i < kAvatarCount; ++i) names.push_back(AvatarPictureName(i));
    // Each weapon key gives two neighbouring entries, the shaded icon and then the white
    // silhouette.
    for (const auto& k : WeaponKeys()) {
        names.push_back(WeaponIconName(k));
        names.push_back(WeaponSilhouetteName(k));
    }
    for (const auto& m : ModeNames()) names.push_back("spr_Mode_" + m);
    for (const auto& t : EpisodeThemes()) names.push_back("spr_Episode_" + t);
    // Menu backgrounds count from 0 (0, 1, 2), but the rank rows below count from 1 because their
    // number is the rank itself.
    for (int i = 0; i < 3; ++i) names.push_back("spr_MenuBG_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) names.push_back("spr_RankBG_" + std::to_string(i));
    // The loop variable is a char pointer, so the prefix must become a std::string before the two
    // can be joined with a plus; "Floor" then gives "tex_Floor".
    for (const char* t : {"Floor", "Concrete", "Grass", "Sand", "Brick", "Metal", "Crate", "Asphalt",
                          "Plaster", "Corrugated", "Planks"})
        names.push_back(std::string("tex_") + t);
    return names;
}

}  // namespace rv::art::pictures
