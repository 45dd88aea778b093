/*
 * Draws the main menu to an offscreen window and compares pixels between frames to show that a
 * store's model is visible on its stage and turns. Open builds the window, the world and the
 * renderer, or marks the test skipped when no window can be had; Show then moves to a store
 * screen, and ExpectModelOnStage judges the rectangle that Viewport reports. The fixture owns the
 * window and the world, while the renderer is a borrowed pointer that lives no longer than the
 * world's display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/scenes/MainMenuScene.h"
#include "game/store/CampanionStore.h"
#include "game/store/WeaponStore.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreen.h"
#include "tests/support/GameWorld.h"

namespace game {
namespace {

// The real menu scene drawn offscreen: each store's model stands on its
// stage, over the screen's widgets, and turns.
struct StoreStage : ::testing::Test {
    static constexpr int kWidth = 640, kHeight = 360;
    std::unique_ptr<rv::Window> window;
    std::unique_ptr<rv::test::GameWorld> game;
    rv::Renderer* renderer = nullptr;
    std::string error;  // why the renderer could not be made

    // GTEST_SKIP returns from this function alone, so the calling test has to look at IsSkipped
    // before it touches game or renderer.
    void Open(int quality) {
        rv::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.offscreen = true;
        settings.vsync = false;
        rv::WindowOpenResult opened = rv::Window::Open(settings);
        if (!opened.window) GTEST_SKIP() << "no offscreen OpenGL ES 3 here: " << opened.error;
        window = std::move(opened.window);
        game = std::make_unique<rv::test::GameWorld>(
            rv::test::GameSetup{.seed = 3, .display = [this](rv::PictureRegistry& pictures) {
                                    WorldDisplay display;
                                    rv::RendererSettings rs;
                                    rs.present = false;
                                    display.renderer = rv::Renderer::Create(*window, pictures, rs, error);
                                    // Ownership of the renderer leaves with the returned display,
                                    // so the raw pointer is taken here for reading frames later.
                                    renderer = display.renderer.get();
                                    return display;
                                }});
        ASSERT_NE(renderer, nullptr) << error;
        renderer->SetQuality(rv::QualityLevel(quality));
        game->Open(kMainMenuSceneName);
        game->StepFrames(30);
    }
    // Also called by hand between qualities. Resetting an empty pointer does nothing, so it may
    // run before the first Open and once more when gtest ends the test.
    void TearDown() override {
        game.reset();  // the renderer goes before its window
        window.reset();
    }
    void Show(UIScreenType type) {
        UIManager::Instance()->GoToScreen(type);
        game->Step(1.5f);  // the fade in, the tiles built, the bars eased
    }
    // The stage camera's viewport on the frame, in pixels from the top left.
    glm::ivec4 Viewport(const std::string& stage) {
        rv::SceneObject* root = game->Find(stage);
        rv::Camera* lens = root ? root->Find<rv::Camera>(true) : nullptr;
        EXPECT_NE(lens, nullptr) << stage;
        // A missing stage or camera gives an empty rectangle. No pixel can then differ, and 0 > 0
        // fails the later checks too instead of reading through a null camera.
        return lens ? lens->PixelRect({kWidth, kHeight}) : glm::ivec4(0);
    }
    static int Differing(const rv::Bitmap& a, const rv::Bitmap& b, glm::ivec4 area) {
        int count = 0;
        for (int y = area.y; y < area.y + area.w; ++y)
            for (int x = area.x; x < area.x + area.z; ++x) {
                // Signed vectors let the difference drop below zero before abs. A channel that
                // goes from 100 to 112 does not count, one that goes to 113 does; alpha is left
                // out.
                const glm::ivec4 d = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y)));
                if (std::max({d.r, d.g, d.b}) > 12) ++count;
            }
        return count;
    }
    // The model changes the stage's pixels where it stands, and turns.
    void ExpectModelOnStage(rv::SceneObject* model, glm::ivec4 area) {
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->IsOnInTree());
        const int pixels = area.z * area.w;
        const rv::Bitmap with = renderer->LastFrame();
        game->Step(0.5f);
        const rv::Bitmap later = renderer->LastFrame();
        // Half a percent of the stage: on 200 by 200 pixels, more than 200 must change.
        EXPECT_GT(Differing(with, later, area), pixels / 200) << "the model turns";
        model->SetOn(false);
        // LastFrame still holds the model until another frame is drawn without it.
        game->StepFrames(1);
        const rv::Bitmap without = renderer->LastFrame();
        model->SetOn(true);
        // The pistol shown first covers some 2 % of its stage at this size.
        EXPECT_GT(Differing(later, without, area), pixels / 100) << "the model shows on its stage";
    }
};

TEST_F(StoreStage, TheWeaponTurnsOnItsStageAtEveryQuality) {
    for (int quality : {0, 1, 2}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        // Drops the world and window of the previous quality, so each one starts from a newly made
        // renderer.
        TearDown();
        Open(quality);
        if (IsSkipped()) return;
        Show(UIScreenType::WeaponSelection);
        WeaponStore* store = game->world.FindComponent<WeaponStore>();
        ASSERT_NE(store, nullptr);
        ExpectModelOnStage(store->currentWeaponAttributes.weaponObj.Get(), Viewport("WeaponStage"));
    }
}

TEST_F(StoreStage, TheCompanionTurnsOnItsStage) {
    Open(1);
    if (IsSkipped()) return;
    Show(UIScreenType::CampanionSelection);
    CampanionStore* store = game->world.FindComponent<CampanionStore>();
    ASSERT_NE(store, nullptr);
    ExpectModelOnStage(store->currentCampanionAttributes.model.Get(), Viewport("CompanionStage"));
}

}  // namespace
}  // namespace game
