/*
 * Replaces the program's global allocation functions with counting ones, then brings a city bus up
 * to driving and checks that 50 rounds of its parts' FixedUpdate and Update calls leave the
 * counter unchanged.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "VehicleTestSupport.h"
#include "engine/data/Prefab.h"
#include "prefabs/CityBus.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of this test program; only the window below is asserted on.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of zero, which would be taken for exhausted memory here,
    // so one byte is asked for.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;
using vehicle_test::VehicleTest;

TEST_F(VehicleTest, TheBusPartsAllocateNothingPerStepOrFrame) {
    scenes::RegisterCityBusPrefab();
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    auto* box = road->AddComponent<BoxCollider>();
    box->SetSize({60.0f, 1.0f, 400.0f});
    box->SetSharedMaterial(grounds->frictions[0].groundMaterial);
    GameObject* object = Instantiate("CityBus", {0.0f, 0.6f, 0.0f}, Quaternion::identity());
    auto* bus = object->GetComponent<MOTA_CarController>();
    world.RunFor(1.0f);
    bus->SetEngine(true);
    // The player's pedals, as the input manager would hand them to the bus.
    auto pedals = std::make_shared<MOTA_Inputs>();
    pedals->throttleInput = 1.0f;
    pedals->steerInput = 0.5f;
    MOTA_InputManager::Instance()->OverrideInputs(pedals);
    // These seconds of driving let one-time allocations happen before the counted window opens.
    world.RunFor(3.0f);
    // The list is gathered before the counter is read, because filling the vector allocates.
    const std::vector<Behaviour*> parts = object->GetComponentsInChildren<Behaviour>(true);

    const long before = allocations.load();
    for (int i = 0; i < 50; ++i) {
        // The parts are called directly, so the world's own work per frame stays out of the count.
        for (Behaviour* part : parts) part->FixedUpdate();
        for (Behaviour* part : parts) part->Update();
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
