#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

/// The pointer data of a pointer event; none for other events.
const PointerEventData* AsPointer(const BaseEventData& eventData) {
    return dynamic_cast<const PointerEventData*>(&eventData);
}

}  // namespace

void MOTA_UI_SteeringWheelController::Awake() {
    steeringWheelTexture = GetComponent<Image>();
    Image* image = steeringWheelTexture.get();
    if (!image) {
        Debug::LogError("MOTA_UI_SteeringWheelController on " + gameObject()->name +
                        " has no Image to turn; the steering wheel is hidden");
        gameObject()->SetActive(false);
        return;
    }
    steeringWheelRect = image->rectTransform();
    steeringWheelCanvasGroup = image->GetComponent<CanvasGroup>();
    if (RectTransform* rect = steeringWheelRect.get()) {
        const Vector3 position = rect->position();
        steeringWheelCenter = {position.x, position.y};
    }
    EventTrigger* trigger = image->GetComponent<EventTrigger>();
    if (!trigger) trigger = image->gameObject()->AddComponent<EventTrigger>();
    eventTrigger = trigger;
    using Self = MOTA_UI_SteeringWheelController;
    trigger->Add(EventTriggerType::PointerDown).Add(this, &Self::OnWheelPressed);
    trigger->Add(EventTriggerType::Drag).Add(this, &Self::OnWheelDragged);
    trigger->Add(EventTriggerType::EndDrag).Add(this, &Self::OnWheelReleased);
    // A tap without a drag gets no end of drag; without this the wheel would stay held.
    trigger->Add(EventTriggerType::PointerUp).Add(this, &Self::OnWheelReleased);
}

void MOTA_UI_SteeringWheelController::OnEnable() {
    ResetInput();
}

void MOTA_UI_SteeringWheelController::OnDisable() {
    ResetInput();
}

void MOTA_UI_SteeringWheelController::ResetInput() {
    input = 0.0f;
    steeringWheelPressed = false;
}

float MOTA_UI_SteeringWheelController::FingerAngle() const {
    return Vector2::Angle(Vector2::up(), steeringWheelTouchPos - steeringWheelCenter);
}

void MOTA_UI_SteeringWheelController::OnWheelPressed(BaseEventData& eventData) {
    steeringWheelPressed = true;
    if (const PointerEventData* pointer = AsPointer(eventData))
        steeringWheelTouchPos = pointer->position;
    steeringWheelTempAngle = FingerAngle();
}

void MOTA_UI_SteeringWheelController::OnWheelDragged(BaseEventData& eventData) {
    if (const PointerEventData* pointer = AsPointer(eventData))
        steeringWheelTouchPos = pointer->position;
}

void MOTA_UI_SteeringWheelController::OnWheelReleased(BaseEventData&) {
    steeringWheelPressed = false;
}

void MOTA_UI_SteeringWheelController::LateUpdate() {
    RectTransform* rect = steeringWheelRect.get();
    if (!rect || !steeringWheelCanvasGroup) {
        gameObject()->SetActive(false);
        return;
    }
    const float limit = steeringWheelMaximumsteerAngle;
    if (steeringWheelPressed) {
        steeringWheelNewAngle = FingerAngle();
        if (Vector2::Distance(steeringWheelTouchPos, steeringWheelCenter) >
            steeringWheelCenterDeadZoneRadius) {
            // The finger angle is unsigned; which half of the wheel it is on gives the sense.
            const float change = steeringWheelNewAngle - steeringWheelTempAngle;
            steeringWheelAngle +=
                steeringWheelTouchPos.x > steeringWheelCenter.x ? change : -change;
        }
        steeringWheelAngle = Mathf::Clamp(steeringWheelAngle, -limit, limit);
        steeringWheelTempAngle = steeringWheelNewAngle;
    } else if (!Mathf::Approximately(0.0f, steeringWheelAngle)) {
        if (Mathf::Abs(steeringWheelAngle) < steeringWheelResetPosSpeed) {
            steeringWheelAngle = 0.0f;
            return;
        }
        steeringWheelAngle = Mathf::MoveTowards(
            steeringWheelAngle, 0.0f, steeringWheelResetPosSpeed * Time::deltaTime() * 100.0f);
    }
    rect->SetEulerAngles({0.0f, 0.0f, -steeringWheelAngle});
    const float ratio = limit != 0.0f ? steeringWheelAngle / limit : 0.0f;
    input = static_cast<float>(std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0);
}
