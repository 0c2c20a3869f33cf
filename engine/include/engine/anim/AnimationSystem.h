#pragma once
#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;
class Animator;
class ParentConstraint;
class Tween;

/// The world's animation, run after Update and the routines (the Animate phase): first every
/// enabled animator, then the tweens, then the parent constraints, so constraints follow what
/// was animated this frame.
class AnimationSystem : public WorldSystem {
  public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    /// The animation system of the current world, or null when it has none yet.
    static AnimationSystem* Current();

    void Animate() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(ParentConstraint* constraint);
    void Remove(ParentConstraint* constraint);

    /// Takes a tween into the frame loop. Tweens added while tweens advance start in the next
    /// frame.
    void Add(std::shared_ptr<Tween> tween);
    /// Tweens not yet killed.
    int tweenCount() const;
    /// Kills every tween of that target (see Tween::Kill).
    int KillTweens(const void* target, bool complete);

  private:
    ComponentRegistry<Animator> animators_;
    ComponentRegistry<ParentConstraint> constraints_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;  ///< joined while the list was being walked
    bool walking_ = false;
};

}  // namespace engine
