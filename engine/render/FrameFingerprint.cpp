/*
 * Reduces a frame's drawing input to one 64-bit number, so that frames can be compared without
 * rendering them. The two entry points walk the UI batch or the collected scene in a fixed order
 * and feed each field to a running hash, whose state depends on everything added before. Order
 * therefore matters, and a new field that changes the picture has to be added here too, or a
 * change in it goes unnoticed. Floats are hashed by their bits, so 0.0 and -0.0 count as
 * different.
 */
#include "engine/render/FrameFingerprint.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameScene.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/UiBatch.h"

namespace rv {

void FrameFingerprint::Mix(uint64_t word) {
    // One multiply and a fold per word (in the manner of wyhash's mum).
    const __uint128_t product = static_cast<__uint128_t>(m_state ^ word) * 0xa0761d6478bd642full;
    // Folding the high half back in matters: in the low half alone, a high input bit could affect
    // only the bits at or above its own position.
    m_state = static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// Each call starts on a fresh word, so the same bytes split over several calls can give another
// result than one call would. Callers must keep their grouping of fields stable for fingerprints
// to compare.
void FrameFingerprint::Add(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) {
        uint64_t word;
        // Copying through memcpy allows data at any alignment.
        std::memcpy(&word, p, 8);
        Mix(word);
    }
    if (bytes > 0) {
        uint64_t word = 0;
        std::memcpy(&word, p, bytes);
        // The 1 to 7 leftover bytes are padded with zeros, so their count is mixed in at bit 59
        // and up. On a little-endian machine the bytes fill at most bits 0 to 55 and the two do
        // not overlap: a lone byte 5 and the pair 5, 0 give different words.
        Mix(word ^ (uint64_t{bytes} << 59));
    }
}

// Reading leaves the state as it is, so more data can be added afterwards.
uint64_t FrameFingerprint::Value() const {
    return m_state;
}

namespace {

template <int N>
void AddVec(FrameFingerprint& f, const glm::vec<N, float>& v) {
    f.AddFloats(glm::value_ptr(v), N);
}

void AddMatrix(FrameFingerprint& f, const glm::mat4& m) {
    f.AddFloats(glm::value_ptr(m), 16);
}

void AddMaterial(FrameFingerprint& f, const Material& m) {
    AddVec(f, m.colour);
    f.AddText(m.texture);
    AddVec(f, m.tiling);
    f.AddValue(m.tilesPerMetre);
    f.AddValue(m.specular);
    f.AddValue(m.shininess);
    AddVec(f, m.emission);
    f.AddValue(m.unlit);
    f.AddValue(m.transparent);
}

void AddCamera(FrameFingerprint& f, const CameraItem& item) {
    const Camera& c = *item.camera;
    // The camera's address is part of the hash, so two cameras with equal settings still differ,
    // and a fingerprint is comparable only within one run of the program.
    f.AddValue(reinterpret_cast<uintptr_t>(item.camera));
    AddVec(f, item.position);
    AddMatrix(f, item.view);
    f.AddValue(c.fieldOfView);
    f.AddValue(c.nearClip);
    f.AddValue(c.farClip);
    f.AddValue(c.cullingMask);
    f.AddValue(c.depth);
    f.AddValue(static_cast<int>(c.clear));
    AddVec(f, c.clearColour);
    AddVec(f, c.viewport);
    f.AddValue(c.overWidgets);
}

void AddMesh(FrameFingerprint& f, const MeshItem& item) {
    const MeshInstance& m = *item.renderer;
    f.AddValue(static_cast<int>(m.mesh));
    AddMatrix(f, item.model);
    // The size is already multiplied into the model matrix, but goes in by itself as well: a mesh
    // of size 2 and one of size 1 under a parent scaled by 2 are told apart.
    AddVec(f, m.size);
    f.AddValue(item.layer);
    f.AddValue(m.castShadows);
    AddMaterial(f, m.material);
}

void AddEnvironment(FrameFingerprint& f, const RenderEnvironment& e) {
    AddVec(f, e.ambientSky);
    AddVec(f, e.ambientGround);
    f.AddValue(e.fog);
    AddVec(f, e.fogColour);
    f.AddValue(e.fogStart);
    f.AddValue(e.fogEnd);
    AddVec(f, e.skyZenith);
    AddVec(f, e.skyHorizon);
    f.AddValue(e.shadowDistance);
}

}  // namespace

uint64_t FingerprintUi(const UiBatch& batch, glm::ivec2 size) {
    FrameFingerprint f;
    f.AddValue(size.x);
    f.AddValue(size.y);
    for (const UiVertex& v : batch.Vertices()) {
        AddVec(f, v.position);
        AddVec(f, v.uv);
        f.Add(&v.colour, sizeof v.colour);
    }
    f.Add(batch.Indices().data(), batch.Indices().size() * sizeof(uint32_t));
    for (const UiDrawCommand& c : batch.Commands()) {
        f.AddValue(c.page);
        f.AddValue(c.firstIndex);
        f.AddValue(c.indexCount);
        // The flag goes in first, so a command without a clip differs from one with a clip,
        // whatever the clip holds.
        f.AddValue(c.clip.has_value());
        if (c.clip) f.Add(&*c.clip, sizeof *c.clip);
    }
    return f.Value();
}

uint64_t FingerprintScene(const FrameScene& scene) {
    FrameFingerprint f;
    // Each list is preceded by its count, which marks in the hashed stream where one list ends and
    // the next begins.
    f.AddValue(scene.cameras.size());
    for (const CameraItem& c : scene.cameras) AddCamera(f, c);
    f.AddValue(scene.meshes.size());
    for (const MeshItem& m : scene.meshes) AddMesh(f, m);
    f.AddValue(scene.billboards.size());
    for (const BillboardItem& item : scene.billboards) {
        const Billboard& b = *item.billboard;
        AddVec(f, item.position);
        f.AddValue(item.layer);
        f.AddText(b.picture);
        AddVec(f, b.size);
        AddVec(f, b.colour);
        f.AddValue(b.rotation);
        f.AddValue(static_cast<int>(b.blend));
    }
    f.AddValue(scene.billboardSets.size());
    for (const BillboardSetItem& item : scene.billboardSets) {
        const BillboardSet& s = *item.set;
        f.AddValue(item.layer);
        f.AddText(s.picture);
        f.AddValue(static_cast<int>(s.blend));
        // Sets hold varying numbers of quads, so the inner count is needed as well to keep
        // neighbouring sets apart.
        f.AddValue(s.quads.size());
        for (const BillboardSet::Quad& q : s.quads) {
            AddVec(f, q.position);
            AddVec(f, q.size);
            AddVec(f, q.colour);
            f.AddValue(q.rotation);
        }
    }
    f.AddValue(scene.particles.size());
    for (const ParticleItem& item : scene.particles) {
        f.AddValue(item.layer);
        // The collected item supplies the picture and blend, with the defaults already filled in
        // for a system that has no renderer component.
        f.AddText(*item.picture);
        f.AddValue(item.additive);
        const std::vector<Particle>& particles = item.system->Particles();
        f.AddValue(particles.size());
        for (const Particle& p : particles) {
            AddVec(f, p.position);
            AddVec(f, p.color);
            f.AddValue(p.size);
        }
    }
    f.AddValue(scene.light.has_value());
    if (scene.light) {
        AddVec(f, scene.light->direction);
        AddVec(f, scene.light->colour);
        f.AddValue(scene.light->castShadows);
    }
    AddEnvironment(f, scene.environment);
    return f.Value();
}

}  // namespace rv
