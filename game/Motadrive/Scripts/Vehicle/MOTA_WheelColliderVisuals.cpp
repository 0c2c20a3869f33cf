// The presentation side of the wheel part: the visible wheel follows the collider, skidding
// tyres leave marks and squeal.
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include "Flowtide/Scripts/FLW_GetBounds.h"
#include "Motadrive/Scripts/Audio/MOTA_AudioSource.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Manager/MOTA_SkidmarksManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {
// DrawSkidmarks needs more than this speed and PlaySkidSound is silent at or below it, so at
// exactly 0.1 m/s there is neither a mark nor a squeal.
constexpr float kStoppedSpeed = 0.1f;  ///< m/s below which a spinning tyre leaves no mark
}

// The skid source lives on the hub's object; without a hub there is none and PlaySkidSound returns
// at once. The pivot is made either way.
void MOTA_WheelCollider::SetUpVisuals() {
    if (MOTA_MainComponent* hub = Hub()) {
        skidAudioSource =
            MOTA_AudioSource::NewAudioSource(hub->gameObject(), "Skid Sound AudioSource", 5.0f,
                                             50.0f, 0.0f, nullptr, true, true, false);
    }
    CreatePivot();
}

// Puts a new object at the centre of the model's bounds and makes it `wheelModel`, so Update spins
// the wheel about its middle instead of the mesh's own origin. A second call would wrap the pivot
// in another pivot.
void MOTA_WheelCollider::CreatePivot() {
    Transform* model = wheelModel.get();
    if (!model) return;
    GameObject* pivot = GameObject::Create("Pivot_" + model->gameObject()->name);
    // A model without renderers turns about its own origin.
    Vector3 centre = FLW_GetBounds::GetBoundsCenter(model);
    if (centre == Vector3::zero()) centre = model->position();
    // The pivot starts in the wheel object's rotation, the frame Update builds its pose from, so
    // any turn of the model itself stays below it as a child offset.
    pivot->transform()->SetPositionAndRotation(centre, transform()->rotation());
    // Must come before the next line: once the model hangs under the pivot, `model->parent()`
    // would be the pivot itself.
    pivot->transform()->SetParent(model->parent(), true);
    model->SetParent(pivot->transform(), true);
    wheelModel = pivot->transform();
}

void MOTA_WheelCollider::Update() {
    Transform* model = wheelModel.get();
    engine::WheelCollider* collider = WheelCollider();
    if (!alignWheels || !model || !collider) return;
    const bool shown = collider->enabled();
    if (model->gameObject()->activeSelf() != shown) model->gameObject()->SetActive(shown);
    if (!shown) return;
    Vector3 position;
    Quaternion pose;
    collider->GetWorldPose(position, pose);
    // One rpm is 360 degrees in 60 s, hence 6 degrees per second: 100 rpm over 0.02 s adds 12
    // degrees.
    wheelRotation += collider->rpm() * 6.0f * Time::deltaTime();
    // Kept within one turn so a long drive does not lose float precision.
    wheelRotation = Mathf::Repeat(wheelRotation, 360.0f);
    // Sets the whole pose afresh each frame, so the offset, camber and caster applied below do not
    // add up from frame to frame.
    model->SetPositionAndRotation(
        position,
        transform()->rotation() * Quaternion::Euler(wheelRotation, collider->steerAngle, 0.0f));
    // Mirrors the settings between the two sides. With an offset of 0.05, a wheel at x = 0.8 moves
    // to 0.75 and one at -0.8 to -0.75, both inwards.
    const float side = transform()->localPosition().x >= 0.0f ? 1.0f : -1.0f;
    if (offset != 0.0f)
        model->SetPosition(model->position() - transform()->right() * side * offset);
    if (camber != 0.0f)
        model->RotateAround(model->position(), transform()->forward(), side * camber);
    if (caster != 0.0f) model->RotateAround(model->position(), transform()->right(), side * caster);
}

float MOTA_WheelCollider::VehicleSpeed() {
    MOTA_MainComponent* hub = Hub();
    Rigidbody* body = hub ? hub->Rigid() : nullptr;
    return body ? body->velocity().magnitude() : 0.0f;
}

void MOTA_WheelCollider::DrawSkidmarks() {
    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    if (!grounds || groundIndex < 0 || groundIndex >= static_cast<int>(grounds->frictions.size())) {
        lastSkidmark = -1;
        return;
    }
    const float slip = grounds->frictions[static_cast<size_t>(groundIndex)].slip;
    if (totalSlip > slip) {
        MOTA_MainComponent* hub = Hub();
        Rigidbody* body = hub ? hub->Rigid() : nullptr;
        const Vector3 velocity = body ? body->velocity() : Vector3::zero();
        // The contact point is carried ahead by one step of travel: 0.4 m at 20 m/s and 0.02 s.
        const Vector3 q = wheelHit.point + velocity * Time::deltaTime();
        // A zero normal or point means no contact has been stored yet; without these tests a mark
        // could appear at the world origin.
        if (velocity.magnitude() > kStoppedSpeed && isGrounded &&
            wheelHit.normal != Vector3::zero() && wheelHit.point != Vector3::zero() &&
            q != Vector3::zero() && q.magnitude() >= 0.1f) {
            // The index returned goes back in on the next step to continue the trail. The strength
            // is only the excess slip: 0.6 on ground with a threshold of 0.4 gives 0.2.
            lastSkidmark = MOTA_SkidmarksManager::Instance()->AddSkidMark(
                q, wheelHit.normal, totalSlip - slip, width, lastSkidmark, groundIndex,
                _lastSkidGround);
            return;
        }
    }
    lastSkidmark = -1;
}

void MOTA_WheelCollider::PlaySkidSound() {
    AudioSource* source = skidAudioSource.get();
    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    if (!source || !grounds || groundIndex < 0 ||
        groundIndex >= static_cast<int>(grounds->frictions.size())) {
        return;
    }
    const auto& ground = grounds->frictions[static_cast<size_t>(groundIndex)];
    if (totalSlip <= ground.slip) {
        source->SetVolume(0.0f);
        source->SetPitch(1.0f);
        if (source->volume() <= 0.05f && source->isPlaying()) source->Stop();
        return;
    }
    skidClip = ground.groundSound;
    skidVolume = ground.volume;
    if (source->clip() != skidClip) source->SetClip(skidClip);
    if (!source->isPlaying() && source->isActiveAndEnabled()) source->Play();
    // Slipping while nearly standing mutes the source but leaves it playing, so the sound needs no
    // restart when the vehicle moves off.
    if (VehicleSpeed() <= kStoppedSpeed) {
        source->SetVolume(0.0f);
        source->SetPitch(1.0f);
        return;
    }
    // Excess slip counts up to 1. A ground volume of 0.8 and an excess of 0.5 give volume 0.4 and
    // pitch 0.92.
    const float volume = skidVolume * Mathf::Clamp01(totalSlip - ground.slip);
    source->SetVolume(volume);
    source->SetPitch(1.0f - 0.2f * Mathf::Clamp01(volume));
}
