/*
 * Drives one physics wheel from requests collected between physics steps. The Add methods sum
 * torques and the Cut methods store reductions; FixedUpdate applies them to the engine's collider
 * and clears them, so a caller must repeat its request every step. The same step then finds the
 * ground under the wheel, smooths the slip and sets the friction curves from the ground entry,
 * with handbrake, flat tyre and drift worked in. Since slip is updated after the torques, traction
 * cuts work with the slip of the step before. The wheel list of the main component is also built
 * here.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_SceneTerrains.h"

using namespace engine;

namespace {
// Tangents 2.55 / 5.25 and 2.55 / 6.75 in degrees: the inner wheel of a turn follows a tighter
// circle than the outer one.
constexpr float kInnerWheelAngle = 25.9065f;
constexpr float kOuterWheelAngle = 20.6955f;
// Radians per degree times 2.55, about 0.0445. Multiplied by the angles above it gives factors of
// about 1.153 for the inner wheel and 0.921 for the outer one.
constexpr float kSteerScale = 0.0174533f * 2.55f;
}  // namespace

// Looks the collider up on first use and again while none is found; the result can be null, so
// callers test it.
engine::WheelCollider* MOTA_WheelCollider::WheelCollider() {
    if (!_wheelCollider) _wheelCollider = GetComponent<engine::WheelCollider>();
    return _wheelCollider.get();
}

bool MOTA_WheelCollider::ColliderEnabled() {
    engine::WheelCollider* collider = WheelCollider();
    return collider && collider->enabled();
}

void MOTA_WheelCollider::AddMotorTorque(float torque) {
    // Requests to a missing or disabled collider are dropped. FixedUpdate does not consume them in
    // that state, so they would pile up and act all at once on enabling.
    if (ColliderEnabled()) motorTorque += torque;
}

void MOTA_WheelCollider::AddBrakeTorque(float torque) {
    if (ColliderEnabled()) brakeTorque += torque;
}

void MOTA_WheelCollider::AddHandbrakeTorque(float torque) {
    if (!ColliderEnabled()) return;
    brakeTorque += torque;
    // Also recorded as an input that later lowers the sideways grip: 500 adds 0.5, and 1000 or
    // more adds 1. The clamp works per call, so several calls in one step can sum to more than 1.
    handbrakeInput += Mathf::Clamp01(torque / 1000.0f);
}

void MOTA_WheelCollider::CutTractionESP(float value) {
    // Cuts overwrite instead of adding up: the last call before the physics step decides.
    if (ColliderEnabled()) cutTractionESP = value;
}

void MOTA_WheelCollider::CutTractionTCS(float value) {
    if (ColliderEnabled()) cutTractionTCS = value;
}

void MOTA_WheelCollider::CutBrakeABS(float value) {
    if (ColliderEnabled()) cutBrakeABS = value;
}

void MOTA_WheelCollider::ApplySteering(float steering) {
    if (!ColliderEnabled()) return;
    if (steering == 0.0f) {
        WheelCollider()->steerAngle = 0.0f;
        return;
    }
    // The wheel is the inner one when the steering points to its own side; a local x of 0 counts
    // as right. Steering 30 gives a right wheel about 34.6 degrees and a left wheel about 27.6.
    const bool rightSide = transform()->localPosition().x >= 0.0f;
    const bool inside = rightSide ? steering > 0.0f : steering < 0.0f;
    WheelCollider()->steerAngle =
        steering * kSteerScale * (inside ? kInnerWheelAngle : kOuterWheelAngle);
}

void MOTA_WheelCollider::SetFrictionCurvesForward(float extremumSlip, float extremumValue,
                                                  float asymptoteSlip, float asymptoteValue) {
    // The stiffness of 0 never reaches the collider, because ApplyFrictions sets it from the
    // ground entry before it hands the curve over.
    forwardFrictionCurve = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0.0f};
    // The baseline changes as well, because Drift computes its values from it and would otherwise
    // bring back the old curve.
    forwardFrictionCurve_Def = forwardFrictionCurve;
}

void MOTA_WheelCollider::SetFrictionCurvesSideways(float extremumSlip, float extremumValue,
                                                   float asymptoteSlip, float asymptoteValue) {
    sidewaysFrictionCurve = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0.0f};
    sidewaysFrictionCurve_Def = sidewaysFrictionCurve;
}

void MOTA_WheelCollider::Deflate() {
    if (!ColliderEnabled() || deflated) return;
    engine::WheelCollider* collider = WheelCollider();
    deflated = true;
    // A value of -1 means the full radius has not been taken yet. It is taken only once, so
    // repeated deflating starts from the full size: with radius 0.4 and multiplier 0.8 the result
    // is 0.32 each time.
    if (defRadius == -1.0f) defRadius = collider->radius;
    collider->radius = defRadius * deflatedRadiusMultiplier;
    MOTA_MainComponent* hub = Hub();
    // Without a hub the tyre still goes flat, but there is no push and no event.
    if (!hub) return;
    if (Rigidbody* body = hub->Rigid()) {
        // A random sideways kick of up to 25 either way, independent of the body's mass. Applied
        // at the wheel and not at the centre of mass, it can also turn the vehicle.
        body->AddForceAtPosition(transform()->right() * Random::Range(-1.0f, 1.0f) * 25.0f,
                                 transform()->position(), ForceMode::Acceleration);
    }
    // Raised last, so listeners find the flag and the radius already changed.
    hub->wheelDeflated.Invoke();
}

void MOTA_WheelCollider::Inflate() {
    if (!ColliderEnabled() || !deflated) return;
    deflated = false;
    if (defRadius != -1.0f) WheelCollider()->radius = defRadius;
    if (MOTA_MainComponent* hub = Hub()) hub->wheelInflated.Invoke();
}

// Clears smoothed values and pending requests, but not the tyre's condition: a deflated wheel
// stays deflated with its reduced radius.
void MOTA_WheelCollider::Reload() {
    wheelRotation = 0.0f;
    lastSkidmark = -1;
    skidVolume = 0.0f;
    cutTractionESP = 0.0f;
    cutTractionTCS = 0.0f;
    cutBrakeABS = 0.0f;
    totalSlip = 0.0f;
    wheelSlipAmountForward = 0.0f;
    wheelSlipAmountSideways = 0.0f;
    bumpForce = 0.0f;
    oldForce = 0.0f;
    motorTorque = 0.0f;
    brakeTorque = 0.0f;
    steerInput = 0.0f;
    handbrakeInput = 0.0f;
}

void MOTA_WheelCollider::Awake() {
    MOTA_Component::Awake();
    if (!wheelModel) {
        Debug::LogError("Wheel model is not selected for " + gameObject()->name +
                        ". Disabling this wheelcollider.");
        // Only this component is switched off; the engine's collider on the object is left as it
        // is.
        SetEnabled(false);
    }
}

void MOTA_WheelCollider::Start() {
    engine::WheelCollider* collider = WheelCollider();
    if (!collider) {
        Debug::LogError("MOTA_WheelCollider on " + gameObject()->name +
                        " needs a WheelCollider on the same object");
        return;
    }
    MOTA_Settings* settings = MOTASettings();
    MOTA_MainComponent* hub = Hub();
    Rigidbody* body = hub ? hub->Rigid() : nullptr;
    if (settings && settings->useFixedWheelColliders) {
        // Ties the wheel's mass to the body's, so a 1500 kg vehicle gets 60 kg wheels.
        if (body) collider->mass = body->mass() / 25.0f;
        // Nine simulation substeps below a speed of 5 and six above it; slow wheels need the finer
        // steps to stay steady.
        collider->ConfigureVehicleSubsteps(5.0f, 9, 6);
    }
    forwardFrictionCurve = collider->forwardFriction;
    // The copy remains the unmodified baseline, while Drift rewrites the values of the working
    // curve each step.
    forwardFrictionCurve_Def = forwardFrictionCurve;
    sidewaysFrictionCurve = collider->sidewaysFriction;
    sidewaysFrictionCurve_Def = sidewaysFrictionCurve;
    SetUpVisuals();
}

// The traction cut works on what the stability cut has left. With 1000 requested, an ESP cut of
// 0.5 at sideways slip 0.4 leaves 800; a TCS cut of 1 at forward slip 0.5 then leaves 400.
void MOTA_WheelCollider::ApplyMotorTorque(engine::WheelCollider& collider) {
    const float m = motorTorque;
    float t = m;
    if (cutTractionESP != 0.0f) {
        t = Mathf::Max(
            0.0f, m - Mathf::Max(0.0f, m * cutTractionESP * Mathf::Abs(wheelSlipAmountSideways)));
    }
    // Forward slip up to 0.05 is taken as normal rolling and causes no traction cut.
    if (cutTractionTCS != 0.0f && Mathf::Abs(wheelSlipAmountForward) > 0.05f) {
        const float cut = Mathf::Abs(wheelSlipAmountForward) * cutTractionTCS;
        if (collider.rpm() < 0.0f) {
            // For a wheel rolling backwards, drive is negative and the cut raises it towards 0:
            // -500 with a cut of 0.4 becomes -300.
            t = Mathf::Min(0.0f, t + Mathf::Max(0.0f, -t * cut));
        } else {
            t -= Mathf::Max(0.0f, t * cut);
            if (t < 0.0f) t = 0.0f;
        }
    }
    // A cut never turns drive into the opposite direction.
    collider.motorTorque = m < -1.0f ? Mathf::Min(t, 0.0f) : Mathf::Max(t, 0.0f);
    // Torque and cuts count for one step only; left standing, the torque would add to the next
    // step's requests.
    cutTractionESP = 0.0f;
    cutTractionTCS = 0.0f;
    motorTorque = 0.0f;
}

void MOTA_WheelCollider::ApplyBrakeTorque(engine::WheelCollider& collider) {
    float b = brakeTorque;
    if (cutBrakeABS != 0.0f) {
        // The cut is a share of the requested brake: 2000 with a cut of 0.35 leaves 1300, and a
        // cut of 1 or more releases the wheel.
        b -= Mathf::Max(0.0f, b * cutBrakeABS);
        if (b < 0.0f) b = 0.0f;
    }
    collider.brakeTorque = Mathf::Max(b, 0.0f);
    brakeTorque = 0.0f;
    cutBrakeABS = 0.0f;
}

void MOTA_WheelCollider::FindGroundIndex(engine::WheelCollider& collider) {
    // Each early return below leaves the wheel on entry 0, so the index of an earlier surface does
    // not linger.
    groundIndex = 0;
    WheelHit hit;
    isGrounded = collider.GetGroundHit(hit);
    // In the air the last contact is kept, so readers of wheelHit must look at isGrounded before
    // they trust its slip.
    if (isGrounded) wheelHit = hit;
    if (!isGrounded || hit.point == Vector3::zero() || !hit.collider) return;

    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    if (!grounds) return;
    const std::shared_ptr<PhysicMaterial>& material = hit.collider->sharedMaterial();
    // A collider without a material is the default surface, entry 0.
    if (!material) return;
    bool matched = false;
    for (size_t i = 0; i < grounds->frictions.size(); ++i) {
        // The search runs to the end, so when several entries share a material the last one
        // counts.
        if (grounds->frictions[i].groundMaterial == material) {
            groundIndex = static_cast<int>(i);
            matched = true;
        }
    }
    // A material outside the plain surface list may belong to a terrain, whose surface depends on
    // where the wheel stands.
    if (!matched) groundIndex = TerrainGroundIndex(material);
}

int MOTA_WheelCollider::TerrainGroundIndex(const std::shared_ptr<PhysicMaterial>& material) {
    const MOTA_SceneTerrains::Records* terrains = MOTA_SceneTerrains::Initialized();
    // Until terrain records are available, the wheel uses the default surface.
    if (!terrains) return 0;
    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    // Relies on the caller having checked that the ground materials exist.
    const int frictionCount = static_cast<int>(grounds->frictions.size());
    int index = 0;
    const Vector3 position = transform()->position();
    for (const auto& entry : grounds->terrainFrictions) {
        if (entry.groundMaterial != material) continue;
        const MOTA_TerrainRecord* record = nullptr;
        for (const auto& t : *terrains) {
            // Terrains are told apart by their collider's material, and the first record with that
            // material is used.
            if (t.terrainCollider == material) {
                record = &t;
                break;
            }
        }
        if (!record || !record->mTerrainData || record->alphamapWidth <= 0 ||
            record->alphamapHeight <= 0) {
            continue;
        }
        Terrain* terrain = record->terrain.get();
        if (!terrain) continue;
        // Corner and size turn the world position into a texel: 25 m from the corner of a 100 m
        // side with 512 texels gives 128.
        const Vector3 corner = terrain->GetPosition();
        const Vector3 size = record->mTerrainData->size();
        if (size.x <= 0.0f || size.z <= 0.0f) continue;
        // Off the splat map the nearest edge texel counts.
        const int x = Mathf::Clamp(static_cast<int>((position.x - corner.x) / size.x *
                                                    static_cast<float>(record->alphamapWidth)),
                                   0, record->alphamapWidth - 1);
        const int z = Mathf::Clamp(static_cast<int>((position.z - corner.z) / size.z *
                                                    static_cast<float>(record->alphamapHeight)),
                                   0, record->alphamapHeight - 1);
        int layer = 0;
        // The smaller of the two counts keeps the loop from reading layers that the splat map does
        // not hold.
        const int layers =
            Mathf::Min(static_cast<int>(record->mNumTextures), record->mSplatmapData.layers);
        for (int l = 0; l < layers; ++l) {
            // The last layer with any weight is taken, not the heaviest: weights 0.7, 0.3 and 0
            // give layer 1.
            if (record->mSplatmapData.Get(z, x, l) > 0.0f) layer = l;
        }
        const int mapped = layer < static_cast<int>(entry.splatmapIndexes.size())
                               ? entry.splatmapIndexes[static_cast<size_t>(layer)].index
                               : 0;
        // A mapped index outside the friction list falls back to 0, so the result can index that
        // list whenever it is not empty.
        index = mapped >= 0 && mapped < frictionCount ? mapped : 0;
    }
    return index;
}

void MOTA_WheelCollider::ApplyFrictions(engine::WheelCollider& collider) {
    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    if (!grounds || grounds->frictions.empty()) return;
    if (groundIndex < 0 || groundIndex >= static_cast<int>(grounds->frictions.size())) {
        groundIndex = 0;
    }
    const auto& ground = grounds->frictions[static_cast<size_t>(groundIndex)];
    // Smoothing at 10 per second: a 0.02 s step gives 0.2, so a steady slip of 1 reads 0.2 after
    // the first step and 0.36 after the second.
    const float a = Mathf::Clamp01(Time::fixedDeltaTime() * 10.0f);
    if (isGrounded) {
        wheelSlipAmountForward = Mathf::Lerp(wheelSlipAmountForward, wheelHit.forwardSlip, a);
        wheelSlipAmountSideways = Mathf::Lerp(wheelSlipAmountSideways, wheelHit.sidewaysSlip, a);
        totalSlip = Mathf::Lerp(
            totalSlip,
            (Mathf::Abs(wheelHit.forwardSlip) + Mathf::Abs(wheelHit.sidewaysSlip)) * 0.5f, a);
    } else {
        // Without contact the slip fades to zero instead of holding the last reading, so skidding
        // ends shortly after take-off.
        wheelSlipAmountForward = Mathf::Lerp(wheelSlipAmountForward, 0.0f, a);
        wheelSlipAmountSideways = Mathf::Lerp(wheelSlipAmountSideways, 0.0f, a);
        totalSlip = Mathf::Lerp(totalSlip, 0.0f, a);
    }
    isSkidding = totalSlip >= ground.slip;

    // Before the axle's first step a wheel has no axle yet: the axle's initial factor.
    MOTA_Axle* axle = connectedAxle.get();
    const float tractionHelped = axle ? axle->tractionHelpedSidewaysStiffness : 1.0f;
    forwardFrictionCurve.stiffness = ground.forwardStiffness;
    // A handbrake input of 1 takes a fifth of the sideways grip: ground stiffness 1 with an axle
    // factor of 0.9 gives 0.72.
    sidewaysFrictionCurve.stiffness =
        ground.sidewaysStiffness * (1.0f - handbrakeInput / 5.0f) * tractionHelped;
    // Cleared once used, because the handbrake requests add to it again each step.
    handbrakeInput = 0.0f;
    if (deflated) {
        // Works on stiffness just set from the ground entry, so the reduction does not compound
        // from step to step.
        forwardFrictionCurve.stiffness *= deflatedStiffnessMultiplier;
        sidewaysFrictionCurve.stiffness *= deflatedStiffnessMultiplier;
    }
    // Must run before the curves are handed over. It changes their extremum and asymptote values
    // only, so the stiffness set above stays.
    if (driftMode) Drift();
    collider.forwardFriction = forwardFrictionCurve;
    collider.sidewaysFriction = sidewaysFrictionCurve;
    collider.wheelDampingRate = ground.damp;
}

void MOTA_WheelCollider::Drift() {
    MOTA_MainComponent* hub = Hub();
    Rigidbody* body = hub ? hub->Rigid() : nullptr;
    if (!body) return;
    const float dt = Time::fixedDeltaTime();
    const Vector3 v = transform()->InverseTransformDirection(body->velocity());
    // Follows the sideways speed at 5 per second: at 10 units per second the goal is 100 / 50 = 2,
    // and the first 0.02 s step from rest reaches 0.2.
    sqrVel = Mathf::Lerp(sqrVel, v.x * v.x / 50.0f, Mathf::Clamp01(dt * 5.0f));
    // The contact kept from before a jump carries no slip.
    if (isGrounded && wheelHit.forwardSlip > 0.0f)
        sqrVel += Mathf::Abs(wheelHit.forwardSlip) * 0.5f;

    // Wheels ahead of their parent's origin lose forward grip at twice the rate and may fall to
    // half the minimum. With sqrVel at 0.2 they lose 0.4 from both values.
    if (transform()->localPosition().z >= 0.0f) {
        const float low = 0.5f * minForwardStiffnessForDrift;
        forwardFrictionCurve.extremumValue =
            Mathf::Clamp(forwardFrictionCurve_Def.extremumValue - 2.0f * sqrVel, low,
                         maxForwardStiffnessForDrift);
        forwardFrictionCurve.asymptoteValue =
            Mathf::Clamp(forwardFrictionCurve_Def.asymptoteValue - 2.0f * sqrVel, low,
                         maxForwardStiffnessForDrift);
    } else {
        // Behind the origin the peak falls while the value at high slip rises: sqrVel of 0.2 takes
        // 0.2 from one and adds 0.2 to the other, within the same limits.
        forwardFrictionCurve.extremumValue =
            Mathf::Clamp(forwardFrictionCurve_Def.extremumValue - sqrVel,
                         minForwardStiffnessForDrift, maxForwardStiffnessForDrift);
        forwardFrictionCurve.asymptoteValue =
            Mathf::Clamp(forwardFrictionCurve_Def.asymptoteValue + sqrVel,
                         minForwardStiffnessForDrift, maxForwardStiffnessForDrift);
    }
    // Sideways grip falls equally on front and rear wheels. Starting from the baseline lets it
    // return as sqrVel fades.
    sidewaysFrictionCurve.extremumValue =
        Mathf::Clamp(sidewaysFrictionCurve_Def.extremumValue - sqrVel, minSidewaysStiffnessForDrift,
                     maxSidewaysStiffnessForDrift);
    sidewaysFrictionCurve.asymptoteValue =
        Mathf::Clamp(sidewaysFrictionCurve_Def.asymptoteValue - sqrVel,
                     minSidewaysStiffnessForDrift, maxSidewaysStiffnessForDrift);
}

void MOTA_WheelCollider::FixedUpdate() {
    engine::WheelCollider* collider = WheelCollider();
    if (!collider || !collider->enabled()) return;
    ApplyMotorTorque(*collider);
    ApplyBrakeTorque(*collider);
    // Must precede ApplyFrictions, which reads the ground index and the contact found here.
    FindGroundIndex(*collider);
    ApplyFrictions(*collider);
    if (drawSkid) DrawSkidmarks();
    PlaySkidSound();
    // Compared before the old force is overwritten: a rise from 3000 to 4500 gives 1500. In the
    // air the kept contact gives 0, and landing is measured against the last force before the
    // jump.
    bumpForce = wheelHit.force - oldForce;
    oldForce = wheelHit.force;
}

const MOTA_MainComponent::WheelList& MOTA_MainComponent::AllWheelColliders() {
    // Searched on the first call, inactive wheels included, and again while none is found. Once
    // filled, the list is returned as it is, so wheels added later are not picked up here.
    if (_allWheelColliders.empty()) {
        for (MOTA_WheelCollider* wheel : GetComponentsInChildren<MOTA_WheelCollider>(true))
            _allWheelColliders.emplace_back(wheel);
    }
    return _allWheelColliders;
}
