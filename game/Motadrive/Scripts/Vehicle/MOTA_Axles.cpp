/*
 * Keeps the vehicle's axle list and answers the hub's questions about it: which axle is front or
 * rear, and which are powered, braked, steered or handbraked. The list is filled on first use, and
 * each hub query works its answer out again from it, so changed flags and wheel positions show up
 * on the next call.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

MOTA_Axles::AxleList& MOTA_Axles::Axles() {
    // Emptiness is the only trigger for a search, so a list passed to SetAxles is kept as it is
    // unless it is empty.
    if (_axles.empty()) {
        for (MOTA_Axle* axle : GetComponentsInChildren<MOTA_Axle>(true)) _axles.emplace_back(axle);
    }
    return _axles;
}

MOTA_Axles* MOTA_MainComponent::AxleManager() {
    return ChildPart(_axles);
}

void MOTA_MainComponent::SetAxleManager(MOTA_Axles* value) {
    _axles = value;
}

void MOTA_Axles::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetAxleManager(this);
}

// The hub's views of its axles, read every frame.

MOTA_Axle* MOTA_MainComponent::AxleByLeftWheelZ(bool front) {
    MOTA_Axles* manager = AxleManager();
    // With fewer than two axles there is no front and rear to tell apart, so both queries give
    // null.
    if (!manager || manager->Axles().size() < 2) return nullptr;
    MOTA_Axle* best = nullptr;
    float bestZ = 0.0f;
    for (const auto& ref : manager->Axles()) {
        MOTA_Axle* axle = ref.get();
        MOTA_WheelCollider* left = axle ? axle->leftWheelCollider.get() : nullptr;
        // An axle without a left wheel has no position to compare.
        if (!left) continue;
        const float z = left->transform()->localPosition().z;
        // On equal values the later axle wins.
        if (!best || (front ? z >= bestZ : z <= bestZ)) {
            best = axle;
            bestZ = z;
        }
    }
    return best;
}

MOTA_Axle* MOTA_MainComponent::FrontAxle() {
    _axleFront = AxleByLeftWheelZ(true);
    return _axleFront.get();
}

MOTA_Axle* MOTA_MainComponent::RearAxle() {
    _axleRear = AxleByLeftWheelZ(false);
    return _axleRear.get();
}

template <class Flag>
const MOTA_MainComponent::AxleList& MOTA_MainComponent::FilterAxles(AxleList& cache, Flag flag) {
    MOTA_Axles* manager = AxleManager();
    // Without a manager or axles the cache is returned untouched, holding whatever the last
    // successful call put there.
    if (!manager || manager->Axles().empty()) return cache;
    cache.clear();
    for (const auto& ref : manager->Axles()) {
        MOTA_Axle* axle = ref.get();
        if (axle && axle->*flag) cache.push_back(ref);
    }
    return cache;
}

const MOTA_MainComponent::AxleList& MOTA_MainComponent::PoweredAxles() {
    return FilterAxles(_poweredAxles, &MOTA_Axle::isPower);
}
const MOTA_MainComponent::AxleList& MOTA_MainComponent::BrakedAxles() {
    return FilterAxles(_brakedAxles, &MOTA_Axle::isBrake);
}
const MOTA_MainComponent::AxleList& MOTA_MainComponent::SteeredAxles() {
    return FilterAxles(_steeredAxles, &MOTA_Axle::isSteer);
}
const MOTA_MainComponent::AxleList& MOTA_MainComponent::HandbrakedAxles() {
    return FilterAxles(_handbrakedAxles, &MOTA_Axle::isHandbrake);
}
