#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

class MOTA_AI;
class MOTA_BodyTilt;
class MOTA_Exhausts;
class MOTA_Exterior_Cameras;
class MOTA_FuelTank;
class MOTA_Limiter;
class MOTA_Nos;
class MOTA_Recorder;
class MOTA_TrailerAttacher;
class MOTA_Visual_Dashboard;
class MOTA_WheelBlur;

/// Holder of the vehicle's optional add-ons: each is found lazily on the first direct child
/// object that carries it and cached; an add-on deeper down is not found.
class MOTA_OtherAddons : public MOTA_Component {
  public:
    /// An add-on's registration: stored in its vehicle's holder through `setter`; on a vehicle
    /// without holder the add-on disables itself.
    template <class T>
    static void Attach(MOTA_MainComponent& hub, T* addon, void (MOTA_OtherAddons::*setter)(T*)) {
        if (MOTA_OtherAddons* holder = hub.OtherAddonsManager()) {
            (holder->*setter)(addon);
        } else {
            addon->SetEnabled(false);
        }
    }

    MOTA_Nos* Nos();
    void SetNos(MOTA_Nos* value);
    MOTA_Visual_Dashboard* Dashboard();
    void SetDashboard(MOTA_Visual_Dashboard* value);
    MOTA_Exterior_Cameras* ExteriorCameras();
    void SetExteriorCameras(MOTA_Exterior_Cameras* value);
    MOTA_Exhausts* Exhausts();
    void SetExhausts(MOTA_Exhausts* value);
    MOTA_AI* AI();
    void SetAI(MOTA_AI* value);
    MOTA_Recorder* Recorder();
    void SetRecorder(MOTA_Recorder* value);
    MOTA_TrailerAttacher* TrailAttacher();
    void SetTrailAttacher(MOTA_TrailerAttacher* value);
    MOTA_Limiter* Limiter();
    void SetLimiter(MOTA_Limiter* value);
    MOTA_WheelBlur* WheelBlur();
    void SetWheelBlur(MOTA_WheelBlur* value);
    MOTA_FuelTank* FuelTank();
    void SetFuelTank(MOTA_FuelTank* value);
    MOTA_BodyTilt* BodyTilt();
    void SetBodyTilt(MOTA_BodyTilt* value);

    void RegisterWith(MOTA_MainComponent& hub) override;

  private:
    engine::Ref<MOTA_Nos> _nos;
    engine::Ref<MOTA_Visual_Dashboard> _dashboard;
    engine::Ref<MOTA_Exterior_Cameras> _exteriorCameras;
    engine::Ref<MOTA_Exhausts> _exhausts;
    engine::Ref<MOTA_AI> _AI;
    engine::Ref<MOTA_Recorder> _recorder;
    engine::Ref<MOTA_TrailerAttacher> _trailerAttacher;
    engine::Ref<MOTA_Limiter> _limiter;
    engine::Ref<MOTA_WheelBlur> _wheelBlur;
    engine::Ref<MOTA_FuelTank> _fuelTank;
    engine::Ref<MOTA_BodyTilt> _bodyTilt;
};
