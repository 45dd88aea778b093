/*
 * Renders the 3D world with OpenGL: a depth map seen from the light, then for each camera the
 * opaque meshes, the sky and the transparent meshes. Init must succeed first, as it builds the
 * programs and puts all basic shapes into one shared vertex and index buffer. DrawShadows comes
 * before DrawCamera, which reads the map, its matrix and m_shadowReady; it leaves the shadow
 * framebuffer bound, so the caller binds the target in between. Static meshes that can be merged
 * go through m_batches and the others one by one, and both passes use the same test to keep them
 * apart.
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

// The order here is the order of the shapes in the shared buffers. A shape left out would keep
// whatever range m_ranges starts with, as UploadMeshes fills only these.
constexpr MeshKind kKinds[] = {MeshKind::Box,      MeshKind::Plane, MeshKind::Sphere, MeshKind::Capsule,
                               MeshKind::Cylinder, MeshKind::Cone,  MeshKind::Quad};

}  // namespace

// The GL context that made these objects must still be current here.
WorldPass::~WorldPass() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_emptyVao) glDeleteVertexArrays(1, &m_emptyVao);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ibo) glDeleteBuffers(1, &m_ibo);
    if (m_shadowFbo) glDeleteFramebuffers(1, &m_shadowFbo);
    if (m_shadowTexture) glDeleteTextures(1, &m_shadowTexture);
}

bool WorldPass::Init(int shadowMapSize, bool shadowFilter, std::string& error) {
    if (!m_depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment, error) ||
        !m_sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error))
        return false;
    // The lighting every driver must manage; the others fall back on it.
    if (!Lit(kPixelLit)) {
        error = m_buildError;
        return false;
    }
    m_depthModel = m_depth.Uniform("uModel");
    m_depthViewProj = m_depth.Uniform("uViewProj");
    UploadMeshes();
    glGenVertexArrays(1, &m_emptyVao);

    SetShadows(shadowMapSize, shadowFilter);
    return true;
}

// Builds a lighting program the first time it is asked for and remembers the attempt, so a failed
// variant is neither compiled nor logged again each frame. A variant without a program falls back
// to kPixelLit, and only kPixelLit itself can yield null, so the call goes at most one level deep.
WorldPass::LitProgram* WorldPass::Lit(LitVariant variant) {
    LitProgram& lit = m_lit[variant];
    if (!lit.tried) {
        lit.tried = true;
        bool built = false;
        // GLSL wants the version line before everything else, so the define and the shared vertex
        // inputs are joined on after it.
        const std::string head =
            std::string("#version 300 es\n") + (variant == kVertexLitShadowed ? "#define SHADOWS\n" : "");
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
            // The values go into the struct by position, so this list must keep the order of its
            // fields; a swap would compile and send values to the wrong uniforms.
            lit.u = {p.Uniform("uModel"),      p.Uniform("uViewProj"),      p.Uniform("uNormalMatrix"),
                     p.Uniform("uUvScale"),    p.Uniform("uShadowMatrix"),  p.Uniform("uColour"),
                     p.Uniform("uTexture"),    p.Uniform("uLightDir"),      p.Uniform("uLightColour"),
                     p.Uniform("uAmbientSky"), p.Uniform("uAmbientGround"), p.Uniform("uCameraPos"),
                     p.Uniform("uFog"),        p.Uniform("uFogColour"),     p.Uniform("uSpecular"),
                     p.Uniform("uEmission"),   p.Uniform("uUnlit"),         p.Uniform("uShadowMap"),
                     p.Uniform("uShadowOn"),   p.Uniform("uShadowTexel")};
        } else if (variant != kPixelLit) {
            Log::Warning("[Render] " + m_buildError + "; lighting at every pixel instead");
        }
    }
    if (lit.program.Id()) return &lit;
    return variant == kPixelLit ? nullptr : Lit(kPixelLit);
}

// Can be called again when settings change. The same size only changes the filter and keeps the
// current map; a new size drops the texture and framebuffer and marks the map as not ready until
// DrawShadows fills it. Size 0 turns shadows off. Making a new map ends with framebuffer 0 bound.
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
    };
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
        // Comparison mode makes a lookup return the result of the depth test instead of the depth,
        // which is what GL_LINEAR then blends.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &m_shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
        GLenum none = GL_NONE;
        // The framebuffer has no colour attachment, so drawing to and reading from colour are both
        // switched off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        // Size 0 makes DrawShadows return early, so a driver that refuses this framebuffer just
        // goes without shadows.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) m_shadowSize = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        setFilter();
    }
}

void WorldPass::UploadMeshes() {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const auto append = [&](const MeshData& mesh) {
        IndexSpan r{static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(mesh.indices.size())};
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        // Indices count from the start of the shared vertex buffer: if the shapes before this one
        // hold 24 vertices, its index 0 becomes 24. One vertex array then serves every shape, and
        // a draw needs only its range.
        for (uint32_t i : mesh.indices) indices.push_back(base + i);
        return r;
    };
    for (MeshKind kind : kKinds) m_ranges[static_cast<int>(kind)] = append(MeshData::Make(kind));
    m_openTube = m_ranges[static_cast<int>(MeshKind::Capsule)];
    // The sphere is made from the top down with an even number of rings:
    // the first half of its triangles is the upper half.
    const IndexSpan sphere = m_ranges[static_cast<int>(MeshKind::Sphere)];
    // Dividing by 6 before multiplying by 3 keeps the half on a whole triangle: 960 indices give
    // 480.
    m_dome = {sphere.first, sphere.count / 6 * 3};

    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    UploadMeshBuffers(m_vao, m_vbo, m_ibo, vertices, indices);
}

// Fills the shadow map for the area in front of the camera and sets m_shadowMatrix to match. A map
// is kept for m_shadowInterval calls: with 3, two calls reuse it and the third redraws. The matrix
// is left alone on reuse, since it must belong to the map that was drawn.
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
    // A shadow distance of 60 gives a radius of 30 and a centre 24 in front of the camera, so most
    // of the map lies ahead and a little behind it.
    const float radius = std::max(5.0f, scene.environment.shadowDistance * 0.5f);
    // The third column of the inverse view is the camera's backward axis in the world, hence the
    // minus sign.
    const glm::vec3 forward = -glm::normalize(glm::vec3(glm::inverse(camera.view)[2]));
    const glm::vec3 centre = camera.position + forward * radius * 0.8f;
    // A light shining almost straight down is parallel to the usual up vector, and lookAt could
    // not form a sideways axis from the two.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // The light's view stands at the world origin and only turns, so the texel grid stays fixed in
    // the world while the camera moves. The snapping below depends on that.
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), dir, up);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    // Whole texels only, so the shadows do not crawl as the camera moves.
    const float texel = 2.0f * radius / m_shadowSize;
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const float behind = 80.0f;  // casters between the sun and the area still cast
    // Light space looks down negative z, so -c.z is the centre's distance along the light. With
    // radius 30 the range starts 110 before the centre and ends 30 beyond it.
    const glm::mat4 lightProj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                           -c.z - radius - behind, -c.z + radius);
    const glm::mat4 lightViewProj = lightProj * lightView;
    // Moves clip coordinates from -1..1 to the 0..1 of texture and depth lookups: -1 becomes 0,
    // and 0 becomes 0.5.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    m_shadowMatrix = bias * lightViewProj;

    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glViewport(0, 0, m_shadowSize, m_shadowSize);
    // Clearing obeys both the scissor box and the depth mask, so the two are set before glClear; a
    // leftover box would keep old depths outside it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the light, so that lit surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 3.0f);
    m_depth.Use();
    glUniformMatrix4fv(m_depthViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    // Tests only the two directions across the light; the reach keeps casters whose centre is
    // outside but whose edge enters the map.
    const auto inMap = [&](const glm::vec3& at, float reach) {
        const glm::vec3 p = glm::vec3(lightView * glm::vec4(at, 1.0f));
        return std::abs(p.x - c.x) <= radius + reach && std::abs(p.y - c.y) <= radius + reach;
    };
    const auto casts = [&](int layer) {
        return camera.camera->Draws(layer) && layer != layers::kFirstPerson;
    };
    m_batches.Update(scene);
    if (m_batches.Vao()) {
        glBindVertexArray(m_batches.Vao());
        glUniformMatrix4fv(m_depthModel, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
        for (const StaticBatch& b : m_batches.Batches()) {
            if (!b.castShadows || !casts(b.layer) || !inMap(b.centre, b.radius)) continue;
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
            ++stats.shadowDrawCalls;
        }
    }
    glBindVertexArray(m_vao);
    for (const MeshItem& item : scene.meshes) {
        if (!item.renderer->castShadows || item.renderer->material.transparent) continue;
        // Items that Merges accepts were drawn with the batches above and would otherwise be drawn
        // twice.
        if (!casts(item.layer) || StaticBatches::Merges(item) || !inMap(item.centre, item.radius)) continue;
        DrawDepth(item, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    m_shadowReady = true;
}

void WorldPass::DrawDepth(const MeshItem& item, RenderStats& stats) {
    const auto draw = [&](const IndexSpan& r, const glm::mat4& model) {
        glUniformMatrix4fv(m_depthModel, 1, GL_FALSE, glm::value_ptr(model));
        glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(r.first) * sizeof(uint32_t)));
        ++stats.shadowDrawCalls;
    };
    if (item.renderer->mesh != MeshKind::Capsule) {
        draw(m_ranges[static_cast<int>(item.renderer->mesh)], item.model);
        return;
    }
    for (const CapsulePart& part : CapsuleParts(item))
        if (part.span.count > 0) draw(part.span, part.model);
}

// Splits a capsule into a tube and two half spheres, so the round ends are not stretched with the
// height. Size (1, 3, 1) gives a tube of 2 with domes at +1 and -1. When the height is no more
// than the width, the tube gets an empty range, which callers must skip.
std::array<WorldPass::CapsulePart, 3> WorldPass::CapsuleParts(const MeshItem& item) const {
    const glm::vec3 s = item.renderer->size;
    const float tube = std::max(0.0f, s.y - s.x);
    const glm::vec3 dome(s.x, s.x, s.z);
    const glm::mat4 top = glm::scale(glm::translate(item.placement, {0, 0.5f * tube, 0}), dome);
    // The lower dome is the upper one turned half a circle about x. A mirroring scale would
    // reverse the triangles' winding, and back-face culling would then remove the wrong side.
    const glm::mat4 bottom = glm::scale(
        glm::rotate(glm::translate(item.placement, {0, -0.5f * tube, 0}), glm::pi<float>(), {1, 0, 0}), dome);
    return {CapsulePart{tube > 0.0f ? m_openTube : IndexSpan{}, glm::scale(item.placement, {s.x, tube, s.z})},
            CapsulePart{m_dome, top}, CapsulePart{m_dome, bottom}};
}

void WorldPass::DrawSky(const FrameScene& scene, const glm::mat4& viewProj) {
    const RenderEnvironment& e = scene.environment;
    m_sky.Use();
    glUniformMatrix4fv(m_sky.Uniform("uInverseViewProj"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(viewProj)));
    glUniform3fv(m_sky.Uniform("uZenith"), 1, glm::value_ptr(e.skyZenith));
    glUniform3fv(m_sky.Uniform("uHorizon"), 1, glm::value_ptr(e.skyHorizon));
    const glm::vec3 ground = e.ambientGround * 0.8f;
    glUniform3fv(m_sky.Uniform("uGround"), 1, glm::value_ptr(ground));
    const glm::vec3 sunDir = scene.light ? scene.light->direction : glm::vec3(0, -1, 0);
    const glm::vec3 sunColour = scene.light ? scene.light->colour : glm::vec3(0.0f);
    glUniform3fv(m_sky.Uniform("uSunDir"), 1, glm::value_ptr(sunDir));
    glUniform3fv(m_sky.Uniform("uSunColour"), 1, glm::value_ptr(sunColour));
    // Drawn after the opaque meshes at the far plane: only the pixels they
    // left are shaded.
    glEnable(GL_DEPTH_TEST);
    // The depth buffer is cleared to the far plane, where the sky lies too, so GL_LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The three vertices read no buffers, so the vertex array bound here has no attributes. The
    // caller must bind its own again, along with its program and culling.
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Draws one camera's view into the rectangle vp of the bound target, with vp measured from the top
// left and needing a height above zero. Lists are gathered and sorted first, then drawn with the
// chosen lighting program, which stays in m_active for DrawMesh and SetLook.
void WorldPass::DrawCamera(const FrameScene& scene, const CameraItem& cameraItem, glm::ivec4 vp,
                           glm::ivec2 target, MaterialTextures& textures, RenderStats& stats) {
    const Camera& camera = *cameraItem.camera;
    const float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
    const glm::mat4 viewProj = camera.Projection(aspect) * cameraItem.view;
    // GL counts viewport rows from the bottom.
    glViewport(vp.x, target.y - vp.y - vp.w, vp.z, vp.w);
    // glClear ignores the viewport, so the scissor box keeps it from wiping other cameras' parts
    // of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, target.y - vp.y - vp.w, vp.z, vp.w);
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Sky:
        case CameraClear::DepthOnly:
            // Colour is left as it is: the sky covers what the meshes leave open, and a depth-only
            // camera draws over the earlier picture.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Colour:
            glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);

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
    m_batches.Update(scene);
    const Frustum frustum(viewProj);
    for (const StaticBatch& b : m_batches.Batches()) {
        if (!camera.Draws(b.layer) || !frustum.Touches(b.centre, b.radius)) continue;
        // A cell's batch is as near as the nearest point of its box: drawn
        // among the near things, never last as if it were all around.
        const bool cell = !b.large;
        const float distance =
            cell ? distanceSquared(glm::clamp(eye, b.low, b.high)) : distanceSquared(b.centre);
        // Radius 0 keeps a cell out of the test for meshes around the eye: inside its box the
        // distance is 0, and 0 < 0 is false, so it sorts first.
        m_opaque.push_back({nullptr, &b, textures.Get(b.look.texture), distance, cell ? 0.0f : b.radius});
    }
    // Opaque meshes near to far, so the depth test spares the pixels behind
    // them; those the eye is inside (the ground, a room) last, as they
    // cover everything else.
    std::sort(m_opaque.begin(), m_opaque.end(), [](const SortedItem& a, const SortedItem& b) {
        // A mesh of radius 50 whose centre is 20 away counts as around the eye, since 400 < 2500.
        const bool aAround = a.distanceSquared < a.radius * a.radius;
        const bool bAround = b.distanceSquared < b.radius * b.radius;
        if (aAround != bAround) return bAround;
        return a.distanceSquared < b.distanceSquared;
    });
    // Far to near, because blending needs the colours behind a surface to be there already.
    std::sort(m_transparent.begin(), m_transparent.end(),
              [](const SortedItem& a, const SortedItem& b) { return a.distanceSquared > b.distanceSquared; });

    // The first-person weapon stays out of the world's shadows, which were
    // cast around the main camera and would cut across it oddly.
    const bool shadows = m_shadowReady && !camera.Draws(layers::kFirstPerson);
    // Per-pixel lighting has one program and switches shadows by uniform; vertex lighting has a
    // separate program with shadows.
    m_active = Lit(m_pixelLighting ? kPixelLit : shadows ? kVertexLitShadowed : kVertexLit);
    const LitUniforms& u = m_active->u;
    const RenderEnvironment& e = scene.environment;
    m_active->program.Use();
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(eye));
    const glm::vec3 lightDir = scene.light ? scene.light->direction : glm::vec3(0, -1, 0);
    const glm::vec3 lightColour = scene.light ? scene.light->colour : glm::vec3(0.0f);
    glUniform3fv(u.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3fv(u.lightColour, 1, glm::value_ptr(lightColour));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(e.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(e.ambientGround));
    glUniform4f(u.fog, e.fogStart, e.fogEnd, e.fog ? 1.0f : 0.0f, 0.0f);
    glUniform3fv(u.fogColour, 1, glm::value_ptr(e.fogColour));
    glUniform1f(u.shadowOn, shadows ? 1.0f : 0.0f);
    // One texel as a fraction of the map, or 0 when the map is unfiltered.
    glUniform1f(u.shadowTexel, m_shadowSize > 0 && m_shadowFilter ? 1.0f / m_shadowSize : 0.0f);
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(m_shadowMatrix));
    glUniform1i(u.texture, 0);
    // Set even without shadows: samplers of different types may not point at the same unit, and
    // both start at 0.
    glUniform1i(u.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    // The draws below bind their textures to the active unit, so it has to be 0 again or they
    // would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glBindVertexArray(m_vao);
    GLuint bound = 0;
    GLuint boundVao = m_vao;
    // Skips rebinding when neighbours in the list share a texture or a vertex array.
    const auto draw = [&](const SortedItem& s) {
        if (s.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, s.texture);
            bound = s.texture;
        }
        const GLuint vao = s.batch ? m_batches.Vao() : m_vao;
        if (vao != boundVao) {
            glBindVertexArray(vao);
            boundVao = vao;
        }
        if (s.batch)
            DrawBatch(*s.batch, stats);
        else
            DrawItem(*s.item, stats);
    };
    for (const SortedItem& s : m_opaque) draw(s);
    if (camera.clear == CameraClear::Sky) {
        // The sky comes before the transparent meshes, which write no depth; drawn later, it would
        // paint over them.
        DrawSky(scene, viewProj);
        ++stats.worldDrawCalls;
    }
    if (!m_transparent.empty()) {
        // Restores what DrawSky changed: program, vertex array, culling and depth mode. The draw
        // lambda would not notice, as boundVao still holds the value from before the sky.
        m_active->program.Use();
        glBindVertexArray(m_vao);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target stays opaque: half-transparent over 1 gives
        // 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent meshes are still hidden by opaque ones but do not hide each other.
        glDepthMask(GL_FALSE);
        for (const SortedItem& s : m_transparent) draw(s);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    ++stats.camerasDrawn;
}

void WorldPass::DrawMesh(const IndexSpan& r, const glm::mat4& model, RenderStats& stats) {
    glUniformMatrix4fv(m_active->u.model, 1, GL_FALSE, glm::value_ptr(model));
    // Keeps normals upright on unevenly scaled meshes: with x doubled, the normal (1, 1, 0)
    // becomes (0.5, 1, 0), still at right angles to the stretched slope. It needs a model matrix
    // with an inverse, which a tube of height 0 would not have.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix3fv(m_active->u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(r.first) * sizeof(uint32_t)));
    ++stats.worldDrawCalls;
    stats.triangles += r.count / 3;
}

void WorldPass::SetLook(const Material& m, glm::vec2 uvScale) {
    const LitUniforms& u = m_active->u;
    glUniform4fv(u.colour, 1, glm::value_ptr(m.colour));
    glUniform2f(u.uvScale, uvScale.x, uvScale.y);
    glUniform2f(u.specular, m.specular, std::max(1.0f, m.shininess));
    glUniform3fv(u.emission, 1, glm::value_ptr(m.emission));
    glUniform1f(u.unlit, m.unlit ? 1.0f : 0.0f);
}

// The identity matrix and a UV scale of 1 mean that merged vertices must already hold world
// positions and final UVs.
void WorldPass::DrawBatch(const StaticBatch& batch, RenderStats& stats) {
    SetLook(batch.look, glm::vec2(1.0f));
    DrawMesh({static_cast<GLsizei>(batch.firstIndex), static_cast<GLsizei>(batch.indexCount)},
             glm::mat4(1.0f), stats);
}

void WorldPass::DrawItem(const MeshItem& item, RenderStats& stats) {
    const MeshInstance& r = *item.renderer;
    SetLook(r.material, r.UvScale());
    if (r.mesh != MeshKind::Capsule) {
        DrawMesh(m_ranges[static_cast<int>(r.mesh)], item.model, stats);
        return;
    }
    // The look set above serves all the parts, so a capsule costs up to three draw calls but one
    // set of material uniforms.
    for (const CapsulePart& part : CapsuleParts(item))
        if (part.span.count > 0) DrawMesh(part.span, part.model, stats);
}

}  // namespace rv
