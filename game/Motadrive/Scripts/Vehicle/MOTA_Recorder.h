#pragma once
#include <string>

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

/// Records and replays a drive (an add-on).
/// So far only what the facade reaches; its own behaviour is still to come.
class MOTA_Recorder : public MOTA_Component {
  public:
    struct RecordedClip {
        std::string recordName = "New Record";
    };

    void Record() {}
    void Play() {}
    void Play(const RecordedClip& recordedClip) {}
    void Stop() {}
    void Reload() override {}
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetRecorder);
    }
};
