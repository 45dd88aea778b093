#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv {
namespace {

// Renders real frames through SDL's offscreen driver (Mesa's software
// renderer on a machine without a GPU). Skipped where no OpenGL ES 3 exists.
struct RendererFixture : ::testing::Test {
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
    PictureRegistry pictures;

    void SetUp() override {
        WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        settings.offscreen = true;
        settings.vsync = false;
        WindowOpenResult opened = Window::Open(settings);
        if (!opened.window) GTEST_SKIP() << "no offscreen OpenGL ES 3 here: " << opened.error;
        window = std::move(opened.window);
        pictures.Add("spr_Square", Bitmap(8, 8, {255, 255, 255, 255}));
        Restart(false);
    }
    // A new world and renderer; `present` shows each frame on the window,
    // `skipUnchanged` keeps a frame that would come out the same.
    void Restart(bool present, bool skipUnchanged = true) {
        world.reset();
        std::string error;
        RendererSettings rs;
        rs.present = present;
        rs.skipUnchangedFrames = skipUnchanged;
        auto r = Renderer::Create(*window, pictures, rs, error);
        ASSERT_TRUE(r) << error;
        world = std::make_unique<World>(7);
        world->RegisterScene("Test", 0, [](World&) {});
        world->LoadSceneNow("Test");
        renderer = &world->AddSubsystem(std::move(r));
    }
    void DrawEveryQualityLevel();
    void TearDown() override {
        world.reset();  // the renderer goes before its window
        window.reset();
    }
    Camera& AddCamera(glm::vec4 clear, uint32_t mask = kEveryLayer) {
        auto& cam = world->CreateObject("Camera").Add<Camera>();
        cam.clear = CameraClear::Colour;
        cam.clearColour = clear;
        cam.cullingMask = mask;
        return cam;
    }
    MeshInstance& AddBox(glm::vec3 at, glm::vec4 colour, int layer = layers::kWorld) {
        SceneObject& o = world->CreateObject("Box");
        o.localPosition = at;
        o.layer = layer;
        Material m = Material::Coloured(colour);
        m.unlit = true;
        return o.Add<MeshInstance>(MeshKind::Box, glm::vec3(1.0f), m);
    }
};

TEST_F(RendererFixture, DrawsMeshesOverTheClearColourAndKeepsTheFrame) {
    AddCamera({0, 0, 1, 1});
    AddBox({0, 0, -3}, {1, 0, 0, 1});
    world->Frame(1.0f / 60.0f);
    const Bitmap frame = renderer->LastFrame();
    ASSERT_EQ(frame.Width(), 320);
    const glm::u8vec4 centre = frame.At(160, 90), corner = frame.At(2, 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 40);
    EXPECT_LT(corner.r, 40);
    EXPECT_GT(corner.b, 200);
    EXPECT_EQ(corner.a, 255);

    const auto path = std::filesystem::temp_directory_path() / "rv_renderer_test.png";
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(path.string(), error)) << error;
    auto saved = PictureRegistry::LoadPng(path.string(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->At(160, 90), centre);
    std::filesystem::remove(path);
}

// The driver is told only what changed: a frame drawn again over the same
// world sets no uniform a program already holds, yet a changed colour shows.
TEST_F(RendererFixture, AFrameDrawnAgainSetsOnlyWhatChanged) {
    Restart(false, false);
    AddCamera({0, 0, 0, 1});
    std::vector<MeshInstance*> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(&AddBox({i - 2.5f, 0, -6}, {1, 0, 0, 1}));
    world->Frame(1.0f / 60.0f);
    const RenderStats first = renderer->LastStats();
    const Bitmap firstFrame = renderer->LastFrame();
    world->Frame(1.0f / 60.0f);
    const RenderStats again = renderer->LastStats();
    EXPECT_EQ(renderer->LastFrame().At(160, 90), firstFrame.At(160, 90));
    EXPECT_LT(again.gl.uniformCalls, first.gl.uniformCalls);
    // At most the model of each draw, which differs from the one before it.
    EXPECT_LE(again.gl.uniformCalls, again.worldDrawCalls);
    EXPECT_LE(again.gl.framebufferBinds, 3);
    EXPECT_GT(again.gl.calls, again.DrawCalls());

    for (MeshInstance* box : boxes) box->material.colour = {0, 1, 0, 1};
    world->Frame(1.0f / 60.0f);
    const glm::u8vec4 centre = renderer->LastFrame().At(160, 90);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 40);
}

TEST_F(RendererFixture, TheWeaponCameraDrawsItsLayerOverTheWorld) {
    AddCamera({0, 0, 0, 1}, kEveryLayer & ~LayerBit(layers::kFirstPerson));
    Camera& weapon = AddCamera({0, 0, 0, 1}, LayerBit(layers::kFirstPerson));
    weapon.depth = 1;
    weapon.clear = CameraClear::DepthOnly;
    AddBox({0, 0, -2}, {1, 0, 0, 1});
    // Behind the red box in the world, yet drawn in front of it.
    AddBox({0, 0, -6}, {0, 1, 0, 1}, layers::kFirstPerson).size = {0.3f, 0.3f, 0.3f};
    world->Frame(1.0f / 60.0f);
    const glm::u8vec4 centre = renderer->LastFrame().At(160, 90);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 40);
    EXPECT_EQ(renderer->LastStats().camerasDrawn, 2);
}

TEST_F(RendererFixture, ScreenSpaceDrawingLandsOnTopInAFewDrawCalls) {
    AddCamera({0, 0, 0, 1});
    renderer->AddUiDrawer([](World&, UiPainter& p) {
        for (int i = 0; i < 40; ++i) p.Picture({i * 8.0f, 0, 6, 6}, "spr_Square", glm::vec4(1, 1, 0, 1));
        p.Rect({100, 100, 40, 40}, glm::vec4(1, 1, 1, 1));
        TextStyle style;
        style.pixelSize = 16;
        p.Text({10, 150, 300, 30}, "Ravelin 123", style, glm::vec4(1));
    });
    world->Frame(1.0f / 60.0f);
    const Bitmap frame = renderer->LastFrame();
    EXPECT_EQ(frame.At(120, 120), glm::u8vec4(255, 255, 255, 255));
    EXPECT_GT(frame.At(3, 3).r, 200);
    EXPECT_LE(renderer->LastStats().uiDrawCalls, 2);  // one atlas page, no clips
    EXPECT_GE(renderer->LastStats().uiQuads, 41);
}

TEST_F(RendererFixture, BillboardsAndParticlesAreDrawnFacingTheCamera) {
    AddCamera({0, 0, 0, 1});
    auto& glow = world->CreateObject("Glow").Add<Billboard>();
    glow.Object().localPosition = {-1.0f, 0, -4};
    glow.picture = "spr_Square";
    glow.colour = {0, 1, 0, 1};
    world->BeginBatch();  // as a scene builder does: set up before the effect starts
    SceneObject& fire = world->CreateObject("Sparks");
    fire.localPosition = {1.0f, 0, -4};
    auto& sparks = fire.Add<ParticleSystem>();
    sparks.startSpeed = 0.0f;
    sparks.startSize = 0.8f;
    sparks.startColor = sparks.endColor = {1, 0, 0, 1};
    sparks.burstCount = 5;
    sparks.emissionRate = 0.0f;
    fire.Add<ParticleRenderer>().picture = "spr_Square";
    world->EndBatch();
    world->Frame(1.0f / 60.0f);
    const Bitmap frame = renderer->LastFrame();
    const auto left = Camera::Main(*world)->WorldToScreen({-1.0f, 0, -4}, {320, 180});
    const auto right = Camera::Main(*world)->WorldToScreen({1.0f, 0, -4}, {320, 180});
    ASSERT_TRUE(left && right);
    EXPECT_GT(frame.At(static_cast<int>(left->x), static_cast<int>(left->y)).g, 200);
    EXPECT_GT(frame.At(static_cast<int>(right->x), static_cast<int>(right->y)).r, 200);
    EXPECT_GE(renderer->LastStats().spriteDrawCalls, 1);
}

// A frame that would come out as the one on screen is not drawn again,
// whether or not a camera sees the world; any change to what is seen is.
TEST_F(RendererFixture, AStillWorldIsDrawnOnceAndEveryVisibleChangeDrawsAgain) {
    struct Case {
        const char* what;
        std::function<void(Camera&, MeshInstance&)> change;
    };
    const std::vector<Case> cases{
        {"the box moves", [](Camera&, MeshInstance& box) { box.Object().localPosition.x += 0.05f; }},
        {"the box turns red",
         [](Camera&, MeshInstance& box) {
             box.material.colour = {1, 0, 0, 1};
         }},
        {"the box takes a picture", [](Camera&, MeshInstance& box) { box.material.texture = "spr_Square"; }},
        {"the box is switched off", [](Camera&, MeshInstance& box) { box.Object().SetOn(false); }},
        {"the camera turns",
         [](Camera& camera, MeshInstance&) {
             camera.Object().localRotation = glm::angleAxis(0.01f, glm::vec3(0, 1, 0));
         }},
        {"the scope zooms", [](Camera& camera, MeshInstance&) { camera.fieldOfView = 20.0f; }},
        {"a second box appears",
         [this](Camera&, MeshInstance&) {
             AddBox({1, 0, -4}, {0, 1, 0, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(false);
        Camera& camera = AddCamera({0, 0, 1, 1});
        MeshInstance& box = AddBox({0, 0, -3}, {1, 1, 1, 1});
        world->Frame(1.0f / 60.0f);
        world->Frame(1.0f / 60.0f);
        ASSERT_EQ(renderer->FramesRendered(), 1u);
        EXPECT_TRUE(renderer->LastFrameSkipped());
        c.change(camera, box);
        world->Frame(1.0f / 60.0f);
        EXPECT_FALSE(renderer->LastFrameSkipped());
        EXPECT_EQ(renderer->FramesRendered(), 2u);
        world->Frame(1.0f / 60.0f);
        EXPECT_TRUE(renderer->LastFrameSkipped());
    }
}

TEST_F(RendererFixture, MovingParticlesAndAChangedQualityAreDrawnEveryTime) {
    AddCamera({0, 0, 0, 1});
    world->BeginBatch();
    SceneObject& fire = world->CreateObject("Sparks");
    fire.localPosition = {0, 0, -4};
    auto& sparks = fire.Add<ParticleSystem>();
    sparks.startSpeed = 1.0f;
    sparks.startLifetime = 10.0f;
    sparks.burstCount = 5;
    sparks.emissionRate = 0.0f;
    fire.Add<ParticleRenderer>().picture = "spr_Square";
    world->EndBatch();
    for (int i = 0; i < 3; ++i) world->Frame(1.0f / 60.0f);
    EXPECT_EQ(renderer->FramesRendered(), 3u);

    // Paused: the sparks hang in the air and the picture stands.
    world->GetTime().timeScale = 0.0f;
    world->Frame(1.0f / 60.0f);
    EXPECT_TRUE(renderer->LastFrameSkipped());
    EXPECT_EQ(renderer->FramesRendered(), 3u);
    renderer->SetQuality(QualityLevel(0));
    world->Frame(1.0f / 60.0f);
    EXPECT_EQ(renderer->FramesRendered(), 4u);
}

// A capsule lying on its side (a sandbag): both rounded ends are drawn,
// the far one turned over, and nothing past them.
TEST_F(RendererFixture, ACapsuleHasBothEnds) {
    AddCamera({0, 0, 0, 1});
    MeshInstance& bag = AddBox({0, 0, -4}, {1, 0, 0, 1});
    bag.mesh = MeshKind::Capsule;
    bag.size = {0.5f, 2.0f, 0.5f};
    bag.Object().localRotation = glm::quat(glm::radians(glm::vec3(0, 0, 90)));
    world->Frame(1.0f / 60.0f);
    const Bitmap frame = renderer->LastFrame();
    for (float x : {-0.88f, 0.0f, 0.88f}) {
        const auto p = Camera::Main(*world)->WorldToScreen({x, 0, -3.75f}, {320, 180});
        ASSERT_TRUE(p);
        EXPECT_GT(frame.At(static_cast<int>(p->x), static_cast<int>(p->y)).r, 200) << x;
    }
    const auto beyond = Camera::Main(*world)->WorldToScreen({1.15f, 0, -4}, {320, 180});
    ASSERT_TRUE(beyond);
    EXPECT_LT(frame.At(static_cast<int>(beyond->x), static_cast<int>(beyond->y)).r, 40);
}

// Shapes marked stationary are drawn merged, to the same picture, shadows
// included; one switched off or moved shows so at once.
TEST_F(RendererFixture, StationaryShapesLookTheSameMerged) {
    Restart(false, false);  // marking shapes stationary changes how, not what, is drawn
    auto& cam = world->CreateObject("Camera").Add<Camera>();
    cam.clearColour = {0, 0, 0.3f, 1};
    cam.clear = CameraClear::Colour;
    cam.Object().localPosition = {2.75f, 5, 6};
    cam.Object().localRotation = glm::quat(glm::radians(glm::vec3(-40, 0, 0)));
    SceneObject& sun = world->CreateObject("Sun");
    sun.localRotation = glm::quat(glm::radians(glm::vec3(-70, 20, 0)));
    sun.Add<Light>();
    std::vector<MeshInstance*> shapes;
    shapes.push_back(&world->CreateObject("Floor").Add<MeshInstance>(
        MeshKind::Plane, glm::vec3(30, 1, 30), Material::Coloured({0.35f, 0.35f, 0.35f, 1})));
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = world->CreateObject("Crate");
        o.localPosition = {0.5f + 1.5f * i, 0.5f + 0.3f * i, -1.0f};  // all in one map cell
        o.localRotation = glm::quat(glm::radians(glm::vec3(0, 25.0f * i, 10)));
        shapes.push_back(&o.Add<MeshInstance>(MeshKind::Box, glm::vec3(1, 1 + 0.2f * i, 1),
                                              Material::Coloured({0.8f, 0.2f + 0.2f * (i % 2), 0.1f, 1})));
    }
    const auto draw = [&] {
        world->Frame(1.0f / 60.0f);
        world->Frame(1.0f / 60.0f);  // the shadow map may be a frame old
        return renderer->LastFrame();
    };
    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                const glm::ivec4 d = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y)));
                if (std::max({d.r, d.g, d.b}) > 6) ++count;
            }
        return count;
    };
    const Bitmap apart = draw();
    const int apartCalls = renderer->LastStats().worldDrawCalls;
    for (MeshInstance* m : shapes) m->stationary = true;
    const Bitmap merged = draw();
    EXPECT_LE(differing(apart, merged), 10);             // a few edge pixels may round otherwise
    EXPECT_EQ(apartCalls, 2);                            // the floor, and the crates as one box's instances
    EXPECT_EQ(renderer->LastStats().worldDrawCalls, 3);  // the floor, and one per crate colour

    const auto crateAt = cam.WorldToScreen(shapes[1]->Object().localPosition, {320, 180});
    ASSERT_TRUE(crateAt);
    const glm::u8vec4 crate = merged.At(static_cast<int>(crateAt->x), static_cast<int>(crateAt->y));
    shapes[1]->Object().SetOn(false);
    const Bitmap without = draw();
    EXPECT_NE(without.At(static_cast<int>(crateAt->x), static_cast<int>(crateAt->y)), crate);
    shapes[1]->Object().SetOn(true);
    shapes[1]->Object().localPosition.x += 100.0f;  // far out of view
    EXPECT_LE(differing(without, draw()), 10);
}

// Moving shapes of one kind and texture are one draw, however many (up to
// what one draw holds, then a few), each in its own place and colour.
TEST_F(RendererFixture, ShapesOfOneKindAreDrawnTogetherEachInItsOwnLook) {
    Restart(false, false);
    Camera& cam = AddCamera({0, 0, 0, 1});
    const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
    const struct {
        int columns, rows;
        int mostDraws;
    } cases[] = {{5, 1, 1}, {30, 20, 6}};
    for (const auto& [columns, rows, mostDraws] : cases) {
        SCOPED_TRACE(std::to_string(columns * rows) + " boxes");
        std::vector<MeshInstance*> boxes;
        const float step = 8.0f / static_cast<float>(columns);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const glm::vec3 at{(static_cast<float>(x) - (columns - 1) * 0.5f) * step,
                                   (static_cast<float>(y) - (rows - 1) * 0.5f) * step, -6};
                MeshInstance& box = AddBox(at, colours[boxes.size() % std::size(colours)]);
                box.size = glm::vec3(step * 0.6f);
                boxes.push_back(&box);
            }
        world->Frame(1.0f / 60.0f);
        const Bitmap frame = renderer->LastFrame();
        EXPECT_GE(renderer->LastStats().worldDrawCalls, 1);
        EXPECT_LE(renderer->LastStats().worldDrawCalls, mostDraws);
        int wrong = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto p = cam.WorldToScreen(boxes[i]->Object().localPosition, {320, 180});
            ASSERT_TRUE(p);
            const glm::vec4 want = colours[i % std::size(colours)] * 255.0f;
            const glm::u8vec4 got = frame.At(static_cast<int>(p->x), static_cast<int>(p->y));
            if (glm::any(glm::greaterThan(glm::abs(glm::vec3(got) - glm::vec3(want)), glm::vec3(8.0f))))
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        for (MeshInstance* box : boxes) box->Object().Destroy();
        world->Frame(1.0f / 60.0f);
    }
}

// See-through shapes drawn together still go far to near: the near one's
// colour lies over the far one's.
TEST_F(RendererFixture, SeeThroughShapesOfOneKindStillBlendFarToNear) {
    AddCamera({0, 0, 0, 1});
    const auto pane = [&](float z, glm::vec4 colour) {
        MeshInstance& m = AddBox({0, 0, z}, colour);
        m.mesh = MeshKind::Quad;
        m.size = {4, 4, 1};
        m.material.transparent = true;
    };
    pane(-3, {0, 1, 0, 0.5f});  // near, added first
    pane(-5, {1, 0, 0, 0.5f});
    world->Frame(1.0f / 60.0f);
    const glm::u8vec4 centre = renderer->LastFrame().At(160, 90);
    EXPECT_NEAR(centre.g, 128, 8);
    EXPECT_NEAR(centre.r, 64, 8);
}

// A sunlit red box hovering over a grey floor under the sky, as each quality
// level draws it: the sky only where nothing stands, the box's shadow on the
// floor where the level has shadows, the frame at the screen's size, and
// widgets sharp even when the world is drawn smaller.
void RendererFixture::DrawEveryQualityLevel() {
    auto& cam = world->CreateObject("Camera").Add<Camera>();
    cam.cullingMask = kEveryLayer & ~LayerBit(layers::kFirstPerson);  // the world's camera, as in a mission
    cam.Object().localPosition = {0, 4, 6};
    cam.Object().localRotation = glm::quat(glm::radians(glm::vec3(-30, 0, 0)));
    SceneObject& sun = world->CreateObject("Sun");
    sun.localRotation = glm::quat(glm::radians(glm::vec3(-90, 0, 0)));  // straight down
    sun.Add<Light>();
    SceneObject& floor = world->CreateObject("Floor");
    floor.Add<MeshInstance>(MeshKind::Plane, glm::vec3(30, 1, 30),
                            Material::Coloured({0.35f, 0.35f, 0.35f, 1}));
    SceneObject& box = world->CreateObject("Box");
    box.localPosition = {0, 1.5f, 0};
    box.Add<MeshInstance>(MeshKind::Box, glm::vec3(1.0f), Material::Coloured({0.9f, 0.1f, 0.1f, 1}));
    renderer->AddUiDrawer([](World&, UiPainter& p) { p.Rect({100, 150, 1, 20}, glm::vec4(1)); });

    const auto at = [&](const Bitmap& frame, glm::vec3 point) {
        const auto screen = cam.WorldToScreen(point, {320, 180});
        EXPECT_TRUE(screen);
        return frame.At(static_cast<int>(screen->x), static_cast<int>(screen->y));
    };
    const auto brightness = [](glm::u8vec4 c) { return c.r + c.g + c.b; };
    const struct {
        int level;
        bool shadows;
    } levels[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& [level, shadows] : levels) {
        SCOPED_TRACE("quality " + std::to_string(level));
        renderer->SetQuality(QualityLevel(level));
        world->Frame(1.0f / 60.0f);
        const Bitmap frame = renderer->LastFrame();
        ASSERT_EQ(frame.Width(), 320);
        ASSERT_EQ(frame.Height(), 180);
        const glm::u8vec4 sky = frame.At(160, 2);
        EXPECT_GT(sky.b, sky.r + 30);
        const glm::u8vec4 red = at(frame, box.localPosition + glm::vec3(0, 0, 0.5f));
        EXPECT_GT(red.r, red.g + 60);
        const int shaded = brightness(at(frame, {0, 0, 0})), sunlit = brightness(at(frame, {2.5f, 0, 0}));
        if (shadows)
            EXPECT_LT(shaded, sunlit - 60);
        else
            EXPECT_NEAR(shaded, sunlit, 20);
        EXPECT_EQ(frame.At(100, 160), glm::u8vec4(255, 255, 255, 255));
        EXPECT_LT(frame.At(102, 160).r, 250);
    }

    // A shadow map may serve several frames, but a moving caster's shadow
    // catches up within them.
    const RenderQuality medium = QualityLevel(1);
    renderer->SetQuality(medium);
    world->Frame(1.0f / 60.0f);
    box.localPosition.x = 2.5f;
    for (int i = 0; i < medium.shadowInterval; ++i) world->Frame(1.0f / 60.0f);
    const Bitmap frame = renderer->LastFrame();
    EXPECT_LT(brightness(at(frame, {2.5f, 0, 0})), brightness(at(frame, {0, 0, 0})) - 60);
}

TEST_F(RendererFixture, EveryQualityLevelDrawsSkyMeshesShadowsAndSharpWidgets) {
    DrawEveryQualityLevel();
}

// Shown on screen, a frame drawn smaller is stretched straight onto it; the
// kept picture must still be the whole frame.
TEST_F(RendererFixture, FramesShownOnScreenAreKeptWhole) {
    Restart(true);
    DrawEveryQualityLevel();
}

// A frame of widgets alone is drawn where it is shown; the kept picture is
// the widgets over the backdrop, never the world of an earlier frame.
TEST_F(RendererFixture, WidgetsAloneAfterAWorldKeepNoTraceOfIt) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "shown on screen" : "offscreen");
        Restart(present);
        renderer->AddUiDrawer([](World&, UiPainter& p) { p.Rect({100, 50, 40, 40}, glm::vec4(1, 1, 0, 1)); });
        world->Frame(1.0f / 60.0f);
        const Bitmap menu = renderer->LastFrame();
        ASSERT_EQ(menu.Width(), 320);
        EXPECT_EQ(menu.At(120, 70), glm::u8vec4(255, 255, 0, 255));
        const glm::u8vec4 backdrop = menu.At(10, 10);
        EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 80);

        Camera& camera = AddCamera({1, 0, 0, 1});
        world->Frame(1.0f / 60.0f);
        EXPECT_GT(renderer->LastFrame().At(10, 10).r, 200) << "the world is drawn under the widgets";
        EXPECT_EQ(renderer->LastFrame().At(120, 70), glm::u8vec4(255, 255, 0, 255));

        camera.Object().SetOn(false);
        world->Frame(1.0f / 60.0f);
        const Bitmap again = renderer->LastFrame();
        EXPECT_EQ(again.At(10, 10), backdrop);
        EXPECT_EQ(again.At(120, 70), glm::u8vec4(255, 255, 0, 255));
    }
}

// A menu's stage: widgets cover the screen and a camera draws a model over
// them into its own viewport. The model must show where it stands, after a
// frame of widgets alone and at every quality level, shown on screen or not,
// and leave no trace once its stage is put away.
TEST_F(RendererFixture, ACameraOverTheWidgetsDrawsItsModelOnTheMenu) {
    for (bool present : {false, true}) {
        for (int level : {0, 1, 2}) {
            SCOPED_TRACE(std::string(present ? "shown on screen" : "offscreen") + ", quality " +
                         std::to_string(level));
            Restart(present);
            renderer->SetQuality(QualityLevel(level));
            renderer->AddUiDrawer([](World&, UiPainter& p) {
                p.Rect({0, 0, 320, 180}, {0.2f, 0.2f, 0.6f, 1});
            });
            world->Frame(1.0f / 60.0f);  // the menu before the store opens
            const glm::u8vec4 menu = renderer->LastFrame().At(80, 90);
            EXPECT_GT(menu.b, menu.r + 60);

            SceneObject& stage = world->CreateObject("Stage");
            stage.localPosition = {0, 40, 0};
            Camera& lens = stage.CreateChild("StageCamera").Add<Camera>();
            lens.overWidgets = true;
            lens.clear = CameraClear::DepthOnly;
            lens.viewport = {0.0f, 0.0f, 0.5f, 1.0f};  // the left half
            lens.Object().localPosition = {0, 0, 3};
            SceneObject& model = stage.CreateChild("Model");
            Material m = Material::Coloured({0.9f, 0.1f, 0.1f, 1});
            m.unlit = true;
            model.Add<MeshInstance>(MeshKind::Box, glm::vec3(1.0f), m);
            for (int frame = 0; frame < 2; ++frame) {
                model.localRotation = glm::angleAxis(glm::radians(20.0f * frame), glm::vec3(0, 1, 0));
                world->Frame(1.0f / 60.0f);
                const Bitmap shown = renderer->LastFrame();
                const glm::u8vec4 onStage = shown.At(80, 90);
                EXPECT_GT(onStage.r, onStage.b + 60) << "the model stands in the middle of its viewport";
                EXPECT_EQ(shown.At(240, 90), menu) << "the widgets beside the stage stay as they were";
                EXPECT_EQ(shown.At(80, 4), menu) << "the stage's camera keeps the widgets around the model";
            }
            stage.SetOn(false);
            world->Frame(1.0f / 60.0f);
            EXPECT_EQ(renderer->LastFrame().At(80, 90), menu);
        }
    }
}

// Shows the frames on the window and counts them.
struct CountingSurface : GraphicsSurface {
    explicit CountingSurface(Window& w) : window(w) {}
    glm::ivec2 DrawableSize() const override { return window.DrawableSize(); }
    glm::ivec2 LogicalSize() const override { return window.LogicalSize(); }
    void Present() override {
        ++presents;
        window.Present();
    }
    bool IsOffscreen() const override { return true; }
    float DisplayDpi() const override { return 96.0f; }
    Window& window;
    int presents = 0;
};

// A drawn frame goes on screen when the next one begins (the rasteriser
// fills it meanwhile), before a scene is built, and the window's first at once.
TEST_F(RendererFixture, AFrameIsShownWhenTheNextBeginsOrASceneLoads) {
    world.reset();
    CountingSurface surface(*window);
    RendererSettings rs;
    rs.skipUnchangedFrames = false;
    std::string error;
    auto created = Renderer::Create(surface, pictures, rs, error);
    ASSERT_TRUE(created) << error;
    world = std::make_unique<World>(7);
    world->RegisterScene(
        "Test", 0, [](World& w) { w.CreateObject("Camera").Add<Camera>().clear = CameraClear::Colour; });
    world->LoadSceneNow("Test");
    world->AddSubsystem(std::move(created));
    const struct {
        const char* step;
        std::function<void()> run;
        int presents;
    } steps[] = {
        {"the first frame", [&] { world->Frame(1.0f / 60.0f); }, 1},
        {"the second", [&] { world->Frame(1.0f / 60.0f); }, 1},
        {"the third", [&] { world->Frame(1.0f / 60.0f); }, 2},
        {"a scene load", [&] { world->LoadSceneNow("Test"); }, 3},
        {"a load with nothing drawn since", [&] { world->LoadSceneNow("Test"); }, 3},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(surface.presents, step.presents) << step.step;
    }
    world.reset();  // the renderer goes before its surface
}

// Names its picture on the scene's first frame, as a mission fills its
// reward tiles from the line-up.
struct PictureOnFirstFrame : Component {
    Image* image = nullptr;
    void OnFirstFrame() override { image->sprite = "spr_Banner"; }
};

// A fighting scene's pictures, those of its hidden screens too, are made with
// its first frame rather than in the frame that first shows them; a menu's wait.
TEST_F(RendererFixture, AFightingSceneMakesItsPicturesWithItsFirstFrame) {
    int made = 0;
    pictures.Define("spr_Banner", [&made] {
        ++made;
        return Bitmap(4, 4, {255, 0, 0, 255});
    });
    const struct {
        const char* scene;
        uint32_t cameraMask;
        int made;
    } cases[] = {{"Menu", kEveryLayer & ~LayerBit(layers::kFirstPerson), 0}, {"Fight", kEveryLayer, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        made = 0;
        world->RegisterScene(c.scene, 1, [&c](World& w) {
            w.CreateObject("Camera").Add<Camera>().cullingMask = c.cameraMask;
            SceneObject& screen = w.CreateObject("Screen");
            SceneObject& banner = w.CreateObject("Banner", &screen);
            screen.Add<PictureOnFirstFrame>().image = &banner.Add<Image>();
            banner.SetOn(false);
        });
        world->LoadSceneNow(c.scene);
        world->Frame(1.0f / 60.0f);
        EXPECT_EQ(made, c.made);
        world->Frame(1.0f / 60.0f);
        EXPECT_EQ(made, c.made);  // not made again
    }
}

TEST_F(RendererFixture, NoFrameNoScreenshot) {
    std::string error;
    EXPECT_FALSE(renderer->SaveScreenshot("/tmp/never.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace rv
