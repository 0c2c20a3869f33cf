/*
 * Forwards static calls to the current PhysicsWorld and keeps no settings of its own. The world is
 * looked up anew on each call, so a change of world takes effect at once. Without one an error is
 * logged and the call still returns: setters do nothing, queries report no hit and getters give a
 * fixed fallback. Overloads that fill a RaycastHit or a list reset it before the lookup, so no
 * result of an earlier call shows through.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Logs on every call without a world, not just the first, and may return null, so callers have to
// test the result.
PhysicsWorld* Get() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) Debug::LogError("Physics is used without a world");
    return w;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* w = Get();
    // The fallback serves this call only; a gravity set while there was no world is not
    // remembered.
    return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}
void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* w = Get()) w->SetGravity(gravity);
}
bool Physics::autoSyncTransforms() {
    PhysicsWorld* w = Get();
    return w && w->autoSyncTransforms();
}
void Physics::SetAutoSyncTransforms(bool on) {
    if (PhysicsWorld* w = Get()) w->SetAutoSyncTransforms(on);
}
float Physics::defaultMaxAngularVelocity() {
    PhysicsWorld* w = Get();
    return w ? w->defaultMaxAngularVelocity() : 7.0f;
}
void Physics::SetDefaultMaxAngularVelocity(float radiansPerSecond) {
    if (PhysicsWorld* w = Get()) w->SetDefaultMaxAngularVelocity(radiansPerSecond);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = Get();
    // Unlike the other flags this one falls back to true, hence the negated test.
    return !w || w->queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = Get()) w->SetQueriesHitTriggers(hit);
}
void Physics::SyncTransforms() {
    if (PhysicsWorld* w = Get()) w->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = Get()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = Get();
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsWorld* w = Get()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsWorld* w = Get();
    return w && w->GetIgnoreCollision(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Get();
    // The null hit asks only whether something was struck.
    return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // After a miss the caller finds a default RaycastHit, not its old content.
    hit = RaycastHit{};
    PhysicsWorld* w = Get();
    return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The count is dropped, as the list carries its own size.
    RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    // Clearing keeps the vector's capacity, so a caller that passes the same list again can avoid
    // new allocations. The returned count is 0 without a world.
    hits.clear();
    PhysicsWorld* w = Get();
    return w ? w->RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers) : 0;
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The hit is filled and thrown away, which keeps the segment arithmetic in one place.
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    const Vector3 d = end - start;
    const float length = d.magnitude();
    PhysicsWorld* w = Get();
    // From (0, 0, 0) to (3, 0, 4) the ray is cut off at length 5, so nothing beyond the end
    // counts. Two equal points have no direction; they give false without asking the world.
    return w && length > 0.0f && w->Raycast(start, d, &hit, length, layerMask, triggers);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    PhysicsWorld* w = Get();
    return w && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // Comes back empty without a world. The pointers are plain and give the caller no ownership of
    // the colliders.
    std::vector<Collider*> out;
    if (PhysicsWorld* w = Get()) w->OverlapSphere(position, radius, out, layerMask, triggers);
    return out;
}
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Get();
    // Answers yes or no without building the list that OverlapSphere returns.
    return w && w->CheckSphere(position, radius, layerMask, triggers);
}

}  // namespace engine
