#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Audio/MOTA_AudioRecords.h"
#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
class Collision;
}  // namespace engine

/// The vehicle's sounds: layered engine, starter, turbo and blow-off, gear clicks, reversing,
/// brakes, flat tyre, nitrous, exhaust pops and wind, mixed every frame from the vehicle's
/// state; crashes and tyre deflation as one-shots. Sources are made on first need.
class MOTA_Audio : public MOTA_Component {
  public:
    using EngineSound = MOTA_AudioRecords::EngineSound;
    using EngineStart = MOTA_AudioRecords::EngineStart;
    using GearboxSound = MOTA_AudioRecords::GearboxSound;
    using CrashSound = MOTA_AudioRecords::CrashSound;
    using ReverseSound = MOTA_AudioRecords::ReverseSound;
    using WindSound = MOTA_AudioRecords::WindSound;
    using BrakeSound = MOTA_AudioRecords::BrakeSound;
    using NosSound = MOTA_AudioRecords::NosSound;
    using TurboSound = MOTA_AudioRecords::TurboSound;
    using ExhaustFlameSound = MOTA_AudioRecords::ExhaustFlameSound;
    using BlowSound = MOTA_AudioRecords::BlowSound;
    using DeflateSound = MOTA_AudioRecords::DeflateSound;
    using InflateSound = MOTA_AudioRecords::InflateSound;
    using FlatSound = MOTA_AudioRecords::FlatSound;

    std::shared_ptr<engine::AudioMixerGroup> audioMixer;
    std::vector<std::optional<EngineSound>> engineSounds =
        std::vector<std::optional<EngineSound>>(4);
    std::optional<EngineStart> engineStart = EngineStart{};
    std::optional<GearboxSound> gearboxSound = GearboxSound{};
    int lastGear = 0;
    std::optional<CrashSound> crashSound = CrashSound{};
    std::optional<ReverseSound> reverseSound = ReverseSound{};
    std::optional<WindSound> windSound = WindSound{};
    std::optional<BrakeSound> brakeSound = BrakeSound{};
    std::optional<NosSound> nosSound = NosSound{};
    std::optional<TurboSound> turboSound = TurboSound{};
    std::optional<ExhaustFlameSound> exhaustFlameSound = ExhaustFlameSound{};
    std::optional<BlowSound> blowSound = BlowSound{};
    std::optional<DeflateSound> wheelDeflateSound = DeflateSound{};
    std::optional<InflateSound> wheelInflateSound = InflateSound{};
    std::optional<FlatSound> wheelFlatSound;
    std::vector<engine::Ref<engine::AudioSource>> allAudioSources;
    std::vector<bool> audioStatesBeforeDisabling;

    /// The authoring defaults: four engine layers (low, medium, high, idle) and fresh records,
    /// with the clips the vehicle settings hold.
    void Reset();
    /// Removes the engine layers for good; the other sounds go on.
    void DisableEngineSounds();
    /// A crash one-shot as loud as the impulse, at the first contact (the vehicle without one).
    void OnCollision(const engine::Collision& collision);
    void DeflateWheel();
    void InflateWheel();
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void GetAllAudioSources();
    engine::AudioSource* NewSource(const std::string& name, float minDistance, float maxDistance,
                                   float volume, const MOTA_AudioRecords::Clip& clip, bool loop,
                                   bool playNow, bool destroyAfterFinished,
                                   const engine::Vector3& localPosition);
    /// A clip played once at `position` (gear clicks, crashes, tyres): on the source of an
    /// earlier one-shot whose time is up, else on a new one.
    engine::AudioSource* OneShot(const std::string& name, float minDistance, float maxDistance,
                                 float volume, const MOTA_AudioRecords::Clip& clip,
                                 const engine::Vector3& position);
    /// Switches off the one-shots whose time is up: they fall silent as if they were gone, and
    /// wait for the next one-shot.
    void RetireOneShots();
    /// True for a one-shot source whose clip's time is up.
    bool OneShotOver(const engine::AudioSource* source) const;
    const MOTA_AudioRecords::Clip& RandomClip(const std::vector<MOTA_AudioRecords::Clip>& clips);
    void Engine();
    void Gearbox();
    void Wheel();
    void Exhaust();
    void Others();
    bool _collected = false;
    struct OneShotSource {
        engine::Ref<engine::AudioSource> source;
        float retireAt = 0.0f;  ///< s of game time: the clip's length after it began
    };
    std::vector<OneShotSource> _oneShots;
};
