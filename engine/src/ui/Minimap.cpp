/*
 * Slides the map and the compass strip against the followed target's movement and heading; without
 * a target both stay put.
 */
#include "engine/ui/Minimap.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Minimap::LateUpdate() {
    const Transform* target = followTarget_.get();
    if (!target) return;
    const Vector3 position = target->position();
    // World z becomes map y: at 2 pixels per metre, x 10 and z 5 give (-20, -10).
    if (RectTransform* content = mapContent.get())
        content->SetAnchoredPosition({-position.x * pixelsPerMetre, -position.z * pixelsPerMetre});
    if (RectTransform* strip = compassStrip.get()) {
        // Heading in 0..360 from north (+Z), clockwise seen from above.
        const float heading = target->eulerAngles().y;
        strip->SetAnchoredPosition({-heading * compassPixelsPerDegree, 0.0f});
    }
}

}  // namespace engine
