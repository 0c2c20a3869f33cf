#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"

namespace engine {

/// A call an animation makes at a point of its clip, to a handler bound on the Animator by
/// function name.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float time_, std::string functionName_)
        : time(time_), functionName(std::move(functionName_)) {}

    float time = 0.0f;  ///< s into the clip
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

/// What a curve of a clip drives on its target object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,  ///< the object is active while the curve is at 0.5 or more
};

/// An animation authored in code: curves over time for properties of the animator's object
/// and of objects below it (by path, "Door/Hinge"), and events at points in time.
class AnimationClip : public Object {
  public:
    struct Curve {
        std::string path;  ///< below the animator's object; empty for the object itself
        AnimatedProperty property;
        AnimationCurve curve;
    };

    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

    /// s; at least the last key or event, unless set longer.
    float length() const;
    void SetLength(float seconds);
    bool loop = false;

    /// Replaces an earlier curve for the same path and property.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void ClearCurves() {
        curves_.clear();
        ++version_;
    }
    const std::vector<Curve>& curves() const { return curves_; }

    /// Kept in time order; events at equal times fire in the order they were added.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Grows when curves change; animators bind them again.
    std::uint64_t version() const { return version_; }

  private:
    float length_ = 0.0f;
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
