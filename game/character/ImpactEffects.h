#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class World;
}

namespace game {

// What a bullet strikes, for how the strike looks: a cloud of dust on sand
// and earth, sparks off metal, chips and grit off concrete, brick and wood.
enum class ImpactSurface { Dust, Sparks, Chips };

// The surface of a struck object, read from how it is drawn (its own mesh
// or, for a model of parts, its first part's).
ImpactSurface SurfaceOf(const rv::SceneObject& struck);

// The marks and flashes shots leave: bullet holes on walls, puffs of blood
// on bodies, tracers and blasts. One per scene, made on first use; every
// kind is a small pool, so a long fight never piles up objects.
class ImpactEffects : public rv::Component {
  public:
    int maxHoles = 64;
    int maxPuffs = 16;
    int maxTracers = 24;
    float holeLifetime = 14.0f;
    float puffLifetime = 0.35f;
    float tracerLifetime = 0.06f;

    void BulletHole(const glm::vec3& point, const glm::vec3& normal,
                    ImpactSurface surface = ImpactSurface::Chips);
    void BloodPuff(const glm::vec3& point, const glm::vec3& normal);
    void Tracer(const glm::vec3& from, const glm::vec3& to);
    // An explosion: a flash, a fireball, smoke that climbs and lingers, and
    // debris thrown out and falling back.
    void Blast(const glm::vec3& point, float radius);

    static ImpactEffects& Of(rv::World& world);
    int LiveCount() const;

    void OnFrame() override;

  private:
    struct Mark {
        rv::Ref<rv::SceneObject> object;
        float age = 0.0f;
        float life = 0.0f;
        int kind = 0;
        float size = 0.0f;
    };
    Mark& Take(std::vector<Mark>& pool, int max, int kind);
    rv::SceneObject& TakeExplosion();
    std::vector<Mark> m_holes, m_puffs, m_tracers, m_blasts;
    std::vector<rv::Ref<rv::SceneObject>> m_explosions;  // particle rigs, reused in turn
    size_t m_nextExplosion = 0;
};

}  // namespace game
