#pragma once
// When a careful driver of the player's bus, going north up the avenue, brakes: for a car ahead
// in its lane within its stopping distance, or for a light ahead that is not green and still far
// enough to stop at. The walks' scripted driver and the gameplay bench's driver both ask it.
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"

namespace traffic_sense {

class CarefulBraking {
  public:
    /// `at`: the bus's centre; `speed` in km/h. The lights facing north are found on the first
    /// call after construction or Forget().
    bool MustBrake(const engine::Vector3& at, float speed) {
        if (lights_.empty())
            for (FLW_TrafficLight* light : engine::Object::FindObjectsOfType<FLW_TrafficLight>())
                if (light->transform()->forward().z > 0.9f) lights_.emplace_back(light);
        const float v = speed / 3.6f;  // m/s
        const float stopping = v * v / (2.0f * kBraking) + kGap;
        // A light that changes when even the hardest braking would end past its line is
        // driven through, as the yellow is there for.
        const float committed = v * v / (2.0f * kHardestBraking) + v * kReaction + kCommitted;
        for (const auto& ref : lights_) {
            const FLW_TrafficLight* light = ref.get();
            if (!light || light->lightState == FLW_TrafficLight::LightState::Green) continue;
            const float ahead = light->transform()->position().z - (at.z + kHalfLength);
            if (ahead > committed && ahead < stopping) return true;
        }
        const FLW_SceneManager* traffic = FLW_SceneManager::Instance();
        if (!traffic) return false;
        for (const auto& ref : traffic->allVehicles) {
            const FLW_CarController* car = ref.get();
            if (!car || !car->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 p = car->transform()->position();
            const float ahead = p.z - at.z;
            if (std::abs(p.x - at.x) < kLaneHalfWidth && ahead > 0.0f &&
                ahead < stopping + 2.0f * kHalfLength)
                return true;
        }
        return false;
    }

    /// Drops the lights found, for a scene that was loaded anew.
    void Forget() { lights_.clear(); }

  private:
    static constexpr float kBraking = 3.0f;         ///< m/s² the driver counts on
    static constexpr float kHardestBraking = 3.5f;  ///< m/s² the bus makes with the pedal down
    static constexpr float kReaction = 0.3f;        ///< s before the brake bites
    static constexpr float kGap = 6.0f;             ///< m left before a car or a stop line
    static constexpr float kHalfLength = 6.0f;      ///< m from the bus's centre to its nose
    static constexpr float kCommitted = 1.0f;       ///< m: a nose this close to the line goes on
    static constexpr float kLaneHalfWidth = 3.5f;   ///< m

    std::vector<engine::Ref<FLW_TrafficLight>> lights_;
};

}  // namespace traffic_sense
