/*
 * Turns presses on an on-screen control into an analogue value. The pointer handlers only set a
 * flag, and Update moves `input` up or down from it each frame. Enabling and disabling both clear
 * flag and value, so a press held while the control is hidden doesn't survive.
 */
#include "Motadrive/Scripts/UI/MOTA_UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

using namespace engine;

void MOTA_UIController::Awake() {
    button = GetComponent<Button>();
}

void MOTA_UIController::OnEnable() {
    ResetInput();
}

void MOTA_UIController::OnDisable() {
    ResetInput();
}

void MOTA_UIController::ResetInput() {
    isPressing = false;
    input = 0.0f;
}

void MOTA_UIController::Update() {
    Button* b = button.get();
    if (b && !b->IsInteractable()) {
        // A greyed-out pedal lets go at once rather than fading out.
        ResetInput();
        return;
    }
    if (isPressing) {
        input += Time::deltaTime() * sensitivity;
    } else {
        input -= Time::deltaTime() * gravity;
    }
    // Keeps the ramp in range: at the default rates of 5 per second, a full rise or fall takes 0.2
    // s.
    input = Mathf::Clamp01(input);
}

void MOTA_UIController::OnPointerDown(PointerEventData&) {
    isPressing = true;
}

void MOTA_UIController::OnPointerUp(PointerEventData&) {
    isPressing = false;
}
