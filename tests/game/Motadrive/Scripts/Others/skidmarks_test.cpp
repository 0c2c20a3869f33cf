#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "../VehicleTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Others/MOTA_Skidmarks.h"

using namespace engine;

namespace {

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};

class SkidmarksTest : public vehicle_test::VehicleTest {
  protected:
    MOTA_Skidmarks* MakeMarks(int maxMarks = 1024) {
        GameObject* object = GameObject::Create("Marks");
        object->AddComponent<MeshFilter>()->SetMesh(std::make_shared<Mesh>());
        object->SetActive(false);
        auto* marks = object->AddComponent<MOTA_Skidmarks>();
        marks->maxMarks = maxMarks;
        object->SetActive(true);
        return marks;
    }

    /// A trail through the points, each continuing the previous one; the running numbers.
    std::vector<int> Trail(MOTA_Skidmarks* marks, const std::vector<Vector3>& points,
                           float width = 0.4f, float intensity = 0.5f) {
        std::vector<int> numbers;
        int last = -1;
        for (const Vector3& p : points) {
            last = marks->AddSkidMark(p, kUp, intensity, width, last);
            numbers.push_back(last);
        }
        return numbers;
    }

    /// Quads with some length: a skipped or first quad has all four corners on one line.
    static int VisibleQuads(const Mesh& mesh) {
        int visible = 0;
        const auto& v = mesh.vertices();
        for (size_t q = 0; q + 3 < v.size(); q += 4) {
            if (Vector3::Distance(v[q], v[q + 2]) > 1e-4f) ++visible;
        }
        return visible;
    }

    void UseWorkers(bool on) { MOTA_SceneManager::Instance()->mutlithreadingSupported = on; }
};

TEST_F(SkidmarksTest, AStraightSkidLiesFlatAcrossItsDirection) {
    MOTA_Skidmarks* marks = MakeMarks();
    UseWorkers(false);
    EXPECT_EQ(Trail(marks, {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}}), (std::vector<int>{0, 1, 2}));
    world.Frame();
    const Mesh& mesh = *marks->mesh;
    // Three sections: two counted segments, the first of zero length.
    ASSERT_EQ(mesh.vertices().size(), 8u);
    EXPECT_EQ(VisibleQuads(mesh), 1);
    // Along +z with the normal up the edges lie on ±x, lifted by the ground offset.
    const MOTA_Skidmarks::MarkSection& cur = marks->skidmarks[2];
    EXPECT_NEAR(cur.pos.y, 0.02f, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(cur.posl, cur.posr), 0.4f, 1e-5f);
    EXPECT_NEAR(cur.posl.z, 2.0f, 1e-5f);
    EXPECT_NEAR(std::abs(cur.posl.x - 1.0f), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(cur.tangent.w, 1.0f);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));
    EXPECT_FLOAT_EQ(mesh.colors()[4].a, 0.5f);
    EXPECT_FLOAT_EQ(mesh.colors()[4].r, 0.0f);
    EXPECT_EQ(mesh.uv()[7], Vector2(1.0f, 1.0f));
}

TEST_F(SkidmarksTest, ACurvedSkidKeepsItsEdgesAcrossEachStep) {
    MOTA_Skidmarks* marks = MakeMarks();
    UseWorkers(false);
    std::vector<Vector3> arc;
    for (int i = 0; i < 6; ++i) {
        const float a = 0.2f * static_cast<float>(i);
        arc.push_back({10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a)});
    }
    Trail(marks, arc, 0.3f);
    world.Frame();
    EXPECT_EQ(VisibleQuads(*marks->mesh), 4);
    for (int i = 1; i < 6; ++i) {
        const auto& s = marks->skidmarks[static_cast<size_t>(i)];
        const auto& prev = marks->skidmarks[static_cast<size_t>(i - 1)];
        const Vector3 across = s.posl - s.posr;
        EXPECT_NEAR(across.magnitude(), 0.3f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(across, s.pos - prev.pos), 0.0f, 1e-4f) << i;
    }
}

TEST_F(SkidmarksTest, RefusedAndMergedRequests) {
    MOTA_Skidmarks* marks = MakeMarks();
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0}, kUp, -0.1f, 0.3f, -1), -1);
    EXPECT_EQ(marks->AddSkidMark(Vector3::zero(), kUp, 0.5f, 0.3f, -1), -1);
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0}, Vector3::zero(), 0.5f, 0.3f, -1), -1);
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0}, kUp, 1.7f, 0.3f, -1), 0);
    EXPECT_FLOAT_EQ(marks->skidmarks[0].intensity, 1.0f);
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0.3f}, kUp, 0.5f, 0.3f, 0), 1) << "0 skips the distance";
    // 0.3 m is under sqrt(0.1): the trail continues from section 1; 0.32 m is enough.
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0.6f}, kUp, 0.5f, 0.3f, 1), 1);
    EXPECT_EQ(marks->AddSkidMark({1, 0, 0.64f}, kUp, 0.5f, 0.3f, 1), 2);
    EXPECT_EQ(marks->numMarks, 3);
}

TEST_F(SkidmarksTest, ATeleportAndAnOverwrittenSectionDrawNoQuad) {
    MOTA_Skidmarks* marks = MakeMarks(4);
    UseWorkers(false);
    Trail(marks, {{1, 0, 0}, {1, 0, 1}, {1, 0, 13}});
    world.Frame();
    EXPECT_EQ(VisibleQuads(*marks->mesh), 0) << "12 m apart";
    // Two more sections wrap the ring of four: number 4 overwrites number 0, so the segment
    // 0-1 goes, and only segments whose previous section is newer than number 1 are drawn.
    Trail(marks, {{5, 0, 0}, {5, 0, 1}});
    world.Frame();
    EXPECT_EQ(marks->numMarks, 5);
    EXPECT_EQ(marks->mesh->vertices().size(), 4u);
}

TEST_F(SkidmarksTest, ACleanEmptiesTheMeshAndStartsEveryTrailAfresh) {
    MOTA_Skidmarks* marks = MakeMarks();
    UseWorkers(false);
    const std::vector<int> numbers = Trail(marks, {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}});
    world.Frame();
    marks->Clean();
    world.Frame();
    EXPECT_EQ(marks->mesh->vertexCount(), 0);
    // A wheel still holding number 2 from before the clean starts a new trail.
    EXPECT_EQ(marks->AddSkidMark({1, 0, 3}, kUp, 0.5f, 0.3f, numbers.back()), 0);
    EXPECT_EQ(marks->skidmarks[0].lastIndex, -1);
}

TEST_F(SkidmarksTest, TheWorkerBuildKeepsARequestThatArrivesWhileItRuns) {
    MOTA_Skidmarks* marks = MakeMarks();
    UseWorkers(true);
    Trail(marks, {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}});
    world.Frame();
    EXPECT_TRUE(marks->asyncDrawing);
    marks->AddSkidMark({1, 0, 3}, kUp, 0.5f, 0.3f, 2);
    world.Frame();  // the first build may still run: this request must wait, not vanish
    for (int i = 0; i < 200 && (marks->asyncDrawing || marks->mesh->vertexCount() < 12); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        world.Frame();
    }
    EXPECT_FALSE(marks->asyncDrawing);
    EXPECT_EQ(marks->mesh->vertexCount(), 12);
    EXPECT_EQ(VisibleQuads(*marks->mesh), 2);
}

TEST_F(SkidmarksTest, ABuildOfADestroyedMarkIsDropped) {
    MOTA_Skidmarks* marks = MakeMarks();
    UseWorkers(true);
    Trail(marks, {{1, 0, 0}, {1, 0, 1}});
    std::shared_ptr<Mesh> mesh = marks->mesh;
    world.Frame();
    Object::DestroyImmediate(marks->gameObject());
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        world.Frame();
    }
    EXPECT_EQ(mesh->vertexCount(), 0);
}

}  // namespace
