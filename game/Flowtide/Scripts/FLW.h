#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector3.h"

#include "Flowtide/Scripts/FLW_VehicleTypes.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class FLW_Lane;

/// The traffic component's static helpers.
class FLW {
  public:
    /// Whether `lane` lets `vehicleType` drive on it; false without a lane or for a value outside
    /// the enumeration.
    static bool EqualVehicleType(FLW_VehicleTypes::VehicleType vehicleType, const FLW_Lane* lane);

    /// Passes the spawner's `isNight` on to every pooled car.
    static void CheckHeadlights();

    /// A positional source on a new object `audioName` under the child "All Audio Sources" of
    /// `go` (created when missing).
    static engine::AudioSource* NewAudioSource(engine::GameObject* go,
                                               const engine::Vector3& localPosition,
                                               const std::string& audioName, float minDistance,
                                               float maxDistance, float volume,
                                               std::shared_ptr<engine::AudioClip> audioClip,
                                               bool loop, bool playNow);
};
