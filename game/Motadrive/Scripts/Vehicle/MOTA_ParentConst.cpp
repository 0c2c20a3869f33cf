/*
 * Supplies the object's parent constraint, adding one if it is missing, and can dissolve the
 * object while keeping its children.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_ParentConst.h"

#include "engine/anim/ParentConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

ParentConstraint* MOTA_ParentConst::ParentConstraint() {
    if (!parentConstraint) parentConstraint = GetComponent<engine::ParentConstraint>();
    if (!parentConstraint)
        parentConstraint = gameObject()->AddComponent<engine::ParentConstraint>();
    return parentConstraint.get();
}

void MOTA_ParentConst::Restore() {
    // Each move shortens the child list, so index 0 is the next child every time.
    Transform* parent = transform()->parent();
    while (transform()->childCount() > 0) transform()->GetChild(0)->SetParent(parent, true);
    Object::Destroy(gameObject());
}
