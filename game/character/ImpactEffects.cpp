#include "game/character/ImpactEffects.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Billboard.h"
#include "engine/render/MeshInstance.h"
#include "engine/runtime/World.h"
#include "game/character/MathUtil.h"

namespace game {

namespace {
constexpr const char* kObjectName = "Impact Effects";
constexpr int kEffectsLayer = 2;  // nothing casts against effects

enum Kind { kHole = 0, kPuff = 1, kTracer = 2, kBlast = 3 };

glm::quat FacingAlong(const glm::vec3& normal) {
    // Quads face +Z; turn +Z onto the surface normal.
    const glm::vec3 n = glm::length(normal) > 1e-5f ? glm::normalize(normal) : glm::vec3(0.0f, 1.0f, 0.0f);
    return RotationFromTo(glm::vec3(0.0f, 0.0f, 1.0f), n);
}
}  // namespace

ImpactEffects& ImpactEffects::Of(rv::World& world) {
    // Asked for by every shot: the type's list, not a search by name.
    if (ImpactEffects* fx = world.FindComponent<ImpactEffects>(/*includeOff=*/true)) return *fx;
    rv::SceneObject& o = world.CreateObject(kObjectName);
    return o.Add<ImpactEffects>();
}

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

void ImpactEffects::BulletHole(const glm::vec3& point, const glm::vec3& normal) {
    Mark& m = Take(m_holes, maxHoles, kHole);
    rv::SceneObject& o = *m.object;
    const glm::vec3 n = glm::length(normal) > 1e-5f ? glm::normalize(normal) : glm::vec3(0.0f, 1.0f, 0.0f);
    o.SetPosition(point + n * 0.01f);
    o.SetRotation(FacingAlong(n));
    o.SetOn(true);
    m.age = 0.0f;
    m.life = holeLifetime;
    // A little spark at the moment of impact.
    Mark& spark = Take(m_puffs, maxPuffs, kPuff);
    spark.object->SetPosition(point + n * 0.05f);
    if (rv::Billboard* b = spark.object->Get<rv::Billboard>()) {
        b->colour = glm::vec4(0.75f, 0.7f, 0.6f, 0.8f);
        b->size = glm::vec2(0.25f);
    }
    spark.object->SetOn(true);
    spark.age = 0.0f;
    spark.life = puffLifetime * 0.6f;
    spark.size = 0.25f;
}

void ImpactEffects::BloodPuff(const glm::vec3& point, const glm::vec3& normal) {
    Mark& m = Take(m_puffs, maxPuffs, kPuff);
    const glm::vec3 n = glm::length(normal) > 1e-5f ? glm::normalize(normal) : glm::vec3(0.0f);
    m.object->SetPosition(point + n * 0.05f);
    if (rv::Billboard* b = m.object->Get<rv::Billboard>()) {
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
    if (length < 0.5f) return;
    Mark& m = Take(m_tracers, maxTracers, kTracer);
    rv::SceneObject& o = *m.object;
    // A thin streak along part of the path, nearer the target.
    const float streak = std::min(6.0f, length * 0.5f);
    o.SetPosition(from + d * (1.0f - streak * 0.5f / length) * 0.85f);
    o.SetRotation(RotationFromTo(glm::vec3(0.0f, 0.0f, 1.0f), d / length));
    if (rv::MeshInstance* r = o.Get<rv::MeshInstance>()) r->size = glm::vec3(0.012f, 0.012f, streak);
    o.SetOn(true);
    m.age = 0.0f;
    m.life = tracerLifetime;
}

void ImpactEffects::Blast(const glm::vec3& point, float radius) {
    for (int i = 0; i < 3; ++i) {
        Mark& m = Take(m_blasts, 6, kBlast);
        m.object->SetPosition(point + glm::vec3(0.0f, 0.3f + 0.4f * static_cast<float>(i), 0.0f));
        m.size = radius * (0.55f + 0.25f * static_cast<float>(i));
        if (rv::Billboard* b = m.object->Get<rv::Billboard>()) {
            b->colour = i == 2 ? glm::vec4(0.25f, 0.22f, 0.2f, 0.8f) : glm::vec4(1.0f, 0.6f, 0.2f, 1.0f);
            b->blend = i == 2 ? rv::BillboardBlend::Alpha : rv::BillboardBlend::Additive;
            b->size = glm::vec2(m.size * 0.3f);
        }
        m.object->SetOn(true);
        m.age = 0.0f;
        m.life = 0.5f + 0.5f * static_cast<float>(i);
    }
}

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
            const float t = m.life > 0.0f ? m.age / m.life : 1.0f;
            if (t >= 1.0f) {
                o->SetOn(false);
                continue;
            }
            if (rv::Billboard* b = o->Get<rv::Billboard>()) {
                b->size = glm::vec2(m.size * (0.3f + 0.9f * t));
                b->colour.a = (1.0f - t) * (m.kind == kBlast ? 1.0f : 0.9f);
            } else if (m.kind == kHole) {
                if (rv::MeshInstance* r = o->Get<rv::MeshInstance>())
                    r->material.colour.a = 0.85f * std::min(1.0f, (1.0f - t) * 4.0f);
            }
        }
    }
}

}  // namespace game
