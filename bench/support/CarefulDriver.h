#pragma once
// A careful driver for the player's bus going north up the avenue: it holds a cruising speed,
// brakes behind a car in its lane and stops at a light that is not green, so a bench shows the
// bus driving through town rather than pushing against the car in front.
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace bench {

class CarefulDriver {
  public:
    explicit CarefulDriver(MOTA_CarController* bus) : bus_(bus) {
        for (FLW_TrafficLight* light : engine::Object::FindObjectsOfType<FLW_TrafficLight>())
            if (light->transform()->forward().z > 0.9f) lights_.emplace_back(light);
    }

    /// Sets this step's pedals.
    void Drive(MOTA_Inputs& pedals) const {
        const bool hold = MustBrake();
        const float speed = bus_ ? bus_->absoluteSpeed() : 0.0f;
        pedals.throttleInput = hold || speed >= kCruise ? 0.0f : kThrottle;
        // At a standstill the pedal would shift into reverse: the handbrake holds the bus.
        pedals.brakeInput = hold && speed > kStandstill ? 1.0f : 0.0f;
        pedals.handbrakeInput = hold && speed <= kStandstill ? 1.0f : 0.0f;
    }

    /// A car ahead in the bus's lane within its stopping distance, or a light ahead that is not
    /// green and still far enough to stop at.
    bool MustBrake() const {
        if (!bus_) return false;
        const engine::Vector3 at = bus_->transform()->position();
        const float speed = bus_->absoluteSpeed() / 3.6f;  // m/s
        const float stopping = speed * speed / (2.0f * kBraking) + kGap;
        const float committed = speed * speed / (2.0f * kHardestBraking) + speed * kReaction;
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

  private:
    static constexpr float kCruise = 40.0f;         ///< km/h held through town
    static constexpr float kThrottle = 0.6f;        ///< [0, 1] below the cruising speed
    static constexpr float kBraking = 3.0f;         ///< m/s² the driver counts on
    static constexpr float kHardestBraking = 3.5f;  ///< m/s² the bus makes with the pedal down
    static constexpr float kReaction = 0.3f;        ///< s before the brake bites
    static constexpr float kGap = 6.0f;             ///< m left before a car or a stop line
    static constexpr float kHalfLength = 6.0f;      ///< m from the bus's centre to its nose
    static constexpr float kLaneHalfWidth = 3.5f;   ///< m
    static constexpr float kStandstill = 1.0f;      ///< km/h

    MOTA_CarController* bus_;
    std::vector<engine::Ref<FLW_TrafficLight>> lights_;
};

}  // namespace bench
