/*
 * Holds keyframes sorted by time, with no two at the same time, and interpolates between them with
 * cubic Hermite segments. The constructors and SetKeys establish that order through SortUnique,
 * while AddKey and MoveKey preserve it, because the binary search in Evaluate depends on it.
 * Methods that take an index check it with ValidIndex, which logs an error and lets them return
 * without changing the curve.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The stable sort keeps keys of equal time in the order given, so unique retains the first of
// them: (1, 5) followed by (1, 9) leaves (1, 5).
void SortUnique(std::vector<Keyframe>& keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    SortUnique(keys_);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    SortUnique(keys_);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    SortUnique(keys_);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would make the slope divide by zero, so the curve collapses to its start key.
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart}};
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, value}};
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // Written so a NaN time lands on the first key.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // The time now lies strictly between the first and last key, so upper_bound finds neither
    // begin nor end and the key before it exists. That also makes span positive.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // A non-finite tangent on either side turns the segment into a step that holds the left value
    // until the next key's time.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    float span = k1.time - k0.time;
    float s = (time - k0.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are scaled by span to match s, which runs from
    // 0 to 1. For keys (0, 0) and (2, 10) with zero tangents, time 0.5 gives s = 0.25, h01 =
    // 0.15625 and a result of 1.5625.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    // A key at an occupied time is refused with -1 and the curve stays as it was.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

bool AnimationCurve::ValidIndex(int index, const char* action) const {
    if (index >= 0 && index < length()) return true;
    Debug::LogError(std::string("AnimationCurve.") + action + ": key index " +
                    std::to_string(index) + " out of range (" + std::to_string(length()) +
                    " keys)");
    return false;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!ValidIndex(index, "MoveKey")) return -1;
    // The clash with another key's time is checked before the erase; otherwise AddKey could refuse
    // the new key after the old one was gone.
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[i].time == key.time) return index;
    }
    keys_.erase(keys_.begin() + index);
    // The index may change: with keys at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (!ValidIndex(index, "RemoveKey")) return;
    keys_.erase(keys_.begin() + index);
}

Keyframe AnimationCurve::operator[](int index) const {
    if (!ValidIndex(index, "operator[]")) return {};
    return keys_[index];
}

}  // namespace engine
