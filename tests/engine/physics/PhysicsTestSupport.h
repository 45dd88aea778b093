#pragma once
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::test {

// A world with physics and one empty scene, stepped at 50 frames a second.
struct PhysicsFixture : HeadlessWorld {
    PhysicsWorld& physics = PhysicsWorld::Ensure(world);

    PhysicsFixture() : HeadlessWorld({.seed = 7, .frameSeconds = 0.02f, .scene = "Empty"}) {}
    SceneObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     int layer = 0) {
        SceneObject& o = world.CreateObject(name);
        o.localPosition = position;
        o.layer = layer;
        o.Add<BoxCollider>(size);
        return o;
    }
};

// Records every collider that entered, by its object's name.
class EnterProbe : public Component {
  public:
    explicit EnterProbe(std::vector<std::string>* journal) : m_journal(journal) {}
    void OnColliderEntered(Collider& other) override {
        m_journal->push_back(Object().name + "<" + other.Object().name);
    }

  private:
    std::vector<std::string>* m_journal;
};

}  // namespace rv::test
