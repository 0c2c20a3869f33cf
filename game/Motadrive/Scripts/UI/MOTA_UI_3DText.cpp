/*
 * Copies the main camera's rotation each frame, which keeps the label parallel to the view.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_3DText.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void MOTA_UI_3DText::Update() {
    if (engine::Camera* main = engine::Camera::main())
        transform()->SetRotation(main->transform()->rotation());
}
