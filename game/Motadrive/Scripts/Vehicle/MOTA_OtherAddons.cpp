/*
 * Gives access to a vehicle's optional add-ons through one cached reference for each kind. A
 * reference is filled in one of two ways: the add-on registers itself through Attach and a setter,
 * or a getter searches for it on first use. Getters may return null, so callers have to check. The
 * hub's own access to this holder is defined here too, and Attach relies on it to find the holder.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Base/MOTA_TryGetComponentInChildren.h"
#include "Motadrive/Scripts/Camera/MOTA_Exterior_Cameras.h"
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhausts.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Limiter.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Visual_Dashboard.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"

using engine::Ref;

namespace {
// Shared by all the getters. A found add-on is kept and not searched for again; while there is
// none, each call repeats the search, which matters to code that asks every frame.
template <class T>
T* Addon(Ref<T>& cache, const engine::GameObject* holder) {
    if (!cache) cache = MOTA_TryGetComponentInChildren::Get<T>(holder);
    return cache.get();
}
}  // namespace

MOTA_Nos* MOTA_OtherAddons::Nos() {
    return Addon(_nos, gameObject());
}
MOTA_Visual_Dashboard* MOTA_OtherAddons::Dashboard() {
    return Addon(_dashboard, gameObject());
}
MOTA_Exterior_Cameras* MOTA_OtherAddons::ExteriorCameras() {
    return Addon(_exteriorCameras, gameObject());
}
MOTA_Exhausts* MOTA_OtherAddons::Exhausts() {
    return Addon(_exhausts, gameObject());
}
MOTA_AI* MOTA_OtherAddons::AI() {
    return Addon(_AI, gameObject());
}
MOTA_Recorder* MOTA_OtherAddons::Recorder() {
    return Addon(_recorder, gameObject());
}
MOTA_TrailerAttacher* MOTA_OtherAddons::TrailAttacher() {
    return Addon(_trailerAttacher, gameObject());
}
MOTA_Limiter* MOTA_OtherAddons::Limiter() {
    return Addon(_limiter, gameObject());
}
MOTA_WheelBlur* MOTA_OtherAddons::WheelBlur() {
    return Addon(_wheelBlur, gameObject());
}
MOTA_FuelTank* MOTA_OtherAddons::FuelTank() {
    return Addon(_fuelTank, gameObject());
}
MOTA_BodyTilt* MOTA_OtherAddons::BodyTilt() {
    return Addon(_bodyTilt, gameObject());
}

// The setters replace what is cached without a check, so the last add-on of a kind to register is
// the one its getter returns. They do not look at where it sits, so registering also reaches an
// add-on too deep for the getter's search.
void MOTA_OtherAddons::SetNos(MOTA_Nos* value) {
    _nos = value;
}
void MOTA_OtherAddons::SetDashboard(MOTA_Visual_Dashboard* value) {
    _dashboard = value;
}
void MOTA_OtherAddons::SetExteriorCameras(MOTA_Exterior_Cameras* value) {
    _exteriorCameras = value;
}
void MOTA_OtherAddons::SetExhausts(MOTA_Exhausts* value) {
    _exhausts = value;
}
void MOTA_OtherAddons::SetAI(MOTA_AI* value) {
    _AI = value;
}
void MOTA_OtherAddons::SetRecorder(MOTA_Recorder* value) {
    _recorder = value;
}
void MOTA_OtherAddons::SetTrailAttacher(MOTA_TrailerAttacher* value) {
    _trailerAttacher = value;
}
void MOTA_OtherAddons::SetLimiter(MOTA_Limiter* value) {
    _limiter = value;
}
void MOTA_OtherAddons::SetWheelBlur(MOTA_WheelBlur* value) {
    _wheelBlur = value;
}
void MOTA_OtherAddons::SetFuelTank(MOTA_FuelTank* value) {
    _fuelTank = value;
}
void MOTA_OtherAddons::SetBodyTilt(MOTA_BodyTilt* value) {
    _bodyTilt = value;
}

// A null result here makes Attach disable the add-on that is registering.
MOTA_OtherAddons* MOTA_MainComponent::OtherAddonsManager() {
    return ChildPart(_otherAddons);
}

void MOTA_MainComponent::SetOtherAddonsManager(MOTA_OtherAddons* value) {
    _otherAddons = value;
}

// Add-ons that register afterwards reach this holder through the hub.
void MOTA_OtherAddons::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetOtherAddonsManager(this);
}
