#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

class MOTA_BodyTilt_Anchor;

/// Leans the visible body a little to the outside while the wheels slip sideways (an add-on):
/// a roll from the slip each physics step, followed smoothly by the anchor each frame.
class MOTA_BodyTilt : public MOTA_Component {
  public:
    engine::Ref<MOTA_BodyTilt_Anchor> _anchor;
    engine::Vector2 currentAngle;  ///< degrees: x roll about forward, y pitch (always 0)
    engine::Quaternion rotation = engine::Quaternion::identity();  ///< the anchor's target
    float maxTiltAngle = 2.0f;                                     ///< degrees either side
    float tiltMultiplier = 1.0f;                                   ///< unitless
    float acceleration = 0.0f;  ///< unitless mean sideways slip of the last step

    /// The anchor among this part's children (inactive ones included), else a new one here.
    MOTA_BodyTilt_Anchor* Anchor();

    void Reload() override;
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetBodyTilt);
    }
    void FixedUpdate() override;
    void Update() override;
};
