/*
 * Converts a drag into a deflection vector and moves the knob to match. Start records the pad's
 * screen centre once, OnDrag measures from it, and releasing, enabling or disabling the widget
 * returns both stick and knob to zero.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_Joystick.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void MOTA_UI_Joystick::OnEnable() {
    Centre();
}

void MOTA_UI_Joystick::OnDisable() {
    Centre();
}

void MOTA_UI_Joystick::Start() {
    RectTransform* pad = backgroundSprite.get();
    if (!pad) {
        Debug::LogError("MOTA_UI_Joystick on " + gameObject()->name +
                        " has no backgroundSprite; the stick reads no deflection");
        return;
    }
    const Vector3 world = pad->position();
    const Vector3 screen = _refCam ? _refCam->WorldToScreenPoint(world) : world;
    joystickPosition = {screen.x, screen.y};
}

void MOTA_UI_Joystick::OnPointerDown(PointerEventData&) {}

void MOTA_UI_Joystick::OnDrag(PointerEventData& eventData) {
    RectTransform* pad = backgroundSprite.get();
    if (!pad) return;
    const Vector2 offset = eventData.position - joystickPosition;  // screen px
    const float radius = pad->worldRect().width * 0.5f;            // screen px
    // Inside the radius the deflection is proportional; beyond it the length is held at 1. With a
    // radius of 100, (50, 0) gives (0.5, 0) and (300, 400) gives (0.6, 0.8). A zero radius takes
    // the second branch, which avoids the division.
    inputVector =
        radius > 0.0f && offset.magnitude() <= radius ? offset / radius : offset.normalized();
    // The knob is placed in the pad's own units, hence rect() here and worldRect() above: a pad
    // 100 wide drawn 200 px wide moves the knob 50 units at full deflection.
    if (RectTransform* knob = handleSprite.get())
        knob->SetAnchoredPosition(inputVector * (pad->rect().width * 0.5f));
}

void MOTA_UI_Joystick::OnPointerUp(PointerEventData&) {
    Centre();
}

void MOTA_UI_Joystick::Centre() {
    inputVector = Vector2::zero();
    if (RectTransform* knob = handleSprite.get()) knob->SetAnchoredPosition(Vector2::zero());
}
