#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

/// A key of an AnimationCurve. Tangents are slopes (value per unit of time) on each side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A value over time: cubic Hermite segments between keys sorted by time, constant before the
/// first key and after the last. An infinite tangent on either side of a segment makes it a step
/// that holds the earlier key's value.
class AnimationCurve {
  public:
    using Keyframe = engine::Keyframe;

    AnimationCurve() = default;
    /// Keys are sorted by time; of keys sharing a time only the first is kept.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// 0 for an empty curve.
    float Evaluate(float time) const;

    /// The index of the new key, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    /// Replaces the key at index and re-sorts; returns its new index. When another key already
    /// sits at the new time the key stays as it was and its index is returned. A bad index logs
    /// an error and returns -1.
    int MoveKey(int index, const Keyframe& key);
    /// A bad index logs an error.
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Sorted and de-duplicated like the constructor.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    /// A bad index logs an error and gives a default key.
    Keyframe operator[](int index) const;

  private:
    bool ValidIndex(int index, const char* action) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
