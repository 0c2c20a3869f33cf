/*
 * Start launches a routine that waits for the end of the frame, then looks up layerName; an
 * unknown name is logged and the object keeps its layer.
 */
#include "Flowtide/Scripts/FLW_SetLayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"

using namespace engine;

void FLW_SetLayer::Start() {
    StartRoutine(SetLayerAtEndOfFrame());
}

Routine FLW_SetLayer::SetLayerAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    const int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        Debug::LogError("FLW_SetLayer: no layer named \"" + layerName + "\"");
        co_return;
    }
    gameObject()->SetLayer(layer);
}
