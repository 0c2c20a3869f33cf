#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

class MOTA_CinematicCamera;

/// Sets the field of view of the cinematic camera it sits under.
class MOTA_FOVForCinematicCamera : public MOTA_GenericComponent {
  public:
    engine::Ref<MOTA_CinematicCamera> cinematicCamera;
    float FOV = 30.0f;  ///< degrees

    void Awake() override;
    void Update() override;
};
