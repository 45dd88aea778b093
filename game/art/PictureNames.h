#pragma once
#include <string>
#include <vector>

// Every picture the game generates at start-up, by name. Widgets, content
// and scene builders refer to pictures by these names; the registry
// (engine/render/PictureRegistry) resolves them, and a PNG under
// assets/pictures/ with the same name (plus ".png") replaces the drawing.
//
// Families, each with a helper that builds the name:
//   spr_Flag_<Country>        120 x 80   FlagArt.h: FlagCountries() in region order
//                                         (UnitedStates, UnitedKingdom, France, Germany, ...)
//   spr_Avatar_00 .. _15      128 x 128  AvatarArt.h: AvatarPictureName(i)
//   spr_Weapon_<GameWeapons>  320 x 120  WeaponArt.h: shaded icon (store, loot lists)
//   sil_Weapon_<GameWeapons>  320 x 120  WeaponArt.h: white silhouette (mode screen)
//   spr_Mode_<Mode>           256 x 320  Sniper, Assault, TDM, Galting, Companion, TeamsUp
//   spr_Episode_<Theme>       384 x 216  Desert, City, Snow, Forest, Harbour, Night
//   spr_MenuBG_0 .. _2        960 x 540  menu backgrounds (spr_BGs)
//   spr_RankBG_1 .. _3        256 x 48   leaderboard rows for ranks 1 to 3 (spr_BG), nine-sliced
//   tex_<Surface>             256 x 256  seamless textures for 3D materials (SurfaceArt.h)
//
// Nine-sliced pictures (buttons, panels, bars) stretch to any size and keep
// their rounded corners.
namespace rv::art::pictures {

// Whole-screen backgrounds.
inline constexpr const char* kUiBackground = "spr_UIBG";
inline constexpr const char* kCompanionStage = "spr_bgCampanion";

// Buttons (nine-sliced, 160 x 64) and panels.
inline constexpr const char* kButton = "spr_Button";  // orange, the default
inline constexpr const char* kButtonOrange = "spr_Button_Orange";
inline constexpr const char* kButtonGreen = "spr_Button_Green";
inline constexpr const char* kButtonBlue = "spr_Button_Blue";
inline constexpr const char* kButtonRed = "spr_Button_Red";
inline constexpr const char* kButtonGrey = "spr_Button_Grey";
inline constexpr const char* kButtonGold = "spr_Button_Gold";
inline constexpr const char* kButtonPurple = "spr_Button_Purple";
inline constexpr const char* kButtonRound = "spr_Button_Round";
inline constexpr const char* kPanel = "spr_Panel";  // dark, translucent
inline constexpr const char* kPanelLight = "spr_Panel_Light";
inline constexpr const char* kPanelHeader = "spr_Panel_Header";
inline constexpr const char* kBarBack = "spr_Bar_Back";  // a bar's groove
inline constexpr const char* kBarFill = "spr_Bar_Fill";  // near white: tint it, fill it
inline constexpr const char* kWhite = "spr_White";       // solid colour rectangles

// Settings toggles and the auto-shoot button.
inline constexpr const char* kOn = "spr_ON";
inline constexpr const char* kOff = "spr_OFF";
inline constexpr const char* kAutoShootOn = "spr_AutoShootOn";
inline constexpr const char* kAutoShootOff = "spr_AutoShootOFF";

// The aim.
inline constexpr const char* kCrosshair = "spr_Crosshair";
inline constexpr const char* kHitMarker = "spr_HitMarker";
inline constexpr const char* kScope = "spr_Scope";  // sniper scope overlay, 512 x 512

// Icons, 96 x 96.
inline constexpr const char* kSkull = "spr_Skull";  // enemy counter of Shooting and Boss levels
inline constexpr const char* kBox = "spr_Box";      // counter of Reward levels
inline constexpr const char* kCoin = "spr_Coin";
inline constexpr const char* kMedKit = "spr_MedKit";
inline constexpr const char* kGrenade = "spr_Grenade";
inline constexpr const char* kHeart = "spr_Heart";
inline constexpr const char* kAmmo = "spr_Ammo";
inline constexpr const char* kStar = "spr_Star";
inline constexpr const char* kLock = "spr_Lock";
inline constexpr const char* kVideo = "spr_Video";  // rewarded video
inline constexpr const char* kGift = "spr_Gift";
inline constexpr const char* kGear = "spr_Gear";
inline constexpr const char* kBack = "spr_Back";
inline constexpr const char* kClose = "spr_Close";
inline constexpr const char* kPlay = "spr_Play";
inline constexpr const char* kPause = "spr_Pause";
inline constexpr const char* kTrophy = "spr_Trophy";
inline constexpr const char* kChest = "spr_Chest";  // treasure bank
inline constexpr const char* kHeadshot = "spr_Headshot";
inline constexpr const char* kRank = "spr_Rank";
inline constexpr const char* kAppIcon = "spr_AppIcon";

// Particles and world markers (billboards).
inline constexpr const char* kGlow = "spr_Glow";
inline constexpr const char* kSmoke = "spr_Smoke";
inline constexpr const char* kSpark = "spr_Spark";
inline constexpr const char* kMuzzleFlash = "spr_MuzzleFlash";
// Over a friend's head a blue ring, over a foe's an orange triangle pointing
// down: told apart by shape as well as colour.
inline constexpr const char* kMarkFriend = "spr_MarkFriend";
inline constexpr const char* kMarkFoe = "spr_MarkFoe";
inline constexpr const char* kBlobShadow = "spr_BlobShadow";

// The touch controls.
inline constexpr const char* kTouchStickBase = "spr_Touch_StickBase";
inline constexpr const char* kTouchStickKnob = "spr_Touch_StickKnob";
inline constexpr const char* kTouchLookPad = "spr_Touch_LookPad";  // nine-sliced
inline constexpr const char* kTouchFire = "spr_Touch_Fire";
inline constexpr const char* kTouchZoom = "spr_Touch_Zoom";
inline constexpr const char* kTouchReload = "spr_Touch_Reload";
inline constexpr const char* kTouchJump = "spr_Touch_Jump";
inline constexpr const char* kTouchCrouch = "spr_Touch_Crouch";
inline constexpr const char* kTouchGrenade = "spr_Touch_Grenade";
inline constexpr const char* kTouchSwitch = "spr_Touch_Switch";
inline constexpr const char* kTouchPause = "spr_Touch_Pause";

// Every name above, and every name of the families, in one list.
std::vector<std::string> AllGeneratedPictureNames();

}  // namespace rv::art::pictures
