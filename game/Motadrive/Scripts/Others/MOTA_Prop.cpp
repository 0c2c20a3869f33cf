/*
 * Sets up a loose prop so that wheel colliders pass through it, and lets its body start at rest.
 * Awake changes the collision masks once, while OnEnable sets the layer and puts the body to sleep
 * each time the prop is enabled.
 */
#include "Motadrive/Scripts/Others/MOTA_Prop.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

void MOTA_Prop::Awake() {
    MOTA_Settings* settings = MOTA_Settings::Instance();
    if (!settings) return;
    const engine::LayerMask wheels =
        engine::LayerMask::Of(engine::LayerMask::NameToLayer(settings->MOTAWheelColliderLayer));
    // `true` takes in inactive children, so a collider switched on later ignores wheels as well.
    // The wheel layer is added to the existing mask, which keeps exclusions already set.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        collider->SetExcludeLayers(collider->excludeLayers() | wheels);
}

void MOTA_Prop::OnEnable() {
    MOTA_Settings* settings = MOTA_Settings::Instance();
    if (settings && settings->setLayers && !settings->MOTAPropLayer.empty()) {
        const int layer = engine::LayerMask::NameToLayer(settings->MOTAPropLayer);
        // An unknown layer name gives a negative number; the prop then keeps the layer it has.
        if (layer >= 0) gameObject()->SetLayer(layer);
    }
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->Sleep();
}
