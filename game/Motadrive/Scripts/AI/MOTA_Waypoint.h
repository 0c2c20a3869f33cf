#pragma once
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// One point of an AI route.
class MOTA_Waypoint : public MOTA_GenericComponent {
  public:
    float targetSpeed = 100.0f;  ///< km/h the AI aims for when it nears this point
};
