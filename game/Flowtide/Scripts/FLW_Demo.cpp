/*
 * Connects the demo's sliders, toggles and buttons to the running traffic and shows the pedals of
 * one followed car. After Start, a routine waits for the first vehicles and then calls Change,
 * which picks a car at random for both the gauges and the camera. LateUpdate refreshes the display
 * from that car. The control handlers look up the manager or spawner on each call and do nothing
 * when it is absent.
 */
#include "Flowtide/Scripts/FLW_Demo.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_DemoCamera.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

using namespace engine;

void FLW_Demo::Awake() {
    if (!demoCamera) demoCamera = Object::FindObjectOfType<FLW_DemoCamera>();
}

void FLW_Demo::Start() {
    StartRoutine(WaitForTraffic());
}

Routine FLW_Demo::WaitForTraffic() {
    // Change finds no candidates in an empty list and would leave the camera without a target.
    co_await WaitUntil([] {
        FLW_SceneManager* manager = FLW_SceneManager::Instance();
        return manager && !manager->allVehicles.empty();
    });
    Change();
    if (Slider* slider = timeScaleSlider.get()) slider->SetValue(Time::timeScale());
}

FLW_TrafficSpawner* FLW_Demo::Spawner() const {
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    return manager ? manager->spawner.get() : nullptr;
}

void FLW_Demo::LateUpdate() {
    DisplayUI();
}

// Without a followed car the gauges go to zero and do not keep the last car's values.
void FLW_Demo::DisplayUI() {
    const FLW_CarController* car = carController.get();
    if (Slider* s = throttle.get()) s->SetValue(car ? car->throttleInput : 0.0f);
    if (Slider* s = brake.get()) s->SetValue(car ? car->brakeInput : 0.0f);
    if (Slider* s = clutch.get()) s->SetValue(car ? car->clutchInput : 0.0f);
    Text* counter = trafficCounter.get();
    if (!counter) return;
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    const int count = manager ? static_cast<int>(manager->allVehicles.size()) : 0;
    // Written only when it changes: a new text every frame would allocate.
    if (count != shownCount_) {
        shownCount_ = count;
        counter->SetText("Vehicles: " + std::to_string(count));
    }
}

// Picks a car other than the one being followed. If that is the only one, the list of candidates
// is empty and nothing changes.
void FLW_Demo::Change() {
    if (!demoCamera) demoCamera = Object::FindObjectOfType<FLW_DemoCamera>();
    FLW_DemoCamera* camera = demoCamera.get();
    if (!camera) {
        Debug::LogError("FLW_Demo: no FLW_DemoCamera in the scene to switch");
        return;
    }
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    if (!manager) return;
    const Transform* followed = camera->targetVehicle.get();
    std::vector<FLW_CarController*> candidates;
    for (const Ref<FLW_CarController>& entry : manager->allVehicles) {
        FLW_CarController* car = entry.get();
        if (car && (!followed || car->transform() != followed)) candidates.push_back(car);
    }
    if (candidates.empty()) return;
    // The index relies on the integer range leaving out its upper bound: three candidates must
    // give 0, 1 or 2.
    FLW_CarController* picked =
        candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    // The gauges read carController and the camera its own target, so both are set here to stay on
    // the same car.
    carController = picked;
    camera->targetVehicle = picked->transform();
    if (camera->autoCalculateDistanceAndHeight) camera->FrameTarget(picked->transform());
}

void FLW_Demo::SetIntensity(Slider* slider) {
    if (!slider) return;
    // The stress button appears only while the slider stands at its maximum. The spawner's limit
    // takes the whole part of the value.
    if (GameObject* button = stressButton.get())
        button->SetActive(slider->value() >= slider->maxValue());
    if (FLW_TrafficSpawner* spawner = Spawner())
        spawner->maximumActiveVehicles = static_cast<int>(slider->value());
}

void FLW_Demo::SetRadius(Slider* slider) {
    if (!slider) return;
    // The radius is cut to a whole number, so 72.9 becomes 72.
    if (FLW_TrafficSpawner* spawner = Spawner())
        spawner->radius = static_cast<float>(static_cast<int>(slider->value()));
}

void FLW_Demo::SetSpawnBehindCamera(Toggle* toggle) {
    FLW_TrafficSpawner* spawner = Spawner();
    if (toggle && spawner) spawner->dontSpawnBehindCamera = toggle->isOn();
}

void FLW_Demo::SetDisableBehindCamera(Toggle* toggle) {
    FLW_TrafficSpawner* spawner = Spawner();
    if (toggle && spawner) spawner->disableVehiclesBehindCamera = toggle->isOn();
}

void FLW_Demo::SetTimescale(Slider* slider) {
    if (slider) Time::SetTimeScale(slider->value());
}

// Switches between two limits: anything below 200 goes to 200, and 200 or more goes back to 20. A
// limit of 60 therefore becomes 200, then 20.
void FLW_Demo::SetStressTest() {
    if (FLW_TrafficSpawner* spawner = Spawner())
        spawner->maximumActiveVehicles = spawner->maximumActiveVehicles < 200 ? 200 : 20;
}

// Reaches the cars listed at this moment; one added later keeps its own setting. Switching it off
// makes LevelOfDetail keep wheels, lamps and sound on at any distance.
void FLW_Demo::SetOptimization(Toggle* toggle) {
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    if (!toggle || !manager) return;
    for (const Ref<FLW_CarController>& entry : manager->allVehicles)
        if (entry) entry->optimization = toggle->isOn();
}

// Loads the active scene again by its build index, which discards the present traffic with the
// rest of the scene.
void FLW_Demo::ResetScene() {
    if (const Scene* scene = SceneManager::GetActiveScene())
        SceneManager::LoadScene(scene->buildIndex());
}
