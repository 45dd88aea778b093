/*
 * Checks the profile screen: the avatar, region, kill count and name it shows from the stored
 * preferences, and what it writes back. Tests first store values, then call Open, which builds a
 * small screen by hand with two avatars, a name field and an empty region panel, and steps one
 * frame so the screen sets itself up. After that they call the screen's handlers directly and
 * compare widgets with stored keys.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "engine/ui/TextEntry.h"
#include "game/menus/ChoiceHighlight.h"
#include "game/menus/UIItemRegion.h"
#include "game/menus/UIProfileScreen.h"
#include "tests/game/menus/MenusTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct ProfileFixture : test::MenusWorld {
    UIProfileScreen* profile = nullptr;
    std::vector<ChoiceHighlight*> choices;

    // Call it after the preferences are stored, since the screen takes its first contents from
    // them. The references are all filled in before the batch ends and the first frame runs.
    void Open() {
        world.BeginBatch();
        rv::SceneObject& screen = On(UIScreenType::Profile);
        auto& p = screen.Add<UIProfileScreen>();
        for (int i = 0; i < 2; ++i) {
            rv::SceneObject& o = rv::CreateWidget(screen, "Avatar" + std::to_string(i)).Object();
            auto& h = o.Add<ChoiceHighlight>();
            h.ring.Reset(&o.CreateChild("Ring"));
            choices.push_back(&h);
            // Icons and choices are filled in the same order, so choices[1] is the highlight of
            // avatar 1.
            p.icons.emplace_back(&h);
        }
        p.currentIcon = &rv::CreateWidget(screen, "currentIcon").Object().Add<rv::Image>();
        p.txt_Kills = &rv::CreateWidget(screen, "txt_Kills").Object().Add<rv::Text>();
        rv::SceneObject& field = rv::CreateWidget(screen, "playerName", {300.0f, 60.0f}).Object();
        auto& input = field.Add<rv::TextEntry>();
        input.textComponent = &rv::CreateWidget(field, "Text").Object().Add<rv::Text>();
        input.placeholder = &rv::CreateWidget(field, "Placeholder").Object().Add<rv::Text>();
        // This limit is what cuts the long stored name to 12 characters in the name test.
        input.SetMaxLength(12);
        p.playerName = &input;
        p.img_Region = &rv::CreateWidget(screen, "img_Region").Object().Add<rv::Image>();
        p.pnl_Regions = &rv::CreateWidget(screen, "pnl_Regions").Object();
        // The screen builds its flags from this recipe, one per region, each with its own picture,
        // button and UIItemRegion.
        p.itemRegion = {"Flag", [](rv::SceneObject& root) {
                            root.Add<rv::WidgetRect>();
                            root.Add<rv::Image>();
                            root.Add<rv::Button>();
                            root.Add<UIItemRegion>();
                        }};
        world.EndBatch();
        profile = &p;
        StepFrames(1);
    }
};

TEST(UIProfileScreen, SetUpShowsTheStoredChoicesAndBuildsOneFlagPerRegion) {
    ProfileFixture f;
    GC::SetintegerGameValue(GC::gamePlayerIcon, 1);
    // Regions count from 0: index 1 shows spr_Flag_B and index 2 shows spr_Flag_C.
    GC::SetintegerGameValue(GC::gamePlayerRegion, 2);
    GC::SetintegerGameValue(GC::gameKillsKey, 37);
    f.Open();
    EXPECT_TRUE(f.choices[1]->enabled());
    EXPECT_FALSE(f.choices[0]->enabled());
    EXPECT_EQ(f.profile->currentIcon->sprite, "spr_Avatar_01");
    EXPECT_EQ(f.profile->img_Region->sprite, "spr_Flag_C");
    EXPECT_EQ(f.profile->txt_Kills->text, "37");
    ASSERT_EQ(f.profile->pnl_Regions->ChildCount(), 3u);
    UIItemRegion* second = f.profile->pnl_Regions->Child(1)->Get<UIItemRegion>();
    EXPECT_EQ(second->regionIndex, 1);
    // Choosing a flag must both store the region and change the picture, without opening the
    // screen again.
    second->OnRegion();
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerRegion), 1);
    EXPECT_EQ(f.profile->img_Region->sprite, "spr_Flag_B");  // at once
    f.profile->OnIconChange(0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerIcon), 0);
    EXPECT_TRUE(f.choices[0]->enabled());
    EXPECT_FALSE(f.choices[1]->enabled());
}

// The store can hold any bytes: the field shows a clean single line cut to
// its limit; a confirmed empty field stores the empty name.
TEST(UIProfileScreen, AnyStoredNameIsShownCutToTheFieldAndTheTypedNameIsStoredAsIs) {
    ProfileFixture f;
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey,
                              std::string("Ωmega\n\xff\xfe Вася-") + std::string(500, 'x'));
    f.Open();
    const std::string shown = f.profile->playerName->GetText();
    // Five letters, a space, four letters, a dash and one x make 12. The line break and the two
    // invalid bytes are gone, and letters that take two bytes count once.
    EXPECT_EQ(shown, "Ωmega Вася-x");  // 12 code points
    EXPECT_EQ(f.profile->playerName->GetPlaceholderText(), shown);
    f.profile->playerName->SetText("");
    // Confirms the emptied field: the old name must not survive in the store or be replaced by the
    // placeholder.
    f.profile->OnCreate();
    EXPECT_EQ(GC::GetStringGameKeyValue(GC::gamePlayerNameKey), "");
}

// There are two avatars, so 99 is out of range. The screen falls back to 0 and also repairs the
// stored value. The capture starts before Open because the fallback happens during set-up.
TEST(UIProfileScreen, AStoredAvatarOutOfRangeShowsAndStoresTheFirstWithAtMostOneLogLine) {
    ProfileFixture f;
    GC::SetintegerGameValue(GC::gamePlayerIcon, 99);
    rv::LogCapture log;
    f.Open();
    EXPECT_LE(log.Count("avatar"), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerIcon), 0);
    EXPECT_TRUE(f.choices[0]->enabled());
    EXPECT_EQ(f.profile->currentIcon->sprite, "spr_Avatar_00");
}

}  // namespace
}  // namespace game
