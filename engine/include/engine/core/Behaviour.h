#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Collision;
class Behaviour;

namespace detail {
enum HookBits : std::uint32_t {
    kFixedUpdate = 1u << 0,
    kUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kTriggerMessages = 1u << 3,    ///< any of OnTriggerEnter, Stay, Exit
    kCollisionMessages = 1u << 4,  ///< any of OnCollisionEnter, Stay, Exit
};

/// Identifies a member function for cancel and query without calling it.
struct MethodKey {
    std::type_index type = typeid(void);
    unsigned char bytes[sizeof(void(Component::*)())] = {};
    bool operator==(const MethodKey& o) const {
        return type == o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
};

void PrepareBehaviour(Behaviour* b, std::uint32_t hookMask, int executionOrder);

/// Calls the method `key` names on `self`: a plain function, so a delayed call is stored and
/// run without a heap-held closure.
using MethodThunk = void (*)(Behaviour* self, const MethodKey& key);

template <class T>
MethodKey KeyOf(void (T::*method)()) {
    MethodKey key;
    key.type = typeid(T);
    static_assert(sizeof(method) == sizeof(key.bytes));
    std::memcpy(key.bytes, &method, sizeof(key.bytes));
    return key;
}
}  // namespace detail

/// A component with an enabled switch and the engine's hooks. Hooks are public virtuals:
/// override them public so the engine can tell which per-frame hooks a class has and call
/// only those.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnJointBreak(float breakForce) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Routines: owned by this behaviour; they end when its object is deactivated or
    // destroyed, not when the behaviour is only disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls in game time; they keep running while the object is inactive and end
    // with its destruction or a cancel.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        ScheduleInvoke(detail::KeyOf(method), &CallMethod<T>, delay, -1.0f);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float repeatRate) {
        ScheduleInvoke(detail::KeyOf(method), &CallMethod<T>, delay, repeatRate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(detail::KeyOf(method), true);
    }
    void CancelInvoke() { CancelInvokeKey({}, false); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(detail::KeyOf(method), true);
    }
    bool IsInvoking() const { return IsInvokingKey({}, false); }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    int executionOrder() const { return executionOrder_; }
    std::uint32_t hookMask() const { return hookMask_; }

  private:
    friend class GameObject;
    friend class World;
    friend void detail::PrepareBehaviour(Behaviour*, std::uint32_t, int);

    template <class T>
    static void CallMethod(Behaviour* self, const detail::MethodKey& key) {
        void (T::*method)();
        std::memcpy(&method, key.bytes, sizeof(method));
        if (T* target = dynamic_cast<T*>(self)) (target->*method)();
    }
    void ScheduleInvoke(detail::MethodKey key, detail::MethodThunk call, float delay,
                        float repeatRate);
    void CancelInvokeKey(const detail::MethodKey& key, bool matchKey);
    bool IsInvokingKey(const detail::MethodKey& key, bool matchKey) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
    bool inFrameLists_ = false;
    bool startQueued_ = false;
    std::uint32_t hookMask_ = 0;
    int executionOrder_ = 0;
};

namespace detail {
template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
        mask |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
        mask |= kLateUpdate;
    using TriggerHook = void (Behaviour::*)(Collider*);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
        mask |= kTriggerMessages;
    using CollisionHook = void (Behaviour::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>)
        mask |= kCollisionMessages;
    return mask;
}

/// A class sets its execution order with `static constexpr int executionOrder = -10;`.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::executionOrder; }) {
        return T::executionOrder;
    } else {
        return 0;
    }
}
}  // namespace detail

}  // namespace engine
