// The vehicle sound's per-frame mix: every value is recomputed from the vehicle's state.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhaust.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhausts.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {
constexpr float kFullReverseSpeed = -40.0f;  ///< km/h for the full reversing whine
constexpr float kFullBrakeWheelRPM = 50.0f;  ///< rpm of the front wheels for a full squeal
constexpr float kFullWindSpeed = 200.0f;     ///< km/h

// The clamp on t holds results between a and b: a layer below its band stays at its minimum volume
// instead of going negative.
float Lerp(float a, float b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

// Returns a reference to the clip's own name, valid as long as the clip lives, or to a static
// fallback when there is no clip.
const std::string& NameOf(const std::shared_ptr<AudioClip>& clip) {
    static const std::string unnamed = "Sound";
    return clip ? clip->name : unnamed;
}
}  // namespace

void MOTA_Audio::Update() {
    // The steps below use CarController() without testing it, so this check has to come first.
    if (!CarController()) return;
    Engine();
    Gearbox();
    Wheel();
    Exhaust();
    Others();
}

void MOTA_Audio::Engine() {
    MOTA_CarController* car = CarController();
    MOTA_Engine* engine = car->Engine();
    if (!engine) return;
    if (engineStart && engineStart->audioClips) {
        // Sources are made when first needed, and made again if the old one has been destroyed.
        if (!engineStart->audioSource) {
            engineStart->audioSource =
                NewSource(NameOf(engineStart->audioClips), engineStart->minDistance,
                          engineStart->maxDistance, engineStart->maxVolume, engineStart->audioClips,
                          false, false, false, engineStart->localPosition);
        }
        AudioSource* starter = engineStart->audioSource.get();
        // Testing isPlaying keeps the starter from restarting every frame while the engine cranks.
        // If cranking outlasts the clip, it plays again.
        if (starter && !starter->isPlaying() && engine->engineStarting) starter->Play();
    }
    // Each layer is a pair of loops, one for throttle on and one for throttle off. Both are made
    // silent and kept running, so the mix only has to move volume and pitch and a loop never
    // starts audibly from its beginning.
    for (auto& layer : engineSounds) {
        if (!layer) continue;
        if (!layer->audioSourceOn && layer->audioClipOn) {
            layer->audioSourceOn =
                NewSource(NameOf(layer->audioClipOn), layer->minDistance, layer->maxDistance, 0.0f,
                          layer->audioClipOn, true, false, false, layer->localPosition);
        }
        AudioSource* on = layer->audioSourceOn.get();
        if (on && !on->isPlaying()) on->Play();
        if (!layer->audioSourceOff && layer->audioClipOff) {
            layer->audioSourceOff =
                NewSource(NameOf(layer->audioClipOff), layer->minDistance, layer->maxDistance, 0.0f,
                          layer->audioClipOff, true, false, false, layer->localPosition);
        }
        AudioSource* off = layer->audioSourceOff.get();
        if (off && !off->isPlaying()) off->Play();
        // The crossfade needs both loops. A layer with only one clip keeps the zero volume its
        // source was made with.
        if (!on || !off) continue;
        // With the default range of 0.85 to 1.65, half the maximum engine speed gives a pitch of
        // 1.25. Pitch follows the whole rev range, not the layer's band, so all layers rise
        // together.
        const float pitch =
            Lerp(layer->minPitch, layer->maxPitch, car->engineRPM / car->maxEngineRPM);
        // Used as a divisor, so a layer's maxRPM must lie above its minRPM.
        const float band = layer->maxRPM - layer->minRPM;
        // Rises across the band and holds at maxVolume above it. For the default medium layer
        // (2000 to 6000 rpm, peak 0.65), 8000 rpm gives 0.65 here, and the fade below halves it to
        // 0.325; at 10000 rpm it is silent.
        float v = Lerp(layer->minVolume, layer->maxVolume, (car->engineRPM - layer->minRPM) / band);
        // Above its band the layer fades out over one band width.
        if (car->engineRPM >= layer->maxRPM)
            v = Lerp(v, 0.0f, (car->engineRPM - layer->maxRPM) / band);
        on->SetPitch(pitch);
        off->SetPitch(pitch);
        // The pair shares v: a fuel input of 0.25 puts a quarter on the throttle-on loop and three
        // quarters on the other, so the sum stays the same as the pedal moves.
        on->SetVolume(v * car->fuelInput_V);
        off->SetVolume(v * (1.0f - car->fuelInput_V));
    }
    if (turboSound && turboSound->audioClips) {
        // The loop is made silent on the first pass and gets its volume from the next one. With a
        // maximum of 20 psi, a charge of 5 psi plays at a quarter of maxVolume.
        if (AudioSource* turbo = turboSound->audioSource.get()) {
            turbo->SetVolume(turboSound->maxVolume *
                             Mathf::Clamp01(engine->turboChargePsi / engine->maxTurboChargePsi));
        } else {
            turboSound->audioSource = NewSource(
                NameOf(turboSound->audioClips), turboSound->minDistance, turboSound->maxDistance,
                0.0f, turboSound->audioClips, true, true, false, turboSound->localPosition);
        }
    }
    if (blowSound && !blowSound->audioClips.empty()) {
        if (AudioSource* blow = blowSound->audioSource.get()) {
            // A blow-off under way is left to finish even if the flag stays set; each new one
            // draws its clip afresh.
            if (engine->turboBlowOut && !blow->isPlaying()) {
                blow->SetClip(RandomClip(blowSound->audioClips));
                blow->Play();
            }
        } else {
            // The first clip only serves to make and name the source, which does not play yet;
            // another is drawn before each blow-off.
            const auto& clip = blowSound->audioClips.front();
            blowSound->audioSource = NewSource(NameOf(clip), blowSound->minDistance,
                                               blowSound->maxDistance, blowSound->maxVolume, clip,
                                               false, false, false, blowSound->localPosition);
        }
    }
}

void MOTA_Audio::Gearbox() {
    MOTA_CarController* car = CarController();
    if (!car->Gearbox()) return;
    if (gearboxSound && !gearboxSound->audioClips.empty()) {
        // The gear is compared with the one seen last frame, so a held gear clicks once, and a
        // jump from 2 to 4 within a frame also gives a single click.
        if (lastGear != car->currentGear) {
            const auto& clip = RandomClip(gearboxSound->audioClips);
            gearboxSound->audioSource =
                OneShot(NameOf(clip), gearboxSound->minDistance, gearboxSound->maxDistance,
                        gearboxSound->maxVolume, clip,
                        transform()->TransformPoint(gearboxSound->localPosition));
        }
        lastGear = car->currentGear;
    }
    if (reverseSound && reverseSound->audioClips) {
        if (AudioSource* reverse = reverseSound->audioSource.get()) {
            // Both values are negative in reverse, so -10 km/h gives 0.25. Forward speeds give a
            // negative ratio, clamped to 0, which silences the loop while it keeps running.
            const float r = Mathf::Clamp01(car->speed / kFullReverseSpeed);
            reverse->SetVolume(r * reverseSound->maxVolume);
            reverse->SetPitch(Lerp(reverseSound->minPitch, reverseSound->maxPitch, r));
        } else {
            reverseSound->audioSource =
                NewSource(NameOf(reverseSound->audioClips), reverseSound->minDistance,
                          reverseSound->maxDistance, 0.0f, reverseSound->audioClips, true, true,
                          false, reverseSound->localPosition);
        }
    }
}

void MOTA_Audio::Wheel() {
    MOTA_CarController* car = CarController();
    const auto& wheels = car->AllWheelColliders();
    if (wheels.empty()) return;
    if (brakeSound && brakeSound->audioClips && brakeSound->audioClips->length() > 0.0f) {
        if (!brakeSound->audioSource) {
            brakeSound->audioSource = NewSource(
                NameOf(brakeSound->audioClips), brakeSound->minDistance, brakeSound->maxDistance,
                0.0f, brakeSound->audioClips, true, true, false, brakeSound->localPosition);
        }
        MOTA_Axle* front = car->FrontAxle();
        MOTA_WheelCollider* left = front ? front->leftWheelCollider.get() : nullptr;
        MOTA_WheelCollider* right = front ? front->rightWheelCollider.get() : nullptr;
        engine::WheelCollider* l = left ? left->WheelCollider() : nullptr;
        engine::WheelCollider* r = right ? right->WheelCollider() : nullptr;
        // If the front axle or either of its wheels is missing, the volume is left as it was,
        // which is zero for a newly made source.
        if (AudioSource* brake = brakeSound->audioSource.get(); brake && l && r) {
            // The share of full braking, averaged over both front wheels: 1500 on each against a
            // maxBrakeTorque of 3000 gives 0.5.
            const float b =
                Mathf::Clamp01((l->brakeTorque + r->brakeTorque) / (2.0f * front->maxBrakeTorque));
            // Fades the squeal out as the wheels come to rest, so holding the brake at a
            // standstill is silent. A mean of 25 rpm gives 0.5, and with half braking the product
            // is 0.25 of maxVolume. Wheels turning backwards count as 0.
            const float w = Mathf::Clamp01((l->rpm() + r->rpm()) * 0.5f / kFullBrakeWheelRPM);
            brake->SetVolume(brakeSound->maxVolume * Mathf::Clamp01(b * w));
        }
    }
    if (wheelFlatSound && wheelFlatSound->audioClips) {
        bool flat = false;
        // One deflated wheel is enough, and empty entries are skipped.
        for (const auto& wheel : wheels) flat = flat || (wheel && wheel->deflated);
        AudioSource* rumble = wheelFlatSound->audioSource.get();
        // The first frame with a flat only makes the source, silent and stopped; the following
        // ones set its volume and start it. Once no wheel is flat the loop is stopped, but the
        // source is kept for the next flat.
        if (flat && !rumble) {
            wheelFlatSound->audioSource = NewSource(NameOf(wheelFlatSound->audioClips), 1.0f, 15.0f,
                                                    0.0f, wheelFlatSound->audioClips, true, false,
                                                    false, wheelFlatSound->localPosition);
        } else if (flat) {
            // 500 rpm, in either direction, gives 0.5, and from 1000 rpm the volume is full. In
            // the air it drops to zero, though the loop runs on so that landing brings it straight
            // back.
            rumble->SetVolume(std::min(Mathf::Abs(car->tractionWheelRPM2EngineRPM * 0.001f), 1.0f) *
                              (car->IsGrounded() ? 1.0f : 0.0f));
            if (!rumble->isPlaying()) rumble->Play();
        } else if (rumble && rumble->isPlaying()) {
            rumble->Stop();
        }
    }
}

void MOTA_Audio::Exhaust() {
    MOTA_CarController* car = CarController();
    MOTA_OtherAddons* addons = car->OtherAddonsManager();
    if (!addons) return;
    MOTA_Nos* nos = addons->Nos();
    if (nos && nosSound && nosSound->audioClips) {
        if (AudioSource* hiss = nosSound->audioSource.get()) {
            // The hiss loops all the time and is only opened or shut by its volume.
            hiss->SetVolume(nos->nosInUse ? nosSound->maxVolume : 0.0f);
        } else {
            nosSound->audioSource = NewSource(NameOf(nosSound->audioClips), nosSound->minDistance,
                                              nosSound->maxDistance, 0.0f, nosSound->audioClips,
                                              true, true, false, nosSound->localPosition);
        }
    }
    MOTA_Exhausts* exhausts = addons->Exhausts();
    if (!exhausts || !exhaustFlameSound || exhaustFlameSound->audioClips.empty()) return;
    const auto& list = exhausts->Exhaust();
    // The first exhaust alone decides for the whole vehicle, so several pipes popping together
    // make one sound.
    MOTA_Exhaust* first = list.empty() ? nullptr : list.front().get();
    if (!first) return;
    if (AudioSource* pops = exhaustFlameSound->audioSource.get()) {
        // While the popping lasts, a new clip is drawn whenever the previous one has ended.
        if (!pops->isPlaying() && first->popping) {
            pops->SetClip(RandomClip(exhaustFlameSound->audioClips));
            // Needed because the source is made with zero volume.
            pops->SetVolume(exhaustFlameSound->maxVolume);
            pops->Play();
        }
        // Cuts the clip short as soon as the popping ends.
        if (pops->isPlaying() && !first->popping) pops->Stop();
    } else {
        const auto& clip = RandomClip(exhaustFlameSound->audioClips);
        exhaustFlameSound->audioSource =
            NewSource(NameOf(clip), exhaustFlameSound->minDistance, exhaustFlameSound->maxDistance,
                      0.0f, clip, true, true, false, exhaustFlameSound->localPosition);
    }
}

void MOTA_Audio::Others() {
    if (!windSound || !windSound->audioClips) return;
    if (AudioSource* wind = windSound->audioSource.get()) {
        // Reversing makes wind too, hence the absolute value. At 100 km/h the volume is a tenth of
        // maxVolume (0.5 times 0.2), and from 200 km/h on it stays at a fifth.
        wind->SetVolume(std::min(Mathf::Abs(CarController()->speed) / kFullWindSpeed, 1.0f) *
                        windSound->maxVolume * 0.2f);
    } else {
        windSound->audioSource =
            NewSource(NameOf(windSound->audioClips), windSound->minDistance, windSound->maxDistance,
                      0.0f, windSound->audioClips, true, true, false, windSound->localPosition);
    }
}
