/*
 * Checks how MOTA_WheelBlur builds one blurred wheel per wheel from the template in the shared
 * settings, and how it reports a missing template. The fixture swaps in a small pivot-and-mesh
 * template, builds a car with one wheel on each side and hangs the blur part under a holder.
 * Set-up runs no frame, so a test can still change the settings before its first world.Frame().
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/data/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"

using namespace engine;

namespace {

class WheelBlurTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // VehicleTest does not back up wheelBlur, so it is saved here, once the base set-up has
        // filled in settings, and put back in TearDown.
        savedTemplate = settings->wheelBlur;
        settings->wheelBlur = Prefab::Register("BlurredWheelForTest", [] {
            GameObject* pivot = GameObject::Create("Blur Pivot");
            // The renderer sits on the child, so blurredWheel is the mesh and its parent is the
            // pivot: position and camber are checked on the parent, turn and scale on the mesh.
            GameObject::Create("Blur Mesh", pivot->transform())
                ->AddComponent<MeshRenderer>()
                ->SetSharedMaterial(std::make_shared<Material>());
            return pivot;
        });
        car = MakeVehicle();
        for (float x : {-0.8f, 0.8f}) {
            GameObject* wheel = GameObject::Create("Wheel", car->transform());
            wheel->SetActive(false);
            wheel->transform()->SetLocalPosition({x, 0.0f, 1.0f});
            wheel->AddComponent<engine::WheelCollider>();
            auto* part = wheel->AddComponent<MOTA_WheelCollider>();
            part->wheelModel = GameObject::Create("Model", car->transform())->transform();
            part->wheelModel->SetLocalPosition({x, 0.0f, 1.0f});
            part->camber = 4.0f;
            wheel->SetActive(true);
        }
        GameObject* holder = GameObject::Create("Addons", car->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        blur = vehicle_test::AddPart<MOTA_WheelBlur>(holder->transform(), "Blur");
    }
    void TearDown() override {
        settings->wheelBlur = savedTemplate;
        VehicleTest::TearDown();
    }
    MOTA_Settings::Template savedTemplate;
    MOTA_CarController* car = nullptr;
    MOTA_WheelBlur* blur = nullptr;
};

TEST_F(WheelBlurTest, EachWheelGetsABlurredWheelPlacedOnItsSide) {
    world.Frame();
    ASSERT_EQ(blur->wheelBlurRenderers.size(), 2u);
    ASSERT_EQ(blur->blurIntensity, (std::vector<float>{0.0f, 0.0f}));
    blur->Reload();
    for (const auto& wheel : blur->wheelBlurRenderers) {
        Transform* mesh = wheel.blurredWheel->transform();
        const bool left = wheel.wheelCollider->transform()->localPosition().x < 0.0f;
        const Vector3 model = wheel.wheelCollider->wheelModel->position();
        // The pivot sits 0.1 further out than the model: a model at x = -0.8 gives -0.9, one at
        // 0.8 gives 0.9.
        EXPECT_NEAR(mesh->parent()->position().x, model.x + (left ? -0.1f : 0.1f), 1e-4f);
        const Quaternion expected =
            Quaternion::AngleAxis(left ? -4.0f : 4.0f, car->transform()->forward());
        EXPECT_LT(Quaternion::Angle(mesh->parent()->rotation(), expected), 0.05f);
        // The 90 degrees about z lay the mesh's y axis along -x, outward on the left; the half
        // turn about y makes it point outward on the right too.
        EXPECT_LT(Quaternion::Angle(mesh->localRotation(),
                                    Quaternion::Euler(0.0f, left ? 0.0f : 180.0f, 90.0f)),
                  0.05f);
        EXPECT_EQ(mesh->localScale(), Vector3(0.06f, 0.06f, 0.06f));
        EXPECT_FLOAT_EQ(wheel.blurredWheel->material()->GetFloat("_BlurIntensity"), 0.0f);
    }
    // A standing wheel keeps the blur at rest, within 0..1.
    blur->blurIntensity[0] = 1.0f;
    // One frame must already lower the hand-set 1 without overshooting below 0; the size of the
    // step is left open.
    world.Frame();
    EXPECT_GE(blur->blurIntensity[0], 0.0f);
    EXPECT_LT(blur->blurIntensity[0], 1.0f);
}

TEST_F(WheelBlurTest, WithoutTemplateThereIsAnErrorAndNoBlurredWheel) {
    settings->wheelBlur = nullptr;
    world.Frame();
    EXPECT_TRUE(blur->wheelBlurRenderers.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_WheelBlur on Blur: the settings hold no wheelBlur template; no "
                             "blurred wheels"));
}

}  // namespace
