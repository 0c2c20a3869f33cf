#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Scripts/UIScripts/UIManager.h"

using engine::Mathf;

namespace {
constexpr float kBurnPerRPM = 0.05f;  ///< raw burn per rpm and second, per unit of consumption
}

void MOTA_FuelTank::Refill() {
    fuelTankCapacity = fuelTankCapacityDefault;
}

void MOTA_FuelTank::Refill(float amountOfFuel) {
    fuelTankCapacity = Mathf::Min(fuelTankCapacity + amountOfFuel * engine::Time::deltaTime(),
                                  fuelTankCapacityDefault);
}

void MOTA_FuelTank::Start() {
    fuelTankCapacityDefault = fuelTankCapacity;
    hud_.Find();
}

void MOTA_FuelTank::Update() {
    // A tank authored without room reads empty rather than dividing by nothing.
    fuelTankFillAmount = fuelTankCapacityDefault > 0.0f
                             ? Mathf::Clamp01(fuelTankCapacity / fuelTankCapacityDefault)
                             : 0.0f;
    if (UIManager* hud = hud_.Get("the fuel gauge")) {
        if (engine::Image* gauge = hud->FuelFillImage.get())
            gauge->SetFillAmount(fuelTankFillAmount);
    }

    MOTA_CarController* hub = CarController();
    MOTA_Engine* engine = hub ? hub->Engine() : nullptr;
    if (!engine || !engine->engineRunning) return;

    currentFuelConsumption =
        engine::Time::deltaTime() * engine->engineRPM * fuelConsumption * kBurnPerRPM;
    fuelTankCapacity -= currentFuelConsumption * fuelConsumptionMultiplier;
    // Exactly empty still runs; the next burnt frame is the dry one.
    if (fuelTankCapacity >= 0.0f) return;
    RunDry();
}

void MOTA_FuelTank::RunDry() {
    // No engine runs on fuel the tank does not hold: every dry tank is clamped at empty and stops
    // the engine, the first one opening the refuel offer and any later one ending the run.
    fuelTankCapacity = 0.0f;
    UIManager* hud = hud_.Get(fuelPanelActive ? "the failure panel" : "the refuel offer");
    if (fuelPanelActive) {
        if (hud) hud->ShowFailurePanel();
    } else {
        if (hud) hud->FuelPanel();
        fuelPanelActive = true;
    }
    if (stopEngine) {
        if (MOTA_CarController* hub = CarController()) {
            if (MOTA_Engine* engine = hub->Engine()) engine->engineRunning = false;
        }
    }
}
