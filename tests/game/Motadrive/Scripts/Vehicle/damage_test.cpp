/*
 * Drives a vehicle's damage part with hand-made collisions and checks health, the damage bar, mesh
 * dents, lamps, wheels, repair and saved damage. The fixture builds a vehicle with a four-vertex
 * body, and its hits go through the vehicle's own collision handler, so no physics contact is
 * needed. Health and the bar react within the hit, while dents and mesh repairs appear only once a
 * frame has run, which is why many tests call world.Frame() between acting and checking. A derived
 * fixture adds a preferences store for the save and load tests.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "ScopedTempDir.h"
#include "VehicleHud.h"
#include "engine/data/Preferences.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::OffersNamed;
using vehicle_test::VehicleTest;

namespace {

/// A line of body vertices along +z from the vehicle's centre: the contact at z = 2, one
/// halfway into the default 0.75 m radius, one on its edge and one at the back.
std::shared_ptr<Mesh> BodyLine() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 2.0f}, {0, 0, 1.625f}, {0, 0, 1.25f}, {0, 0, -2.0f}});
    mesh->SetTriangles({0, 1, 2, 1, 2, 3});
    return mesh;
}

class DamageTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hud = vehicle_test::MakeVehicleHud();
        hub = MakeVehicle("Bus");
        GameObject* body = GameObject::Create("Body", hub->transform());
        filter = body->AddComponent<MeshFilter>();
        filter->SetSharedMesh(BodyLine());
        // The body with its mesh already exists when the damage part is added, and no test hands
        // the mesh over: the part has to find the filter itself, which the first test asserts
        // through meshFilters. The frame that follows lets the new parts start before a test hits
        // them.
        damage = AddPart<MOTA_Damage>(hub->transform(), "Damage");
        other = GameObject::Create("Wall");
        world.Frame();
    }
    /// A hit with `impulse` N·s against the front, at `point`.
    void Hit(float impulse, Vector3 point = {0, 0, 2.0f}, bool withContact = true) {
        Collision c;
        c.gameObject = other;
        // The impulse points along -z, from the front towards the vehicle's centre, so a dent
        // shows as a smaller z. The dent depths expected below come from impulse / 7500 × 0.1 m:
        // 15000 gives 2, and so 0.2 m at the contact point.
        c.impulse = {0.0f, 0.0f, -impulse};
        if (withContact) {
            ContactPoint contact;
            contact.point = point;
            contact.normal = {0, 0, -1};
            c.contacts.push_back(contact);
        }
        hub->OnCollisionEnter(c);
    }
    // Reads the filter's current mesh on every call, so a test sees the dents of the latest frame
    // rather than a copy taken earlier.
    float Z(int vertex) { return filter->mesh()->vertices()[static_cast<size_t>(vertex)].z; }

    UIManager* hud = nullptr;
    MOTA_CarController* hub = nullptr;
    MeshFilter* filter = nullptr;
    MOTA_Damage* damage = nullptr;
    GameObject* other = nullptr;
};

TEST_F(DamageTest, EveryDamagingHitCostsTenHealthWhateverItsStrength) {
    ASSERT_EQ(damage->meshFilters.size(), 1u);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 1.0f);
    // Three hits of very different strength cost 10 each: 100 - 30 = 70, and the bar shows 70 /
    // 100 = 0.7.
    for (float impulse : {10.0f, 7500.0f, 75000.0f}) Hit(impulse);
    EXPECT_FLOAT_EQ(damage->currentHealth, 70.0f);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 0.7f);

    Hit(0.0f);  // no impulse
    other->SetLayer(3);
    damage->damageFilter = LayerMask::Of(0);
    Hit(75000.0f);  // outside the damage layers
    EXPECT_FLOAT_EQ(damage->currentHealth, 70.0f);
    // -1 has every layer bit set, so the wall on layer 3 counts again for the hits that follow.
    damage->damageFilter = -1;

    // Seven more hits take 70 down to exactly 0. Reaching zero logs the message and brings up one
    // repair offer but not yet the fail panel; the next hit, taken at zero health, opens the panel
    // and adds no second offer.
    for (int i = 0; i < 7; ++i) Hit(7500.0f);
    EXPECT_FLOAT_EQ(damage->currentHealth, 0.0f);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Car Destroyed!"));
    EXPECT_EQ(OffersNamed("TestRepairOffer"), 1);
    EXPECT_FALSE(hud->FailPanel->activeSelf());
    Hit(7500.0f);
    EXPECT_EQ(OffersNamed("TestRepairOffer"), 1);
    EXPECT_TRUE(hud->FailPanel->activeSelf());
}

TEST_F(DamageTest, DentsAroundTheContactWithinTheLimitsAndARepairUndoesThem) {
    Hit(15000.0f);  // impulse 2: 0.2 m at the contact
    EXPECT_FLOAT_EQ(Z(0), 2.0f) << "shown in the next frame";
    world.Frame();
    EXPECT_NEAR(Z(0), 1.8f, 1e-5f);
    // Depth falls off linearly with distance from the contact: this vertex is 0.375 m away, half
    // of the 0.75 m radius, so it moves half of 0.2 m, from 1.625 to 1.525.
    EXPECT_NEAR(Z(1), 1.525f, 1e-5f);
    EXPECT_FLOAT_EQ(Z(2), 1.25f) << "on the radius's edge";
    EXPECT_FLOAT_EQ(Z(3), -2.0f);

    Hit(750000.0f);  // far more than the 0.5 m a vertex may move
    world.Frame();
    // The limit counts from the undamaged position, not from the last dent: 2.0 - 0.5 = 1.5,
    // although the vertex already stood at 1.8 before this hit.
    EXPECT_NEAR(Z(0), 1.5f, 1e-5f);

    MOTA::Repair(hub);
    world.Frame();
    EXPECT_FALSE(damage->repairNow);
    // A fresh BodyLine() serves as the reference, since its vertices have never been dented.
    for (int v = 0; v < 4; ++v) EXPECT_FLOAT_EQ(Z(v), BodyLine()->vertices()[v].z) << v;
    EXPECT_FLOAT_EQ(damage->currentHealth, 100.0f);
}

TEST_F(DamageTest, AccurateModeApproachesTheDentOverASecond) {
    damage->deformationMode = MOTA_Damage::DeformationMode::Accurate;
    Hit(15000.0f);
    world.Frame();
    const float early = Z(0);
    // After one frame the vertex must be under way but not there yet, strictly between the
    // untouched 2.0 and the full dent at 1.8.
    EXPECT_GT(early, 1.8f);
    EXPECT_LT(early, 2.0f);
    for (int i = 0; i < 70; ++i) world.Frame();
    EXPECT_FALSE(damage->deformingNow);
    EXPECT_NEAR(Z(0), 1.8f, 0.002f);

    // A gradual repair gives health on every pass and ends within the tolerance.
    damage->currentHealth = 10.0f;
    MOTA::Repair(hub);
    world.Frame();
    // Health is back from 10 to full after a single frame while repairNow is still set, because
    // the vertices need further frames to travel back.
    EXPECT_FLOAT_EQ(damage->currentHealth, 100.0f);
    EXPECT_TRUE(damage->repairNow);
    // The cap of 200 frames keeps a repair that never finishes from hanging the run; the check
    // after the loop then reports it.
    for (int i = 0; i < 200 && damage->repairNow; ++i) world.Frame();
    EXPECT_FALSE(damage->repairNow);
    EXPECT_NEAR(Z(0), 2.0f, 0.002f);
}

TEST_F(DamageTest, AHitWithoutContactsCostsHealthButDentsNothing) {
    Hit(15000.0f, {}, false);
    world.Frame();
    EXPECT_FLOAT_EQ(damage->currentHealth, 90.0f);
    EXPECT_FLOAT_EQ(Z(0), 2.0f);
}

TEST_F(DamageTest, LampsBreakNearTheContactAndComeBackOnRepair) {
    auto* lights = AddPart<MOTA_Lights>(hub->transform(), "Lights");
    auto* lamp = AddPart<MOTA_Light>(lights->transform(), "Lamp");
    lamp->transform()->SetPosition({0, 0, 2.0f});
    ASSERT_EQ(lights->lights.size(), 1u);
    damage->lights = {lamp};
    Hit(3.3f * 7500.0f);  // strength 100 - 66 = 34, at or below the 35 break point
    EXPECT_TRUE(lamp->broken);
    // Starts the repair through the part's own flags instead of MOTA::Repair; the next frame
    // carries it out.
    damage->repairNow = true;
    damage->repaired = false;
    world.Frame();
    EXPECT_FALSE(lamp->broken);
}

TEST_F(DamageTest, AWheelPushedPastHalfTheLimitIsTornOffUntilARepair) {
    MOTA_Axle* axle = nullptr;
    {
        BuildScope scope;  // the wheels wake with their models in place
        axle = vehicle_test::AddAxle(AddPart<MOTA_Axles>(hub->transform(), "Axles"), 1.0f);
    }
    world.Frame();
    hub->SetAllWheelColliders({});
    // The axle was added after the damage part had started, so the wheel data is gathered again
    // here; both wheels of the axle must be in it before the hit.
    damage->CheckWheelData();
    MOTA_WheelCollider* wheel = axle->leftWheelCollider.get();
    ASSERT_TRUE(wheel->isActiveAndEnabled());
    ASSERT_EQ(damage->damagedWheelData.size(), 2u);
    ASSERT_LT(wheel->WheelCollider()->bounds().SqrDistance(wheel->transform()->position()), 0.01f);
    Hit(7500.0f * 15.0f, wheel->transform()->position());  // 0.3 m at the wheel
    EXPECT_FALSE(wheel->WheelCollider()->enabled());
    EXPECT_NE(GameObject::Find("Mesh Collider"), nullptr);
    world.Frame();
    // The wheel has moved more than 0.25 m from its authored place, half of the 0.5 m limit. The
    // repair must return it to exactly that place and enable its collider again.
    EXPECT_GT(Vector3::Distance(wheel->transform()->localPosition(), {-0.8f, 0.0f, 1.0f}), 0.25f);

    MOTA::Repair(hub);
    world.Frame();
    EXPECT_TRUE(wheel->WheelCollider()->enabled());
    EXPECT_EQ(wheel->transform()->localPosition(), Vector3(-0.8f, 0.0f, 1.0f));
}

TEST_F(DamageTest, TheGamesRepairFillsHealthAndTheBarAndIsGuarded) {
    // Without an argument the repair goes to the registered player vehicle. None is registered
    // yet, so this call only logs an error.
    MOTA::Repair();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA: there is no player vehicle with a damage part to repair"));
    MOTA_SceneManager::Instance()->RegisterPlayer(hub);
    for (int i = 0; i < 4; ++i) Hit(7500.0f);
    MOTA::Repair();
    EXPECT_TRUE(damage->repairNow);
    EXPECT_FLOAT_EQ(damage->currentHealth, 100.0f);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 1.0f);
    // A partial repair shows the health there is, not a full bar.
    for (int i = 0; i < 5; ++i) Hit(7500.0f);
    // Five hits leave 100 - 50 = 50 health; the partial repair adds 20, so the bar reads 0.7.
    damage->Repair(20.0f);
    EXPECT_FLOAT_EQ(hud->DamageFillImage->fillAmount(), 0.7f);
}

/// Saved damage under a store of its own.
class DamageStoreTest : public DamageTest {
  protected:
    void SetUp() override {
        // The store is opened before the base fixture builds the vehicle and closed after the base
        // fixture is torn down, so it is available for the vehicle's whole life. The directory is
        // a member, so it outlives TearDown and still exists when the store closes.
        Preferences::Open(dir.path().string());
        DamageTest::SetUp();
        damage->saveName = "Bus";
    }
    void TearDown() override {
        DamageTest::TearDown();
        Preferences::Close();
    }
    testing_support::ScopedTempDir dir{"busgame-damage"};
};

TEST_F(DamageStoreTest, SavedDamageComesBackAtOnceInANewWorld) {
    Hit(15000.0f);
    world.Frame();
    damage->Save();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Damage Saved For Bus"));
    {
        // A second world with a newly built, undented bus stands in for a restart; only the
        // preferences store carries the damage across. The part uses the same saveName, from which
        // the storage key Bus_DamageData is formed.
        World restarted;
        Debug::Capture restartLog;
        MOTA_CarController* bus = MakeVehicle("Bus");
        auto* body = GameObject::Create("Body", bus->transform())->AddComponent<MeshFilter>();
        body->SetSharedMesh(BodyLine());
        auto* part = AddPart<MOTA_Damage>(bus->transform(), "Damage");
        part->saveName = "Bus";
        restarted.Frame();
        part->Load();
        // No frame runs between Load and this check: loaded damage is applied at once, unlike a
        // dent from a hit.
        EXPECT_NEAR(body->mesh()->vertices()[0].z, 1.8f, 1e-5f);
        EXPECT_TRUE(
            restartLog.Contains(LogLevel::Info, "Damage data loaded on vehicle named: Bus"));
    }
}

TEST_F(DamageStoreTest, StoredDamageThatDoesNotFitIsRefusedAndTheStateKept) {
    const std::string refused = "Damage data couldn't found on the vehicle named: Bus!";
    const std::string fourVerts = R"({"originalMeshData":[{"meshVerts":[{"x":0,"y":0,"z":0}]}],)"
                                  R"("damagedMeshData":[{"meshVerts":[{"x":0,"y":0,"z":0}]}],)"
                                  R"("originalWheelData":[],"damagedWheelData":[],"lightData":[]})";
    // Four kinds of unusable text: broken JSON, an array at the top level, well-formed data with
    // one vertex for a mesh of four, and a number where a list belongs. Each must leave the four
    // vertices in memory as they were and start no deformation.
    for (const std::string& text : {std::string("{not json"), std::string("[]"), fourVerts,
                                    std::string(R"({"originalMeshData":7})")}) {
        Preferences::SetString("Bus_DamageData", text);
        damage->Load();
        EXPECT_TRUE(log.Contains(LogLevel::Error, refused)) << text;
        EXPECT_FALSE(damage->deformingNow) << text;
        EXPECT_EQ(damage->damagedMeshData[0].meshVerts.size(), 4u) << text;
    }
    Preferences::DeleteKey("Bus_DamageData");
    // With no entry stored, loading must keep the mesh data the part already holds.
    damage->Load();
    EXPECT_EQ(damage->originalMeshData.size(), 1u);
}

}  // namespace
