#pragma once
#include "engine/core/Event.h"

/// Torque handed down the drivetrain. Each emitting part owns one and reuses it every step.
class MOTA_Output {
  public:
    float NM = 0.0f;  ///< N·m
};

/// The drivetrain link: engine → clutch → gearbox → differential(s), authored per vehicle.
class MOTA_Event_Output : public engine::Event<const MOTA_Output&> {};
