/*
 * Builds the two halves of the showroom view: a rig with a nested pivot and camera, linked to the
 * bus, and a drag area on a canvas, linked to that rig's CustomCamera. The camera has to be built
 * first, since the drag area takes it as an argument.
 */
#include "prefabs/ShowroomCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"

#include "Motadrive/Scripts/UI/MOTA_UI_Drag.h"
#include "Scripts/CustomCamera.h"

using namespace engine;

namespace scenes {

CustomCamera* BuildShowroomCamera(GameObject* bus) {
    GameObject* rig = GameObject::Create("CustomCamera");
    GameObject* pivot = GameObject::Create("Pivot", rig->transform());
    GameObject* view = GameObject::Create("Camera", pivot->transform());
    view->SetTag("MainCamera");
    view->AddComponent<Camera>();
    auto* camera = rig->AddComponent<CustomCamera>();
    camera->pivot = pivot;
    camera->playerCar = bus;
    return camera;
}

MOTA_UI_Drag* BuildShowroomDragArea(Transform* canvas, CustomCamera* camera) {
    GameObject* area = ui::MakeStretched("ShowroomDrag", canvas)->gameObject();
    // Zero alpha keeps the area invisible while its image still spans the canvas.
    area->AddComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* drag = area->AddComponent<MOTA_UI_Drag>();
    drag->isMainMenu = true;
    drag->myCamera = camera;
    return drag;
}

}  // namespace scenes
