#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Image.h"

#include "Scripts/UIScripts/UIManager.h"

namespace vehicle_test {

/// The gameplay HUD as far as the vehicle parts reach it: the fuel and damage gauges, the
/// failure panel and the two offers, each offer a bare object named after it.
inline UIManager* MakeVehicleHud() {
    engine::GameObject* root = engine::GameObject::Create("Hud");
    auto* hud = root->AddComponent<UIManager>();
    hud->FuelFillImage =
        engine::GameObject::Create("Fuel", root->transform())->AddComponent<engine::Image>();
    hud->DamageFillImage =
        engine::GameObject::Create("Damage", root->transform())->AddComponent<engine::Image>();
    engine::GameObject* fail = engine::GameObject::Create("Fail", root->transform());
    fail->SetActive(false);
    hud->FailPanel = fail;
    hud->FuelCanvasTemplate = engine::Prefab::Register(
        "TestFuelOffer", [] { return engine::GameObject::Create("TestFuelOffer"); });
    hud->RepairCanvasTemplate = engine::Prefab::Register(
        "TestRepairOffer", [] { return engine::GameObject::Create("TestRepairOffer"); });
    return hud;
}

/// Offers of `name` in the scene.
inline int OffersNamed(const char* name) {
    int n = 0;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
        n += t->gameObject()->name == name;
    return n;
}

}  // namespace vehicle_test
