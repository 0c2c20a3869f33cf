#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

class MOTA_Inputs;

/// Records every physics step what the driver did and how the body moved, and replays a
/// recording by feeding the recorded inputs and velocities back into the vehicle (an add-on).
class MOTA_Recorder : public MOTA_Component {
  public:
    enum class RecorderMode { Neutral = 0, Play = 1, Record = 2 };

    struct VehicleInput {
        float throttleInput = 0.0f;   ///< [0, 1]
        float brakeInput = 0.0f;      ///< [0, 1]
        float steerInput = 0.0f;      ///< [-1, 1]
        float handbrakeInput = 0.0f;  ///< [0, 1]
        float clutchInput = 0.0f;     ///< [0, 1]
        float nosInput = 0.0f;        ///< [0, 1]
        int direction = 1;
        int currentGear = 0;
        bool changingGear = false;
        bool lowBeamHeadLightsOn = false;
        bool highBeamHeadLightsOn = false;
        bool indicatorsLeft = false;
        bool indicatorsRight = false;
        bool indicatorsAll = false;
    };
    struct VehicleTransform {
        engine::Vector3 position;  ///< m, world
        engine::Quaternion rotation;
    };
    struct VehicleVelocity {
        engine::Vector3 velocity;         ///< m/s
        engine::Vector3 angularVelocity;  ///< rad/s
    };
    struct RecordedClip {
        std::string recordName = "New Record";
        std::vector<VehicleInput> inputs;
        std::vector<VehicleTransform> transforms;
        std::vector<VehicleVelocity> rigids;

        RecordedClip() = default;
        RecordedClip(std::vector<VehicleInput> i, std::vector<VehicleTransform> t,
                     std::vector<VehicleVelocity> r, std::string name)
            : recordName(std::move(name)),
              inputs(std::move(i)),
              transforms(std::move(t)),
              rigids(std::move(r)) {}
    };

    std::shared_ptr<RecordedClip> recorded;  ///< to replay, or the last one saved
    std::vector<VehicleInput> Inputs;
    std::vector<VehicleTransform> Transforms;
    std::vector<VehicleVelocity> Rigidbodies;
    RecorderMode mode = RecorderMode::Neutral;

    void Record();
    void SaveRecord();
    void Play();
    void Play(const RecordedClip& recordedClip);
    void Stop();
    void Override(bool overrideState);

    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetRecorder);
    }
    void Reload() override { mode = RecorderMode::Neutral; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void MOTA_InputManager_OnRecord();
    void MOTA_InputManager_OnReplay();
    /// Only the player may toggle: not while the vehicle is locked or driven by other code.
    bool PlayerMayToggle();
    engine::Routine Replay(int run);
    engine::Routine Revel(int run);
    /// Which replay is current; a routine of an earlier one ends at its next step, so turning
    /// replay off and on within one physics step never leaves two replays driving.
    int replayRun_ = 0;
    std::shared_ptr<MOTA_Inputs> feed_;
};

/// The recordings of the run, one shared asset; the game ships none, so it starts empty.
class MOTA_Records : public engine::Object {
  public:
    std::vector<MOTA_Recorder::RecordedClip> records;
    static MOTA_Records* Instance();
};
