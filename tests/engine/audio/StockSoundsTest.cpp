/*
 * Synthesises the stock sounds and checks the samples themselves. A parameterised suite takes each
 * entry of StockSounds(), makes its clip and measures length, loudness, peak and edges; looping
 * sounds follow a different edge rule from one-shots. The plain tests cover the lookups and
 * repeatability: names are unique, the listed constants can be found, and making a sound twice
 * gives identical samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/StockSounds.h"

namespace rv {
namespace {

using synth::Buffer;

float PeakOf(const Buffer& b, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < to && i < b.size(); ++i) peak = std::max(peak, std::abs(b[i]));
    return peak;
}

// Requires to <= b.size(), since unlike PeakOf it does not stop at the end of the buffer. An empty
// range gives 0.
float RmsOf(const Buffer& b, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(b[i]) * b[i];
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

}  // namespace

// Test names and failure messages show the sound's name, not its bytes.
void PrintTo(const StockSound& sound, std::ostream* os) {
    *os << sound.name;
}

namespace {

// Each TEST_P below runs once per sound, so a failure names the sound concerned.
class EveryStockSound : public ::testing::TestWithParam<StockSound> {};

TEST_P(EveryStockSound, IsAsLongAsDeclaredAudibleAndWithinFullScale) {
    const StockSound& sound = GetParam();
    const AudioClip clip = MakeStockClip(sound);
    const Buffer& s = clip.samples;
    EXPECT_EQ(clip.name, sound.name);
    EXPECT_EQ(clip.channels, 1);
    ASSERT_EQ(s.size(), synth::SamplesFor(sound.seconds));
    // Checked apart from the peak because std::max(peak, NaN) keeps the old peak, so NaN samples
    // would go unnoticed by PeakOf.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_LE(PeakOf(s, 0, s.size()), 1.0f);
    EXPECT_GT(RmsOf(s, 0, s.size()), 0.01f) << "too quiet to hear";
}

TEST_P(EveryStockSound, StartsAndEndsWithoutAClick) {
    const StockSound& sound = GetParam();
    const Buffer s = MakeStockClip(sound).samples;
    const size_t edge = synth::SamplesFor(0.005f);
    if (!sound.loops) {
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(PeakOf(s, s.size() - edge, s.size()), 0.05f) << "cut off while still sounding";
        return;
    }
    // A loop's seam must be no bigger a step than the music itself makes,
    // and the sound must carry on through it rather than fade out.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Finds the 99.9th percentile without a full sort: of 44099 steps it picks index 44054 and
    // passes over the 44 larger ones, so a few sharp attacks do not loosen the limit. The order of
    // steps is lost, which no longer matters.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000),
                     steps.end());
    const float usualLargeStep = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(s.front() - s.back()), usualLargeStep);
    // Catches a loop that meets the seam rule merely by fading to silence at its end.
    const size_t tail = synth::SamplesFor(0.25f);
    EXPECT_GT(RmsOf(s, s.size() - tail, s.size()), 0.3f * RmsOf(s, 0, s.size()));
}

// googletest accepts only letters, digits and underscores in these names and needs them unique,
// which limits what a sound may be called.
INSTANTIATE_TEST_SUITE_P(StockSounds, EveryStockSound,
                         ::testing::ValuesIn(StockSounds().begin(), StockSounds().end()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StockSounds, EveryNamedSoundAndGroupMemberIsMadeOnceUnderItsName) {
    std::set<std::string_view> names;
    for (const StockSound& s : StockSounds()) EXPECT_TRUE(names.insert(s.name).second) << s.name << " twice";
    // The groups may be arrays of different lengths; wrapping each as a span gives the list one
    // element type.
    for (auto group : {std::span<const std::string_view>(clips::EnemyDeath),
                       std::span<const std::string_view>(clips::EnemyDown),
                       std::span<const std::string_view>(clips::BoostUp),
                       std::span<const std::string_view>(clips::Footsteps)})
        for (std::string_view name : group) EXPECT_TRUE(FindStockSound(name)) << name;
    for (std::string_view name :
         {clips::ButtonClick, clips::Coins, clips::Pickup, clips::HeadShot, clips::Popup, clips::Reload,
          clips::Explosion, clips::MusicMenu, clips::MusicGameplay})
        EXPECT_TRUE(FindStockSound(name)) << name;
    EXPECT_TRUE(FindStockSound(clips::MusicMenu)->loops);
    EXPECT_EQ(FindStockSound("sfx_NoSuchSound"), nullptr);
}

TEST(StockSounds, EachWeaponClassHasItsOwnShot) {
    // A class without a shot of its own, here "none", falls back to the assault shot.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"pistol", clips::ShotPistol}, {"assault", clips::ShotAssault}, {"sniper", clips::ShotSniper},
        {"heavy", clips::ShotHeavy},   {"shotgun", clips::ShotShotgun}, {"none", clips::ShotAssault}};
    for (const auto& [weaponClass, shot] : cases) {
        EXPECT_EQ(clips::ShotFor(weaponClass), shot) << weaponClass;
        EXPECT_TRUE(FindStockSound(shot));
    }
}

TEST(StockSounds, VariantsSoundDifferentAndEveryStartUpMakesTheSameSound) {
    std::vector<Buffer> made;
    for (std::string_view name : clips::EnemyDeath)
        made.push_back(MakeStockClip(*FindStockSound(name)).samples);
    for (size_t a = 0; a < made.size(); ++a)
        for (size_t b = a + 1; b < made.size(); ++b) EXPECT_NE(made[a], made[b]) << a << " and " << b;
    // Relies on EnemyDeath1 being first in the group. The comparison is exact, so random state
    // carried over from the clips made above would fail it.
    EXPECT_EQ(MakeStockClip(*FindStockSound(clips::EnemyDeath1)).samples, made[0]);
}

}  // namespace
}  // namespace rv
