// The wheel phase of a step: for each body on wheels, before Bullet integrates it, the wheels
// cast for the ground, the suspension carries the body and the tyres push it and spin.
#include <algorithm>
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "Queries.h"
#include "TyreModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Tasks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {

namespace {

bool InputsFinite(const WheelCollider& w) {
    return std::isfinite(w.motorTorque) && std::isfinite(w.brakeTorque) &&
           std::isfinite(w.steerAngle) && std::isfinite(w.radius) && std::isfinite(w.mass) &&
           std::isfinite(w.suspensionDistance) && std::isfinite(w.wheelDampingRate) &&
           std::isfinite(w.forceAppPointDistance) && Vector3::IsFinite(w.center) &&
           std::isfinite(w.suspensionSpring.spring) && std::isfinite(w.suspensionSpring.damper) &&
           std::isfinite(w.suspensionSpring.targetPosition);
}

/// Starts loading every cache line of an object the solve is about to read.
template <class T>
void Prefetch(const T* object) {
#if defined(__GNUC__)
    const char* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += 64)
        __builtin_prefetch(bytes + offset);
#else
    (void)object;
#endif
}

/// The wheels of a vehicle are scattered over the heap and cold when its solve begins; asking
/// for them all at once overlaps the misses instead of taking them in turn.
void PrefetchWheels(const std::vector<WheelCollider*>& wheels) {
    for (const WheelCollider* w : wheels) Prefetch(w);
    for (const WheelCollider* w : wheels) Prefetch(w->gameObject());
}

// Exact comparisons: the vectors' and quaternions' == allow for rounding, and a wheel moved in
// small steps must be measured again all the same.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool SameLocalPose(const Transform& t, const WheelMount::Link& link) {
    return Same(t.localPosition(), link.position) && Same(t.localScale(), link.scale) &&
           Same(t.localRotation(), link.rotation);
}

/// True while nothing between the wheel and its body moved locally since it was measured.
bool MountHolds(const WheelMount& m, const WheelCollider* w, const Transform* root) {
    if (m.wheel != w || m.linkCount < 0) return false;
    const Transform* t = w->transform();
    for (int i = 0; i < m.linkCount; ++i, t = t->parent())
        if (t != m.links[i].transform || !SameLocalPose(*t, m.links[i])) return false;
    return t == root;
}

/// True while every wheel of the body sits where it was measured. Reads only local poses, so
/// any thread may ask.
bool MountsHold(const Rigidbody& rb, const BodyState& st) {
    const Transform* root = rb.transform();
    if (st.wheelMounts.size() != st.wheels.size() || !Same(st.mountScale, root->lossyScale()))
        return false;
    for (std::size_t i = 0; i < st.wheels.size(); ++i)
        if (!MountHolds(st.wheelMounts[i], st.wheels[i], root)) return false;
    return true;
}

/// Measures again the mounts of the wheels that moved against their body since they were last
/// measured (or whose body's scale changed). Transforms fill their caches when read: only the
/// stepping thread measures.
void RefreshMounts(const Rigidbody& rb, BodyState& st) {
    const Transform* root = rb.transform();
    if (st.wheelMounts.size() != st.wheels.size()) st.wheelMounts.resize(st.wheels.size());
    const Vector3 scale = root->lossyScale();
    const bool rescaled = !Same(st.mountScale, scale);
    st.mountScale = scale;
    btTransform pose;
    bool measured = false;
    for (std::size_t i = 0; i < st.wheels.size(); ++i) {
        const WheelCollider* w = st.wheels[i];
        WheelMount& m = st.wheelMounts[i];
        if (!rescaled && MountHolds(m, w, root)) continue;
        if (!measured) {
            pose = ToBt(root->position(), root->rotation()).inverse();
            measured = true;
        }
        const Transform* t = w->transform();
        m.wheel = w;
        m.linkCount = 0;
        for (const Transform* link = t; link && link != root; link = link->parent()) {
            if (m.linkCount == WheelMount::kLinks) {
                m.linkCount = -1;
                break;
            }
            m.links[m.linkCount++] = {link, link->localPosition(), link->localRotation(),
                                      link->localScale()};
        }
        const Matrix4x4& world = t->localToWorldMatrix();
        const btMatrix3x3& turn = pose.getBasis();
        const btVector3 x = turn * ToBt(world.MultiplyVector(Vector3::right()));
        const btVector3 y = turn * ToBt(world.MultiplyVector(Vector3::up()));
        const btVector3 z = turn * ToBt(world.MultiplyVector(Vector3::forward()));
        m.basis.setValue(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        m.origin = pose * ToBt(t->position());
        m.rotation = FromBt(pose.getRotation()) * t->rotation();
    }
}

float CastRadius(const WheelCollider& w) {
    return std::max(w.radius, 0.01f);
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

/// What the grounded wheels of one body share in a step.
struct BodyFrame {
    btVector3 com;       ///< world centre of mass
    float mass;          ///< kg
    btVector3 external;  ///< m/s² of gravity and the forces applied so far
    float speed;         ///< m/s of the centre of mass
    int grounded;        ///< wheels on the ground
};

}  // namespace

struct WheelStepper {
    /// The first half of a vehicle's wheel phase: reads the world, writes only the vehicle's
    /// wheels and its body's activation, and leaves the forces and log lines in `out`.
    static void Solve(const PhysicsWorld::Impl& world, WheelJob& job, float dt, WheelOutcome* out);
    /// Before the first half: copies what the solve reads of the body, and wakes a sleeping
    /// body whose drive starts or whose brake is released.
    static void Capture(const PhysicsWorld::Impl& world, Rigidbody* rb, VehicleBody& vehicle);
    /// After the first half, on the solving thread: the wheels' forces on the vehicle's own body;
    /// true when the stepping thread has more to do for it.
    static bool ApplyToBody(const WheelJob& job, const WheelOutcome* out);
    /// The second half, on the stepping thread in vehicle order: forces on ground bodies, which
    /// other vehicles may share, and the log lines.
    static void Apply(const WheelJob& job, const WheelOutcome* out);

  private:
    /// True while the body sleeps; a drive or a released brake wakes it first.
    static bool CheckAsleep(btRigidBody& body, const std::vector<WheelCollider*>& wheels);
    /// Fills each usable wheel's cast; false when no wheel can cast. lo..hi encloses the casts.
    static bool PrepareCasts(const BodyState& bs, const VehicleBody& vehicle,
                             std::vector<WheelContact>& contacts, WheelOutcome* out, btVector3& lo,
                             btVector3& hi);
    /// One broadphase query for the whole vehicle; each wheel then tests its own ray.
    static void CastGround(const PhysicsWorld::Impl& world, Rigidbody* rb, float speed,
                           const std::vector<WheelCollider*>& wheels, const btVector3& lo,
                           const btVector3& hi, std::vector<WheelContact>& contacts,
                           std::vector<const btCollisionObject*>& candidates);
    /// N along the wheel's up axis: spring, damper and, past full compression, the stop.
    static float SuspensionLoad(const WheelCollider& w, const WheelContact& c,
                                float compressionRate, float effectiveMass, float dt);
    /// The suspension load, tyre frame and tyre input of a grounded wheel on a driving body.
    static void PrepareDrive(WheelCollider& w, WheelContact& c, const VehicleBody& body,
                             const BodyFrame& frame, float dt);
    /// With its tyre solved: the wheel's forces on its body and ground, and its spin.
    static void FinishDrive(WheelCollider& w, const WheelContact& c, float dt, WheelJob& job,
                            WheelOutcome& out);
    /// A wheel in the air, or on a body that does not drive: no forces.
    static void IdleWheel(WheelCollider& w, const WheelContact& c, float dt);
};

bool WheelStepper::CheckAsleep(btRigidBody& body, const std::vector<WheelCollider*>& wheels) {
    if (body.isActive()) return false;
    for (WheelCollider* w : wheels) {
        if (w->motorTorque != 0.0f || w->brakeTorque < w->awakeBrakeTorque_) {
            body.activate(true);
            return false;
        }
    }
    return true;
}

bool WheelStepper::PrepareCasts(const BodyState& bs, const VehicleBody& vehicle,
                                std::vector<WheelContact>& contacts, WheelOutcome* out,
                                btVector3& lo, btVector3& hi) {
    const std::vector<WheelCollider*>& wheels = bs.wheels;
    // The simulated pose, which a drawn (interpolated) transform may lag or lead.
    const btTransform pose = vehicle.centre * bs.comFrame.inverse();
    const Quaternion turn = FromBt(pose.getRotation());
    bool anyValid = false;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        WheelContact& c = contacts[i];
        if (!InputsFinite(w)) {
            out[i].reportBadInput = !w.reportedBadInput_;
            w.reportedBadInput_ = true;
            continue;
        }
        w.reportedBadInput_ = false;
        c.valid = true;
        const WheelMount& m = bs.wheelMounts[i];
        c.rotation = turn * m.rotation;
        c.mount = pose * (m.basis * ToBt(w.center) + m.origin);
        c.up = ToBt(c.rotation * Vector3::up());
        // The cast starts a radius above the mount so a wheel pushed into the ground still
        // finds it and is pushed back out.
        const float r = CastRadius(w);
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
    return anyValid;
}

void WheelStepper::CastGround(const PhysicsWorld::Impl& world, Rigidbody* rb, float speed,
                              const std::vector<WheelCollider*>& wheels, const btVector3& lo,
                              const btVector3& hi, std::vector<WheelContact>& contacts,
                              std::vector<const btCollisionObject*>& candidates) {
    QueryFilter vehicle;
    vehicle.world = &world;
    vehicle.hitTriggers = false;
    vehicle.ignoreBody = rb;
    GatherWheelCandidates(world, *detail::StateOf(rb), speed, lo, hi, vehicle, candidates);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        WheelContact& c = contacts[i];
        if (!c.valid) continue;
        QueryFilter filter = vehicle;
        filter.castLayer = w.gameObject()->layer();
        filter.castExclude = static_cast<std::uint32_t>(w.excludeLayers().value);
        RayResult hit;
        if (!ClosestRayAmong(candidates, c.start, c.start - c.up * c.length, filter, hit)) continue;
        const float travel = std::max(w.suspensionDistance, 0.0f);
        const float extension = hit.fraction * c.length - 2.0f * CastRadius(w);
        c.grounded = true;
        c.point = hit.point;
        c.normal = hit.normal.normalized();
        c.ground = hit.collider;
        c.groundBody = detail::StateOf(hit.collider)->body;
        c.compression = travel - std::max(extension, 0.0f);
        c.penetration = std::max(-extension, 0.0f);
    }
}

float WheelStepper::SuspensionLoad(const WheelCollider& w, const WheelContact& c,
                                   float compressionRate, float effectiveMass, float dt) {
    const float travel = std::max(w.suspensionDistance, 0.0f);
    const JointSpring& spring = w.suspensionSpring;
    float load =
        spring.spring * (c.compression - std::clamp(spring.targetPosition, 0.0f, 1.0f) * travel) +
        spring.damper * compressionRate;
    if (c.penetration > 0.0f) {
        // Past full compression the wheel acts as a stop.
        load += effectiveMass *
                (std::max(compressionRate, 0.0f) / dt + 0.2f * c.penetration / (dt * dt));
    }
    return std::max(load, 0.0f);
}

void WheelStepper::IdleWheel(WheelCollider& w, const WheelContact& c, float dt) {
    w.hit_.collider = c.ground;
    if (!c.grounded) {
        w.hit_.point = w.hit_.normal = w.hit_.forwardDir = w.hit_.sidewaysDir = Vector3::zero();
        w.hit_.force = w.hit_.forwardSlip = w.hit_.sidewaysSlip = 0.0f;
        w.omega_ = FreeSpin(w, w.omega_, dt);
        w.spin_ = std::fmod(w.spin_ + w.omega_ * dt, 2.0f * Mathf::PI);
        return;
    }
    // A sleeping or kinematic body keeps its last contact; only where it is can change.
    w.omega_ = 0.0f;
    w.hit_.point = FromBt(c.point);
    w.hit_.normal = FromBt(c.normal);
}

void WheelStepper::PrepareDrive(WheelCollider& w, WheelContact& c, const VehicleBody& body,
                                const BodyFrame& frame, float dt) {
    const float effMass =
        std::max(c.sprung, 0.05f * frame.mass / static_cast<float>(frame.grounded));
    btVector3 vel = body.VelocityAt(c.point - frame.com);
    btRigidBody* ground = c.groundBody && detail::StateOf(c.groundBody)
                              ? detail::StateOf(c.groundBody)->body.get()
                              : nullptr;
    if (ground)
        vel -= ground->getVelocityInLocalPoint(c.point - ground->getWorldTransform().getOrigin());
    c.drives = true;
    c.pushesGround = ground && !c.groundBody->isKinematic();
    c.load = SuspensionLoad(w, c, -vel.dot(c.up), effMass, dt);

    const Quaternion steer = w.steerAngle == 0.0f
                                 ? c.rotation
                                 : c.rotation * Quaternion::AngleAxis(w.steerAngle, Vector3::up());
    btVector3 side = c.normal.cross(ToBt(steer * Vector3::forward()));
    if (side.length2() < 1e-8f) side = ToBt(steer * Vector3::right());
    side.normalize();
    c.side = side;
    c.forward = side.cross(c.normal);

    const auto& sub = w.substeps_;
    TyreInput& in = c.tyre.in;
    c.tyre.wheel = &w;
    in.load = c.load;
    in.vx = vel.dot(c.forward);
    in.vy = vel.dot(side);
    in.ax = frame.external.dot(c.forward);
    in.ay = frame.external.dot(side);
    const float share = static_cast<float>(frame.grounded);
    in.invMassX = share * std::max(body.ImpulseDenominator(c.point, c.forward), 1e-9f);
    in.invMassY = share * std::max(body.ImpulseDenominator(c.point, side), 1e-9f);
    in.omega = w.omega_;
    in.steps = std::max(1, frame.speed < sub.speedThreshold ? sub.below : sub.above);
    in.dt = dt;
    c.tyre.out = TyreOutput{};
}

void WheelStepper::FinishDrive(WheelCollider& w, const WheelContact& c, float dt, WheelJob& job,
                               WheelOutcome& out) {
    const TyreOutput& tyre = c.tyre.out;
    const btVector3 force = c.up * c.load + c.forward * tyre.fx - c.side * tyre.fy;
    const btVector3 at = c.point + c.up * w.forceAppPointDistance;
    if (!force.fuzzyZero() &&
        !(std::isfinite(force.x()) && std::isfinite(force.y()) && std::isfinite(force.z()))) {
        out.reportBadForce = true;
        return;
    }
    // As the body's own force would be applied, frozen axes left out.
    const btVector3 pushed = force * job.vehicle.linearFactor;
    job.pushed = true;
    job.force += pushed;
    job.torque += (at - job.vehicle.centre.getOrigin()).cross(pushed);
    if (c.pushesGround) {
        out.groundBody = c.groundBody;
        out.force = force;
        out.at = at;
    }
    w.omega_ = tyre.omega;
    w.spin_ = std::fmod(w.spin_ + w.omega_ * dt, 2.0f * Mathf::PI);
    w.hit_.point = FromBt(c.point);
    w.hit_.normal = FromBt(c.normal);
    w.hit_.forwardDir = FromBt(c.forward);
    w.hit_.sidewaysDir = FromBt(c.side);
    w.hit_.force = c.load;
    w.hit_.forwardSlip = tyre.slipX;
    w.hit_.sidewaysSlip = tyre.slipY;
    w.hit_.collider = c.ground;
}

void WheelStepper::Capture(const PhysicsWorld::Impl& world, Rigidbody* rb, VehicleBody& vehicle) {
    BodyState& bs = *detail::StateOf(rb);
    btRigidBody& body = *bs.body;
    vehicle.asleep = CheckAsleep(body, bs.wheels);
    vehicle.drives = !vehicle.asleep && !rb->isKinematic();
    vehicle.centre = body.getWorldTransform();
    vehicle.invInertia = body.getInvInertiaTensorWorld();
    vehicle.linear = body.getLinearVelocity();
    vehicle.angular = body.getAngularVelocity();
    vehicle.invMass = body.getInvMass();
    vehicle.linearFactor = body.getLinearFactor();
    vehicle.mass = rb->mass();
    const Vector3 gravity = rb->useGravity() ? world.owner.gravity() : Vector3::zero();
    vehicle.external = ToBt(gravity) + body.getTotalForce() / std::max(vehicle.mass, 1e-6f);
}

void WheelStepper::Solve(const PhysicsWorld::Impl& world, WheelJob& job, float dt,
                         WheelOutcome* out) {
    BodyState& bs = *detail::StateOf(job.body);
    const VehicleBody& body = job.vehicle;
    // Scratch of this vehicle, kept between steps so a warm step allocates nothing on any thread.
    std::vector<WheelContact>& contacts = bs.wheelContacts;
    std::vector<const btCollisionObject*>& candidates = bs.wheelCandidates;
    const auto& wheels = bs.wheels;
    PrefetchWheels(wheels);
    contacts.assign(wheels.size(), WheelContact{});
    std::fill_n(out, wheels.size(), WheelOutcome{});
    job.pushed = false;
    job.force = job.torque = btVector3(0, 0, 0);

    const bool asleep = body.asleep;
    BodyFrame frame;
    frame.speed = body.linear.length();
    btVector3 lo(0, 0, 0), hi(0, 0, 0);
    if (PrepareCasts(bs, body, contacts, out, lo, hi))
        CastGround(world, job.body, frame.speed, wheels, lo, hi, contacts, candidates);

    frame.com = body.centre.getOrigin();
    frame.mass = body.mass;
    const btMatrix3x3& basis = body.centre.getBasis() * bs.comFrame.getBasis().transpose();
    ShareMass(contacts, frame.com, basis.getColumn(0), basis.getColumn(2), frame.mass);
    frame.external = body.external;
    frame.grounded = 0;
    for (const WheelContact& c : contacts) frame.grounded += c.grounded ? 1 : 0;

    const bool drives = body.drives;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        WheelContact& c = contacts[i];
        if (!c.valid) continue;
        if (!asleep) w.awakeBrakeTorque_ = w.brakeTorque;
        w.grounded_ = c.grounded;
        w.compression_ = c.compression;
        w.sprungMass_ = c.sprung;
        if (c.grounded && drives) PrepareDrive(w, c, body, frame, dt);
    }
    // The tyres of a vehicle are independent within a step: solved side by side.
    Tyre* group[kTyresSideBySide];
    int grouped = 0;
    for (WheelContact& c : contacts) {
        if (!c.drives) continue;
        group[grouped++] = &c.tyre;
        if (grouped == kTyresSideBySide) {
            SolveTyres(group, grouped);
            grouped = 0;
        }
    }
    if (grouped > 0) SolveTyres(group, grouped);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const WheelContact& c = contacts[i];
        if (!c.valid) continue;
        if (c.drives) {
            FinishDrive(*wheels[i], c, dt, job, out[i]);
        } else {
            IdleWheel(*wheels[i], c, dt);
        }
    }
}

bool WheelStepper::ApplyToBody(const WheelJob& job, const WheelOutcome* out) {
    BodyState& bs = *detail::StateOf(job.body);
    if (job.pushed) {
        // The factors are 0 or 1, so applying them again changes nothing.
        bs.body->applyCentralForce(job.force);
        bs.body->applyTorque(job.torque);
    }
    bool followUp = false;
    for (std::size_t i = 0; i < bs.wheels.size(); ++i)
        followUp |= out[i].groundBody || out[i].reportBadInput || out[i].reportBadForce;
    return followUp;
}

void WheelStepper::Apply(const WheelJob& job, const WheelOutcome* out) {
    BodyState& bs = *detail::StateOf(job.body);
    for (std::size_t i = 0; i < bs.wheels.size(); ++i) {
        WheelCollider& w = *bs.wheels[i];
        const WheelOutcome& o = out[i];
        if (o.reportBadInput)
            Debug::LogError("WheelCollider on " + w.gameObject()->name +
                            " has a non-finite value; its forces are dropped");
        if (o.reportBadForce)
            Debug::LogError("WheelCollider on " + w.gameObject()->name +
                            " produced a non-finite force; it was dropped");
        if (o.groundBody) {
            btRigidBody& ground = *detail::StateOf(o.groundBody)->body;
            ground.applyForce(-o.force, o.at - ground.getWorldTransform().getOrigin());
            ground.activate(true);
        }
    }
}

}  // namespace engine::detail

namespace engine {

void PhysicsWorld::Impl::ListVehicles() {
    // Kept while no body and no wheel comes or goes: each step's solvers then find their jobs
    // and outcomes in their own caches instead of freshly written by the stepping thread.
    if (vehiclesListedFor[0] == bodiesVersion && vehiclesListedFor[1] == wheelsVersion) return;
    vehiclesListedFor[0] = bodiesVersion;
    vehiclesListedFor[1] = wheelsVersion;
    wheelJobs.clear();
    std::size_t wheels = 0;
    for (Rigidbody* rb : bodies) {
        detail::BodyState& st = *detail::StateOf(rb);
        if (st.wheels.empty()) continue;
        detail::WheelJob& job = wheelJobs.emplace_back();
        job.body = rb;
        job.first = wheels;
        wheels += st.wheels.size();
    }
    // Grown with room to spare: traffic coming and going would otherwise cost one allocation
    // each time the wheel count tops its last high.
    if (wheels > wheelOutcomes.capacity()) wheelOutcomes.reserve(2 * wheels);
    wheelOutcomes.resize(wheels);
    if (wheelJobs.size() > wheelJobMarks.capacity()) wheelJobMarks.reserve(2 * wheelJobs.size());
    wheelJobMarks.resize(wheelJobs.size());
}

void PhysicsWorld::Impl::StepWheels(float dt) {
    ListVehicles();
    if (wheelJobs.empty()) return;
    bodyBoxes.Refresh(bodies, bodiesVersion);
    enum Mark : std::uint8_t { kSolved = 0, kRemeasure = 1, kFollowUp = 2 };
    // A vehicle reads and writes only its own body and wheels until its forces are on its body;
    // one whose wheels moved against it waits to be measured on this thread.
    auto solve = [this, dt](detail::WheelJob& job) {
        detail::WheelOutcome* out = wheelOutcomes.data() + job.first;
        detail::WheelStepper::Capture(*this, job.body, job.vehicle);
        detail::WheelStepper::Solve(*this, job, dt, out);
        return detail::WheelStepper::ApplyToBody(job, out) ? kFollowUp : kSolved;
    };
    auto solveMounted = [this, &solve](int i) {
        const auto k = static_cast<std::size_t>(i);
        detail::WheelJob& job = wheelJobs[k];
        wheelJobMarks[k] =
            detail::MountsHold(*job.body, *detail::StateOf(job.body)) ? solve(job) : kRemeasure;
    };
    Tasks::ParallelFor(static_cast<int>(wheelJobs.size()), dynamics->threads, solveMounted);
    for (std::size_t k = 0; k < wheelJobs.size(); ++k) {
        if (wheelJobMarks[k] == kSolved) continue;
        detail::WheelJob& job = wheelJobs[k];
        if (wheelJobMarks[k] == kRemeasure) {
            detail::RefreshMounts(*job.body, *detail::StateOf(job.body));
            if (solve(job) == kSolved) continue;
        }
        detail::WheelStepper::Apply(job, wheelOutcomes.data() + job.first);
    }
}

}  // namespace engine
