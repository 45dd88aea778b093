#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// Drag to turn a model on show: while active, every physics step turns
// RotatableH about its vertical axis by the horizontal pointer movement.
class MyRotationTouchpad : public rv::Component, public rv::PointerListener {
  public:
    rv::Ref<rv::SceneObject> RotatableH;
    float RotationSpeed = 0.1f;
    bool istouchpadactive = false;
    glm::vec2 lastPosition{0.0f};
    glm::vec2 currentPosition{0.0f};
    glm::vec2 deltaPosition{0.0f};

    void ActivateTouchpad();
    void DeactivateTouchpad();
    void SetRotateableObject(rv::SceneObject* obj);

    void OnPhysicsStep() override;

    // The touch events of the screen showing the object: a press starts the
    // drag, moves feed it, a release ends it.
    void OnPointerPressed(const rv::PointerEvent& data) override;
    void OnPointerMoved(const rv::PointerEvent& data) override;
    void OnPointerReleased(const rv::PointerEvent& data) override;

  private:
    glm::vec2 m_pointer{0.0f};  // the latest pointer position heard
};

}  // namespace game
