/*
 * Turns its object per frame, not per second: 0.5 makes 30 degrees a second at 60 frames.
 */
#include "Scripts/Menu/RotateObject.h"

#include "engine/core/Transform.h"

void RotateObject::Update() {
    transform()->Rotate(0.0f, 0.0f, speed);
}
