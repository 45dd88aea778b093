/*
 * Checks the timing of the fade overlay and of the loading screen by advancing simulated frames
 * and reading the image after each stretch. The overlay is spawned from a template into a loaded
 * scene, and its fade-out callback writes to a recorder instead of respawning a player. The
 * expected values follow from the elapsed time, so changing a step length also changes the alpha
 * or state that should be seen.
 */
#include <gtest/gtest.h>

#include "game/ui/LevelLoadFade.h"
#include "game/ui/UILoading.h"
#include "tests/game/ui/UiTestSupport.h"

namespace game {
namespace {

// The respawn the player character hands the overlay: counted, nothing else.
struct RespawnRecorder {
    int respawns = 0;
    // World time in seconds; -1 means no respawn has happened yet.
    double respawnedAt = -1.0;
};

// The overlay template as a gameplay scene spawns it.
rv::Template OverlayTemplate() {
    return {"LevelLoadFade", [](rv::SceneObject& root) {
                root.Add<rv::Canvas>();
                auto& image = root.Add<rv::Image>();
                auto& fade = root.Add<LevelLoadFade>();
                fade.LevelLoadFadeobj = &root;
                fade.fadeImage = &image;
            }};
}

// Loads a scene in the constructor so that the time since scene load starts from a known point
// before the overlay exists.
struct FadeTest : test::UiWorld, ::testing::Test {
    RespawnRecorder recorder;
    RespawnRecorder* mission = &recorder;
    FadeTest() {
        world.RegisterScene("Gameplay0", 1, [](rv::World&) {});
        world.LoadSceneNow("Gameplay0");
    }
    LevelLoadFade& Spawn() {
        LevelLoadFade& fade = *world.Spawn(OverlayTemplate()).Get<LevelLoadFade>();
        fade.SetAfterFadeOut([this] {
            ++recorder.respawns;
            recorder.respawnedAt = world.GetTime().time();
        });
        return fade;
    }
};

TEST_F(FadeTest, AFadeInAtSceneStartHoldsTheColourForEightTenthsThenClears) {
    LevelLoadFade& fade = Spawn();
    fade.FadeAndLoadLevel({0.0f, 0.0f, 0.0f, 1.0f}, 1.5f, true);
    rv::SceneObject& overlay = fade.Object();
    EXPECT_EQ(overlay.layer, 14);
    const rv::Image& image = *fade.fadeImage;
    int heldFrames = 0;
    for (;;) {
        StepFrames(1);
        // Tested before the assertion, so the frame that crosses 0.8 s may already be clearing and
        // isn't counted as held.
        if (world.GetTime().sinceSceneLoad() > 0.8f) break;
        ASSERT_EQ(image.color.a, 1.0f) << "at " << world.GetTime().sinceSceneLoad() << " s";
        ++heldFrames;
    }
    EXPECT_EQ(heldFrames, 47);  // 48 frames of 1/60 s pass 0.8 s
    EXPECT_LT(image.color.a, 1.0f);
    // Half of the 1.5 s fade, hence an alpha near 0.5. One frame changes alpha by about 0.011, so
    // the tolerance allows for two frames of drift.
    Step(0.75f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.03f);
    EXPECT_EQ(glm::vec3(image.color), glm::vec3(0.0f));
    EXPECT_TRUE(overlay.IsOn());
    // Brings the clearing time to about 1.55 s, just past its 1.5 s length, when the overlay
    // switches itself off.
    Step(0.8f);
    EXPECT_FALSE(overlay.IsOn());
    EXPECT_EQ(image.color.a, 0.0f);
}

TEST_F(FadeTest, AFadeOutCoversTheViewRespawnsAndGoesASecondLater) {
    Step(2.0f);  // well past the start of the scene
    LevelLoadFade& fade = Spawn();
    const double start = world.GetTime().time();
    fade.FadeAndLoadLevel({0.0f, 0.0f, 0.0f, 1.0f}, 2.0f, false);
    EXPECT_LT(fade.fadeImage->color.a, 0.05f);
    Step(1.0f);
    EXPECT_NEAR(fade.fadeImage->color.a, 0.5f, 0.03f);
    EXPECT_EQ(mission->respawns, 0);
    // Now 2.05 s into a 2 s fade: the respawn has run once, and the opaque overlay stays for about
    // another second.
    Step(1.05f);
    EXPECT_EQ(mission->respawns, 1);
    EXPECT_NEAR(mission->respawnedAt - start, 2.0, 0.05);
    EXPECT_EQ(fade.fadeImage->color.a, 1.0f);
    EXPECT_TRUE(fade.Object().IsOn());
    // At 3.05 s the extra second is over. The count is read again to show that going away doesn't
    // respawn a second time.
    Step(1.0f);
    EXPECT_FALSE(fade.Object().IsOn());
    EXPECT_EQ(mission->respawns, 1);
}

TEST_F(FadeTest, FadesOfNoLengthEndAtOnce) {
    LevelLoadFade& in = Spawn();
    // Takes the scene past the 0.8 s hold seen at scene start, so that hold can't delay the
    // fade-in.
    Step(1.0f);
    in.FadeAndLoadLevel({1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, true);
    StepFrames(1);
    EXPECT_FALSE(in.Object().IsOn());
    LevelLoadFade& out = Spawn();
    out.FadeAndLoadLevel({0.0f, 0.0f, 0.0f, 1.0f}, 0.0f, false);
    // No frame is stepped first, so a fade-out of zero length turns opaque and respawns inside the
    // call itself. A count of 1 also shows that the fade-in before it caused no respawn.
    EXPECT_EQ(out.fadeImage->color.a, 1.0f);
    EXPECT_EQ(mission->respawns, 1);
}

TEST(UILoading, LoadsTheNamedSceneThreeSecondsLaterWithTheBarFilling) {
    test::UiWorld w;
    bool loaded = false;
    w.world.RegisterScene("Gameplay2", 3, [&](rv::World&) { loaded = true; });
    w.world.BeginBatch();
    rv::SceneObject& screen = w.world.CreateObject("Loading");
    auto& bar = screen.Add<rv::Image>();
    auto& loading = screen.Add<UILoading>();
    loading.img_Filler = &bar;
    w.world.EndBatch();

    loading.Init("Gameplay2");
    EXPECT_EQ(loading.sceneName, "Gameplay2");
    // Half of the three seconds, so the bar is half full. The next steps stop at 2.95 s, before
    // the load, and at 3.05 s, after it.
    w.Step(1.5f);
    EXPECT_NEAR(bar.GetFillFraction(), 0.5f, 0.02f);
    w.Step(1.45f);
    EXPECT_FALSE(loaded);
    w.Step(0.1f);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(w.world.ActiveSceneName(), "Gameplay2");
}

}  // namespace
}  // namespace game
