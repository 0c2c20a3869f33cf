#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem;
class ParticleSystem;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

/// A particle effect simulated in world space after LateUpdate. Particles leave along the
/// object's forward axis within a 25° cone.
///
/// Playing states:
/// - Play() starts a stopped system from time 0, resumes a paused one and leaves a playing one
///   alone. A system with playOnAwake plays whenever its object becomes active and enabled.
/// - isPlaying is true from Play until Stop, and, for a system that does not loop, until its
///   duration has passed and its last particle has died. Paused systems are not playing.
/// - isEmitting: playing and inside its duration (always, when looping). Switching emission off
///   keeps the system playing without new particles.
/// - Stop(StopEmitting) ends playing at once and lets the particles live out their lifetime;
///   Stop(StopEmittingAndClear) also removes them. IsAlive() tells whether any particle lives or
///   more will come.
/// - Deactivating the object or disabling the system stops it and clears its particles.
/// - Emit(n) adds particles at once, whatever the state; Clear() removes them.
class ParticleSystem : public Behaviour {
  public:
    struct Particle {
        Vector3 position;  ///< world
        Vector3 velocity;  ///< m/s
        float remainingLifetime;
        float startLifetime;
        float size;
        Color color;
    };

    /// A handle on the main settings; copy it freely. Used after its system is destroyed it
    /// writes an error line and reads defaults.
    class MainModule {
      public:
        explicit MainModule(ParticleSystem* system) : system_(system) {}
        float duration() const;  ///< s of one emission cycle
        void SetDuration(float seconds);
        bool loop() const;
        void SetLoop(bool loop);
        float startDelay() const;  ///< s
        void SetStartDelay(float seconds);
        float startLifetime() const;  ///< s
        void SetStartLifetime(float seconds);
        float startSpeed() const;  ///< m/s
        void SetStartSpeed(float speed);
        float startSize() const;  ///< m
        void SetStartSize(float size);
        Color startColor() const;
        void SetStartColor(Color color);
        float gravityModifier() const;
        void SetGravityModifier(float modifier);
        float simulationSpeed() const;
        void SetSimulationSpeed(float speed);
        bool useUnscaledTime() const;
        void SetUseUnscaledTime(bool unscaled);
        bool playOnAwake() const;
        void SetPlayOnAwake(bool play);
        int maxParticles() const;
        void SetMaxParticles(int count);

      private:
        ParticleSystem* Live() const;
        Ref<ParticleSystem> system_;
    };

    /// A handle on the emission settings, like MainModule.
    class EmissionModule {
      public:
        explicit EmissionModule(ParticleSystem* system) : system_(system) {}
        bool enabled() const;
        void SetEnabled(bool enabled);
        float rateOverTime() const;  ///< particles per second
        void SetRateOverTime(float rate);
        /// The rate is a constant here, so its multiplier is the rate itself.
        float rateOverTimeMultiplier() const { return rateOverTime(); }
        void SetRateOverTimeMultiplier(float rate) { SetRateOverTime(rate); }

      private:
        ParticleSystem* Live() const;
        Ref<ParticleSystem> system_;
    };

    MainModule main() { return MainModule(this); }
    EmissionModule emission() { return EmissionModule(this); }

    /// Children's particle systems follow when withChildren is set.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Adds up to `count` particles now, within maxParticles.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const;
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// s into the current cycle (after the start delay).
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Called by the render system once per frame.
    void Simulate();

  private:
    struct Settings {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        bool emissionEnabled = true;
        float rateOverTime = 10.0f;
    };
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);
    void EmitOne();
    float NextRandom();

    Settings settings_;
    std::vector<Particle> particles_;
    double time_ = 0.0;  ///< s since Play, start delay included
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    std::uint32_t random_ = 0x9e3779b9u;
    RenderSystem* system_ = nullptr;
};

/// Draws a ParticleSystem's particles; bounds helpers tell it from mesh renderers by type.
class ParticleSystemRenderer : public Renderer {
  public:
    /// The system on this renderer's object, found once; null without one.
    const ParticleSystem* particleSystem() const;

  protected:
    bool GeometryBounds(Bounds& out) const override;
    const Matrix4x4& BoundsFrame() const override;

  private:
    mutable Ref<ParticleSystem> system_;
};

}  // namespace engine
