/*
 * Ties each clip name to a length, a looping flag and the recipe that synthesises it, and turns
 * such a row into a playable clip. A caller takes a row from StockSounds or FindStockSound and
 * hands it to MakeStockClip, which runs the recipe with the row's own length. Finished clips are
 * not kept here, so asking twice synthesises twice.
 */
#include "engine/audio/StockSounds.h"

#include <array>

namespace rv {

namespace {

// Gives a loop a whole number of beats, so its repeat lands on the beat: 32 beats at 92 bpm last
// about 20.87 s, at 126 bpm about 15.24 s.
constexpr float BeatsAt(int beats, float bpm) {
    return static_cast<float>(beats) * 60.0f / bpm;
}

constexpr std::array kStock{
    StockSound{clips::ButtonClick, 0.06f, false, stock::ButtonClick},
    StockSound{clips::Popup, 0.32f, false, stock::Popup},
    StockSound{clips::PanelSlide, 0.4f, false, stock::PanelSlide},
    StockSound{clips::Coins, 0.55f, false, stock::Coins},
    StockSound{clips::Pickup, 0.38f, false, stock::Pickup},
    StockSound{clips::BoostUp1, 0.8f, false, stock::BoostUp1},
    StockSound{clips::BoostUp2, 0.9f, false, stock::BoostUp2},
    StockSound{clips::HeadShot, 0.6f, false, stock::HeadShot},
    StockSound{clips::HitMarker, 0.07f, false, stock::HitMarker},
    StockSound{clips::ShotPistol, 0.5f, false, stock::ShotPistol},
    StockSound{clips::ShotAssault, 0.4f, false, stock::ShotAssault},
    StockSound{clips::ShotSniper, 1.6f, false, stock::ShotSniper},
    StockSound{clips::ShotHeavy, 0.2f, false, stock::ShotHeavy},
    StockSound{clips::ShotShotgun, 0.9f, false, stock::ShotShotgun},
    StockSound{clips::Reload, 0.95f, false, stock::Reload},
    StockSound{clips::Explosion, 2.5f, false, stock::Explosion},
    StockSound{clips::GrenadeThrow, 0.5f, false, stock::GrenadeThrow},
    StockSound{clips::MeleeSwing, 0.35f, false, stock::MeleeSwing},
    StockSound{clips::Footstep1, 0.2f, false, stock::Footstep1},
    StockSound{clips::Footstep2, 0.2f, false, stock::Footstep2},
    StockSound{clips::Footstep3, 0.2f, false, stock::Footstep3},
    StockSound{clips::Footstep4, 0.2f, false, stock::Footstep4},
    StockSound{clips::EnemyDeath1, 0.8f, false, stock::EnemyDeath1},
    StockSound{clips::EnemyDeath2, 0.65f, false, stock::EnemyDeath2},
    StockSound{clips::EnemyDeath3, 0.9f, false, stock::EnemyDeath3},
    StockSound{clips::EnemyDeath4, 0.6f, false, stock::EnemyDeath4},
    StockSound{clips::EnemyDown1, 0.95f, false, stock::EnemyDown1},
    StockSound{clips::EnemyDown2, 0.9f, false, stock::EnemyDown2},
    StockSound{clips::EnemyDown3, 0.95f, false, stock::EnemyDown3},
    StockSound{clips::PlayerHurt, 0.35f, false, stock::PlayerHurt},
    StockSound{clips::PlayerDeath, 1.3f, false, stock::PlayerDeath},
    StockSound{clips::PlayerDrown, 1.1f, false, stock::PlayerDrown},
    StockSound{clips::MusicMenu, BeatsAt(32, 92.0f), true, stock::MusicMenu},
    StockSound{clips::MusicGameplay, BeatsAt(32, 126.0f), true, stock::MusicGameplay},
};

}  // namespace

// The match is exact and case-sensitive. "assault" needs no test of its own because it falls
// through to the default, as do "Pistol" and an empty name.
std::string_view clips::ShotFor(std::string_view weaponClass) {
    if (weaponClass == "pistol") return ShotPistol;
    if (weaponClass == "sniper") return ShotSniper;
    if (weaponClass == "heavy") return ShotHeavy;
    if (weaponClass == "shotgun") return ShotShotgun;
    return ShotAssault;
}

std::span<const StockSound> StockSounds() {
    return kStock;
}

// Scans in table order and returns the first match, or null for an unknown name. The pointer leads
// into the constant table, so it stays valid and must not be freed.
const StockSound* FindStockSound(std::string_view name) {
    for (const StockSound& s : kStock)
        if (s.name == name) return &s;
    return nullptr;
}

// Looping clips skip the fade-in, since it would be heard as a dip at each repeat.
AudioClip MakeStockClip(const StockSound& sound) {
    AudioClip clip;
    clip.name = std::string(sound.name);
    clip.sampleRate = synth::kSampleRate;
    clip.channels = 1;
    clip.samples = sound.make(sound.seconds);
    // Even a gunshot's crack starts from silence: a jump from zero in the
    // first sample is heard as a click of its own.
    if (!sound.loops) synth::FadeIn(clip.samples, 0.001f);
    return clip;
}

}  // namespace rv
