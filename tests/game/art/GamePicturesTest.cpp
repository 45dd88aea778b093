/*
 * Draws the game's generated flags, avatars and weapon pictures and checks them by numbers rather
 * than against stored images. Summarise measures how much is drawn and in what mean colour, and
 * ExpectAllDistinct uses Difference to make sure that no two pictures of a family look alike. The
 * last two tests start from names instead, asking a filled PictureRegistry for what the name list
 * and the shipped weapon table refer to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/render/PictureRegistry.h"
#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"
#include "game/art/GamePictures.h"
#include "game/art/PictureNames.h"
#include "game/art/WeaponArt.h"
#include "game/core/GameContent.h"
#include "game/core/GameEnums.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::art {
namespace {

// What a picture looks like from afar: its average colour and how much of it is drawn.
struct Summary {
    // Channels run from 0 to 1 and are weighted by alpha, so transparent pixels do not darken the
    // result. It stays black if nothing is drawn.
    glm::vec3 mean{0.0f};
    // Mean alpha from 0 to 1, so a half transparent pixel counts as half a pixel.
    float coverage = 0.0f;
};

Summary Summarise(const Bitmap& b) {
    Summary s;
    double weight = 0.0;
    glm::dvec3 sum(0.0);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const glm::u8vec4 c = b.At(x, y);
            const double a = c.a / 255.0;
            sum += glm::dvec3(c.r, c.g, c.b) * a;
            weight += a;
        }
    s.coverage = static_cast<float>(weight / (b.Width() * b.Height()));
    if (weight > 0) s.mean = glm::vec3(sum / weight / 255.0);
    return s;
}

// Fraction of pixels that differ clearly between two same-sized pictures.
float Difference(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            // Signed integers are needed because byte channels would wrap around on a negative
            // difference.
            const glm::ivec4 d = glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y));
            // A change of 20 in each colour channel adds up to 60 and is ignored; 21 in each gives
            // 63 and counts.
            if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a) > 60) ++differing;
        }
    return static_cast<float>(differing) / (a.Width() * a.Height());
}

// The two lists run in parallel, and the pictures must share one size because Difference reads
// both at the same coordinates. Each pair is compared once, which makes 190 comparisons for 20
// pictures.
void ExpectAllDistinct(const std::vector<Bitmap>& pictures, const std::vector<std::string>& names,
                       float atLeast) {
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Difference(pictures[i], pictures[j]), atLeast)
                << names[i] << " looks like " << names[j];
}

TEST(Flags, ThereAreEnoughAndNoTwoLookAlike) {
    const auto& countries = FlagCountries();
    ASSERT_GE(countries.size(), 20u);
    EXPECT_EQ(std::set<std::string>(countries.begin(), countries.end()).size(), countries.size());
    std::vector<Bitmap> flags;
    for (const auto& c : countries) {
        flags.push_back(DrawFlag(c));
        // Asserted rather than expected, since the pairwise comparison below relies on equal
        // sizes.
        ASSERT_EQ(flags.back().Width(), 120) << c;
        ASSERT_EQ(flags.back().Height(), 80) << c;
        EXPECT_GT(Summarise(flags.back()).coverage, 0.9f) << c;
    }
    // Of 120 * 80 = 9600 pixels, more than 576 have to differ.
    ExpectAllDistinct(flags, countries, 0.06f);
    EXPECT_TRUE(DrawFlag("Atlantis").Empty());
}

TEST(Avatars, ThereAreEnoughAndEachIsItsOwnFace) {
    ASSERT_GE(kAvatarCount, 12);
    std::vector<Bitmap> avatars;
    std::vector<std::string> names;
    for (int i = 0; i < kAvatarCount; ++i) {
        avatars.push_back(DrawAvatar(i));
        names.push_back(AvatarPictureName(i));
        EXPECT_GT(Summarise(avatars.back()).coverage, 0.7f) << names.back();
    }
    EXPECT_EQ(names.front(), "spr_Avatar_00");
    ExpectAllDistinct(avatars, names, 0.05f);
    // Valid indices run from 0 to kAvatarCount - 1; the first one past either end gives an empty
    // bitmap.
    EXPECT_TRUE(DrawAvatar(kAvatarCount).Empty());
    EXPECT_TRUE(DrawAvatar(-1).Empty());
}

TEST(Weapons, EveryWeaponOfTheGameHasAnIconAndAWhiteSilhouette) {
    const auto& names = game::EnumNames<game::GameWeapons>();
    std::vector<Bitmap> icons;
    std::vector<std::string> keys;
    for (const std::string& key : names) {
        // This entry has no pictures to check, and it must stay out of the count compared with
        // WeaponKeys below.
        if (key == "none") continue;
        SCOPED_TRACE(key);
        const Bitmap icon = DrawWeaponIcon(key);
        const Bitmap silhouette = DrawWeaponSilhouette(key);
        ASSERT_FALSE(icon.Empty());
        ASSERT_FALSE(silhouette.Empty());
        const Summary s = Summarise(silhouette);
        EXPECT_GT(s.coverage, 0.08f);
        // Pure white sums to 3, so above 2.95 no channel can average below 0.95.
        EXPECT_GT(s.mean.r + s.mean.g + s.mean.b, 2.95f);  // white wherever it is drawn
        icons.push_back(icon);
        keys.push_back(key);
    }
    EXPECT_EQ(keys.size(), WeaponKeys().size());
    ExpectAllDistinct(icons, keys, 0.03f);
}

TEST(GamePictures, EveryDocumentedNameResolvesToAPicture) {
    PictureRegistry registry;
    RegisterGamePictures(registry);
    const auto names = pictures::AllGeneratedPictureNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        EXPECT_TRUE(registry.Has(name)) << name;
    }
    // Generating everything is slow in a debug build, so the rest are drawn
    // by the family tests above; here the one-offs are.
    for (const std::string& name : names) {
        // A backward search from position 0 can match just at the very start, so these are prefix
        // tests. Names skipped here have been checked for registration above.
        if (name.rfind("spr_Flag_", 0) == 0 || name.rfind("spr_Avatar_", 0) == 0 ||
            name.rfind("spr_Weapon_", 0) == 0 || name.rfind("sil_Weapon_", 0) == 0 ||
            name.rfind("spr_MenuBG_", 0) == 0 || name == pictures::kUiBackground ||
            name == pictures::kCompanionStage)
            continue;
        const Picture* p = registry.Find(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_GT(Summarise(p->pixels).coverage, 0.0f) << name;
    }
    EXPECT_NE(registry.Find(pictures::kButton)->border, glm::ivec4(0));  // nine-sliced
}

TEST(GamePictures, TheShippedWeaponTableNamesOnlyPicturesThatExist) {
    game::GameContent content;
    std::string error;
    ASSERT_TRUE(game::LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
    PictureRegistry registry;
    RegisterGamePictures(registry);
    // An empty table would let the loop below pass without checking a single name.
    ASSERT_FALSE(content.weapons.empty());
    for (const auto& w : content.weapons) {
        EXPECT_TRUE(registry.Has(w.spr_Weapon)) << w.spr_Weapon;
        EXPECT_TRUE(registry.Has(w.sil_Weapon)) << w.sil_Weapon;
    }
}

}  // namespace
}  // namespace rv::art
