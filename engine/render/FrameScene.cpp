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

struct Walker {
    FrameScene& out;
    bool haveSettings = false;

    void Visit(SceneObject& object, const glm::mat4& parentWorld) {
        if (!object.IsOn()) return;
        const glm::mat4 world = parentWorld * object.LocalMatrix();
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (!c->enabled()) continue;
            if (auto* mesh = dynamic_cast<MeshInstance*>(c)) {
                AddMesh(*mesh, world, object.layer);
            } else if (auto* camera = dynamic_cast<Camera*>(c)) {
                out.cameras.push_back({camera, glm::vec3(world[3]), camera->View()});
            } else if (auto* label = dynamic_cast<WorldSpaceLabel*>(c)) {
                out.labels.push_back({label, glm::vec3(world[3]) + label->worldOffset, object.layer});
            } else if (auto* billboard = dynamic_cast<Billboard*>(c)) {
                out.billboards.push_back({billboard, glm::vec3(world[3]), object.layer});
            } else if (auto* set = dynamic_cast<BillboardSet*>(c)) {
                if (!set->quads.empty()) out.billboardSets.push_back({set, object.layer});
            } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
                if (!particles->Particles().empty()) {
                    static const std::string kDefaultPicture = "spr_Glow";
                    const ParticleRenderer* look = object.Get<ParticleRenderer>();
                    out.particles.push_back({particles, look ? &look->picture : &kDefaultPicture,
                                             look ? look->blend == BillboardBlend::Additive : true,
                                             object.layer});
                }
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                if (!out.light) {
                    const glm::vec3 forward = -glm::normalize(glm::vec3(world[2]));
                    out.light = LightItem{forward, light->colour * light->intensity, light->castShadows};
                }
            } else if (auto* settings = dynamic_cast<RenderSettings*>(c)) {
                if (!haveSettings) {
                    out.environment = settings->environment;
                    haveSettings = true;
                }
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), world);
    }

    void AddMesh(const MeshInstance& mesh, const glm::mat4& world, int layer) {
        const glm::mat4 placement = glm::translate(world, mesh.offset);
        const glm::mat4 model = glm::scale(placement, mesh.size);
        const glm::vec3 centre(model[3]);
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        out.meshes.push_back({&mesh, placement, model, centre, UnitRadius(mesh.mesh) * scale, layer});
    }
};

}  // namespace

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

void FrameScene::Collect(const World& constWorld) {
    Clear();
    // The walk only reads; the scene accessors are not const.
    World& world = const_cast<World&>(constWorld);
    Walker walker{*this};
    for (Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (const auto& root : scene->Roots()) walker.Visit(*root, glm::mat4(1.0f));
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        return a.camera->depth < b.camera->depth;
    });
}

const CameraItem* FrameScene::MainCamera() const {
    for (const auto& c : cameras)
        if (!c.camera->overWidgets && c.camera->Object().tag == "MainCamera") return &c;
    for (const auto& c : cameras)
        if (!c.camera->overWidgets) return &c;
    return nullptr;
}

void FrameScene::VisibleMeshes(const CameraItem& camera, float aspect,
                               std::vector<const MeshItem*>& out) const {
    out.clear();
    const glm::mat4 viewProj = camera.camera->Projection(aspect) * camera.view;
    // Frustum planes straight from the matrix rows (Gribb and Hartmann).
    glm::vec4 planes[6];
    const glm::mat4 m = glm::transpose(viewProj);
    planes[0] = m[3] + m[0];
    planes[1] = m[3] - m[0];
    planes[2] = m[3] + m[1];
    planes[3] = m[3] - m[1];
    planes[4] = m[3] + m[2];
    planes[5] = m[3] - m[2];
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    for (const MeshItem& item : meshes) {
        if (!camera.camera->Draws(item.layer)) continue;
        bool inside = true;
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), item.centre) + p.w < -item.radius) {
                inside = false;
                break;
            }
        if (inside) out.push_back(&item);
    }
}

}  // namespace rv
