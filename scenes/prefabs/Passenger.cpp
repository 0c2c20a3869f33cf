/*
 * Builds passengers out of primitive shapes merged into one mesh per pose, standing or seated.
 * Each mesh is made once and shared, while each figure gets its own "Body" child, renderer and
 * materials. A standing passenger also has an animator and a PassengerController; a seated one has
 * neither and starts hidden. The skins are separate: they are painted as plain textures and
 * returned to the caller, not applied here.
 */
#include "prefabs/Passenger.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "prefabs/GeneratedMesh.h"

#include "Scripts/PassengerController.h"

using namespace engine;

namespace scenes {

namespace {

/// A primitive's shape placed by `place` inside a figure mesh.
struct ShapePart {
    PrimitiveType type;
    Vector3 position;  ///< m
    // Applied before the position is added. The standing head, 0.36 m high and centred at 1.57 m,
    // therefore tops out at 1.75 m.
    Vector3 scale;
};

/// Standing figure, 1.75 m: torso and legs, head.
const ShapePart kStanding[] = {
    {PrimitiveType::Capsule, {0.0f, 0.75f, 0.0f}, {0.5f, 0.75f, 0.35f}},
    {PrimitiveType::Sphere, {0.0f, 1.57f, 0.0f}, {0.34f, 0.36f, 0.34f}},
};
/// Seated figure, its origin on the seat: torso, thighs forward, head.
const ShapePart kSeated[] = {
    {PrimitiveType::Capsule, {0.0f, 0.4f, 0.0f}, {0.5f, 0.4f, 0.35f}},
    {PrimitiveType::Cube, {0.0f, 0.05f, 0.25f}, {0.42f, 0.18f, 0.5f}},
    {PrimitiveType::Sphere, {0.0f, 0.98f, 0.0f}, {0.34f, 0.36f, 0.34f}},
};

// Joins the parts into one set of arrays, with N taken from the table so that a new row needs no
// other change.
template <size_t N>
std::shared_ptr<Mesh> FigureMesh(const ShapePart (&parts)[N], const char* name) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const ShapePart& part : parts) {
        const std::shared_ptr<Mesh> shape = Primitives::SharedMesh(part.type);
        // Must be read before this part's vertices are appended. Each shape numbers its vertices
        // from zero, so if the earlier parts hold 100 vertices, index 7 of this part has to become
        // 107.
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& v : shape->vertices())
            vertices.push_back(Vector3::Scale(v, part.scale) + part.position);
        for (const Vector3& n : shape->normals()) normals.push_back(n);
        for (const Vector2& t : shape->uv()) uv.push_back(t);
        for (int index : shape->triangles()) triangles.push_back(base + index);
    }
    return MakeMesh(name, std::move(vertices), std::move(normals), std::move(uv),
                    std::move(triangles));
}

// Built on first use and then shared by all standing passengers, so editing its vertices would
// reshape every one of them.
const std::shared_ptr<Mesh>& StandingMesh() {
    static const std::shared_ptr<Mesh> mesh = FigureMesh(kStanding, "PassengerStanding");
    return mesh;
}

// Shared in the same way by all seated figures, which is why filling a bus with twenty of them
// builds only one mesh.
const std::shared_ptr<Mesh>& SeatedMesh() {
    static const std::shared_ptr<Mesh> mesh = FigureMesh(kSeated, "PassengerSeated");
    return mesh;
}

SkinnedMeshRenderer* AddFigure(Transform* parent, const std::shared_ptr<Mesh>& mesh) {
    // The animation clips address this child as "Body"; under another name it would no longer
    // breathe or bob.
    GameObject* body = GameObject::Create("Body", parent);
    auto* renderer = body->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    // New materials for each figure, so that dressing one passenger leaves the others as they are
    // even though they share a mesh.
    auto skin = std::make_shared<Material>();
    skin->name = "PassengerBody";
    auto hair = std::make_shared<Material>();
    hair->name = "PassengerHair";
    renderer->SetSharedMaterials({skin, hair});
    return renderer;
}

/// "idle1" and "Walk", both moving only the "Body" child so the walk itself stays free.
std::shared_ptr<AnimatorController> PassengerMoves() {
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto moves = std::make_shared<AnimatorController>();
        moves->name = "Passenger";
        // Stretches the body by 1.5% at mid-cycle, about 2.6 cm on a 1.75 m figure. The body's
        // origin is at the feet, so only the upper parts rise. The first and last keys match, so
        // the loop has no jump.
        auto idle = AnimationClip::Create("idle1", 2.0f, true);
        idle->SetCurve("Body", AnimatedProperty::LocalScaleY,
                       AnimationCurve{{0.0f, 1.0f}, {1.0f, 1.015f}, {2.0f, 1.0f}});
        // One cycle is two steps: the body rises 5 cm at 0.15 s and 0.45 s, and is down at 0 and
        // 0.3 s, when it leans furthest to either side. Changing the length means moving the keys
        // of both curves.
        auto walk = AnimationClip::Create("Walk", 0.6f, true);
        walk->SetCurve(
            "Body", AnimatedProperty::LocalPositionY,
            AnimationCurve{
                {0.0f, 0.0f}, {0.15f, 0.05f}, {0.3f, 0.0f}, {0.45f, 0.05f}, {0.6f, 0.0f}});
        walk->SetCurve("Body", AnimatedProperty::LocalEulerAnglesZ,
                       AnimationCurve{{0.0f, -3.0f}, {0.3f, 3.0f}, {0.6f, -3.0f}});
        moves->AddState("idle1", idle);
        moves->AddState("Walk", walk);
        return moves;
    }();
    return controller;
}

// One flat colour fills the whole texture, so 4 by 4 texels are enough.
std::shared_ptr<Texture2D> Painted(const char* name, Color color) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->name = name;
    texture->Fill(color);
    texture->Apply();
    return texture;
}

}  // namespace

// Paints new textures on each call, so the result is worth keeping. Every pair adds one entry to
// both lists, which keeps bodies[i] and hairs[i] together.
PassengerSkins MakePassengerSkins() {
    // Shirt and hair colours, pairwise: a skin is one of each.
    static const std::pair<Color, Color> kSkins[] = {
        {{0.8f, 0.2f, 0.2f}, {0.15f, 0.1f, 0.05f}}, {{0.2f, 0.45f, 0.8f}, {0.85f, 0.7f, 0.3f}},
        {{0.25f, 0.65f, 0.3f}, {0.3f, 0.2f, 0.1f}}, {{0.85f, 0.75f, 0.2f}, {0.1f, 0.1f, 0.1f}},
        {{0.55f, 0.3f, 0.7f}, {0.6f, 0.3f, 0.15f}},
    };
    PassengerSkins skins;
    int i = 0;
    for (const auto& [body, hair] : kSkins) {
        // Taken once per pair, so the body and hair of one skin carry the same number, from 0 to
        // 4.
        const std::string n = std::to_string(i++);
        skins.bodies.push_back(Painted(("PassengerBody" + n).c_str(), body));
        skins.hairs.push_back(Painted(("PassengerHair" + n).c_str(), hair));
    }
    return skins;
}

PassengerController* BuildPassenger(const std::string& name, Transform* parent) {
    GameObject* figure = GameObject::Create(name, parent);
    SkinnedMeshRenderer* renderer = AddFigure(figure->transform(), StandingMesh());
    // The animator sits on the figure's root and animates the child, leaving the root's own
    // position to whatever moves the passenger.
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(PassengerMoves());
    auto* passenger = figure->AddComponent<PassengerController>();
    passenger->mesh = renderer;
    return passenger;
}

GameObject* BuildSeatedPassenger(const std::string& name, Transform* parent) {
    GameObject* seat = GameObject::Create(name, parent);
    AddFigure(seat->transform(), SeatedMesh());
    // Hidden last, once the figure is complete; showing it takes only activating this object.
    seat->SetActive(false);
    return seat;
}

}  // namespace scenes
