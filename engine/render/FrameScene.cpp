/*
 * Gathers the enabled drawable components of a world into flat lists, one per kind, and answers
 * which camera is the main one and which meshes a camera can see. A collection starts by emptying
 * the lists, then fills them and sorts the cameras by depth, an order the main camera lookup
 * relies on. The items point at live components instead of copying them, so the scene must be
 * collected again before use once components have been removed. Culling compares bounding spheres,
 * worked out at collection, with the planes of the camera's view.
 */
#include "engine/render/FrameScene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/WorldSpaceLabel.h"
#include "engine/runtime/World.h"

namespace rv {
namespace {

float UnitRadius(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return 0.8661f;  // half the diagonal of a unit cube
        case MeshKind::Plane:
        case MeshKind::Quad:
            return 0.7072f;
        case MeshKind::Sphere:
            return 0.5f;
        case MeshKind::Capsule:
        case MeshKind::Cylinder:
        case MeshKind::Cone:
            return 0.7072f;
    }
    return 1.0f;
}

MeshItem Placed(const MeshInstance& mesh, const glm::mat4& world, int layer) {
    // The offset is applied before the size, so it follows the object's own rotation and scale but
    // is not stretched by mesh.size.
    const glm::mat4 placement = glm::translate(world, mesh.offset);
    const glm::mat4 model = glm::scale(placement, mesh.size);
    const glm::vec3 centre(model[3]);
    // The longest axis scales the radius. A box of size (2, 1, 1) in an unscaled object gets
    // 0.8661 * 2 = 1.7322, more than its real half diagonal of about 1.22, so it may be kept when
    // just out of view.
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    return {&mesh, placement, model, centre, UnitRadius(mesh.mesh) * scale, layer};
}

}  // namespace

// Clearing a vector keeps its capacity, so collecting again into the same scene can reuse the
// memory.
void FrameScene::Clear() {
    cameras.clear();
    meshes.clear();
    billboards.clear();
    billboardSets.clear();
    particles.clear();
    labels.clear();
    light.reset();
    environment = RenderEnvironment{};
}

void FrameScene::Collect(const World& world) {
    Clear();
    // The world keeps a list of the live components of each type, so
    // gathering costs the count of what is drawn, never a walk of the tree.
    // Each list skips objects switched off in the tree.
    world.ForEachComponent<MeshInstance>([this](const MeshInstance& mesh) {
        if (!mesh.enabled()) return;
        const SceneObject& o = mesh.Object();
        meshes.push_back(Placed(mesh, o.WorldMatrix(), o.layer));
    });
    world.ForEachComponent<Camera>([this](Camera& camera) {
        if (camera.enabled()) cameras.push_back({&camera, camera.Object().Position(), camera.View()});
    });
    world.ForEachComponent<WorldSpaceLabel>([this](const WorldSpaceLabel& label) {
        if (!label.enabled()) return;
        const SceneObject& o = label.Object();
        labels.push_back({&label, o.Position() + label.worldOffset, o.layer});
    });
    world.ForEachComponent<Billboard>([this](const Billboard& billboard) {
        if (billboard.enabled())
            billboards.push_back({&billboard, billboard.Object().Position(), billboard.Object().layer});
    });
    world.ForEachComponent<BillboardSet>([this](const BillboardSet& set) {
        if (set.enabled() && !set.quads.empty()) billboardSets.push_back({&set, set.Object().layer});
    });
    world.ForEachComponent<ParticleSystem>([this](const ParticleSystem& system) {
        if (!system.enabled() || system.Particles().empty()) return;
        // Static because the item stores a pointer to the string, which has to outlive this call.
        static const std::string kDefaultPicture = "spr_Glow";
        const SceneObject& o = system.Object();
        const ParticleRenderer* look = o.Get<ParticleRenderer>();
        particles.push_back({&system, look ? &look->picture : &kDefaultPicture,
                             look ? look->blend == BillboardBlend::Additive : true, o.layer});
    });
    world.ForEachComponent<Light>([this](const Light& sun) {
        // The first enabled light found is taken and later ones are skipped; the optional itself
        // serves as the flag.
        if (light || !sun.enabled()) return;
        // The object's -Z axis is the light's direction. Normalizing removes any scale held in the
        // matrix.
        const glm::vec3 forward = -glm::normalize(glm::vec3(sun.Object().WorldMatrix()[2]));
        light = LightItem{forward, sun.colour * sun.intensity, sun.castShadows};
    });
    // The environment always holds a value, so a separate flag is needed to let the first enabled
    // settings win. With none, the defaults set by Clear() remain.
    bool haveSettings = false;
    world.ForEachComponent<RenderSettings>([&](const RenderSettings& settings) {
        if (haveSettings || !settings.enabled()) return;
        environment = settings.environment;
        haveSettings = true;
    });
    // A stable sort keeps cameras of equal depth in the order they were gathered, so their drawing
    // order does not flip without cause.
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        return a.camera->depth < b.camera->depth;
    });
}

// A tagged camera wins at any depth; otherwise the first one is taken, which has the lowest depth
// thanks to the sort. The result points into the camera list and is invalid after the next
// collection.
const CameraItem* FrameScene::MainCamera() const {
    for (const auto& c : cameras)
        if (!c.camera->overWidgets && c.camera->Object().tag == "MainCamera") return &c;
    for (const auto& c : cameras)
        if (!c.camera->overWidgets) return &c;
    return nullptr;
}

// The pointers written to `out` refer to elements of the mesh list, so they hold only until the
// scene is cleared or collected again.
void FrameScene::VisibleMeshes(const CameraItem& camera, float aspect,
                               std::vector<const MeshItem*>& out) const {
    out.clear();
    const glm::mat4 viewProj = camera.camera->Projection(aspect) * camera.view;
    // Frustum planes straight from the matrix rows (Gribb and Hartmann).
    glm::vec4 planes[6];
    // glm stores matrices by column, so after transposing, m[i] is row i of the view-projection.
    const glm::mat4 m = glm::transpose(viewProj);
    planes[0] = m[3] + m[0];
    planes[1] = m[3] - m[0];
    planes[2] = m[3] + m[1];
    planes[3] = m[3] - m[1];
    planes[4] = m[3] + m[2];
    planes[5] = m[3] - m[2];
    // Dividing by the normal's length turns the plane equation into a distance in world units,
    // which the radius can be compared with.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    for (const MeshItem& item : meshes) {
        if (!camera.camera->Draws(item.layer)) continue;
        bool inside = true;
        // A mesh is dropped once its sphere lies wholly outside one plane: with radius 2, a centre
        // 3 units outside is culled and one 1 unit outside is kept.
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), item.centre) + p.w < -item.radius) {
                inside = false;
                break;
            }
        if (inside) out.push_back(&item);
    }
}

}  // namespace rv
