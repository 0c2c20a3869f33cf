/*
 * Builds whole vehicles in code so that customisation tests need no authored scene.
 * CustomizationTest opens preferences in a temporary directory and installs a two-entry wheel
 * asset; a test then calls Build, which assembles hub, drivetrain, axles and body, lets the
 * AddExtras hook add parts, and adds the customizer with its managers last. All of that happens
 * inside one BuildScope, and one frame runs after it closes. The returned TestVehicle points into
 * the world, while the materials belong to the fixture and are shared by all vehicles it builds.
 * LitCustomizationTest uses the hook to add lamps and particles.
 */
#pragma once
#include <memory>
#include <vector>

#include "ScopedTempDir.h"
#include "VehicleTestSupport.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/data/Preferences.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_ChangableWheels.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Decal.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Neon.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Paint.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Siren.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Spoiler.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_DecalManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_NeonManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SirenManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_UpgradeManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_WheelManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

namespace customization_test {

using vehicle_test::AddPart;

/// Which parts the test vehicle leaves out.
struct Without {
    // A default Without{} builds everything. Each flag set to true leaves the matching TestVehicle
    // pointer null, and leaving out the customizer also leaves every manager pointer null, since
    // the managers are its children.
    bool customizer = false;
    bool engine = false;
    bool stability = false;
    bool differential = false;
    bool rearAxle = false;
};

/// A vehicle with a drivetrain, two axles whose wheel models carry a tyre, a painted body and
/// every customisation manager with two or three choices each.
struct TestVehicle {
    // Plain pointers that own nothing: the objects live in the world and the pointers are good
    // only as long as they do. Parts named in Without stay null, so a test that leaves one out
    // must not follow its pointer.
    MOTA_CarController* hub = nullptr;
    MOTA_Engine* engine = nullptr;
    MOTA_Differential* differential = nullptr;
    MOTA_Stability* stability = nullptr;
    MOTA_Axle* front = nullptr;
    MOTA_Axle* rear = nullptr;
    MOTA_Customizer* customizer = nullptr;
    MOTA_VehicleUpgrade_PaintManager* paints = nullptr;
    MOTA_VehicleUpgrade_WheelManager* wheels = nullptr;
    MOTA_VehicleUpgrade_UpgradeManager* upgrades = nullptr;
    MOTA_VehicleUpgrade_SpoilerManager* spoilers = nullptr;
    MOTA_VehicleUpgrade_SirenManager* sirens = nullptr;
    MOTA_VehicleUpgrade_CustomizationManager* tuning = nullptr;
    MOTA_VehicleUpgrade_DecalManager* decals = nullptr;
    MOTA_VehicleUpgrade_NeonManager* neons = nullptr;
    engine::MeshRenderer* body = nullptr;

    engine::GameObject* root() const { return hub->gameObject(); }
    // Reads the first shared material of the body, which is the fixture's paint material right
    // after Build. The renderer must hold at least one material.
    engine::Color BodyColor() const {
        return body->sharedMaterials()[0]->GetColor("_DiffuseColor");
    }
};

/// Materials shared by every test vehicle, as the scene's assets would be.
struct TestMaterials {
    std::shared_ptr<engine::Material> paint = std::make_shared<engine::Material>();
    // Three separate objects, so a test can tell by pointer which choice a renderer wears.
    std::vector<std::shared_ptr<engine::Material>> decals{std::make_shared<engine::Material>(),
                                                          std::make_shared<engine::Material>(),
                                                          std::make_shared<engine::Material>()};
    std::shared_ptr<engine::Material> decalNull = std::make_shared<engine::Material>();
    std::vector<std::shared_ptr<engine::Material>> neons{std::make_shared<engine::Material>(),
                                                         std::make_shared<engine::Material>()};
    // The three colour channels all differ, so a comparison also catches channels that were
    // swapped or only partly written.
    TestMaterials() { paint->SetColor("_DiffuseColor", engine::Color(0.2f, 0.3f, 0.4f, 1.0f)); }
};

/// A wheel model prefab: a tyre of the given radius whose axis lies along x.
inline engine::GameObject* BuildTestWheel(float radius) {
    engine::GameObject* root = engine::GameObject::Create("TestWheel");
    engine::GameObject* tyre = engine::Primitives::Create(engine::PrimitiveType::Cylinder, "Tyre");
    tyre->transform()->SetParent(root->transform(), false);
    // The cylinder stands along y; a quarter turn about z lays its axis along x, as an axle needs.
    tyre->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The two scales across the axis are the diameter: a radius of 0.4 gives 0.8. This fits a
    // cylinder mesh that is one unit across.
    tyre->transform()->SetLocalScale({2.0f * radius, 0.1f, 2.0f * radius});
    return root;
}

class CustomizationTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The directory belongs to this fixture object, and a new fixture is made for each test,
        // so saved records do not pass from one test to the next.
        engine::Preferences::Open(dir.path().string());
        // Kept before the global instance is replaced below, so that TearDown can put it back for
        // other tests in the same process.
        savedWheels = MOTA_ChangableWheels::instance;
        // The names must match those in the wheel asset below. Entry 0 has radius 0.4 and entry 1
        // has 0.6, while the authored tyres have 0.5, so either choice gives a measurable change.
        engine::Prefab::Register("TestWheel_Small", [] { return BuildTestWheel(0.4f); });
        engine::Prefab::Register("TestWheel_Big", [] { return BuildTestWheel(0.6f); });
        auto asset = std::make_shared<MOTA_ChangableWheels>();
        asset->wheels = {{"TestWheel_Small"}, {"TestWheel_Big"}};
        MOTA_ChangableWheels::instance = asset;
    }
    void TearDown() override {
        MOTA_ChangableWheels::instance = savedWheels;
        // Closed while the temporary directory still exists: the dir member is destroyed only
        // after TearDown has returned.
        engine::Preferences::Close();
        VehicleTest::TearDown();
    }

    /// Built in one scope, so it wakes as a scene's vehicle does; one frame later the customizer
    /// has started and the tuning manager has applied its record.
    TestVehicle Build(const char* name = "TestBus", Without without = {}) {
        TestVehicle v;
        {
            // Stays open until the closing brace, so the fields and lists filled in below are in
            // place before the parts wake. The frame must come after the scope, not inside it.
            engine::BuildScope scope;
            engine::GameObject* root = engine::GameObject::Create(name);
            root->AddComponent<engine::Rigidbody>();
            v.hub = root->AddComponent<MOTA_CarController>();
            engine::Transform* r = root->transform();
            if (!without.engine) v.engine = AddPart<MOTA_Engine>(r, "MOTA_Engine");
            if (!without.differential)
                v.differential = AddPart<MOTA_Differential>(r, "MOTA_Differential");
            if (!without.stability) v.stability = AddPart<MOTA_Stability>(r, "MOTA_Stability");
            auto* axles = AddPart<MOTA_Axles>(r, "MOTA_Axles");
            v.front = AddAxle(axles, 2.0f, "Front");
            if (!without.rearAxle) v.rear = AddAxle(axles, -2.0f, "Rear");
            // Front and rear get different torques so that a test can see whether each axle's own
            // value was used. The rear one is guarded because the axle may have been left out.
            v.front->maxBrakeTorque = 3000.0f;
            if (v.rear) v.rear->maxBrakeTorque = 2000.0f;

            engine::GameObject* body =
                engine::Primitives::Create(engine::PrimitiveType::Cube, "Body");
            body->transform()->SetParent(r, false);
            v.body = body->GetComponent<engine::MeshRenderer>();
            // This is the same material object that AddCustomizer hands to the painter. A copy
            // here would cut the link between the painter's material and the body.
            v.body->SetSharedMaterial(materials.paint);

            AddExtras(v, r);
            if (!without.customizer) AddCustomizer(v, r);
        }
        world.Frame();
        return v;
    }

    // Adds a tyre model and known collider values to the axle made by the helper of the same name.
    // The namespace qualifier in the call is needed: without it the name would find this method
    // and call itself.
    static MOTA_Axle* AddAxle(MOTA_Axles* manager, float z, const char* name) {
        MOTA_Axle* axle = vehicle_test::AddAxle(manager, z, name);
        for (MOTA_WheelCollider* wheel :
             {axle->leftWheelCollider.get(), axle->rightWheelCollider.get()}) {
            wheel->wheelModel->SetParent(axle->transform(), false);
            // The tyre's radius equals the collider radius set below. Its own name sets it apart
            // from a registered wheel prefab, whose root is called TestWheel.
            engine::GameObject* tyre = BuildTestWheel(0.5f);
            tyre->name = "AuthoredTyre";
            tyre->transform()->SetParent(wheel->wheelModel.get(), false);
            wheel->WheelCollider()->radius = 0.5f;
            wheel->WheelCollider()->suspensionSpring = {40000.0f, 3000.0f, 0.3f};
            wheel->WheelCollider()->suspensionDistance = 0.25f;
        }
        return axle;
    }

    /// Further parts of a fixture's vehicle, placed before the customizer.
    virtual void AddExtras(TestVehicle&, engine::Transform*) {}

    // Hangs each manager below the customizer and its choices below the manager. Callers keep the
    // scope open around this, because most lists are filled only after their manager has been
    // added.
    void AddCustomizer(TestVehicle& v, engine::Transform* root) {
        v.customizer = AddPart<MOTA_Customizer>(root, "MOTA_Customizer");
        engine::Transform* c = v.customizer->transform();

        v.paints = AddPart<MOTA_VehicleUpgrade_PaintManager>(c, "Paints");
        auto* painter = AddPart<MOTA_VehicleUpgrade_Paint>(v.paints->transform(), "Painter");
        painter->paintMaterial = materials.paint;
        v.paints->paints = {painter};

        // Nothing is listed on these two managers here; the two wheel choices stand in the asset
        // that SetUp installed.
        v.wheels = AddPart<MOTA_VehicleUpgrade_WheelManager>(c, "Wheels");
        v.upgrades = AddPart<MOTA_VehicleUpgrade_UpgradeManager>(c, "Upgrades");

        v.spoilers = AddPart<MOTA_VehicleUpgrade_SpoilerManager>(c, "Spoilers");
        for (const char* name : {"Spoiler_A", "Spoiler_B"}) {
            engine::GameObject* spoiler =
                engine::Primitives::Create(engine::PrimitiveType::Cube, name);
            spoiler->transform()->SetParent(v.spoilers->transform(), false);
            auto* part = spoiler->AddComponent<MOTA_VehicleUpgrade_Spoiler>();
            part->bodyRenderer = spoiler->GetComponent<engine::MeshRenderer>();
            part->index = 0;
            // The order of the names gives the index: Spoiler_A is 0 and Spoiler_B is 1. The
            // sirens below follow the same pattern.
            v.spoilers->spoilers.emplace_back(part);
        }

        v.sirens = AddPart<MOTA_VehicleUpgrade_SirenManager>(c, "Sirens");
        for (const char* name : {"Siren_A", "Siren_B"})
            v.sirens->sirens.emplace_back(
                AddPart<MOTA_VehicleUpgrade_Siren>(v.sirens->transform(), name));

        v.tuning = AddPart<MOTA_VehicleUpgrade_CustomizationManager>(c, "Tuning");

        v.decals = AddPart<MOTA_VehicleUpgrade_DecalManager>(c, "Decals");
        // The four places are separate fields, not a list, so their addresses are gathered to let
        // one loop fill them all. All four quads are named Decal; tell them apart by field, not by
        // name.
        engine::Ref<MOTA_VehicleUpgrade_Decal>* places[] = {
            &v.decals->decalFront, &v.decals->decalBack, &v.decals->decalLeft,
            &v.decals->decalRight};
        for (auto* place : places) {
            engine::GameObject* quad =
                engine::Primitives::Create(engine::PrimitiveType::Quad, "Decal");
            quad->transform()->SetParent(v.decals->transform(), false);
            *place = quad->AddComponent<MOTA_VehicleUpgrade_Decal>();
        }
        v.decals->decals = materials.decals;
        v.decals->decal_Null = materials.decalNull;

        v.neons = AddPart<MOTA_VehicleUpgrade_NeonManager>(c, "Neons");
        engine::GameObject* glow = engine::Primitives::Create(engine::PrimitiveType::Quad, "Neon");
        glow->transform()->SetParent(v.neons->transform(), false);
        glow->AddComponent<MOTA_VehicleUpgrade_Neon>();
        // Starts inactive, so a neon found active in a test was switched on after this point.
        glow->SetActive(false);
        v.neons->neons = materials.neons;
    }

    TestMaterials materials;
    testing_support::ScopedTempDir dir{"busgame-customization"};

  private:
    std::shared_ptr<MOTA_ChangableWheels> savedWheels;
};

// These serve both as the starting colours and as the values to compare with when a test expects
// the authored look again. The dust has an alpha of 0.6, so a lost alpha shows as well.
inline const engine::Color kAuthoredLamp{1.0f, 0.95f, 0.8f, 1.0f};
inline const engine::Color kAuthoredDust{0.5f, 0.4f, 0.3f, 0.6f};

/// The test vehicle with a low-beam, a high-beam and a brake lamp, and dust behind each wheel.
class LitCustomizationTest : public CustomizationTest {
  protected:
    using LampType = MOTA_Light::LightType;

    void SetUp() override {
        CustomizationTest::SetUp();
        auto dust = engine::Prefab::Register("TuningTestDust", [] {
            engine::GameObject* object = engine::GameObject::Create("Dust");
            object->AddComponent<engine::ParticleSystem>()->main().SetStartColor(kAuthoredDust);
            return object;
        });
        // Every ground type gets the same dust, so the result does not depend on which ground a
        // wheel touches. It is done here, before a test builds its vehicle.
        for (auto& ground : grounds->frictions) ground.groundParticles = dust;
    }
    void AddExtras(TestVehicle&, engine::Transform* root) override {
        // Only the lamps of the latest vehicle are kept: after two calls to Build the list holds
        // three entries, not six, and the order of the types below fixes their indices.
        lamps.clear();
        engine::Transform* holder = AddPart<MOTA_Lights>(root, "Lights")->transform();
        for (LampType type :
             {LampType::Headlight_LowBeam, LampType::Headlight_HighBeam, LampType::Brakelight}) {
            engine::GameObject* object = engine::GameObject::Create("Lamp", holder);
            object->AddComponent<engine::Light>()->color = kAuthoredLamp;
            object->AddComponent<MOTA_Light>()->lightType = type;
            lamps.push_back(object->GetComponent<engine::Light>());
        }
        AddPart<MOTA_Particles>(root, "Particles");
    }
    /// Every wheel effect's start colour is `expected`.
    static void ExpectSmoke(const TestVehicle& v, engine::Color expected) {
        const auto& wheels = v.hub->Particles()->wheelParticles;
        // Two axles with two wheels each make four, so this helper does not suit a vehicle built
        // without its rear axle. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_EQ(wheels.size(), 4u);
        for (const auto& wheel : wheels) {
            // Without this check an empty list would skip the inner loop and pass with no colour
            // compared.
            ASSERT_FALSE(wheel.allWheelParticles.empty());
            for (const auto& effect : wheel.allWheelParticles)
                EXPECT_EQ(effect->main().startColor(), expected);
        }
    }

    std::vector<engine::Light*> lamps;  ///< low beam, high beam, brake
};

}  // namespace customization_test
