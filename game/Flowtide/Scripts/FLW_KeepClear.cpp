#include "Flowtide/Scripts/FLW_KeepClear.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "Flowtide/Scripts/FLW_Settings.h"

using namespace engine;

void FLW_KeepClear::Awake() {
    hits_.reserve(8);
    // On the lights' layer the cars take the box for a reason to wait, as at a red light.
    const FLW_Settings* settings = FLW_Settings::Instance();
    const int layer = settings ? LayerMask::NameToLayer(settings->trafficLightsLayer) : -1;
    if (layer < 0) {
        Debug::LogError("FLW_KeepClear: no traffic lights layer; the cars will not wait at " +
                        gameObject()->name);
        return;
    }
    gameObject()->SetLayer(layer);
}

void FLW_KeepClear::Update() {
    const Transform* self = transform();
    Physics::RaycastNonAlloc(self->TransformPoint({0.0f, sightHeight, exitStart}), self->forward(),
                             hits_, exitLength, Physics::DefaultRaycastLayers,
                             QueryTriggerInteraction::Ignore);
    exitBlocked_ = false;
    for (const RaycastHit& h : hits_) {
        const Collider* collider = h.collider.get();
        const Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
        // Kerbs, posts and the road are not traffic: only a vehicle fills the lane.
        if (body && body->velocity().magnitude() * 3.6f < standingSpeed) {
            exitBlocked_ = true;
            break;
        }
    }
    if (BoxCollider* box = stopBox.get(); box && box->enabled() != exitBlocked_)
        box->SetEnabled(exitBlocked_);
}
