/*
 * Opens the stores, the profile and the ranking and checks that the mark sits on the current
 * choice and leaves the others. Each test taps a choice and then looks at all the marks of that
 * list, since a mark left behind on the old choice is as wrong as a missing one. For the stores it
 * also asks the UI which widget lies at the middle of the picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/LeaderBoardController.h"
#include "game/menus/UIItemRegion.h"
#include "game/store/CampanionStore.h"
#include "game/store/ItemCampanion.h"
#include "game/store/WeaponItem.h"
#include "game/store/WeaponStore.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

// Wherever the player picks one of several, the one picked is marked, and
// the mark does not dim it as a disabled control would be.
struct MarkedChoice : ::testing::Test {
    // The order of these members matters: the menu is built last, on a store that is already
    // current, and is destroyed first.
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    test::MenuStart game;

    void Open(UIScreenType type) {
        game.StepFrames(2);
        UIManager::Instance()->GoToScreen(type);
        game.Step(1.0f);
    }
    // The widget a finger meets at the middle of `picture`: the picture
    // itself when nothing is laid over it.
    bool Uncovered(rv::SceneObject& picture) {
        const glm::vec2 centre = picture.Get<rv::WidgetRect>()->ScreenRect().Center();
        // Addresses are compared, so a child or an overlay at that point counts as covering the
        // picture.
        return game.ui.WidgetAt(centre) == &picture;
    }
};

TEST_F(MarkedChoice, TheStoreTileInViewIsMarkedAtItsEdgeWithItsPictureUncovered) {
    Open(UIScreenType::WeaponSelection);
    WeaponStore* weapons = game.world.FindComponent<WeaponStore>();
    ASSERT_NE(weapons, nullptr);
    ASSERT_GE(weapons->ref_Weapons.size(), 2u);
    WeaponItem& second = *weapons->ref_Weapons[1].Get();
    game.Tap(second.Object());
    for (auto& tile : weapons->ref_Weapons)
        EXPECT_EQ(tile->selected->IsOn(), tile.Get() == &second) << tile->Object().name;
    EXPECT_TRUE(Uncovered(second.img_Weapon->Object()));

    game.TapNamed("btn_Back");
    game.Step(1.0f);
    Open(UIScreenType::CampanionSelection);
    CampanionStore* allies = game.world.FindComponent<CampanionStore>();
    ASSERT_NE(allies, nullptr);
    // Nothing is tapped here: the companion that is current when the screen opens must already
    // carry the mark.
    ItemCampanion& shown = *allies->currentCampanionItem.Get();
    EXPECT_TRUE(shown.selected->IsOn());
    EXPECT_TRUE(Uncovered(shown.img_Campanion->Object()));
}

TEST_F(MarkedChoice, TheChosenFlagIsMarkedAndTheMarkFollowsTheChoice) {
    Open(UIScreenType::Profile);
    rv::SceneObject* list = game.OnView("scrl_Regions");
    ASSERT_NE(list, nullptr);
    std::vector<UIItemRegion*> flags = list->FindAll<UIItemRegion>(true);
    ASSERT_GE(flags.size(), 3u);
    // Gives the region of the marked flag only if exactly one is marked. With none, or with flags
    // 0 and 2 both marked, it gives -1, which matches neither choice below.
    const auto marked = [&flags] {
        int which = -1, count = 0;
        for (UIItemRegion* f : flags)
            if (f->IsChosen()) which = f->regionIndex, ++count;
        return count == 1 ? which : -1;
    };
    EXPECT_EQ(marked(), GC::GetGameIntegerGameValue(GC::gamePlayerRegion));
    // Going up to 2 and back to 1 shows that the mark moves both ways. The tap goes by position in
    // the list and the check by regionIndex, so the two must agree.
    for (int choice : {2, 1}) {
        game.Tap(flags[static_cast<size_t>(choice)]->Object());
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerRegion), choice);
        EXPECT_EQ(marked(), choice);
    }
}

TEST_F(MarkedChoice, TheTabOfTheRankingChosenIsMarked) {
    Open(UIScreenType::LeaderBoard);
    LeaderBoardController* board = game.world.FindComponent<LeaderBoardController>();
    ASSERT_NE(board, nullptr);
    for (const auto& [tab, index] : {std::pair{"btn_KILLS", 1}, std::pair{"btn_HEADSHOTS", 2}}) {
        game.TapNamed(tab);
        // After btn_KILLS only mark 1 may be on, and after btn_HEADSHOTS only mark 2.
        for (int k = 0; k < LeaderBoardController::kLists; ++k)
            EXPECT_EQ(board->tabMarks[static_cast<size_t>(k)]->IsOn(), k == index) << tab << " tab " << k;
    }
}

}  // namespace
}  // namespace game
