/*
 * Checks small helpers that need no road network: the scene manager's on-demand creation, the
 * bounds calculations, loading of the shipped assets and the layer setter. The bounds and assets
 * are checked right after the call. Destroying an object and setting a layer take effect during a
 * frame, so those tests run one before they look.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "prefabs/TrafficLightPost.h"
#include "prefabs/TrafficSmallCar.h"
#include "prefabs/TrafficVan.h"
#include "traffic/TrafficLayers.h"

#include "Flowtide/Scripts/FLW_AssetPaths.h"
#include "Flowtide/Scripts/FLW_GetBounds.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_SetLayer.h"
#include "Flowtide/Scripts/FLW_Settings.h"
#include "Flowtide/Scripts/FLW_VehicleTypes.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using SmallPartsTest = testing_support::WorldTest;

TEST_F(SmallPartsTest, TheSceneManagerIsCreatedOnceAndAgainAfterItsObjectIsGone) {
    FLW_SceneManager* first = FLW_SceneManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "FLW_SceneManager");
    EXPECT_EQ(FLW_SceneManager::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FLW_SceneManager>().size(), 1u);

    // Destruction is completed by the frame that follows; asking for the instance before it could
    // still find the old one.
    engine::Object::Destroy(first->gameObject());
    world.Frame();
    FLW_SceneManager* second = FLW_SceneManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FLW_SceneManager>().size(), 1u);
}

TEST_F(SmallPartsTest, BoundsCoverEnabledRenderersOnly) {
    GameObject* car = GameObject::Create("Car");
    GameObject* body = engine::Primitives::Create(engine::PrimitiveType::Cube, "Body");
    body->transform()->SetParent(car->transform(), false);
    // The cube has sides of 1, so its scale is also its size. The largest extent is half of the
    // longest side, 4 / 2 = 2.
    body->transform()->SetLocalScale({2.0f, 1.0f, 4.0f});
    const engine::Bounds box = FLW_GetBounds::GetBounds(car);
    EXPECT_EQ(box.size(), Vector3(2.0f, 1.0f, 4.0f));
    EXPECT_FLOAT_EQ(FLW_GetBounds::MaxBoundsExtent(car->transform()), 2.0f);
    EXPECT_EQ(FLW_GetBounds::GetBiggestMesh(car->transform()),
              body->GetComponent<engine::MeshFilter>());

    body->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    // With no enabled renderer left, the result is an empty box at the origin.
    const engine::Bounds none = FLW_GetBounds::GetBounds(car);
    EXPECT_EQ(none.center, Vector3::zero());
    EXPECT_EQ(none.size(), Vector3::zero());
}

TEST_F(SmallPartsTest, TransformBoundsSumsTheTurnedHalfAxes) {
    GameObject* object = GameObject::Create("Turned");
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetEulerAngles({0, 90, 0});
    // The quarter turn about Y sends local +Z to world +X. The centre offset (0, 0, 1) becomes (1,
    // 0, 0), which gives (2, 2, 3), and the half sizes (1, 1, 2) become (2, 1, 1), which gives a
    // size of (4, 2, 2).
    const engine::Bounds world =
        FLW_GetBounds::TransformBounds(object->transform(), engine::Bounds({0, 0, 1}, {2, 2, 4}));
    EXPECT_EQ(world.center, Vector3(2, 2, 3));
    EXPECT_EQ(world.size(), Vector3(4, 2, 2));
}

TEST_F(SmallPartsTest, ShippedAssetsLoadByName) {
    // The prefabs are registered first, because the asset paths loaded below refer to them.
    scenes::RegisterTrafficSmallCarPrefab();
    scenes::RegisterTrafficVanPrefab();
    scenes::RegisterTrafficLightPostPrefab();
    FLW_Settings* settings = FLW_Settings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->trafficLightsLayer, "FLW_TrafficLight");
    EXPECT_EQ(settings->trafficVehiclesLayer, "FLW_TrafficVehicle");
    EXPECT_FLOAT_EQ(settings->textDistance, 100.0f);
    ASSERT_NE(FLW_VehicleTypes::Instance(), nullptr);
    // Dropping the cached instance forces a fresh load, so the result does not depend on whether
    // an earlier test loaded the paths before the prefabs were registered.
    FLW_AssetPaths::instance.reset();
    FLW_AssetPaths* paths = FLW_AssetPaths::Instance();
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->demoVehicles.size(), 2u);
    EXPECT_NE(paths->trafficLight, nullptr);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SmallPartsTest, SetLayerMovesOnlyItsOwnObjectAtTheEndOfTheFrame) {
    scenes::RegisterTrafficLayers();
    GameObject* parent = GameObject::Create("Sign");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* setter = parent->AddComponent<FLW_SetLayer>();
    // The name is filled in after the component is added, so it has to be read later than at that
    // moment, during the frame below.
    setter->layerName = "FLW_TrafficLight";
    const int layer = engine::LayerMask::NameToLayer("FLW_TrafficLight");
    world.Frame();
    EXPECT_EQ(parent->layer(), layer);
    EXPECT_EQ(child->layer(), 0);

    GameObject* other = GameObject::Create("Other");
    // An unknown layer name leaves the object on its old layer and logs an error. The total of one
    // shows that the valid setter above logged none.
    other->AddComponent<FLW_SetLayer>()->layerName = "No Such Layer";
    world.Frame();
    EXPECT_EQ(other->layer(), 0);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
