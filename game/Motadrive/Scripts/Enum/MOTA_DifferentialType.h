#pragma once

/// How a differential splits its torque between the wheels of its axle; the settings'
/// behaviour presets name one too, so it stands apart from the differential.
enum class MOTA_DifferentialType { Open = 0, Limited = 1, FullLocked = 2, Direct = 3 };
