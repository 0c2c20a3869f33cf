#pragma once
#include "engine/core/Vector2.h"

/// One frame of driver inputs. The input manager owns the record it fills; the vehicle's input
/// part holds the same object (a shared pointer), so both see one record.
class MOTA_Inputs {
  public:
    float throttleInput = 0.0f;   ///< [0, 1]
    float brakeInput = 0.0f;      ///< [0, 1]
    float steerInput = 0.0f;      ///< [-1, 1], -1 left, 1 right
    float handbrakeInput = 0.0f;  ///< [0, 1]
    float clutchInput = 0.0f;     ///< [0, 1]
    float nosInput = 0.0f;        ///< [0, 1]
    engine::Vector2 mouseInput;   ///< look / orbit delta of the pointer

    MOTA_Inputs() = default;
    MOTA_Inputs(float throttle, float brake, float steer, float handbrake, float clutch, float nos,
                engine::Vector2 mouse)
        : throttleInput(throttle),
          brakeInput(brake),
          steerInput(steer),
          handbrakeInput(handbrake),
          clutchInput(clutch),
          nosInput(nos),
          mouseInput(mouse) {}

    void Clear() {
        throttleInput = brakeInput = steerInput = handbrakeInput = clutchInput = nosInput = 0.0f;
        mouseInput = engine::Vector2::zero();
    }
};
