#pragma once
// A careful driver for the player's bus going north up the avenue: it holds a cruising speed,
// brakes behind a car in its lane and stops at a light that is not green, so a bench shows the
// bus driving through town rather than pushing against the car in front.
#include "../../tests/scenes/CarefulBraking.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace bench {

class CarefulDriver {
  public:
    explicit CarefulDriver(MOTA_CarController* bus) : bus_(bus) {}

    /// Sets this step's pedals.
    void Drive(MOTA_Inputs& pedals) {
        const float speed = bus_ ? bus_->absoluteSpeed() : 0.0f;
        const bool hold = bus_ && braking_.MustBrake(bus_->transform()->position(), speed);
        pedals.throttleInput = hold || speed >= kCruise ? 0.0f : kThrottle;
        // At a standstill the pedal would shift into reverse: the handbrake holds the bus.
        pedals.brakeInput = hold && speed > kStandstill ? 1.0f : 0.0f;
        pedals.handbrakeInput = hold && speed <= kStandstill ? 1.0f : 0.0f;
    }

  private:
    static constexpr float kCruise = 40.0f;     ///< km/h held through town
    static constexpr float kThrottle = 0.6f;    ///< [0, 1] below the cruising speed
    static constexpr float kStandstill = 1.0f;  ///< km/h

    MOTA_CarController* bus_;
    traffic_sense::CarefulBraking braking_;
};

}  // namespace bench
