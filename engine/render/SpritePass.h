#pragma once
#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/render/FrameScene.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiBatch.h"

namespace rv {

// Draws atlas pictures: the widgets of the UI batch on the screen, and
// camera-facing billboards in the world. Both stream their vertices into
// one buffer each frame.
class SpritePass {
  public:
    explicit SpritePass(GlState& gl) : m_gl(gl) {}
    ~SpritePass();
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;

    bool Init(std::string& error);
    // Sends changed parts of the atlas pages to their textures.
    // True when a page was added or changed.
    bool SyncAtlas(TextureAtlas& atlas);
    // The batch is in `canvas` pixels (the surface's); it is drawn into a
    // frame of `target` pixels, smaller when the frame is drawn scaled.
    void DrawUi(const UiBatch& batch, glm::ivec2 canvas, glm::ivec2 target, RenderStats& stats);
    // Billboards of the layers `camera` draws, farthest first, over its meshes.
    void DrawBillboards(const FrameScene& scene, const CameraItem& camera, glm::ivec4 viewport,
                        PictureAtlas& atlas, RenderStats& stats);

  private:
    struct Vertex3 {
        glm::vec3 position;
        glm::vec2 uv;
        glm::u8vec4 colour;
    };
    struct Sprite {
        glm::vec3 position;
        glm::vec2 size;
        float rotation;
        glm::vec4 colour;
        const AtlasPicture* picture;
        bool additive;
        float distance;
    };
    void Upload(const void* vertices, size_t vertexBytes, const uint32_t* indices, size_t indexCount);

    GlState& m_gl;
    GlProgram m_program;
    GLint m_matrix = -1, m_atlasUniform = -1;
    GLuint m_uiVao = 0, m_worldVao = 0, m_vbo = 0, m_ibo = 0;
    size_t m_vboCapacity = 0, m_iboCapacity = 0;
    std::vector<GlTexture> m_pages;
    // The targets whose billboards' two blends the driver has made code for
    // (see DrawBillboards).
    std::vector<int64_t> m_blendsReady;
    std::vector<Sprite> m_sprites;
    std::vector<Vertex3> m_worldVertices;
    std::vector<uint32_t> m_worldIndices;
};

}  // namespace rv
