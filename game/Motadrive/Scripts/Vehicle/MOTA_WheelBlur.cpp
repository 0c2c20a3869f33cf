/*
 * Makes one copy of the settings' blurred-wheel template per wheel and keeps it on that wheel
 * every frame. The renderer list and the blur list share one index, that of the wheel found; a
 * slot whose copy failed stays empty and is passed over. Each pose takes two steps in a fixed
 * order: the renderer's parent, used as a pivot, is first put at the wheel, then Place turns and
 * shifts it. Place adds the offset to the present position, so calling it without the first step
 * would push the wheel further out each time.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include "Flowtide/Scripts/FLW_GetBounds.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {
constexpr float kFullBlurRPM = 2000.0f;  ///< rpm from which a wheel looks fully blurred
}

// The name is turned into an id on the first call only, and each later frame reuses it.
int MOTA_WheelBlur::BlurId() {
    static const int id = Shader::PropertyToID("_BlurIntensity");
    return id;
}

void MOTA_WheelBlur::Start() {
    CreateRenderers();
}

void MOTA_WheelBlur::DestroyRenderers() {
    for (Transform* child : transform()->children()) Object::Destroy(child->gameObject());
}

void MOTA_WheelBlur::DestroyRenderersEditor() {
    // Immediate destruction shrinks the child list during the loop, so child 0 is taken until none
    // is left; a rising index would skip children.
    while (transform()->childCount() > 0)
        Object::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

void MOTA_WheelBlur::CreateRenderers() {
    // Every child of this object goes, whatever created it, so nothing else should be parented
    // here.
    DestroyRenderers();
    MOTA_CarController* car = CarController();
    const GameObject* root = car ? car->gameObject() : gameObject();
    std::vector<MOTA_WheelCollider*> wheels = root->GetComponentsInChildren<MOTA_WheelCollider>();
    if (wheels.empty()) return;
    MOTA_Settings* settings = MOTASettings();
    if (!settings || !settings->wheelBlur) {
        Debug::LogError("MOTA_WheelBlur on " + gameObject()->name +
                        ": the settings hold no wheelBlur template; no blurred wheels");
        return;
    }
    // Both lists get their full size before the loop, so index i means the same wheel in each even
    // when some copies fail.
    wheelBlurRenderers.assign(wheels.size(), Wheel{});
    blurIntensity.assign(wheels.size(), 0.0f);
    for (size_t i = 0; i < wheels.size(); ++i) {
        GameObject* copy = Instantiate(settings->wheelBlur.get(), transform());
        if (!copy) continue;
        copy->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        MeshRenderer* renderer = copy->GetComponentInChildren<MeshRenderer>(true);
        // The renderer's parent serves as the pivot. With the renderer on the copy itself, that
        // parent would be this component's own object, and placing one wheel would move all of
        // them.
        if (!renderer || renderer->transform() == copy->transform()) {
            Debug::LogError(
                "MOTA_WheelBlur: the wheelBlur template needs a MeshRenderer on a "
                "child object");
            continue;
        }
        wheelBlurRenderers[i].blurredWheel = renderer;
        wheelBlurRenderers[i].wheelCollider = wheels[i];
        if (targetMaterial) renderer->SetSharedMaterial(targetMaterial);
    }
}

// Expects both references to be set and the pivot to stand at the wheel's position already.
void MOTA_WheelBlur::Place(Wheel& wheel, float spin) {
    Transform* blurred = wheel.blurredWheel->transform();
    Transform* pivot = blurred->parent();
    MOTA_WheelCollider* part = wheel.wheelCollider.get();
    engine::WheelCollider* collider = part->WheelCollider();
    const float steer = collider ? collider->steerAngle : 0.0f;
    Transform* root = CarController() ? CarController()->transform() : transform()->root();
    // Spin goes about the sideways axis and steering about the upright one, both relative to the
    // vehicle's rotation.
    pivot->SetRotation(root->rotation() * Quaternion::Euler(spin, steer, 0.0f));
    // The side is read from the pivot's local x, where exactly 0 counts as left. With the default
    // offset, -0.8 moves to -0.9 and 0.8 to 0.9.
    const bool left = pivot->localPosition().x <= 0.0f;
    pivot->SetLocalPosition(left ? pivot->localPosition() - offset
                                 : pivot->localPosition() + offset);
    // The sign of the camber is swapped between the sides so that both wheels lean as mirror
    // images.
    pivot->RotateAround(pivot->position(), root->forward(), left ? -part->camber : part->camber);
    // Both sides get the same quarter turn; the right one gets an extra half turn so that the mesh
    // faces the other way.
    blurred->SetLocalEulerAngles(left ? Vector3(0.0f, 0.0f, 90.0f) : Vector3(0.0f, 180.0f, 90.0f));
    blurred->SetLocalScale({scale, scale, scale});
}

void MOTA_WheelBlur::Update() {
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < wheelBlurRenderers.size(); ++i) {
        Wheel& wheel = wheelBlurRenderers[i];
        MeshRenderer* renderer = wheel.blurredWheel.get();
        MOTA_WheelCollider* part = wheel.wheelCollider.get();
        engine::WheelCollider* collider = part ? part->WheelCollider() : nullptr;
        if (!renderer || !collider || !part->wheelModel) continue;
        const float rpm = collider->rpm();
        // Six degrees per second for each rpm, slowed to a fifth of the true spin: 500 rpm over
        // 0.02 s adds 12 degrees, of which the default rotationSpeed of 0.25 shows 3.
        wheel.wheelRPM += dt * rpm * 6.0f / 5.0f;
        float& b = blurIntensity[i];
        // A wheel beyond full-blur speed still shows full blur, never more.
        const float target = Mathf::Min(Mathf::Abs(rpm / kFullBlurRPM), 1.0f);
        // At the default smoothness 20, a 0.02 s frame closes 40 percent of the gap. The clamp
        // keeps frames longer than 0.05 s from overshooting the target.
        b += (target - b) * Mathf::Clamp01(dt * smoothness);
        if (const auto& material = renderer->material()) material->SetFloat(BlurId(), b);
        renderer->transform()->parent()->SetPosition(part->wheelModel->position());
        Place(wheel, wheel.wheelRPM * rotationSpeed);
    }
}

void MOTA_WheelBlur::Reload() {
    for (Wheel& wheel : wheelBlurRenderers) {
        MeshRenderer* renderer = wheel.blurredWheel.get();
        MOTA_WheelCollider* part = wheel.wheelCollider.get();
        if (!renderer || !part || !part->wheelModel) continue;
        // The accumulated spin starts again from zero, and the wheel is posed at once to match.
        wheel.wheelRPM = 0.0f;
        if (const auto& material = renderer->material()) material->SetFloat(BlurId(), 0.0f);
        renderer->transform()->parent()->SetPosition(part->wheelModel->position());
        Place(wheel, 0.0f);
    }
}

void MOTA_WheelBlur::Toggle() {
    for (Wheel& wheel : wheelBlurRenderers) {
        MeshRenderer* renderer = wheel.blurredWheel.get();
        MOTA_WheelCollider* part = wheel.wheelCollider.get();
        if (!renderer || !part || !part->wheelModel) continue;
        // Uses the centre of the model's bounds rather than its origin, which differ when the
        // model's origin is off centre. The next Update returns the pivot to the origin.
        renderer->transform()->parent()->SetPosition(
            FLW_GetBounds::GetBoundsCenter(part->wheelModel.get()));
        Place(wheel, wheel.wheelRPM);
    }
}
