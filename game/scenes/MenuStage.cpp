/*
 * Sets up a small 3D stage that is drawn over a menu screen, and the stat bars that go with it.
 * BuildMenuStage puts floor, turntable, camera, light and render settings under one root and
 * leaves it switched off. ShowStageWithScreen then ties that root to a screen's show and hide
 * signals, so the whole stage goes on and off together.
 */
#include "game/scenes/MenuStage.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "game/scenes/WidgetKit.h"
#include "game/ui/UIScreen.h"

namespace game {

// The eye and lookAt points are relative to the stage's root, not to the world. They must differ,
// and the view must not be straight up or down, or the camera's rotation is undefined.
MenuStage BuildMenuStage(rv::World& world, const std::string& name, glm::vec3 at, glm::vec3 eye,
                         glm::vec3 lookAt, glm::vec4 viewport) {
    MenuStage stage;
    rv::SceneObject& root = world.CreateObject(name);
    root.localPosition = at;
    stage.root = &root;

    rv::SceneObject& floor = root.CreateChild("Floor");
    floor.Add<rv::MeshInstance>(rv::MeshKind::Cylinder, glm::vec3(1.6f, 0.06f, 1.6f),
                                rv::Material::Metal({0.24f, 0.27f, 0.31f, 1.0f}));
    // Half of the 0.06 thickness downwards puts the floor's upper face at height zero, level with
    // the turntable.
    floor.localPosition = {0.0f, -0.03f, 0.0f};
    stage.turntable = &root.CreateChild("Turntable");

    rv::SceneObject& camera = root.CreateChild("StageCamera");
    camera.localPosition = eye;
    const glm::vec3 forward = glm::normalize(lookAt - eye);
    camera.localRotation = glm::quatLookAt(forward, glm::vec3(0.0f, 1.0f, 0.0f));
    auto& lens = camera.Add<rv::Camera>();
    lens.overWidgets = true;
    // Clearing depth alone keeps the menu's picture behind the model, while the model is not
    // hidden by depth left from earlier drawing.
    lens.clear = rv::CameraClear::DepthOnly;
    lens.viewport = viewport;
    lens.fieldOfView = 35.0f;
    lens.nearClip = 0.05f;
    lens.farClip = 30.0f;
    stage.camera = &camera;

    // A warm key light from the upper left of the camera.
    rv::SceneObject& key = root.CreateChild("KeyLight");
    key.localRotation = glm::quat(glm::radians(glm::vec3(-40.0f, -35.0f, 0.0f)));
    auto& light = key.Add<rv::Light>();
    light.intensity = 1.4f;
    light.castShadows = false;
    // A bright, even fill: dark gun metal must still read on the dark menu.
    rv::RenderEnvironment& air = root.Add<rv::RenderSettings>().environment;
    air.ambientSky = {0.75f, 0.78f, 0.85f};
    air.ambientGround = {0.45f, 0.42f, 0.4f};
    air.fog = false;
    // Off until a screen shows it, so several stages can exist without drawing over one another.
    root.SetOn(false);
    return stage;
}

// Connect this before the screen is first shown, or that showing leaves the stage off. The
// handlers keep a Ref to the root and not the MenuStage, so the struct itself need not live on.
void ShowStageWithScreen(MenuStage& stage, UIScreen& screen) {
    rv::Ref<rv::SceneObject> root(stage.root);
    screen.OnShow.Connect([root] {
        if (rv::SceneObject* r = root.Get()) r->SetOn(true);
    });
    screen.OnHide.Connect([root] {
        if (rv::SceneObject* r = root.Get()) r->SetOn(false);
    });
}

// Returns the fill at zero; the caller sets its fraction. Positions count from the panel's top
// left corner, so y is negative for a bar inside it. The fill's object takes the plain name, the
// caption and groove take it with a suffix.
rv::Image& StoreStatBar(rv::SceneObject& panel, const std::string& name, const std::string& caption, float y,
                        glm::vec4 colour) {
    using namespace kit;
    Label(Widget(panel, name + "Caption", {0.0f, 1.0f}, {110.0f, y}, {180.0f, 34.0f}).Object(), caption, 24,
          rv::Align::Left, palette::kMuted, true);
    rv::SceneObject& groove =
        Widget(panel, name + "Back", {0.0f, 1.0f}, {350.0f, y}, {300.0f, 22.0f}).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& fill = Paint(Filling(groove, name, 3.0f).Object(), colour, pictures::kBarFill);
    fill.type = rv::ImageType::Fill;
    fill.fillStyle = rv::FillStyle::Horizontal;
    fill.SetFillFraction(0.0f);
    return fill;
}

}  // namespace game
