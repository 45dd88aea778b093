#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"

namespace rv {

class Billboard;
class BillboardSet;
class ParticleSystem;
class Camera;
class MeshInstance;
class WorldSpaceLabel;
class World;

struct MeshItem {
    const MeshInstance* renderer;
    glm::mat4 placement;  // the object's world matrix moved by the renderer's offset
    glm::mat4 model;      // the placement scaled to the renderer's size
    glm::vec3 centre;     // bounding sphere in the world
    float radius;
    int layer;
};

struct CameraItem {
    Camera* camera;
    glm::vec3 position;
    glm::mat4 view;
};

struct LightItem {
    glm::vec3 direction;  // the way the light travels, unit length
    glm::vec3 colour;     // times intensity
    bool castShadows;
};

struct BillboardItem {
    const Billboard* billboard;
    glm::vec3 position;
    int layer;
};

struct BillboardSetItem {
    const BillboardSet* set;
    int layer;
};

struct ParticleItem {
    const ParticleSystem* system;
    const std::string* picture;
    bool additive;
    int layer;
};

struct LabelItem {
    const WorldSpaceLabel* label;
    glm::vec3 position;  // with its offset
    int layer;
};

// Everything one frame draws, gathered from the world's lists of live
// components (switched-off branches and disabled components left out), with
// the cameras in drawing order.
struct FrameScene {
    std::vector<CameraItem> cameras;
    std::vector<MeshItem> meshes;
    std::vector<BillboardItem> billboards;
    std::vector<BillboardSetItem> billboardSets;
    std::vector<ParticleItem> particles;
    std::vector<LabelItem> labels;
    std::optional<LightItem> light;
    RenderEnvironment environment;

    void Collect(const World& world);
    void Clear();

    // The camera labels and shadows follow: the one tagged "MainCamera",
    // otherwise the first in drawing order.
    const CameraItem* MainCamera() const;
    // Meshes `camera` draws: its mask has their layer and they are not
    // wholly outside its view (aspect = viewport width over height).
    void VisibleMeshes(const CameraItem& camera, float aspect, std::vector<const MeshItem*>& out) const;
};

}  // namespace rv
