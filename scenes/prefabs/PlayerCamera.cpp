/*
 * Nests the engine camera in a pivot and the pivot in a rig, so moving or turning either outer
 * object carries the view with it. MOTA_Camera sits on the rig and is given the pivot.
 */
#include "prefabs/PlayerCamera.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"

using namespace engine;

namespace scenes {

namespace {

constexpr float kFarClip = 1500.0f;  ///< m, the length of the route's road and more

}  // namespace

MOTA_Camera* BuildPlayerCamera() {
    GameObject* rig = GameObject::Create("MOTA_Camera");
    GameObject* pivot = GameObject::Create("Pivot", rig->transform());
    GameObject* view = GameObject::Create("Camera", pivot->transform());
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<Camera>();
    camera->farClipPlane = kFarClip;
    // On the camera's own object, so sound is heard from where the picture is taken.
    view->AddComponent<AudioListener>();
    auto* player = rig->AddComponent<MOTA_Camera>();
    player->pivot = pivot;
    return player;
}

}  // namespace scenes
