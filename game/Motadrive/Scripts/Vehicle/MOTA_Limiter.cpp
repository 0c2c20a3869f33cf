/*
 * Compares the vehicle's speed each frame with the top speed of the current gear and hands the
 * result to the engine as its fuel cut.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Limiter.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

void MOTA_Limiter::Update() {
    MOTA_CarController* hub = CarController();
    MOTA_Gearbox* gearbox = hub ? hub->Gearbox() : nullptr;
    if (!gearbox) return;
    const int gear = gearbox->currentGear;
    if (gear < 0 || gear >= static_cast<int>(limitSpeedAtGear.size())) {
        // A gear the authoring gave no top speed is not limited.
        if (gear != gearWithoutEntry_) {
            engine::Debug::LogError("MOTA_Limiter on " + gameObject()->name +
                                    ": no top speed for gear " + std::to_string(gear) +
                                    "; not limited");
            gearWithoutEntry_ = gear;
        }
        limitingNow = false;
    } else {
        // Forgetting the reported gear lets a later return to it be logged again.
        gearWithoutEntry_ = -1;
        // Only a speed above the limit cuts: with a limit of 60, 60 passes and 61 cuts.
        limitingNow = limitSpeedAtGear[static_cast<size_t>(gear)] < hub->absoluteSpeed();
    }
    // Written every frame, false included, so fuel returns once the speed drops.
    if (MOTA_Engine* engine = hub->Engine()) engine->cutFuel = limitingNow;
}
