/*
 * Draws textured quads with one shader and one pair of refilled buffers, either as widget batches
 * laid flat over a target or as camera-facing quads in the world. Init has to succeed first, and
 * SyncAtlas has to bring the page textures level with the atlas before drawing, because both draw
 * methods skip quads whose page has no texture. Each draw overwrites the shared buffers, so its
 * vertices are uploaded and drawn before the next begins. GL state goes through m_gl, which
 * remembers what is bound and must be told to forget after direct binds.
 */
#include "engine/render/SpritePass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Shaders.h"

namespace rv {

// The GL context must still be current here; names that are still 0 were never created and are
// passed over.
SpritePass::~SpritePass() {
    if (m_uiVao) glDeleteVertexArrays(1, &m_uiVao);
    if (m_worldVao) glDeleteVertexArrays(1, &m_worldVao);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ibo) glDeleteBuffers(1, &m_ibo);
}

// A program that fails to build returns before any buffer or vertex array exists. The attribute
// numbers 0, 1 and 2 below must match the locations declared in kSpriteVertex.
bool SpritePass::Init(std::string& error) {
    if (!m_program.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error)) return false;
    m_matrix = m_program.Uniform("uMatrix");
    m_atlasUniform = m_program.Uniform("uAtlas");
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    // Two vertex layouts over the one buffer: flat for widgets, 3D for billboards.
    glGenVertexArrays(1, &m_uiVao);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // The index buffer binding is stored in the bound vertex array, so each of the two arrays has
    // to bind it for itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, colour)));
    glGenVertexArrays(1, &m_worldVao);
    glBindVertexArray(m_worldVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex3),
                          reinterpret_cast<const void*>(offsetof(Vertex3, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex3),
                          reinterpret_cast<const void*>(offsetof(Vertex3, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex3),
                          reinterpret_cast<const void*>(offsetof(Vertex3, colour)));
    // Unbinding keeps later index buffer binds from altering m_worldVao. The binds above bypassed
    // m_gl, so its record of the current vertex array is dropped too.
    glBindVertexArray(0);
    m_gl.ForgetVertexArray();
    return true;
}

// Returns true when a texture was added or filled, so the caller can tell that page contents
// changed.
bool SpritePass::SyncAtlas(TextureAtlas& atlas) {
    bool changed = false;
    // Pages are appended in order, which keeps an index into m_pages equal to the atlas page
    // number. They are created before the uploads, which index them without a check.
    while (static_cast<int>(m_pages.size()) < atlas.PageCount()) {
        m_pages.push_back(GlTexture::Blank(atlas.PageExtent(static_cast<int>(m_pages.size()))));
        changed = true;
    }
    for (const AtlasUpload& upload : atlas.TakeUploads()) {
        m_pages[upload.page].Place(upload.pixels, upload.at.x, upload.at.y);
        changed = true;
    }
    if (changed) m_gl.ForgetTextures();  // uploads bind the page they fill
    return changed;
}

// The caller must bind its vertex array first: binding m_ibo writes into whichever array is
// current. Capacities at least double when outgrown, so from 1000 bytes a need of 1200 gives 2000,
// while a need of 5000 gives 5000.
void SpritePass::Upload(const void* vertices, size_t vertexBytes, const uint32_t* indices,
                        size_t indexCount) {
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // Orphan and refill: the driver need not wait for last frame's draws.
    if (vertexBytes > m_vboCapacity) m_vboCapacity = std::max(vertexBytes, m_vboCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vboCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    const size_t indexBytes = indexCount * sizeof(uint32_t);
    if (indexBytes > m_iboCapacity) m_iboCapacity = std::max(indexBytes, m_iboCapacity * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_iboCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices);
    // Accounts for the six GL calls above, which did not go through m_gl.
    m_gl.Count(6);
}

// Takes positions and clips in canvas units with y downwards and stretches them over the target's
// pixels. Commands are drawn in batch order, since with depth testing off the later one covers the
// earlier.
void SpritePass::DrawUi(const UiBatch& batch, glm::ivec2 canvas, glm::ivec2 target, RenderStats& stats) {
    stats.uiQuads = static_cast<int>(batch.QuadCount());
    if (batch.Commands().empty()) return;
    m_gl.BindVertexArray(m_uiVao);
    Upload(batch.Vertices().data(), batch.Vertices().size() * sizeof(UiVertex), batch.Indices().data(),
           batch.Indices().size());
    m_gl.UseProgram(m_program);
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(canvas.x), static_cast<float>(canvas.y), 0.0f);
    // The floor of 1 avoids a division by zero for an empty canvas. A canvas 1920 wide on a target
    // 960 wide gives 0.5.
    const glm::vec2 toTarget = glm::vec2(target) / glm::max(glm::vec2(canvas), glm::vec2(1.0f));
    m_gl.Uniform(m_program, m_matrix, ortho);
    m_gl.Uniform(m_program, m_atlasUniform, 0);
    m_gl.Viewport({0, 0, target.x, target.y});
    m_gl.Enable(GL_DEPTH_TEST, false);
    m_gl.DepthMask(false);
    m_gl.Enable(GL_CULL_FACE, false);
    m_gl.Enable(GL_BLEND, true);
    // Alpha is blended so the frame stays opaque where text lands (see DESIGN).
    m_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiDrawCommand& cmd : batch.Commands()) {
        if (cmd.page < 0 || cmd.page >= static_cast<int>(m_pages.size())) continue;
        // An empty clip hides everything, and a negative size would be a GL error.
        if (cmd.clip && (cmd.clip->z <= 0 || cmd.clip->w <= 0)) continue;
        m_gl.BindTexture(0, m_pages[static_cast<size_t>(cmd.page)].Id());
        if (cmd.clip) {
            m_gl.Enable(GL_SCISSOR_TEST, true);
            const glm::ivec4 c = cmd.clip.value();
            // Edges round outwards so that partly covered pixels stay visible. At a scale of 1.5,
            // a clip starting at 5 and 11 wide spans 7.5 to 24 and becomes pixels 7 to 24.
            const auto x0 = static_cast<GLint>(std::floor(static_cast<float>(c.x) * toTarget.x));
            const auto x1 = static_cast<GLint>(std::ceil(static_cast<float>(c.x + c.z) * toTarget.x));
            const auto top = static_cast<GLint>(std::floor(static_cast<float>(c.y) * toTarget.y));
            const auto bottom = static_cast<GLint>(std::ceil(static_cast<float>(c.y + c.w) * toTarget.y));
            // GL measures the scissor box from the bottom of the target, so the clip's lower edge
            // is turned over.
            m_gl.Scissor({x0, target.y - bottom, x1 - x0, bottom - top});
        } else {
            m_gl.Enable(GL_SCISSOR_TEST, false);
        }
        m_gl.DrawElements(static_cast<GLsizei>(cmd.indexCount), static_cast<GLsizei>(cmd.firstIndex));
        ++stats.uiDrawCalls;
    }
    // A scissor left on would also cut later draws and clears.
    m_gl.Enable(GL_SCISSOR_TEST, false);
}

// Gathers the sprites this camera draws, sorts them, turns them into quads and draws those in
// runs. It does not set the viewport, so vp must already be in force, and its height must not be
// zero because the aspect ratio divides by it.
void SpritePass::DrawBillboards(const FrameScene& scene, const CameraItem& cameraItem, glm::ivec4 vp,
                                PictureAtlas& atlas, RenderStats& stats) {
    const Camera& camera = *cameraItem.camera;
    m_sprites.clear();
    const glm::vec3 eye = cameraItem.position;
    const auto add = [&](glm::vec3 pos, glm::vec2 size, float rotation, glm::vec4 colour,
                         const AtlasPicture* pic, bool additive) {
        const glm::vec3 d = pos - eye;
        // The squared distance sorts the same way as the distance and saves a square root.
        m_sprites.push_back({pos, size, rotation, colour, pic, additive, glm::dot(d, d)});
    };
    for (const BillboardItem& b : scene.billboards) {
        if (!camera.Draws(b.layer)) continue;
        if (const AtlasPicture* pic = atlas.Get(b.billboard->picture))
            add(b.position, b.billboard->size, b.billboard->rotation, b.billboard->colour, pic,
                b.billboard->blend == BillboardBlend::Additive);
    }
    for (const BillboardSetItem& s : scene.billboardSets) {
        if (!camera.Draws(s.layer)) continue;
        const AtlasPicture* pic = atlas.Get(s.set->picture);
        if (!pic) continue;
        for (const auto& q : s.set->quads)
            add(q.position, q.size, q.rotation, q.colour, pic, s.set->blend == BillboardBlend::Additive);
    }
    for (const ParticleItem& item : scene.particles) {
        if (!camera.Draws(item.layer)) continue;
        const AtlasPicture* pic = atlas.Get(*item.picture);
        if (!pic) continue;
        // Particles are square and unrotated, with their one size used for both sides.
        for (const Particle& p : item.system->Particles())
            add(p.position, glm::vec2(p.size), 0.0f, p.color, pic, item.additive);
    }
    // The driver makes its code for a blend when first asked: a first
    // explosion or muzzle flash would wait for that mid-fight, so each blend
    // is asked for once with a triangle of no area on the first frame.
    const int64_t target = m_gl.DrawFramebuffer();
    // Readiness is kept per draw framebuffer, and warming waits until there is a page to bind.
    const bool warm = !m_pages.empty() &&
                      std::find(m_blendsReady.begin(), m_blendsReady.end(), target) == m_blendsReady.end();
    if (m_sprites.empty() && !warm) return;
    // Farthest first: blending builds on what is already there, and with depth writes off nothing
    // else would settle the order.
    std::sort(m_sprites.begin(), m_sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.distance > b.distance; });

    // Facing the camera: the quad spans the view's right and up directions.
    const glm::mat4 invView = glm::inverse(cameraItem.view);
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space.
    const glm::vec3 right(invView[0]), up(invView[1]);
    m_worldVertices.clear();
    m_worldIndices.clear();
    // Neighbouring sprites with the same page and blend share a draw. Only neighbours merge, which
    // preserves the sorted order: pages 0, 0, 1, 0 with one blend make three runs.
    struct Run {
        int page;
        bool additive;
        uint32_t first, count;
    };
    std::vector<Run> runs;
    for (const Sprite& s : m_sprites) {
        const float c = std::cos(s.rotation), sn = std::sin(s.rotation);
        // Half extents, turned within the view plane. At a quarter turn r points along up and u
        // along minus right, so positive angles turn anticlockwise on screen.
        const glm::vec3 r = (right * c + up * sn) * (s.size.x * 0.5f);
        const glm::vec3 u = (up * c - right * sn) * (s.size.y * 0.5f);
        const glm::vec4& uv = s.picture->region.uv;
        const glm::u8vec4 col = ToBytes(s.colour);
        const auto base = static_cast<uint32_t>(m_worldVertices.size());
        // The lower corners take uv.w and the upper ones uv.y, as pictures are stored with their
        // top row first.
        m_worldVertices.push_back({s.position - r - u, {uv.x, uv.w}, col});
        m_worldVertices.push_back({s.position + r - u, {uv.z, uv.w}, col});
        m_worldVertices.push_back({s.position + r + u, {uv.z, uv.y}, col});
        m_worldVertices.push_back({s.position - r + u, {uv.x, uv.y}, col});
        if (runs.empty() || runs.back().page != s.picture->region.page || runs.back().additive != s.additive)
            runs.push_back(
                {s.picture->region.page, s.additive, static_cast<uint32_t>(m_worldIndices.size()), 0});
        m_worldIndices.insert(m_worldIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        runs.back().count += 6;
    }
    const auto nothingFirst = static_cast<uint32_t>(m_worldIndices.size());
    if (warm) {
        // Three indices to vertex 0 make a triangle without area, which fills no pixel; the index
        // needs a vertex behind it even when there are no sprites.
        if (m_worldVertices.empty()) m_worldVertices.push_back({glm::vec3(0.0f), glm::vec2(0.0f), {}});
        m_worldIndices.insert(m_worldIndices.end(), 3, 0u);
    }
    m_gl.BindVertexArray(m_worldVao);
    Upload(m_worldVertices.data(), m_worldVertices.size() * sizeof(Vertex3), m_worldIndices.data(),
           m_worldIndices.size());
    m_gl.UseProgram(m_program);
    const float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
    const glm::mat4 viewProj = camera.Projection(aspect) * cameraItem.view;
    m_gl.Uniform(m_program, m_matrix, viewProj);
    m_gl.Uniform(m_program, m_atlasUniform, 0);
    // Nearer meshes hide sprites, but sprites write no depth and so cannot cut holes in one
    // another.
    m_gl.Enable(GL_DEPTH_TEST, true);
    m_gl.DepthMask(false);
    m_gl.Enable(GL_CULL_FACE, false);
    m_gl.Enable(GL_BLEND, true);
    for (const Run& run : runs) {
        if (run.page < 0 || run.page >= static_cast<int>(m_pages.size())) continue;
        m_gl.BindTexture(0, m_pages[static_cast<size_t>(run.page)].Id());
        // The alpha factors of zero and one keep the frame's own alpha, so additive light changes
        // colour only.
        if (run.additive)
            m_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            m_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_gl.DrawElements(static_cast<GLsizei>(run.count), static_cast<GLsizei>(run.first));
        ++stats.spriteDrawCalls;
    }
    if (!warm) return;
    m_blendsReady.push_back(target);
    // With no runs, no page has been bound by this draw, so the first one stands in.
    if (runs.empty()) m_gl.BindTexture(0, m_pages.front().Id());
    for (const bool additive : {false, true}) {
        // A blend that some run uses needs no extra draw.
        if (std::any_of(runs.begin(), runs.end(), [&](const Run& r) { return r.additive == additive; }))
            continue;
        if (additive)
            m_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            m_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The three extra indices start after the quads' own: with two sprites, at index 12.
        m_gl.DrawElements(3, static_cast<GLsizei>(nothingFirst));
    }
}

}  // namespace rv
