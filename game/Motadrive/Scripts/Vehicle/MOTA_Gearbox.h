#pragma once
#include <vector>

#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Enum/MOTA_SemiAutomaticDNRPGear.h"
#include "Motadrive/Scripts/Enum/MOTA_TransmissionType.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Output.h"

/// Multiplies the clutch torque by the engaged gear's ratio and passes it to the
/// differential(s); shifts on request or automatically. A shift takes `shiftingTime`; every
/// shift but an up-shift passes through neutral.
class MOTA_Gearbox : public MOTA_Component {
  public:
    using TransmissionType = MOTA_TransmissionType;
    using SemiAutomaticDNRPGear = MOTA_SemiAutomaticDNRPGear;

    /// Target codes of the shift routine besides the gear indexes.
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = -2;

    // Authored: the gearbox's make, set in the vehicle's data (the player may switch the
    // transmission type).
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};  ///< unitless
    float shiftingTime = 0.2f;                                              ///< s
    bool dontShiftTimer = true;
    bool automaticTransmission = true;
    TransmissionType transmissionType = TransmissionType::Automatic;
    float shiftThreshold = 0.8f;    ///< [0, 1] of a gear's speed band
    float shiftUpRPM = 5500.0f;     ///< rpm
    float shiftDownRPM = 2750.0f;   ///< rpm
    MOTA_Event_Output outputEvent;  ///< to the differential(s)

    // Run-time state: the engaged gear and the shift under way; other code may drive the gear
    // (overrideGear).
    bool overrideGear = false;
    std::vector<float> gearRPMs;  ///< rpm, filled by GearRPMs
    int currentGear = 0;          ///< 0 = first gear; reverse uses 0 with the reverse flag
    float gearInput = 0.0f;       ///< [0, 1], 1 when torque may pass
    bool reverseGearEngaged = false;
    bool neutralGearEngaged = false;
    bool parkGearEngaged = false;
    bool driveGearEngaged = false;
    std::vector<float> targetSpeeds;  ///< km/h, shift-up speed per gear
    bool shiftingNow = false;
    float lastTimeShifted = 0.0f;  ///< s, pause after a shift, counts down within [0, 10]
    SemiAutomaticDNRPGear automaticGearSelector = SemiAutomaticDNRPGear::D;
    float receivedTorqueAsNM = 0.0f;  ///< N·m
    float producedTorqueAsNM = 0.0f;  ///< N·m
    MOTA_Output output;

    void ReceiveOutput(const MOTA_Output& received);
    void ShiftUp();
    void ShiftDown();
    void ShiftReverse();
    void ShiftToGear(int gear);
    void ShiftToN();
    /// Out-of-range gears are limited to the gears there are.
    void OverrideGear(int targetGear, bool targetReverseGear);
    /// Presets for 1 to 8 gears; other counts keep the ratios with an error line.
    void InitGears(int totalGears);
    const std::vector<float>& GearRPMs();
    const std::vector<float>& FindTargetSpeed();
    int FindEligibleGear();
    /// The ratio of `gear`, or 0 for a gearbox without gears (no torque passes then).
    float GearRatio(int gear) const;
    /// The highest gear's ratio, 0 without gears.
    float LastGearRatio() const;
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Update() override;
    void FixedUpdate() override;

  private:
    engine::Routine ShiftTo(int gear);
    void AutomaticStep();
    int LastGearIndex() const { return static_cast<int>(gearRatios.size()) - 1; }
    /// currentGear limited to the gears there are; other code may write currentGear freely.
    size_t CurrentGearIndex() const;
};
