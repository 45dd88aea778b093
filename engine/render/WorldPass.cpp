/*
 * Renders the 3D scene through OpenGL ES: a depth map seen from the light, then for each camera
 * the opaque meshes, the sky and the blended meshes. Init must succeed first, and DrawShadows
 * comes before DrawCamera, which reads the shadow matrix and ready flag it leaves behind. Both
 * turn mesh items and static batches into DrawParts, collect these into runs, upload the instance
 * records once and issue the runs through DrawRunOf. State changes go through m_gl; where raw GL
 * calls change bindings behind it, it is told to forget them.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/Shaders.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

// UploadMeshes fills m_ranges from this list alone, so a kind that AddItemParts is to draw has to
// be in it.
constexpr MeshKind kKinds[] = {MeshKind::Box,      MeshKind::Plane, MeshKind::Sphere, MeshKind::Capsule,
                               MeshKind::Cylinder, MeshKind::Cone,  MeshKind::Quad};

}  // namespace

// The GL context must still be current here. The checks skip objects that were never created.
WorldPass::~WorldPass() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_emptyVao) glDeleteVertexArrays(1, &m_emptyVao);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ibo) glDeleteBuffers(1, &m_ibo);
    if (m_shadowFbo) glDeleteFramebuffers(1, &m_shadowFbo);
    if (m_shadowTexture) glDeleteTextures(1, &m_shadowTexture);
}

// The instance buffers come first, because their MostPerRun is written into the shader sources
// built afterwards. On failure the caller finds the reason in error.
bool WorldPass::Init(int shadowMapSize, bool shadowFilter, std::string& error) {
    if (!m_litInstances.Init(DrawRuns::kLitRecord, kMostInstances) ||
        !m_depthInstances.Init(DrawRuns::kModelRecord, kMostInstances)) {
        error = "the driver's uniform blocks are too small for instanced drawing";
        return false;
    }
    // GLSL wants the #version line before everything else, so this head goes in front of the
    // shader source.
    const std::string depthHead =
        "#version 300 es\n#define INSTANCES " + std::to_string(m_depthInstances.MostPerRun()) + "\n";
    if (!m_depth.Build("depth", (depthHead + shaders::kDepthVertex).c_str(), shaders::kDepthFragment,
                       error) ||
        !m_sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error))
        return false;
    BindInstanceBlock(m_depth);
    // The lighting every driver must manage; the others fall back on it.
    if (!Lit(kPixelLit)) {
        error = m_buildError;
        return false;
    }
    m_depthViewProj = m_depth.Uniform("uViewProj");
    UploadMeshes();
    // The sky is drawn with no vertex buffers at all, so it gets a vertex array without
    // attributes.
    glGenVertexArrays(1, &m_emptyVao);

    SetShadows(shadowMapSize, shadowFilter);
    return true;
}

// Builds a variant when it is first asked for. The tried flag keeps a failed build from being
// repeated every frame; such a variant hands out kPixelLit instead. Null comes back only if
// kPixelLit itself failed, and Init refuses to go on in that case.
WorldPass::LitProgram* WorldPass::Lit(LitVariant variant) {
    LitProgram& lit = m_lit[variant];
    if (!lit.tried) {
        lit.tried = true;
        bool built = false;
        const std::string head = std::string("#version 300 es\n") +
                                 (variant == kVertexLitShadowed ? "#define SHADOWS\n" : "") +
                                 "#define INSTANCES " + std::to_string(m_litInstances.MostPerRun()) + "\n";
        // The pixel-lit program puts the head on its vertex stage only, while the vertex-lit ones
        // put it on both, so that SHADOWS reaches the fragment stage too.
        if (variant == kPixelLit) {
            built =
                lit.program.Build("lit", (head + shaders::kMeshVertexInputs + shaders::kLitVertex).c_str(),
                                  shaders::kLitFragment, m_buildError);
        } else {
            built = lit.program.Build("vertex-lit",
                                      (head + shaders::kMeshVertexInputs + shaders::kVertexLitVertex).c_str(),
                                      (head + shaders::kVertexLitFragment).c_str(), m_buildError);
        }
        if (built) {
            GlProgram& p = lit.program;
            BindInstanceBlock(p);
            // Filled by position: the order here must match the fields of LitUniforms, and a swap
            // would compile yet send values to the wrong uniforms.
            lit.u = {p.Uniform("uViewProj"),      p.Uniform("uShadowMatrix"), p.Uniform("uTexture"),
                     p.Uniform("uLightDir"),      p.Uniform("uLightColour"),  p.Uniform("uAmbientSky"),
                     p.Uniform("uAmbientGround"), p.Uniform("uCameraPos"),    p.Uniform("uFog"),
                     p.Uniform("uFogColour"),     p.Uniform("uShadowMap"),    p.Uniform("uShadowOn"),
                     p.Uniform("uShadowTexel")};
        } else if (variant != kPixelLit) {
            Log::Warning("[Render] " + m_buildError + "; lighting at every pixel instead");
        }
    }
    if (lit.program.Id()) return &lit;
    return variant == kPixelLit ? nullptr : Lit(kPixelLit);
}

// GLSL ES 3.00 cannot name a block's binding point in the shader, so it is set here after the
// build. The program keeps it, so once is enough. A program without the block is left alone.
void WorldPass::BindInstanceBlock(const GlProgram& program) {
    const GLuint block = glGetUniformBlockIndex(program.Id(), "Instances");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program.Id(), block, 0);
}

// May be called again when settings change. The same size only switches the filter; another size
// replaces the texture and framebuffer and clears m_shadowReady, so that DrawCamera does not use a
// map nobody has drawn yet. Size 0 turns shadows off.
void WorldPass::SetShadows(int shadowMapSize, bool filter) {
    m_shadowFilter = filter;
    const auto setFilter = [this] {
        // Unfiltered, a lookup is one comparison; filtered, the driver
        // blends four, and the shader takes four such lookups.
        const GLint f = m_shadowFilter ? GL_LINEAR : GL_NEAREST;
        glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        glBindTexture(GL_TEXTURE_2D, 0);
        m_gl.ForgetTextures();
    };
    // After an incomplete framebuffer the stored size is 0, so asking for the earlier size again
    // makes a new attempt.
    if (shadowMapSize == m_shadowSize && (m_shadowSize == 0 || m_shadowTexture)) {
        if (m_shadowTexture) setFilter();
        return;
    }
    if (m_shadowFbo) glDeleteFramebuffers(1, &m_shadowFbo);
    if (m_shadowTexture) glDeleteTextures(1, &m_shadowTexture);
    m_shadowFbo = 0;
    m_shadowTexture = 0;
    m_shadowReady = false;
    m_shadowSize = shadowMapSize;
    if (m_shadowSize > 0) {
        glGenTextures(1, &m_shadowTexture);
        glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_shadowSize, m_shadowSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup returns whether the given depth is at or before the stored
        // one, rather than the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &m_shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
        // The framebuffer has depth only, so drawing to and reading from colour are both switched
        // off.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        // Size 0 makes DrawShadows return early from then on, so the world is still drawn, only
        // without shadows.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) m_shadowSize = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_gl.ForgetFramebuffers();
        setFilter();
    }
}

// Packs the basic shapes into one vertex and one index buffer. They can then share m_vao, and a
// draw picks its shape by index range alone.
void WorldPass::UploadMeshes() {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const auto append = [&](const MeshData& mesh) {
        IndexSpan r{static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(mesh.indices.size())};
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        // Indices are shifted past the vertices already stored: if 24 came before, a mesh's index
        // 0 becomes 24.
        for (uint32_t i : mesh.indices) indices.push_back(base + i);
        return r;
    };
    for (MeshKind kind : kKinds) m_ranges[static_cast<int>(kind)] = append(MeshData::Make(kind));
    m_openTube = m_ranges[static_cast<int>(MeshKind::Capsule)];
    // The sphere is made from the top down with an even number of rings:
    // the first half of its triangles is the upper half.
    const IndexSpan sphere = m_ranges[static_cast<int>(MeshKind::Sphere)];
    // Dividing by 6 before multiplying by 3 keeps the count at whole triangles: 2880 indices give
    // 480 * 3 = 1440.
    m_dome = {sphere.first, sphere.count / 6 * 3};
    // Three indices to the same vertex make a triangle that covers no pixel; DrawCamera uses it to
    // warm up blending.
    m_nothing = {static_cast<GLsizei>(indices.size()), 3};
    indices.insert(indices.end(), 3, 0);

    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    UploadMeshBuffers(m_vao, m_vbo, m_ibo, vertices, indices);
}

// Draws casters as the light sees them, for an area mostly ahead of the given camera. It leaves
// the shadow framebuffer bound, and DrawCamera binds none itself, so the caller has to bind the
// camera's target in between.
void WorldPass::DrawShadows(const FrameScene& scene, const CameraItem& camera, RenderStats& stats) {
    if (m_shadowSize <= 0 || !scene.light || !scene.light->castShadows) {
        m_shadowReady = false;
        return;
    }
    // Another camera (a new scene) always gets a map of its own.
    if (m_shadowReady && camera.camera == m_shadowCamera && ++m_shadowAge < m_shadowInterval) return;
    m_shadowAge = 0;
    m_shadowCamera = camera.camera;
    m_shadowReady = false;
    const glm::vec3 dir = scene.light->direction;
    // A shadowDistance of 40 gives a radius of 20 and a centre 16 ahead of the eye, which reaches
    // from 4 behind it to 36 in front along the view.
    const float radius = std::max(5.0f, scene.environment.shadowDistance * 0.5f);
    // The third column of the inverse view is the camera's backward axis, hence the minus.
    const glm::vec3 forward = -glm::normalize(glm::vec3(glm::inverse(camera.view)[2]));
    const glm::vec3 centre = camera.position + forward * radius * 0.8f;
    // lookAt breaks down when the direction is parallel to up, so a light shining almost straight
    // down or up takes the x axis instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // The light looks from the origin rather than from the camera, so its axes stay put while the
    // camera moves. Only the projection's bounds follow the camera, which is what lets them snap
    // to texels below.
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), dir, up);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    // Whole texels only, so the shadows do not crawl as the camera moves.
    const float texel = 2.0f * radius / m_shadowSize;
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const float behind = 80.0f;  // casters between the sun and the area still cast
    // Light space looks down negative z, so -c.z is the centre's depth. With c.z at -10 and a
    // radius of 20, the near plane is at -90 and the far one at 30; an orthographic projection
    // allows a negative near plane.
    const glm::mat4 lightProj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                           -c.z - radius - behind, -c.z + radius);
    const glm::mat4 lightViewProj = lightProj * lightView;
    // Moves clip coordinates from -1..1 to the 0..1 of texture coordinates and stored depth.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    m_shadowMatrix = bias * lightViewProj;

    m_gl.BindFramebuffer(m_shadowFbo);
    m_gl.Viewport({0, 0, m_shadowSize, m_shadowSize});
    // A clear obeys both the scissor test and the depth mask, and the sky and blended draws leave
    // the mask off, so both are set before clearing.
    m_gl.Enable(GL_SCISSOR_TEST, false);
    m_gl.DepthMask(true);
    m_gl.Enable(GL_DEPTH_TEST, true);
    m_gl.DepthFunc(GL_LESS);
    m_gl.Clear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a triangle write depth, so a flat shape casts whichever way it faces the
    // light.
    m_gl.Enable(GL_CULL_FACE, false);
    m_gl.Enable(GL_BLEND, false);
    m_gl.Enable(GL_POLYGON_OFFSET_FILL, true);
    // Pushes stored depths away from the light, more on steep slopes, so that lit surfaces do not
    // shadow themselves through rounding.
    m_gl.PolygonOffset(1.5f, 3.0f);
    m_gl.UseProgram(m_depth);
    m_gl.Uniform(m_depth, m_depthViewProj, lightViewProj);
    // Tests the bounding sphere sideways only. Depth is left to GL's clipping, so a caster far
    // along the light's direction may still be submitted.
    const auto inMap = [&](const glm::vec3& at, float reach) {
        const glm::vec3 p = glm::vec3(lightView * glm::vec4(at, 1.0f));
        return std::abs(p.x - c.x) <= radius + reach && std::abs(p.y - c.y) <= radius + reach;
    };
    const auto casts = [&](int layer) {
        return camera.camera->Draws(layer) && layer != layers::kFirstPerson;
    };
    m_batches.Update(scene);
    m_gl.ForgetVertexArray();  // an upload binds its own
    m_runs.Clear();
    for (const StaticBatch& b : m_batches.Batches()) {
        if (!b.castShadows || !casts(b.layer) || !inMap(b.centre, b.radius)) continue;
        m_runs.AddAnyOrder(BatchPart(b, 0));
    }
    for (const MeshItem& item : scene.meshes) {
        if (!item.renderer->castShadows || item.renderer->material.transparent) continue;
        // Merged items have been added through their batch above; adding them here would draw them
        // twice.
        if (!casts(item.layer) || StaticBatches::Merges(item) || !inMap(item.centre, item.radius)) continue;
        AddItemParts(item, 0, m_runs, false);
    }
    m_depthInstances.Clear();
    // Build writes the instance records that Upload then sends, so both must come before the first
    // run is drawn.
    const std::vector<DrawRun>& runs = m_runs.Build(m_depthInstances, DrawRuns::Records::Model);
    m_depthInstances.Upload();
    for (const DrawRun& run : runs) {
        DrawRunOf(run, m_depthInstances);
        ++stats.shadowDrawCalls;
    }
    // DrawCamera does not set this switch itself, so leaving it on would offset the depth of the
    // world's meshes.
    m_gl.Enable(GL_POLYGON_OFFSET_FILL, false);
    m_shadowReady = true;
}

// Splits a capsule into a tube and two domes, so that stretching its height lengthens the tube and
// leaves the domes alone. A size of 1 x 2 x 1 gives a tube of height 1 with domes moved by 0.5 and
// -0.5. If it is no taller than wide, the tube's span is empty and the domes meet in the middle.
std::array<WorldPass::CapsulePart, 3> WorldPass::CapsuleParts(const MeshItem& item) const {
    const glm::vec3 s = item.renderer->size;
    const float tube = std::max(0.0f, s.y - s.x);
    const glm::vec3 dome(s.x, s.x, s.z);
    const glm::mat4 top = glm::scale(glm::translate(item.placement, {0, 0.5f * tube, 0}), dome);
    // The lower dome is turned half round about x rather than mirrored: a negative scale would
    // reverse its triangles' winding, and back-face culling would then remove the outside.
    const glm::mat4 bottom = glm::scale(
        glm::rotate(glm::translate(item.placement, {0, -0.5f * tube, 0}), glm::pi<float>(), {1, 0, 0}), dome);
    return {CapsulePart{tube > 0.0f ? m_openTube : IndexSpan{}, glm::scale(item.placement, {s.x, tube, s.z})},
            CapsulePart{m_dome, top}, CapsulePart{m_dome, bottom}};
}

void WorldPass::DrawSky(const FrameScene& scene, const glm::mat4& viewProj) {
    const RenderEnvironment& e = scene.environment;
    m_gl.UseProgram(m_sky);
    m_gl.Uniform(m_sky, m_sky.Uniform("uInverseViewProj"), glm::inverse(viewProj));
    m_gl.Uniform(m_sky, m_sky.Uniform("uZenith"), e.skyZenith);
    m_gl.Uniform(m_sky, m_sky.Uniform("uHorizon"), e.skyHorizon);
    m_gl.Uniform(m_sky, m_sky.Uniform("uGround"), e.ambientGround * 0.8f);
    // Without a light the sun's colour is black, and the downward direction is just a valid value
    // to send.
    const glm::vec3 sunDir = scene.light ? scene.light->direction : glm::vec3(0, -1, 0);
    const glm::vec3 sunColour = scene.light ? scene.light->colour : glm::vec3(0.0f);
    m_gl.Uniform(m_sky, m_sky.Uniform("uSunDir"), sunDir);
    m_gl.Uniform(m_sky, m_sky.Uniform("uSunColour"), sunColour);
    // Drawn after the opaque meshes at the far plane: only the pixels they
    // left are shaded.
    m_gl.Enable(GL_DEPTH_TEST, true);
    // The cleared depth is the far plane's own depth, so an equal depth has to pass; GL_LESS would
    // reject the sky everywhere.
    m_gl.DepthFunc(GL_LEQUAL);
    m_gl.DepthMask(false);
    m_gl.Enable(GL_CULL_FACE, false);
    m_gl.Enable(GL_BLEND, false);
    m_gl.BindVertexArray(m_emptyVao);
    m_gl.DrawArrays(3);
}

// Draws one camera's view into the framebuffer that is already bound. vp is a top-down rectangle
// within target, and its height must not be zero, as the aspect divides by it. Counts are added to
// stats, not reset.
void WorldPass::DrawCamera(const FrameScene& scene, const CameraItem& cameraItem, glm::ivec4 vp,
                           glm::ivec2 target, MaterialTextures& textures, RenderStats& stats) {
    const Camera& camera = *cameraItem.camera;
    const float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
    const glm::mat4 viewProj = camera.Projection(aspect) * cameraItem.view;
    // GL counts viewport rows from the bottom.
    const glm::ivec4 glRect(vp.x, target.y - vp.y - vp.w, vp.z, vp.w);
    m_gl.Viewport(glRect);
    // A clear of the whole target needs no scissor.
    const bool whole = glRect == glm::ivec4(0, 0, target.x, target.y);
    if (camera.clear != CameraClear::Nothing) {
        m_gl.Enable(GL_SCISSOR_TEST, !whole);
        // A clear ignores the viewport, so without the scissor a partial view would wipe the rest
        // of the target.
        if (!whole) m_gl.Scissor(glRect);
        m_gl.DepthMask(true);
    }
    switch (camera.clear) {
        // Colour is not cleared for the sky, since DrawSky later fills the pixels the opaque
        // meshes leave.
        case CameraClear::Sky:
        case CameraClear::DepthOnly:
            m_gl.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Colour:
            m_gl.ClearColour({camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, 1.0f});
            m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    m_gl.Enable(GL_SCISSOR_TEST, false);

    const glm::vec3 eye = cameraItem.position;
    scene.VisibleMeshes(cameraItem, aspect, m_visible);
    m_opaque.clear();
    m_transparent.clear();
    const auto distanceSquared = [&](const glm::vec3& centre) {
        const glm::vec3 d = centre - eye;
        return glm::dot(d, d);
    };
    for (const MeshItem* item : m_visible) {
        if (StaticBatches::Merges(*item)) continue;
        const Material& m = item->renderer->material;
        SortedItem sorted{item, nullptr, textures.Get(m.texture), distanceSquared(item->centre),
                          item->radius};
        (m.transparent || m.colour.a < 0.999f ? m_transparent : m_opaque).push_back(sorted);
    }
    // Needed here as well, because DrawShadows can return before its own update. The sorted items
    // keep pointers into this list, so it must not be updated again until they are drawn.
    m_batches.Update(scene);
    const Frustum frustum(viewProj);
    for (const StaticBatch& b : m_batches.Batches()) {
        if (!camera.Draws(b.layer) || !frustum.Touches(b.centre, b.radius)) continue;
        // A cell's batch is as near as the nearest point of its box: drawn
        // among the near things, never last as if it were all around.
        const bool cell = !b.large;
        // Clamping the eye to the box gives its nearest point, or the eye itself when inside, for
        // a distance of 0. The radius of 0 stored with a cell then keeps the sort below from
        // treating it as surrounding the eye.
        const float distance =
            cell ? distanceSquared(glm::clamp(eye, b.low, b.high)) : distanceSquared(b.centre);
        m_opaque.push_back({nullptr, &b, textures.Get(b.look.texture), distance, cell ? 0.0f : b.radius});
    }
    // Opaque meshes near to far, so the depth test spares the pixels behind
    // them; those the eye is inside (the ground, a room) last, as they
    // cover everything else.
    std::sort(m_opaque.begin(), m_opaque.end(), [](const SortedItem& a, const SortedItem& b) {
        // Both sides are squares: a floor of radius 50 with its centre 10 away compares 100 with
        // 2500 and goes last.
        const bool aAround = a.distanceSquared < a.radius * a.radius;
        const bool bAround = b.distanceSquared < b.radius * b.radius;
        if (aAround != bAround) return bAround;
        return a.distanceSquared < b.distanceSquared;
    });
    // Blending mixes with what is already in the target, so the far things have to be there before
    // the near ones.
    std::sort(m_transparent.begin(), m_transparent.end(),
              [](const SortedItem& a, const SortedItem& b) { return a.distanceSquared > b.distanceSquared; });

    // The first-person weapon stays out of the world's shadows, which were
    // cast around the main camera and would cut across it oddly.
    const bool shadows = m_shadowReady && !camera.Draws(layers::kFirstPerson);
    // Lit may hand back the pixel-lit program instead of the variant asked for, so uniforms and
    // program are both taken from m_active. Pixel lighting has no separate shadowed variant and is
    // switched by uShadowOn.
    m_active = Lit(m_pixelLighting ? kPixelLit : shadows ? kVertexLitShadowed : kVertexLit);
    const LitUniforms& u = m_active->u;
    GlProgram& p = m_active->program;
    const RenderEnvironment& e = scene.environment;
    // The surface textures and batches made while sorting were bound to be filled.
    m_gl.ForgetTextures();
    m_gl.ForgetVertexArray();
    m_gl.UseProgram(p);
    m_gl.Uniform(p, u.viewProj, viewProj);
    m_gl.Uniform(p, u.cameraPos, eye);
    const glm::vec3 lightDir = scene.light ? scene.light->direction : glm::vec3(0, -1, 0);
    const glm::vec3 lightColour = scene.light ? scene.light->colour : glm::vec3(0.0f);
    m_gl.Uniform(p, u.lightDir, lightDir);
    m_gl.Uniform(p, u.lightColour, lightColour);
    m_gl.Uniform(p, u.ambientSky, e.ambientSky);
    m_gl.Uniform(p, u.ambientGround, e.ambientGround);
    m_gl.Uniform(p, u.fog, glm::vec4(e.fogStart, e.fogEnd, e.fog ? 1.0f : 0.0f, 0.0f));
    m_gl.Uniform(p, u.fogColour, e.fogColour);
    m_gl.Uniform(p, u.shadowOn, shadows ? 1.0f : 0.0f);
    m_gl.Uniform(p, u.shadowTexel, m_shadowSize > 0 && m_shadowFilter ? 1.0f / m_shadowSize : 0.0f);
    m_gl.Uniform(p, u.shadowMatrix, m_shadowMatrix);
    // Samplers take texture unit numbers: unit 0 changes with each run's surface texture, while
    // unit 1 holds the shadow map for the whole camera.
    m_gl.Uniform(p, u.texture, 0);
    m_gl.Uniform(p, u.shadowMap, 1);
    m_gl.BindTexture(1, m_shadowTexture);

    // Every instance of the camera's draws goes up in one upload before the first of them.
    const auto add = [&](DrawRuns& runs, const SortedItem& s, bool anyOrder) {
        if (s.batch)
            runs.AddAnyOrder(BatchPart(*s.batch, s.texture));
        else
            AddItemParts(*s.item, s.texture, runs, !anyOrder);
    };
    m_runs.Clear();
    for (const SortedItem& s : m_opaque) add(m_runs, s, true);
    m_blendedRuns.Clear();
    for (const SortedItem& s : m_transparent) add(m_blendedRuns, s, false);
    m_litInstances.Clear();
    const std::vector<DrawRun>& opaque = m_runs.Build(m_litInstances, DrawRuns::Records::Lit);
    // Both builds add to the same instance buffer, but each has a DrawRuns of its own, so the
    // first list of runs is still intact when it is drawn.
    const std::vector<DrawRun>& blended = m_blendedRuns.Build(m_litInstances, DrawRuns::Records::Lit);
    m_litInstances.Upload();
    const auto draw = [&](const DrawRun& run) {
        m_gl.BindTexture(0, run.texture);
        DrawRunOf(run, m_litInstances);
        ++stats.worldDrawCalls;
        // Three indices make a triangle: 36 indices drawn for 10 instances add 120.
        stats.triangles += run.count / 3 * run.instances.count;
    };

    m_gl.Enable(GL_DEPTH_TEST, true);
    m_gl.DepthFunc(GL_LEQUAL);
    m_gl.DepthMask(true);
    m_gl.Enable(GL_CULL_FACE, true);
    m_gl.CullFace(GL_BACK);
    m_gl.Enable(GL_BLEND, false);
    for (const DrawRun& run : opaque) draw(run);
    // The sky goes before the blended meshes: they write no depth, so a later sky would paint over
    // them, and they need it behind them to mix with.
    if (camera.clear == CameraClear::Sky) {
        DrawSky(scene, viewProj);
        ++stats.worldDrawCalls;
    }
    // The driver makes its code for a way of drawing when first asked: the
    // first see-through thing (a smoke puff, a shield) would wait for that
    // mid-fight, so a triangle of no area asks for it with the first frame.
    const std::pair<int64_t, GLuint> blendKey{m_gl.DrawFramebuffer(), p.Id()};
    const bool blendReady =
        std::find(m_blendReady.begin(), m_blendReady.end(), blendKey) != m_blendReady.end();
    const bool warmBlend = blended.empty() && !blendReady && !opaque.empty();
    if (!blended.empty() || warmBlend) {
        // DrawSky may have switched program, culling and depth state, so the state is set again
        // here.
        m_gl.UseProgram(p);
        m_gl.Enable(GL_DEPTH_TEST, true);
        m_gl.DepthFunc(GL_LEQUAL);
        m_gl.Enable(GL_CULL_FACE, true);
        m_gl.Enable(GL_BLEND, true);
        // Alpha has factors of its own, so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 +
        // 0.5 * 0.5 = 0.75.
        m_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended meshes are still hidden by opaque ones in front, but without depth writes they
        // do not cut each other out.
        m_gl.DepthMask(false);
        for (const DrawRun& run : blended) draw(run);
        if (warmBlend) {
            m_gl.BindVertexArray(m_vao);
            m_gl.DrawElementsInstanced(m_nothing.count, m_nothing.first, 1);
        }
        if (!blendReady) m_blendReady.push_back(blendKey);
    }
    ++stats.camerasDrawn;
}

// The part points at the batch's look instead of owning a copy, so the batch must outlive it.
DrawPart WorldPass::BatchPart(const StaticBatch& batch, GLuint texture) const {
    // Its tiling is in its uvs already, its triangles in world space.
    return {m_batches.Vao(),
            static_cast<GLsizei>(batch.firstIndex),
            static_cast<GLsizei>(batch.indexCount),
            texture,
            glm::mat4(1.0f),
            &batch.look,
            glm::vec2(1.0f)};
}

// Most shapes become one part. A capsule becomes two or three, as a tube with an empty span is
// skipped. Callers pass inOrder for blended items, where regrouping would change the picture.
void WorldPass::AddItemParts(const MeshItem& item, GLuint texture, DrawRuns& runs, bool inOrder) {
    const MeshInstance& r = *item.renderer;
    const auto add = [&](const IndexSpan& span, const glm::mat4& model) {
        const DrawPart part{m_vao, span.first, span.count, texture, model, &r.material, r.UvScale()};
        if (inOrder)
            runs.AddInOrder(part);
        else
            runs.AddAnyOrder(part);
    };
    if (r.mesh != MeshKind::Capsule) {
        add(m_ranges[static_cast<int>(r.mesh)], item.model);
        return;
    }
    for (const CapsulePart& part : CapsuleParts(item))
        if (part.span.count > 0) add(part.span, part.model);
}

// The caller must already have uploaded the instances and chosen program and texture. The vertex
// array is bound before the run's own slice of the instance buffer, and then a single call draws
// all of its instances.
void WorldPass::DrawRunOf(const DrawRun& run, InstanceBuffer& instances) {
    m_gl.BindVertexArray(run.vao);
    instances.Bind(run.instances);
    m_gl.DrawElementsInstanced(run.count, run.first, run.instances.count);
}

}  // namespace rv
