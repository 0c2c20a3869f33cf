/*
 * Passes its own enabling and disabling on to a list of other objects, skipping entries that no
 * longer yield one.
 */
#include "ui/ControlsCompanions.h"

#include "engine/core/GameObject.h"

namespace scenes {

void ControlsCompanions::OnEnable() {
    ShowAll(true);
}

void ControlsCompanions::OnDisable() {
    ShowAll(false);
}

void ControlsCompanions::ShowAll(bool shown) {
    for (const engine::Ref<engine::GameObject>& companion : companions)
        if (engine::GameObject* object = companion.get()) object->SetActive(shown);
}

}  // namespace scenes
