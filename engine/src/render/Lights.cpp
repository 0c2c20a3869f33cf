// Lights, flares, projectors and blob shadows only join and leave the render system's lists.
#include "engine/core/SystemCache.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// The system is looked up on the first enable and the pointer kept for later ones. If the lookup
// gives null, the item joins no list and the next enable tries again.
template <class T>
void Join(RenderSystem*& system, T* item) {
    if (!system) system = SystemCache<RenderSystem>::Get();
    if (system) system->Add(item);
}

}  // namespace

void Light::OnEnable() {
    Join(system_, this);
}
// Uses the pointer Join left behind. It is still null when no system was found, and then there is
// no list to leave.
void Light::OnDisable() {
    if (system_) system_->Remove(this);
}

void LensFlare::OnEnable() {
    Join(system_, this);
}
void LensFlare::OnDisable() {
    if (system_) system_->Remove(this);
}

void Projector::OnEnable() {
    Join(system_, this);
}
void Projector::OnDisable() {
    if (system_) system_->Remove(this);
}

void BlobShadow::OnEnable() {
    Join(system_, this);
}
void BlobShadow::OnDisable() {
    if (system_) system_->Remove(this);
}

}  // namespace engine
