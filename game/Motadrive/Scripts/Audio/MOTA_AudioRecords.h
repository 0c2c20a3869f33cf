#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The sound records of the vehicle sound part: what to play, where and how loud, and the
/// source made for it once it was first needed. Positions are local to the sound part's object.
namespace MOTA_AudioRecords {

using Clip = std::shared_ptr<engine::AudioClip>;

/// One engine layer: an on-throttle and an off-throttle clip over an rpm band.
struct EngineSound {
    engine::Ref<engine::AudioSource> audioSourceOn;
    Clip audioClipOn;
    engine::Ref<engine::AudioSource> audioSourceOff;
    Clip audioClipOff;
    engine::Vector3 localPosition{0.0f, 0.0f, 1.5f};
    float minPitch = 0.1f;       ///< unitless at 0 rpm
    float maxPitch = 1.0f;       ///< unitless at the engine's maximum rpm
    float minRPM = 600.0f;       ///< rpm where the band starts
    float maxRPM = 8000.0f;      ///< rpm where the band peaks
    float minDistance = 10.0f;   ///< m
    float maxDistance = 200.0f;  ///< m
    float minVolume = 0.0f;      ///< [0, 1]
    float maxVolume = 1.0f;      ///< [0, 1]
};

/// A sound with one clip.
struct SingleClipSound {
    engine::Ref<engine::AudioSource> audioSource;
    Clip audioClips;
    engine::Vector3 localPosition;
    float minDistance = 10.0f;   ///< m
    float maxDistance = 100.0f;  ///< m
    float maxVolume = 1.0f;      ///< [0, 1]
};

/// A sound that picks one clip of a list each time it plays.
struct ClipListSound {
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<Clip> audioClips;
    engine::Vector3 localPosition;
    float minDistance = 10.0f;   ///< m
    float maxDistance = 100.0f;  ///< m
    float maxVolume = 1.0f;      ///< [0, 1]
};

struct EngineStart : SingleClipSound {
    EngineStart() { localPosition = {0.0f, 0.0f, 1.5f}; }
};
struct GearboxSound : ClipListSound {
    GearboxSound() {
        minDistance = 1.0f;
        maxDistance = 10.0f;
    }
};
struct CrashSound : ClipListSound {};
struct ReverseSound : SingleClipSound {
    float minPitch = 0.8f;  ///< unitless at rest
    float maxPitch = 1.0f;  ///< unitless from 40 km/h backwards
};
struct WindSound : SingleClipSound {
    WindSound() { maxVolume = 0.1f; }
};
struct BrakeSound : SingleClipSound {
    BrakeSound() { maxVolume = 0.25f; }
};
struct NosSound : SingleClipSound {};
struct ExhaustFlameSound : ClipListSound {
    ExhaustFlameSound() { localPosition = {0.0f, -0.5f, -2.0f}; }
};
struct TurboSound : SingleClipSound {
    TurboSound() { localPosition = {0.0f, 0.0f, 1.5f}; }
};
struct BlowSound : ClipListSound {
    BlowSound() {
        minDistance = 1.0f;
        maxDistance = 20.0f;
        maxVolume = 0.2f;
        localPosition = {0.0f, 0.0f, -1.5f};
    }
};
struct DeflateSound : SingleClipSound {
    DeflateSound() {
        maxDistance = 20.0f;
        localPosition = {0.0f, 0.0f, 1.0f};
    }
};
struct InflateSound : SingleClipSound {
    bool lastInflate = true;
};
struct FlatSound : SingleClipSound {};

}  // namespace MOTA_AudioRecords
