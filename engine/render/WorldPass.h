#pragma once
#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/render/FrameScene.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/MeshKind.h"
#include "engine/render/RenderStats.h"

namespace rv {

// Draws the 3D world: the sun's shadow map, then for each camera its sky or
// clear, its opaque meshes and its transparent ones, lit by the sun, the
// ambient light and fog.
class WorldPass {
  public:
    WorldPass() = default;
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    bool Init(int shadowMapSize, bool shadowFilter, std::string& error);
    // Another shadow map size (0: none) or filter; the map is made again
    // only when its size changes.
    void SetShadows(int shadowMapSize, bool filter);

    // Renders the shadow map around `camera` (the main one); afterwards
    // cameras drawn with shadows use it.
    void DrawShadows(const FrameScene& scene, const CameraItem& camera, RenderStats& stats);
    void DrawCamera(const FrameScene& scene, const CameraItem& camera, glm::ivec4 viewport, glm::ivec2 target,
                    MaterialTextures& textures, RenderStats& stats);
    void NoShadows() { m_shadowReady = false; }

  private:
    struct IndexSpan {
        GLsizei first = 0;  // in indices
        GLsizei count = 0;
    };
    struct LitUniforms {
        GLint model, viewProj, normalMatrix, uvScale, shadowMatrix, colour, texture, lightDir, lightColour,
            ambientSky, ambientGround, cameraPos, fog, fogColour, specular, emission, unlit, shadowMap,
            shadowOn, shadowTexel;
    };
    void UploadMeshes();
    void DrawSky(const FrameScene& scene, const glm::mat4& viewProj);
    void DrawItem(const MeshItem& item, GLuint texture, RenderStats& stats);
    void DrawMesh(MeshKind kind, const glm::mat4& model, RenderStats& stats);
    void DrawDepth(const MeshItem& item, RenderStats& stats);

    GlProgram m_lit, m_depth, m_sky;
    LitUniforms m_u{};
    GLint m_depthModel = -1, m_depthViewProj = -1;
    GLuint m_vao = 0, m_vbo = 0, m_ibo = 0, m_emptyVao = 0;
    IndexSpan m_ranges[7];
    IndexSpan m_openTube;  // capsules are a tube between two spheres
    GLuint m_shadowTexture = 0, m_shadowFbo = 0;
    int m_shadowSize = 0;
    bool m_shadowFilter = true;
    bool m_shadowReady = false;
    glm::mat4 m_shadowMatrix{1.0f};
    std::vector<const MeshItem*> m_visible;
    std::vector<std::pair<const MeshItem*, GLuint>> m_opaque, m_transparent;
};

}  // namespace rv
