/*
 * Makes a transform follow a weighted mix of source transforms, each with its own offset.
 * Activating the constraint can capture the offsets and the rest pose from the current placement.
 * AnimationSystem then calls Evaluate, which blends the sources and writes the world pose, falling
 * back to the rest pose as weight is missing.
 */
#include "engine/anim/ParentConstraint.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/SystemCache.h"

namespace engine {

// Accepts indices from 0 to sourceCount() - 1 and logs the calling method's name for others.
bool ParentConstraint::Valid(int index, const char* what) const {
    if (index >= 0 && index < sourceCount()) return true;
    Debug::LogError(std::string("ParentConstraint.") + what + "(" + std::to_string(index) +
                    ") on " + ToString() + ": it has " + std::to_string(sourceCount()) +
                    " sources");
    return false;
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back({source, Vector3::zero(), Quaternion::identity()});
    return sourceCount() - 1;
}

// Sources behind the removed one move down by one index.
void ParentConstraint::RemoveSource(int index) {
    if (!Valid(index, "RemoveSource")) return;
    sources_.erase(sources_.begin() + index);
}

ConstraintSource ParentConstraint::GetSource(int index) const {
    return Valid(index, "GetSource") ? sources_[static_cast<size_t>(index)].source
                                     : ConstraintSource{};
}

// Replaces the transform and weight but keeps the offsets of that slot.
void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    if (Valid(index, "SetSource")) sources_[static_cast<size_t>(index)].source = source;
}

// All offsets start again from zero, even for sources that were present before.
void ParentConstraint::SetSources(const std::vector<ConstraintSource>& sources) {
    sources_.clear();
    for (const auto& s : sources) AddSource(s);
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
    return Valid(index, "GetTranslationOffset")
               ? sources_[static_cast<size_t>(index)].translationOffset
               : Vector3::zero();
}

void ParentConstraint::SetTranslationOffset(int index, Vector3 offset) {
    if (Valid(index, "SetTranslationOffset"))
        sources_[static_cast<size_t>(index)].translationOffset = offset;
}

// The angles come from a quaternion, so they may differ in numbers from those set while meaning
// the same rotation.
Vector3 ParentConstraint::GetRotationOffset(int index) const {
    return Valid(index, "GetRotationOffset")
               ? sources_[static_cast<size_t>(index)].rotationOffset.eulerAngles()
               : Vector3::zero();
}

void ParentConstraint::SetRotationOffset(int index, Vector3 offset) {
    if (Valid(index, "SetRotationOffset"))
        sources_[static_cast<size_t>(index)].rotationOffset = Quaternion::Euler(offset);
}

// Expresses the object's pose in each source's rotated frame, ignoring scale. With an unrotated
// source at x = 1 and the object at x = 3, the offset is 2, and Evaluate arrives at 3 again.
void ParentConstraint::CaptureOffsets() {
    const Vector3 position = transform()->position();
    const Quaternion rotation = transform()->rotation();
    for (Entry& e : sources_) {
        const Transform* s = e.source.sourceTransform.get();
        if (!s) continue;
        const Quaternion inverse = Quaternion::Inverse(s->rotation());
        e.translationOffset = inverse * (position - s->position());
        e.rotationOffset = inverse * rotation;
    }
    // The rest pose is local, so it moves along with the parent.
    translationAtRest = transform()->localPosition();
    rotationAtRest = transform()->localEulerAngles();
}

void ParentConstraint::SetConstraintActive(bool active) {
    // Captures just on the step from inactive to active. Setting locked afterwards keeps these
    // offsets for later activations, until it is cleared.
    if (active && !active_ && !locked) {
        CaptureOffsets();
        locked = true;
    }
    active_ = active;
}

void ParentConstraint::Evaluate() {
    if (!active_) return;
    float total = 0.0f;
    Vector3 position = Vector3::zero();
    Quaternion sum(0, 0, 0, 0);
    bool first = true;
    Quaternion reference;
    for (const Entry& e : sources_) {
        const Transform* s = e.source.sourceTransform.get();
        const float w = e.source.weight;
        // Written as a negated test so that a NaN weight is skipped as well.
        if (!s || !(w > 0.0f)) continue;
        const Quaternion r = s->rotation() * e.rotationOffset;
        position += (s->position() + s->rotation() * e.translationOffset) * w;
        // Quaternions on opposite hemispheres cancel when summed; align them first.
        if (first) reference = r;
        first = false;
        // A quaternion and its negative are the same rotation, so flipping the sign changes the
        // sum but not the meaning.
        const float sign = Quaternion::Dot(reference, r) < 0.0f ? -1.0f : 1.0f;
        sum = Quaternion(sum.x + r.x * w * sign, sum.y + r.y * w * sign, sum.z + r.z * w * sign,
                         sum.w + r.w * w * sign);
        total += w;
    }

    Transform* t = transform();
    Vector3 restPosition = translationAtRest;
    Quaternion restRotation = Quaternion::Euler(rotationAtRest);
    // Turns the local rest pose into world space; without a parent the two are the same.
    if (Transform* parent = t->parent()) {
        restPosition = parent->TransformPoint(translationAtRest);
        restRotation = parent->rotation() * restRotation;
    }
    // With no usable source there is nothing to divide by, so the object takes its rest pose.
    if (total <= 0.0f) {
        t->SetPositionAndRotation(restPosition, restRotation);
        return;
    }
    // Weights 1 and 3 on sources at x = 0 and x = 4 give 12 / 4 = 3.
    position = position / total;
    const Quaternion rotation = sum.normalized();
    // Source weights below one in sum leave the rest to the rest pose, as does the weight.
    const float blend = Mathf::Clamp01(weight) * Mathf::Min(total, 1.0f);
    // Two sources of weight 0.25 under a full constraint weight blend by 0.5, halfway between rest
    // and target.
    t->SetPositionAndRotation(Vector3::Lerp(restPosition, position, blend),
                              Quaternion::Slerp(restRotation, rotation, blend));
}

void ParentConstraint::OnEnable() {
    // The system is looked up once and kept, so that OnDisable removes the constraint from the one
    // it joined.
    if (!system_) system_ = SystemCache<AnimationSystem>::Get();
    if (system_) system_->Add(this);
}

void ParentConstraint::OnDisable() {
    if (system_) system_->Remove(this);
}

}  // namespace engine
