/*
 * Shows bullet holes, puffs, tracers and explosions from pools of reused scene objects. A request
 * takes a mark from its pool, places and styles it, switches it on and restarts its age; OnFrame
 * then ages the marks that are on, fades or grows them, and switches them off when their life
 * ends, which frees them for the next request. Explosions also fire a rig of particle systems,
 * kept in a separate ring. Since objects are reused, a request must set again whatever an earlier
 * user may have changed.
 */
#include "game/character/ImpactEffects.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/runtime/World.h"
#include "game/character/MathUtil.h"

namespace game {

namespace {
constexpr const char* kObjectName = "Impact Effects";
constexpr int kEffectsLayer = 2;  // nothing casts against effects

// The kind decides which component Take puts on a new object: a mesh for holes and tracers, a
// billboard for puffs and blasts. It is fixed at creation, so a pool must be used with one kind.
enum Kind { kHole = 0, kPuff = 1, kTracer = 2, kBlast = 3 };
constexpr size_t kExplosionRigs = 4;

// One row of the explosion table. TakeExplosion uses the names, pictures, blends and counts to
// build a rig; Blast copies the rest in at each explosion, scaling the sizes and speed.
struct Burst {
    const char* name;
    const char* picture;
    rv::BillboardBlend blend;
    glm::vec4 from, to;
    float startSize, endSize, speed, lifetime, cone;
    int count;
    glm::vec3 gravity;
};

// Fire, smoke and debris of one explosion, at the size of a 1 m blast; the
// rig scales them to the real radius when it goes off.
constexpr Burst kBursts[] = {
    {"Fire",
     "spr_Glow",
     rv::BillboardBlend::Additive,
     {1.0f, 0.62f, 0.18f, 1.0f},
     {0.9f, 0.2f, 0.05f, 0.0f},
     0.55f,
     0.9f,
     1.6f,
     0.55f,
     80.0f,
     26,
     {0.0f, 1.5f, 0.0f}},
    {"Smoke",
     "spr_Smoke",
     rv::BillboardBlend::Alpha,
     {0.26f, 0.24f, 0.22f, 0.75f},
     {0.45f, 0.43f, 0.4f, 0.0f},
     0.5f,
     1.6f,
     0.9f,
     2.6f,
     60.0f,
     18,
     {0.0f, 0.9f, 0.0f}},
    {"Debris",
     "spr_Glow",
     rv::BillboardBlend::Alpha,
     {0.18f, 0.15f, 0.12f, 1.0f},
     {0.25f, 0.2f, 0.15f, 0.6f},
     0.06f,
     0.05f,
     5.5f,
     1.2f,
     70.0f,
     22,
     {0.0f, -9.8f, 0.0f}},
};

// A normal too short to normalize counts as straight up, so a missing normal lays the quad flat
// instead of yielding NaN.
glm::quat FacingAlong(const glm::vec3& normal) {
    // Quads face +Z; turn +Z onto the surface normal.
    const glm::vec3 n = glm::length(normal) > 1e-5f ? glm::normalize(normal) : glm::vec3(0.0f, 1.0f, 0.0f);
    return RotationFromTo(glm::vec3(0.0f, 0.0f, 1.0f), n);
}
}  // namespace

// Finds the shared instance by object name and creates it on first use, so callers in one world
// draw on the same pools. If the object found lacks the component, a new object is made.
ImpactEffects& ImpactEffects::Of(rv::World& world) {
    if (rv::SceneObject* o = world.FindObject(kObjectName, true))
        if (ImpactEffects* fx = o->Get<ImpactEffects>()) return *fx;
    rv::SceneObject& o = world.CreateObject(kObjectName);
    return o.Add<ImpactEffects>();
}

// Hands out a mark in three steps: the first one that is off, else a new one while the pool is
// below `max`, else the one with the greatest age, even though it is still showing. `max` must be
// at least 1. The caller sets age and life and switches the object on; until then an off mark
// still counts as free. The reference holds until the next Take on the same pool, which may grow
// the vector.
ImpactEffects::Mark& ImpactEffects::Take(std::vector<Mark>& pool, int max, int kind) {
    for (Mark& m : pool)
        if (m.object && !m.object->IsOn()) return m;
    if (static_cast<int>(pool.size()) < max) {
        rv::SceneObject& o = Object().CreateChild("Effect");
        o.layer = kEffectsLayer;
        if (kind == kHole || kind == kTracer) {
            rv::MeshInstance& r = o.Add<rv::MeshInstance>();
            r.castShadows = false;
            if (kind == kHole) {
                r.mesh = rv::MeshKind::Quad;
                r.size = glm::vec3(0.08f, 0.08f, 1.0f);
                // A round dark mark: the soft blob picture, darkened.
                r.material =
                    rv::Material::Textured("spr_BlobShadow", glm::vec2(1.0f), {0.1f, 0.09f, 0.08f, 0.9f});
                r.material.specular = 0.0f;
                r.material.transparent = true;
            } else {
                r.mesh = rv::MeshKind::Box;
                r.material.colour = glm::vec4(1.0f, 0.85f, 0.45f, 0.7f);
                r.material.unlit = true;
                r.material.transparent = true;
                r.material.emission = glm::vec3(1.0f, 0.8f, 0.4f);
            }
        } else {
            rv::Billboard& b = o.Add<rv::Billboard>();
            b.picture = "spr_Glow";
            b.blend = kind == kBlast ? rv::BillboardBlend::Additive : rv::BillboardBlend::Alpha;
        }
        pool.push_back({rv::Ref<rv::SceneObject>(&o), 0.0f, 0.0f, kind, 0.0f});
        return pool.back();
    }
    // Full: reuse the oldest.
    return *std::max_element(pool.begin(), pool.end(),
                             [](const Mark& a, const Mark& b) { return a.age < b.age; });
}

// Uses the mesh on the object itself or, failing that, the first one found among its direct
// children; deeper levels are not searched. Order matters: a texture name with both Sand and Metal
// gives Dust. Without a telling name, a specular of 0.8 or more still gives Sparks. No mesh at all
// gives Chips.
ImpactSurface SurfaceOf(const rv::SceneObject& struck) {
    const rv::MeshInstance* mesh = struck.Get<rv::MeshInstance>();
    for (size_t i = 0; !mesh && i < struck.ChildCount(); ++i) mesh = struck.Child(i)->Get<rv::MeshInstance>();
    if (!mesh) return ImpactSurface::Chips;
    const std::string& texture = mesh->material.texture;
    if (texture.find("Sand") != std::string::npos || texture.find("Grass") != std::string::npos)
        return ImpactSurface::Dust;
    if (texture.find("Metal") != std::string::npos || mesh->material.specular >= 0.8f)
        return ImpactSurface::Sparks;
    return ImpactSurface::Chips;
}

void ImpactEffects::BulletHole(const glm::vec3& point, const glm::vec3& normal, ImpactSurface surface) {
    Mark& m = Take(m_holes, maxHoles, kHole);
    rv::SceneObject& o = *m.object;
    const glm::vec3 n = glm::length(normal) > 1e-5f ? glm::normalize(normal) : glm::vec3(0.0f, 1.0f, 0.0f);
    // Lifted 0.01 off the surface so the quad does not flicker against the wall it lies on.
    o.SetPosition(point + n * 0.01f);
    o.SetRotation(FacingAlong(n));
    o.SetOn(true);
    m.age = 0.0f;
    m.life = holeLifetime;
    // What flies off at the moment of impact depends on what was struck.
    struct Look {
        const char* picture;
        rv::BillboardBlend blend;
        glm::vec4 colour;
        float size, life;
    };
    const Look look =
        surface == ImpactSurface::Dust
            ? Look{"spr_Smoke", rv::BillboardBlend::Alpha, {0.78f, 0.68f, 0.5f, 0.85f}, 0.6f, 1.6f}
        : surface == ImpactSurface::Sparks
            ? Look{"spr_Spark", rv::BillboardBlend::Additive, {1.0f, 0.85f, 0.45f, 1.0f}, 0.3f, 0.5f}
            : Look{"spr_Smoke", rv::BillboardBlend::Alpha, {0.62f, 0.6f, 0.57f, 0.8f}, 0.32f, 1.0f};
    // Hole and puff come from different pools, so this Take cannot invalidate `m`.
    Mark& spark = Take(m_puffs, maxPuffs, kPuff);
    spark.object->SetPosition(point + n * 0.08f);
    if (rv::Billboard* b = spark.object->Get<rv::Billboard>()) {
        b->picture = look.picture;
        b->blend = look.blend;
        b->colour = look.colour;
        b->size = glm::vec2(look.size);
    }
    spark.object->SetOn(true);
    spark.age = 0.0f;
    // The look's life is a factor, not seconds: dust lasts 1.6 times puffLifetime, sparks half of
    // it.
    spark.life = puffLifetime * look.life;
    spark.size = look.size;
}

void ImpactEffects::BloodPuff(const glm::vec3& point, const glm::vec3& normal) {
    Mark& m = Take(m_puffs, maxPuffs, kPuff);
    // Here a missing normal becomes zero rather than up, so the puff stays at the point itself.
    const glm::vec3 n = glm::length(normal) > 1e-5f ? glm::normalize(normal) : glm::vec3(0.0f);
    m.object->SetPosition(point + n * 0.05f);
    if (rv::Billboard* b = m.object->Get<rv::Billboard>()) {
        b->picture = "spr_Glow";  // the pool is shared with the strikes' puffs
        b->blend = rv::BillboardBlend::Alpha;
        b->colour = glm::vec4(0.55f, 0.03f, 0.02f, 0.9f);
        b->size = glm::vec2(0.3f);
    }
    m.object->SetOn(true);
    m.age = 0.0f;
    m.life = puffLifetime;
    m.size = 0.3f;
}

void ImpactEffects::Tracer(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Skips shots too short to show a streak, and keeps the divisions by `length` below away from
    // zero.
    if (length < 0.5f) return;
    Mark& m = Take(m_tracers, maxTracers, kTracer);
    rv::SceneObject& o = *m.object;
    // A thin streak along part of the path, nearer the target.
    const float streak = std::min(6.0f, length * 0.5f);
    // Places the streak's middle so that its front stops short of the target. For a 20 m shot the
    // streak is 6 and the middle lies at 20 * 0.85 * 0.85 = 14.45, covering 11.45 to 17.45 along
    // the path.
    o.SetPosition(from + d * (1.0f - streak * 0.5f / length) * 0.85f);
    o.SetRotation(RotationFromTo(glm::vec3(0.0f, 0.0f, 1.0f), d / length));
    if (rv::MeshInstance* r = o.Get<rv::MeshInstance>()) r->size = glm::vec3(0.012f, 0.012f, streak);
    o.SetOn(true);
    m.age = 0.0f;
    // A tracer does not travel: OnFrame leaves its place and look alone and just switches it off
    // when this time is up.
    m.life = tracerLifetime;
}

// Builds a new rig per call until there are kExplosionRigs, then reuses them in turn without
// checking whether one is still playing. With four rigs, the fifth blast restarts a used one.
rv::SceneObject& ImpactEffects::TakeExplosion() {
    if (m_explosions.size() < kExplosionRigs) {
        rv::SceneObject& rig = Object().CreateChild("Explosion");
        rig.layer = kEffectsLayer;
        for (const Burst& b : kBursts) {
            rv::SceneObject& o = rig.CreateChild(b.name);
            o.layer = kEffectsLayer;
            auto& p = o.Add<rv::ParticleSystem>();
            p.looping = false;
            p.playOnEnable = false;
            // With no steady emission and no looping, the particles come from the burst that Blast
            // sets up before Play.
            p.emissionRate = 0.0f;
            p.duration = 0.05f;
            p.maxParticles = b.count;
            auto& look = o.Add<rv::ParticleRenderer>();
            look.picture = b.picture;
            look.blend = b.blend;
        }
        m_explosions.emplace_back(&rig);
        return rig;
    }
    rv::SceneObject& rig = *m_explosions[m_nextExplosion % m_explosions.size()];
    ++m_nextExplosion;
    return rig;
}

void ImpactEffects::Blast(const glm::vec3& point, float radius) {
    rv::SceneObject& rig = TakeExplosion();
    rig.SetPosition(point + glm::vec3(0.0f, 0.2f, 0.0f));
    // A radius of 4 gives 1.4. Below about 1.7 the scale stays at 0.6, and above about 8.6 at 3,
    // so tiny blasts still show and huge ones stay bounded.
    const float scale = std::clamp(radius * 0.35f, 0.6f, 3.0f);
    for (size_t i = 0; i < rig.ChildCount(); ++i) {
        rv::ParticleSystem* p = rig.Child(i)->Get<rv::ParticleSystem>();
        if (!p || i >= std::size(kBursts)) continue;
        // Child i belongs to row i because TakeExplosion adds the children in table order;
        // reordering a rig's children would mix up the effects.
        const Burst& b = kBursts[i];
        p->startColor = b.from;
        p->endColor = b.to;
        p->startSize = b.startSize * scale;
        p->endSize = b.endSize * scale;
        // Speed grows with the square root, more slowly than size: at scale 1.4 the fire's 1.6
        // becomes about 1.89.
        p->startSpeed = b.speed * std::sqrt(scale);
        p->startLifetime = b.lifetime;
        p->coneAngle = b.cone;
        p->radius = 0.2f * scale;
        p->gravity = b.gravity;
        p->burstCount = b.count;
        p->Play();
    }
    // Three billboards stacked upward, the higher ones larger and longer lived. For radius 4 the
    // sizes are 2.2, 3.2 and 4.2 and the lives 0.5, 1 and 1.5 s. The top one is dark smoke, the
    // others an additive glow. The pool of 6 holds two blasts; a third within that time takes over
    // the oldest marks.
    for (int i = 0; i < 3; ++i) {
        Mark& m = Take(m_blasts, 6, kBlast);
        m.object->SetPosition(point + glm::vec3(0.0f, 0.3f + 0.4f * static_cast<float>(i), 0.0f));
        m.size = radius * (0.55f + 0.25f * static_cast<float>(i));
        if (rv::Billboard* b = m.object->Get<rv::Billboard>()) {
            b->colour = i == 2 ? glm::vec4(0.25f, 0.22f, 0.2f, 0.8f) : glm::vec4(1.0f, 0.6f, 0.2f, 1.0f);
            b->blend = i == 2 ? rv::BillboardBlend::Alpha : rv::BillboardBlend::Additive;
            // The 0.3 matches the factor OnFrame starts from, so the size does not jump on the
            // first update.
            b->size = glm::vec2(m.size * 0.3f);
        }
        m.object->SetOn(true);
        m.age = 0.0f;
        m.life = 0.5f + 0.5f * static_cast<float>(i);
    }
}

// Counts the pooled marks that are on; the particle rigs of explosions are not included.
int ImpactEffects::LiveCount() const {
    int n = 0;
    for (const auto* pool : {&m_holes, &m_puffs, &m_tracers, &m_blasts})
        for (const Mark& m : *pool)
            if (m.object && m.object->IsOn()) ++n;
    return n;
}

void ImpactEffects::OnFrame() {
    const float dt = GetTime().delta;
    for (auto* pool : {&m_holes, &m_puffs, &m_tracers, &m_blasts}) {
        for (Mark& m : *pool) {
            rv::SceneObject* o = m.object.Get();
            if (!o || !o->IsOn()) continue;
            m.age += dt;
            // A life of zero or less counts as finished, which avoids dividing by it and ends the
            // mark at this update.
            const float t = m.life > 0.0f ? m.age / m.life : 1.0f;
            if (t >= 1.0f) {
                o->SetOn(false);
                continue;
            }
            if (rv::Billboard* b = o->Get<rv::Billboard>()) {
                // Grows from 0.3 to 1.2 times the mark's size: a dust puff of 0.6 goes from 0.18
                // to about 0.72.
                b->size = glm::vec2(m.size * (0.3f + 0.9f * t));
                // Replaces the alpha given at the request, so that value lasts just until the
                // first update.
                b->colour.a = (1.0f - t) * (m.kind == kBlast ? 1.0f : 0.9f);
            } else if (m.kind == kHole) {
                // Holes hold 0.85 alpha for three quarters of their life and fade over the last:
                // at t = 0.9 the alpha is 0.85 * 0.4 = 0.34.
                if (rv::MeshInstance* r = o->Get<rv::MeshInstance>())
                    r->material.colour.a = 0.85f * std::min(1.0f, (1.0f - t) * 4.0f);
            }
        }
    }
}

}  // namespace game
