#pragma once
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/render/DrawRuns.h"
#include "engine/render/FrameScene.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlState.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/MeshKind.h"
#include "engine/render/RenderStats.h"
#include "engine/render/StaticBatches.h"

namespace rv {

// Draws the 3D world: the sun's shadow map, then for each camera its sky or
// clear, its opaque meshes and its transparent ones, lit by the sun, the
// ambient light and fog.
class WorldPass {
  public:
    explicit WorldPass(GlState& gl) : m_gl(gl) {}
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    bool Init(int shadowMapSize, bool shadowFilter, std::string& error);
    // Another shadow map size (0: none) or filter; the map is made again
    // only when its size changes.
    void SetShadows(int shadowMapSize, bool filter);
    // Lighting worked out at every pixel (highlights follow the surface
    // exactly), or at the vertices, which costs a software rasteriser far less.
    void SetPixelLighting(bool perPixel) { m_pixelLighting = perPixel; }
    // Every how many frames the shadow map is drawn again; in between the
    // last one serves (moving shadows lag that many frames).
    void SetShadowInterval(int frames) { m_shadowInterval = std::max(1, frames); }

    // Renders the shadow map around `camera` (the main one); afterwards
    // cameras drawn with shadows use it.
    void DrawShadows(const FrameScene& scene, const CameraItem& camera, RenderStats& stats);
    void DrawCamera(const FrameScene& scene, const CameraItem& camera, glm::ivec4 viewport, glm::ivec2 target,
                    MaterialTextures& textures, RenderStats& stats);
    void NoShadows() { m_shadowReady = false; }
    // The shadow map in use was drawn in an earlier frame (see
    // SetShadowInterval), so what moved since may still cast where it was.
    bool ShadowMapLags() const { return m_shadowReady && m_shadowAge > 0; }

  private:
    struct IndexSpan {
        GLsizei first = 0;  // in indices
        GLsizei count = 0;
    };
    struct LitUniforms {
        GLint viewProj, shadowMatrix, texture, lightDir, lightColour, ambientSky, ambientGround, cameraPos,
            fog, fogColour, shadowMap, shadowOn, shadowTexel;
    };
    // Instances one draw may take, far more than a frame's characters put
    // in one run; a driver with smaller uniform blocks gets fewer.
    static constexpr int kMostInstances = 256;
    struct LitProgram {
        GlProgram program;
        LitUniforms u{};
        bool tried = false;
    };
    enum LitVariant { kPixelLit, kVertexLit, kVertexLitShadowed, kLitVariants };
    // The variant's program, built when first wanted; null when it cannot be.
    LitProgram* Lit(LitVariant variant);
    void UploadMeshes();
    void DrawSky(const FrameScene& scene, const glm::mat4& viewProj);
    static void BindInstanceBlock(const GlProgram& program);
    DrawPart BatchPart(const StaticBatch& batch, GLuint texture) const;
    // The item's shape (a capsule's three parts), in order where blending shows it.
    void AddItemParts(const MeshItem& item, GLuint texture, DrawRuns& runs, bool inOrder);
    void DrawRunOf(const DrawRun& run, InstanceBuffer& instances);
    // A capsule is an open tube with a dome (the sphere's upper half) at each
    // end, the lower one turned over: the halves inside the tube are never drawn.
    struct CapsulePart {
        IndexSpan span;
        glm::mat4 model;
    };
    std::array<CapsulePart, 3> CapsuleParts(const MeshItem& item) const;

    GlState& m_gl;
    LitProgram m_lit[kLitVariants];
    LitProgram* m_active = nullptr;  // the one the camera being drawn uses
    bool m_pixelLighting = true;
    GlProgram m_depth, m_sky;
    GLint m_depthViewProj = -1;
    GLuint m_vao = 0, m_vbo = 0, m_ibo = 0, m_emptyVao = 0;
    IndexSpan m_ranges[7];
    IndexSpan m_openTube;  // capsules are a tube between two domes
    IndexSpan m_dome;
    IndexSpan m_nothing;  // one triangle of no area
    // The targets and programs blending has been set up for (see DrawCamera).
    std::vector<std::pair<int64_t, GLuint>> m_blendReady;
    GLuint m_shadowTexture = 0, m_shadowFbo = 0;
    int m_shadowSize = 0;
    bool m_shadowFilter = true;
    bool m_shadowReady = false;
    int m_shadowInterval = 1;
    int m_shadowAge = 0;                     // frames since the map was drawn
    const Camera* m_shadowCamera = nullptr;  // the one it was drawn around
    glm::mat4 m_shadowMatrix{1.0f};
    std::string m_buildError;
    std::vector<const MeshItem*> m_visible;
    StaticBatches m_batches;
    // A mesh of its own or a batch of stationary ones.
    struct SortedItem {
        const MeshItem* item;
        const StaticBatch* batch;
        GLuint texture;
        float distanceSquared;  // from the eye to the centre
        float radius;
    };
    std::vector<SortedItem> m_opaque, m_transparent;
    DrawRuns m_runs, m_blendedRuns;  // the opaque (or shadow casting) and the blended
    InstanceBuffer m_litInstances{m_gl}, m_depthInstances{m_gl};
};

}  // namespace rv
