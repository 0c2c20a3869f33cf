// The wheel model: suspension cast, spring and damper, tyre friction from the slip curves and
// wheel spin, stepped before Bullet integrates the body.
//
// The tyre is solved per sub-step as a small implicit system: the slip velocity u of the contact
// patch changes by du/dt = a − c·F, with F the curve force at u, a what the motor, brake and the
// body's other forces do to u and c the inverse of the masses involved. F is linearised around
// the current slip, and never allowed to carry u past zero within a step; so a braked vehicle
// holds still on a slope and a heavy vehicle does not chatter at low speed.
#include <algorithm>
#include <cmath>

#include "PhysicsImpl.h"
#include "Queries.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {

namespace {

constexpr float kMinSlipSpeed = 0.01f;  ///< m/s, slip denominators never fall below it

struct WheelContact {
    bool valid = false;  ///< inputs usable this step
    bool grounded = false;
    Quaternion rotation;  ///< of the wheel object
    btVector3 mount{0, 0, 0}, up{0, 1, 0}, point{0, 0, 0}, normal{0, 1, 0};
    btVector3 start{0, 0, 0};  ///< of the suspension cast
    float length = 0.0f;       ///< m of the cast
    float compression = 0.0f;  ///< m
    float penetration = 0.0f;  ///< m the wheel sits below its full compression
    Collider* ground = nullptr;
    Rigidbody* groundBody = nullptr;
    float sprung = 0.0f;
};

float Sign(float v) {
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

bool InputsFinite(const WheelCollider& w) {
    return std::isfinite(w.motorTorque) && std::isfinite(w.brakeTorque) &&
           std::isfinite(w.steerAngle) && std::isfinite(w.radius) && std::isfinite(w.mass) &&
           std::isfinite(w.suspensionDistance) && std::isfinite(w.wheelDampingRate) &&
           std::isfinite(w.forceAppPointDistance) && Vector3::IsFinite(w.center) &&
           std::isfinite(w.suspensionSpring.spring) && std::isfinite(w.suspensionSpring.damper) &&
           std::isfinite(w.suspensionSpring.targetPosition);
}

struct TyreInput {
    float load;    ///< N
    float vx, vy;  ///< m/s of the contact over the ground, forward and sideways
    float ax, ay;  ///< m/s² the rest of the body's forces give it along the same axes
    /// 1/kg: how fast the contact point answers a force of this wheel along each axis, with
    /// every grounded wheel pushing alike (the body's turn about its centre included).
    float invMassX, invMassY;
    float omega;  ///< rad/s
    int steps;
    float dt;
};

struct TyreOutput {
    float fx = 0, fy = 0;  ///< N on the body: forward, and against sideways slip
    float omega = 0;
    float slipX = 0, slipY = 0;
};

// Friction opposing slip u over one sub-step, implicit in u and never overshooting zero.
float SolveFriction(float u, float a, float c, float denom, float load,
                    const WheelFrictionCurve& curve, float h) {
    const float s = u / denom;
    const float f0 = load * curve.Evaluate(s) * Sign(s);
    const float fp = load * std::max(curve.Slope(s), 0.0f) / denom;
    const float du = h * (a - c * f0) / (1.0f + h * c * fp);
    const float f = f0 + fp * du;
    const float stop = (u + h * a) / (h * c);
    return std::clamp(f, std::min(0.0f, stop), std::max(0.0f, stop));
}

TyreOutput SolveTyre(const WheelCollider& w, const TyreInput& in) {
    TyreOutput out;
    const float r = std::max(w.radius, 0.01f);
    const float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
    const float motor = w.motorTorque;
    const float brake = std::max(w.brakeTorque, 0.0f);
    const float damping = std::max(w.wheelDampingRate, 0.0f);
    const float peak =
        in.load * std::max({w.forwardFriction.Evaluate(w.forwardFriction.extremumSlip),
                            w.forwardFriction.Evaluate(w.forwardFriction.asymptoteSlip),
                            w.sidewaysFriction.Evaluate(w.sidewaysFriction.extremumSlip),
                            w.sidewaysFriction.Evaluate(w.sidewaysFriction.asymptoteSlip)});
    const float h = in.dt / static_cast<float>(in.steps);
    float vx = in.vx, vy = in.vy, omega = in.omega;
    float sumX = 0, sumY = 0;
    for (int k = 0; k < in.steps; ++k) {
        float fx = 0.0f, newOmega = omega, brakeTorque = 0.0f;
        bool locked = false;
        if (brake > 0.0f) {
            // Can the brake hold the wheel still through this sub-step?
            const float held =
                SolveFriction(-vx, -in.ax, in.invMassX, std::max(std::abs(vx), kMinSlipSpeed),
                              in.load, w.forwardFriction, h);
            const float need = -inertia * omega / h - motor + r * held;
            if (std::abs(need) <= brake) {
                locked = true;
                fx = held;
                newOmega = 0.0f;
            } else {
                brakeTorque = Sign(need) * brake;
            }
        }
        const float drive = motor + brakeTorque;
        const float c = r * r / inertia + in.invMassX;
        const float denomX = std::max({std::abs(vx), std::abs(omega * r), kMinSlipSpeed});
        if (!locked) {
            const float a = r * (drive - damping * omega) / inertia - in.ax;
            fx = SolveFriction(omega * r - vx, a, c, denomX, in.load, w.forwardFriction, h);
        }
        const float denomY = std::max(std::sqrt(vx * vx + vy * vy), kMinSlipSpeed);
        float fy = SolveFriction(vy, in.ay, in.invMassY, denomY, in.load, w.sidewaysFriction, h);
        const float total = std::sqrt(fx * fx + fy * fy);
        if (total > peak && total > 0.0f) {
            fx *= peak / total;
            fy *= peak / total;
        }
        if (!locked)
            newOmega = (omega + h * (drive - r * fx) / inertia) / (1.0f + h * damping / inertia);
        out.slipX = (omega * r - vx) / denomX;
        out.slipY = vy / denomY;
        vx += h * (fx * in.invMassX + in.ax);
        vy += h * (in.ay - fy * in.invMassY);
        omega = newOmega;
        sumX += fx;
        sumY += fy;
    }
    out.fx = sumX / static_cast<float>(in.steps);
    out.fy = sumY / static_cast<float>(in.steps);
    out.omega = omega;
    return out;
}

// Spin of a wheel in the air: motor, brake and damping only.
float FreeSpin(const WheelCollider& w, float omega, float dt) {
    const float r = std::max(w.radius, 0.01f);
    const float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
    const float damping = std::max(w.wheelDampingRate, 0.0f);
    float next = (omega + dt * w.motorTorque / inertia) / (1.0f + dt * damping / inertia);
    const float brake = std::max(w.brakeTorque, 0.0f) * dt / inertia;
    next = std::abs(next) <= brake ? 0.0f : next - Sign(next) * brake;
    return next;
}

// Shares the body's mass among the grounded wheels so that they carry it about its centre of
// mass: the least-squares masses with Σm = M and Σm·x = Σm·z = 0 about the centre.
void ShareMass(std::vector<WheelContact>& contacts, const btVector3& com, const btVector3& right,
               const btVector3& forward, float mass) {
    int k = 0;
    double n = 0, sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    for (const WheelContact& c : contacts) {
        if (!c.grounded) continue;
        const btVector3 d = c.point - com;
        const double x = d.dot(right), z = d.dot(forward);
        n += 1;
        sx += x;
        sz += z;
        sxx += x * x;
        sxz += x * z;
        szz += z * z;
        ++k;
    }
    if (k == 0) return;
    const double det =
        n * (sxx * szz - sxz * sxz) - sx * (sx * szz - sxz * sz) + sz * (sx * sxz - sxx * sz);
    double l0 = mass / n, l1 = 0, l2 = 0;
    if (std::abs(det) > 1e-9 * std::max(1.0, n * sxx * szz)) {
        // First column of the inverse times (M, 0, 0).
        l0 = mass * (sxx * szz - sxz * sxz) / det;
        l1 = mass * -(sx * szz - sxz * sz) / det;
        l2 = mass * (sx * sxz - sxx * sz) / det;
    }
    double total = 0;
    for (WheelContact& c : contacts) {
        if (!c.grounded) continue;
        const btVector3 d = c.point - com;
        c.sprung = static_cast<float>(std::max(0.0, l0 + l1 * d.dot(right) + l2 * d.dot(forward)));
        total += c.sprung;
    }
    for (WheelContact& c : contacts) {
        if (!c.grounded) continue;
        c.sprung =
            total > 0 ? static_cast<float>(c.sprung * mass / total) : mass / static_cast<float>(k);
    }
}

}  // namespace

struct WheelStepper {
    static void StepBody(PhysicsWorld::Impl& world, Rigidbody* rb, float dt,
                         std::vector<WheelContact>& contacts,
                         std::vector<const btCollisionObject*>& candidates);
};

void WheelStepper::StepBody(PhysicsWorld::Impl& world, Rigidbody* rb, float dt,
                            std::vector<WheelContact>& contacts,
                            std::vector<const btCollisionObject*>& candidates) {
    BodyState& bs = *rb->state();
    btRigidBody& body = *bs.body;
    const auto& wheels = bs.wheels;
    contacts.assign(wheels.size(), WheelContact{});

    bool asleep = !body.isActive();
    if (asleep) {
        // A drive or a released brake may set a parked vehicle moving.
        for (WheelCollider* w : wheels) {
            if (w->motorTorque != 0.0f || w->brakeTorque < w->awakeBrakeTorque_) {
                body.activate(true);
                asleep = false;
                break;
            }
        }
    }
    const bool drives = !asleep && !rb->isKinematic();
    const btVector3 com = body.getWorldTransform().getOrigin();
    const float mass = rb->mass();
    btVector3 lo(0, 0, 0), hi(0, 0, 0);
    bool anyValid = false;

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        WheelContact& c = contacts[i];
        if (!InputsFinite(w)) {
            if (!w.reportedBadInput_)
                Debug::LogError("WheelCollider on " + w.gameObject()->name +
                                " has a non-finite value; its forces are dropped");
            w.reportedBadInput_ = true;
            continue;
        }
        w.reportedBadInput_ = false;
        c.valid = true;
        const Transform* t = w.transform();
        c.rotation = t->rotation();
        c.mount = ToBt(t->TransformPoint(w.center));
        c.up = ToBt(c.rotation * Vector3::up());
        // The cast starts a radius above the mount so a wheel pushed into the ground still
        // finds it and is pushed back out.
        const float r = std::max(w.radius, 0.01f);
        c.start = c.mount + c.up * r;
        c.length = std::max(w.suspensionDistance, 0.0f) + 2.0f * r;
        const btVector3 end = c.start - c.up * c.length;
        if (!anyValid) {
            lo = hi = c.start;
            anyValid = true;
        }
        lo.setMin(c.start);
        lo.setMin(end);
        hi.setMax(c.start);
        hi.setMax(end);
    }

    // One broadphase query for the whole vehicle; each wheel then tests its own ray.
    if (anyValid) {
        QueryFilter vehicle;
        vehicle.world = &world;
        vehicle.hitTriggers = false;
        vehicle.ignoreBody = rb;
        GatherCandidates(world, lo, hi, vehicle, candidates);
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        WheelContact& c = contacts[i];
        if (!c.valid) continue;
        QueryFilter filter;
        filter.world = &world;
        filter.hitTriggers = false;
        filter.ignoreBody = rb;
        filter.castLayer = w.gameObject()->layer();
        filter.castExclude = static_cast<std::uint32_t>(w.excludeLayers().value);
        RayResult hit;
        if (ClosestRayAmong(candidates, c.start, c.start - c.up * c.length, filter, hit)) {
            const float travel = std::max(w.suspensionDistance, 0.0f);
            const float extension = hit.fraction * c.length - 2.0f * std::max(w.radius, 0.01f);
            c.grounded = true;
            c.point = hit.point;
            c.normal = hit.normal.normalized();
            c.ground = hit.collider;
            c.groundBody = hit.collider->state()->body;
            c.compression = travel - std::max(extension, 0.0f);
            c.penetration = std::max(-extension, 0.0f);
        }
    }

    const btMatrix3x3& basis =
        rb->state()->body->getWorldTransform().getBasis() * bs.comFrame.getBasis().transpose();
    ShareMass(contacts, com, basis.getColumn(0), basis.getColumn(2), mass);

    const Vector3 gravity = rb->useGravity() ? world.owner.gravity() : Vector3::zero();
    const btVector3 external = ToBt(gravity) + body.getTotalForce() / std::max(mass, 1e-6f);
    const float speed = body.getLinearVelocity().length();
    int groundedCount = 0;
    for (const WheelContact& c : contacts) groundedCount += c.grounded ? 1 : 0;

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        const WheelContact& c = contacts[i];
        if (!c.valid) continue;
        if (!asleep) w.awakeBrakeTorque_ = w.brakeTorque;
        w.grounded_ = c.grounded;
        w.compression_ = c.compression;
        w.sprungMass_ = c.sprung;
        if (!c.grounded) {
            w.hit_ = WheelHit{};
            w.omega_ = FreeSpin(w, w.omega_, dt);
            w.spin_ = std::fmod(w.spin_ + w.omega_ * dt, 2.0f * Mathf::PI);
            continue;
        }
        if (!drives) {
            // A sleeping or kinematic body keeps its last contact; only where it is can change.
            w.omega_ = 0.0f;
            w.hit_.point = FromBt(c.point);
            w.hit_.normal = FromBt(c.normal);
            w.hit_.collider = c.ground;
            continue;
        }
        const float travel = std::max(w.suspensionDistance, 0.0f);
        const float effMass = std::max(c.sprung, 0.05f * mass / static_cast<float>(groundedCount));
        btVector3 vel = body.getVelocityInLocalPoint(c.point - com);
        if (c.groundBody && c.groundBody->state() && c.groundBody->state()->body) {
            btRigidBody& g = *c.groundBody->state()->body;
            vel -= g.getVelocityInLocalPoint(c.point - g.getWorldTransform().getOrigin());
        }
        const float compressionRate = -vel.dot(c.up);
        const JointSpring& spring = w.suspensionSpring;
        float load = spring.spring *
                         (c.compression - std::clamp(spring.targetPosition, 0.0f, 1.0f) * travel) +
                     spring.damper * compressionRate;
        if (c.penetration > 0.0f) {
            // Past full compression the wheel acts as a stop.
            load +=
                effMass * (std::max(compressionRate, 0.0f) / dt + 0.2f * c.penetration / (dt * dt));
        }
        load = std::max(load, 0.0f);

        const Quaternion steer = c.rotation * Quaternion::AngleAxis(w.steerAngle, Vector3::up());
        btVector3 side = c.normal.cross(ToBt(steer * Vector3::forward()));
        if (side.length2() < 1e-8f) side = ToBt(steer * Vector3::right());
        side.normalize();
        const btVector3 forward = side.cross(c.normal);

        const auto& sub = w.substeps_;
        TyreInput in;
        in.load = load;
        in.vx = vel.dot(forward);
        in.vy = vel.dot(side);
        in.ax = external.dot(forward);
        in.ay = external.dot(side);
        const float share = static_cast<float>(groundedCount);
        in.invMassX = share * std::max(body.computeImpulseDenominator(c.point, forward), 1e-9f);
        in.invMassY = share * std::max(body.computeImpulseDenominator(c.point, side), 1e-9f);
        in.omega = w.omega_;
        in.steps = std::max(1, speed < sub.speedThreshold ? sub.below : sub.above);
        in.dt = dt;
        const TyreOutput tyre = SolveTyre(w, in);

        const btVector3 force = c.up * load + forward * tyre.fx - side * tyre.fy;
        const btVector3 at = c.point + c.up * w.forceAppPointDistance;
        if (!force.fuzzyZero() &&
            !(std::isfinite(force.x()) && std::isfinite(force.y()) && std::isfinite(force.z()))) {
            Debug::LogError("WheelCollider on " + w.gameObject()->name +
                            " produced a non-finite force; it was dropped");
            continue;
        }
        body.applyForce(force, at - com);
        if (c.groundBody && !c.groundBody->isKinematic() && c.groundBody->state() &&
            c.groundBody->state()->body) {
            btRigidBody& g = *c.groundBody->state()->body;
            g.applyForce(-force, at - g.getWorldTransform().getOrigin());
            g.activate(true);
        }
        w.omega_ = tyre.omega;
        w.spin_ = std::fmod(w.spin_ + w.omega_ * dt, 2.0f * Mathf::PI);
        w.hit_.point = FromBt(c.point);
        w.hit_.normal = FromBt(c.normal);
        w.hit_.forwardDir = FromBt(forward);
        w.hit_.sidewaysDir = FromBt(side);
        w.hit_.force = load;
        w.hit_.forwardSlip = tyre.slipX;
        w.hit_.sidewaysSlip = tyre.slipY;
        w.hit_.collider = c.ground;
    }
}

}  // namespace engine::detail

namespace engine {

void PhysicsWorld::Impl::StepWheels(float dt) {
    static thread_local std::vector<detail::WheelContact> contacts;
    static thread_local std::vector<const btCollisionObject*> candidates;
    for (Rigidbody* rb : bodies)
        if (!rb->state()->wheels.empty())
            detail::WheelStepper::StepBody(*this, rb, dt, contacts, candidates);
}

}  // namespace engine
