/*
 * Shows each message raised through the informer event by activating the canvas group and
 * restarting a countdown, which Update runs down to hide the group again. Messages are received
 * only while the component is enabled, and a new one replaces the text on show.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_Informer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"

using namespace engine;

MOTA_UI_Informer* MOTA_UI_Informer::Instance() {
    if (!instance_) instance_ = Object::FindObjectOfType<MOTA_UI_Informer>();
    return instance_.get();
}

void MOTA_UI_Informer::OnEnable() {
    MOTA_Events::OnMOTAUIInformer.Add(this, &MOTA_UI_Informer::OnMessage);
}

void MOTA_UI_Informer::OnDisable() {
    MOTA_Events::OnMOTAUIInformer.Remove(this, &MOTA_UI_Informer::OnMessage);
}

void MOTA_UI_Informer::OnMessage(const std::string& message) {
    TextBase* text = informerText.get();
    CanvasGroup* group = cGroup.get();
    if (!text || !group) return;
    // The countdown restarts rather than adds up: with timer at 3, a message arriving 2 s after
    // another still gets its full 3 s.
    time = timer;
    group->gameObject()->SetActive(true);
    // Setting its controller again starts the animator from its first state.
    if (auto* animator = group->GetComponent<Animator>(); animator && animator->controller())
        animator->SetController(animator->controller());
    text->SetText(message);
}

void MOTA_UI_Informer::Update() {
    time -= Time::deltaTime();
    CanvasGroup* group = cGroup.get();
    if (time <= 0.0f && group && group->gameObject()->activeSelf())
        group->gameObject()->SetActive(false);
}
