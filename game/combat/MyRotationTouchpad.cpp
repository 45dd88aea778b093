/*
 * Turns a displayed model by dragging. Pointer events store the latest position and start or end
 * the drag; the physics step compares that position with the one from the step before and rotates
 * the model by the difference. The model's AutoSpin is off during a drag and on again afterwards.
 */
#include "game/combat/MyRotationTouchpad.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"
#include "game/combat/AutoSpin.h"

namespace game {

void MyRotationTouchpad::SetRotateableObject(rv::SceneObject* obj) {
    RotatableH.Reset(obj);
}

void MyRotationTouchpad::ActivateTouchpad() {
    // Both positions start at the press, so the first step does not turn the model by the distance
    // from the previous drag.
    lastPosition = currentPosition = m_pointer;
    deltaPosition = glm::vec2(0.0f);
    if (rv::SceneObject* o = RotatableH.Get())
        if (AutoSpin* spin = o->Get<AutoSpin>()) spin->SetEnabled(false);
    istouchpadactive = true;
}

void MyRotationTouchpad::DeactivateTouchpad() {
    istouchpadactive = false;
    if (rv::SceneObject* o = RotatableH.Get())
        if (AutoSpin* spin = o->Get<AutoSpin>()) spin->SetEnabled(true);
}

// Moves that arrive between two steps merge into one turn: 50 units to the right at speed 0.1 give
// -5 degrees about the vertical axis.
void MyRotationTouchpad::OnPhysicsStep() {
    if (!istouchpadactive) return;
    currentPosition = m_pointer;
    deltaPosition = currentPosition - lastPosition;
    lastPosition = currentPosition;
    rv::SceneObject* o = RotatableH.Get();
    if (!o || deltaPosition.x == 0.0f) return;
    // A drag to the right turns the front of the model to the right.
    o->localRotation =
        glm::angleAxis(glm::radians(-deltaPosition.x * RotationSpeed), glm::vec3(0.0f, 1.0f, 0.0f)) *
        o->localRotation;
}

void MyRotationTouchpad::OnPointerPressed(const rv::PointerEvent& data) {
    m_pointer = data.position;
    ActivateTouchpad();
}

void MyRotationTouchpad::OnPointerMoved(const rv::PointerEvent& data) {
    m_pointer = data.position;
}

void MyRotationTouchpad::OnPointerReleased(const rv::PointerEvent& data) {
    m_pointer = data.position;
    DeactivateTouchpad();
}

}  // namespace game
