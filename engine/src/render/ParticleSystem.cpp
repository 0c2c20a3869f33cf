/*
 * Simulates particles on the CPU and supplies their bounds for drawing. Play, Stop and Pause only
 * change flags, clocks and the particle list; Simulate does the ageing, moving and timed emission.
 * time_ runs from Play and includes the start delay, so code that wants the effect's own time
 * subtracts the delay first. The module handles read and write the system's settings and check
 * that it still exists. Particles are kept in world space, which the renderer's bounds rely on.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/SystemCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr float kConeHalfAngle = 25.0f;  ///< degrees around the forward axis
constexpr float kGravity = 9.81f;        ///< m/s²
constexpr int kReserveCap = 4096;        ///< particles reserved up front at most

void ReportDeadHandle(const char* module) {
    Debug::LogError(std::string("ParticleSystem.") + module +
                    " used after its system was destroyed");
}

// Goes depth first through all descendants but leaves out the transform it is given, which ForEach
// has already handled. fn is passed on by reference, so one callable serves the whole walk.
template <class Fn>
void WalkChildren(Transform* t, Fn& fn) {
    for (Transform* child : t->children()) {
        for (const auto& c : child->gameObject()->components())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) fn(*ps);
        WalkChildren(child, fn);
    }
}

}  // namespace

// --- MainModule / EmissionModule handles ----------------------------------------------

ParticleSystem* ParticleSystem::MainModule::Live() const {
    // Handles can outlive their system. Getters and setters come through here, so a dead handle
    // gives an error line instead of a null access.
    ParticleSystem* s = system_.get();
    if (!s) ReportDeadHandle("main");
    return s;
}

ParticleSystem* ParticleSystem::EmissionModule::Live() const {
    ParticleSystem* s = system_.get();
    if (!s) ReportDeadHandle("emission");
    return s;
}

// On a dead handle the getter returns the fallback and the setter does nothing: startSpeed() gives
// 5 and SetStartSpeed is dropped.
#define ENGINE_PS_PROPERTY(Module, Type, getter, Setter, field, fallback) \
    Type ParticleSystem::Module::getter() const {                         \
        ParticleSystem* s = Live();                                       \
        return s ? s->settings_.field : fallback;                         \
    }                                                                     \
    void ParticleSystem::Module::Setter(Type value) {                     \
        if (ParticleSystem* s = Live()) s->settings_.field = value;       \
    }

ENGINE_PS_PROPERTY(MainModule, bool, loop, SetLoop, loop, true)
ENGINE_PS_PROPERTY(MainModule, float, startSpeed, SetStartSpeed, startSpeed, 5.0f)
ENGINE_PS_PROPERTY(MainModule, float, startSize, SetStartSize, startSize, 1.0f)
ENGINE_PS_PROPERTY(MainModule, Color, startColor, SetStartColor, startColor, Color::white())
ENGINE_PS_PROPERTY(MainModule, float, gravityModifier, SetGravityModifier, gravityModifier, 0.0f)
ENGINE_PS_PROPERTY(MainModule, bool, useUnscaledTime, SetUseUnscaledTime, useUnscaledTime, false)
ENGINE_PS_PROPERTY(MainModule, bool, playOnAwake, SetPlayOnAwake, playOnAwake, true)
ENGINE_PS_PROPERTY(EmissionModule, bool, enabled, SetEnabled, emissionEnabled, true)
#undef ENGINE_PS_PROPERTY

// Settings with a lower bound: a negative time, speed or count means nothing sensible.
#define ENGINE_PS_BOUNDED(Module, Type, getter, Setter, field, fallback, lowest)            \
    Type ParticleSystem::Module::getter() const {                                           \
        ParticleSystem* s = Live();                                                         \
        return s ? s->settings_.field : fallback;                                           \
    }                                                                                       \
    void ParticleSystem::Module::Setter(Type value) {                                       \
        if (ParticleSystem* s = Live()) s->settings_.field = std::max(value, Type(lowest)); \
    }

ENGINE_PS_BOUNDED(MainModule, float, duration, SetDuration, duration, 5.0f, 0.05f)
ENGINE_PS_BOUNDED(MainModule, float, startDelay, SetStartDelay, startDelay, 0.0f, 0)
ENGINE_PS_BOUNDED(MainModule, float, startLifetime, SetStartLifetime, startLifetime, 5.0f, 0)
ENGINE_PS_BOUNDED(MainModule, float, simulationSpeed, SetSimulationSpeed, simulationSpeed, 1.0f, 0)
ENGINE_PS_BOUNDED(MainModule, int, maxParticles, SetMaxParticles, maxParticles, 1000, 0)
ENGINE_PS_BOUNDED(EmissionModule, float, rateOverTime, SetRateOverTime, rateOverTime, 10.0f, 0)
#undef ENGINE_PS_BOUNDED

// --- the system -------------------------------------------------------------------------

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    fn(*this);
    if (withChildren && gameObject()) WalkChildren(transform(), fn);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // A paused system continues where it was, keeping its clock and emission debt, and one
        // already playing is left alone. Only a stopped one restarts from zero, and particles
        // still alive from an earlier run stay.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        if (ps.playing_) return;
        ps.playing_ = true;
        ps.time_ = 0.0;
        ps.emitDebt_ = 0.0f;
    });
}

// Without the clear behaviour the living particles remain, and Simulate keeps moving them until
// they expire.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // An idle system with no particles ignores the call, so a later Play starts it instead of
        // merely lifting a pause.
        if (ps.playing_ || !ps.particles_.empty()) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Works whether or not the system is playing. A zero or negative count does nothing, and particles
// beyond maxParticles are dropped.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::isEmitting() const {
    if (!isPlaying()) return false;
    // With a delay of 2 and a duration of 5, a system that does not loop emits while time_ is from
    // 2 up to, but not including, 7.
    const double t = time_ - settings_.startDelay;
    return t >= 0.0 && (settings_.loop || t < settings_.duration);
}

// With a delay of 2, a duration of 5 and time_ at 9, t is 7: a looping system reports 2, any other
// stays at 5. The setter's lower bound of 0.05 keeps the divisor of fmod above zero.
float ParticleSystem::time() const {
    const double t = std::max(0.0, time_ - settings_.startDelay);
    if (settings_.loop) return static_cast<float>(std::fmod(t, double(settings_.duration)));
    return static_cast<float>(std::min(t, double(settings_.duration)));
}

float ParticleSystem::NextRandom() {
    // xorshift32: the effect's own sequence, so particles never disturb the game's Random.
    random_ ^= random_ << 13;
    // These steps turn a zero state into zero again, so random_ has to start from something else.
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The upper 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped; no living one makes way for it.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    if (particles_.capacity() == 0)
        particles_.reserve(static_cast<size_t>(std::min(settings_.maxParticles, kReserveCap)));
    const float yaw = NextRandom() * 360.0f;
    // The square root spreads particles evenly over the cone instead of crowding its axis. A
    // random 0.25 becomes 0.5 and so 12.5 degrees: a quarter of the particles fall within half the
    // angle, which is about a quarter of the area.
    const float tilt = std::sqrt(NextRandom()) * kConeHalfAngle;
    // Applied from right to left: tilt away from forward, spin around forward, then turn with the
    // object.
    const Vector3 direction =
        transform()->rotation() *
        (Quaternion::AngleAxis(yaw, Vector3::forward()) *
         (Quaternion::AngleAxis(tilt, Vector3::right()) * Vector3::forward()));
    // Position and velocity are fixed in world space here, so particles already out do not follow
    // the object when it moves. The lifetime goes in twice because one copy is counted down.
    particles_.push_back({transform()->position(), direction * settings_.startSpeed,
                          settings_.startLifetime, settings_.startLifetime, settings_.startSize,
                          settings_.startColor});
}

// Old particles are moved before new ones are emitted, so a new particle first moves on the next
// call.
void ParticleSystem::Simulate() {
    if (paused_) return;
    const float dt = (settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
                     settings_.simulationSpeed;
    if (dt <= 0.0f) return;

    const Vector3 gravity = Vector3::down() * (kGravity * settings_.gravityModifier);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. i stays put so that the moved particle is also updated in this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity is updated first and the new value moves the particle, which is steadier than
        // using the old one.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    // Comes after the loop so that a stopped system's remaining particles still fly on and expire.
    if (!playing_) return;
    const double before = time_ - settings_.startDelay;
    time_ += dt;
    const double after = time_ - settings_.startDelay;
    if (after > 0.0 && settings_.emissionEnabled) {
        // Only time past the delay counts. With a delay of 1, time_ at 0.9 and a step of 0.3,
        // before is -0.1 and after 0.2, so the span is 0.2. Without looping the end is cut at the
        // duration too.
        double span = after - std::max(before, 0.0);
        if (!settings_.loop)
            span = std::min(after, double(settings_.duration)) - std::max(before, 0.0);
        if (span > 0.0) {
            // The fraction is carried over, so low rates still emit at short steps. A rate of 10
            // with steps of 0.016 adds 0.16 each time; the seventh reaches 1.12, emits one
            // particle and keeps 0.12.
            emitDebt_ += static_cast<float>(span) * settings_.rateOverTime;
            const int due = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(due);
            Emit(due);
        }
    }
    // A system that does not loop counts as playing until its last particle is gone, not just
    // until emission ends.
    if (!settings_.loop && after >= settings_.duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>())
        gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    if (!system_) system_ = SystemCache<RenderSystem>::Get();
    if (system_) system_->Add(this);
    // Only this system is started; children with playOnAwake start from their own OnEnable.
    if (settings_.playOnAwake) Play(false);
}

// Flags and particles are reset, so enabling again begins a new run instead of resuming the old
// one.
void ParticleSystem::OnDisable() {
    if (system_) system_->Remove(this);
    playing_ = false;
    paused_ = false;
    particles_.clear();
}

// --- renderer ---------------------------------------------------------------------------

const ParticleSystem* ParticleSystemRenderer::particleSystem() const {
    if (!system_) system_ = GetComponent<ParticleSystem>();
    return system_.get();
}

// Without particles there is no box to give, and false says so.
bool ParticleSystemRenderer::GeometryBounds(Bounds& out) const {
    const ParticleSystem* ps = particleSystem();
    if (!ps || ps->particles().empty()) return false;
    const auto& particles = ps->particles();
    out = Bounds(particles.front().position, Vector3::zero());
    float biggest = 0.0f;
    for (const auto& p : particles) {
        out.Encapsulate(p.position);
        biggest = std::max(biggest, p.size);
    }
    // The loop covers centres only; the largest size is added to make room for the particles'
    // extent.
    out.Expand(biggest);
    return true;
}

// The bounds are built from world positions, so the object's own matrix must not be applied to
// them again.
const Matrix4x4& ParticleSystemRenderer::BoundsFrame() const {
    static const Matrix4x4 world = Matrix4x4::identity();
    return world;
}

}  // namespace engine
