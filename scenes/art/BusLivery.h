#pragma once
#include <memory>

#include "prefabs/SubdividedBox.h"

namespace engine {
class Texture2D;
}

/// The city bus's paint job in one texture: both sides, the roof, the underside, the front and
/// the back each have their own area, so one mesh and one material draw the whole body.
namespace scenes::art {

/// Where each face of the 2.55 × 2.8 × 12 m body box lies in the livery texture.
const BoxFaceUvs& BusLiveryFaces();

/// Painted in greys where the bus's colour goes, so the material's tint (the garage's paint,
/// the customisation station's) becomes the body colour; glass, rubber and lamps stay dark.
std::shared_ptr<engine::Texture2D> PaintBusLivery();

}  // namespace scenes::art
