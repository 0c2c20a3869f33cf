#pragma once
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;
class Routine;

namespace detail {
enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    Realtime,
    FixedUpdate,
    EndOfFrame,
    Until,
    While,
    Child
};
struct RoutineState;
}  // namespace detail

/// A handle to a started routine, for StopRoutine and for waiting on it.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state)
        : state_(std::move(state)) {}
    bool valid() const { return state_ != nullptr; }
    bool done() const;
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  private:
    std::shared_ptr<detail::RoutineState> state_;
};

/// A resumable routine: a C++20 coroutine that waits with `co_await` on the awaitables
/// below, on another Routine, or on a RoutineHandle.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        detail::WaitKind kind = detail::WaitKind::None;
        int frame = 0;          ///< frame the wait began in
        double deadline = 0.0;  ///< s of scaled or real time
        std::function<bool()> predicate;
        std::shared_ptr<detail::RoutineState> child;
    };

    struct ChildAwaiter {
        std::shared_ptr<detail::RoutineState> child;
        bool await_ready() const noexcept;
        bool await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        Behaviour* owner = nullptr;  ///< set when started; valid while the routine runs
        // Frames come from a pool: a routine started every few frames allocates nothing once
        // the first frames of its size exist.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        ChildAwaiter await_transform(Routine&& child);
        ChildAwaiter await_transform(const RoutineHandle& started);
        /// Any other awaitable as it is; handles of every kind take the overload above.
        template <class A>
        requires(!std::is_same_v<std::remove_cvref_t<A>, RoutineHandle>) A &&
            await_transform(A&& awaitable)
        noexcept { return std::forward<A>(awaitable); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    Handle handle_{};
};

namespace detail {
struct TimedAwait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of game time (frozen at time scale 0).
struct WaitForSeconds : detail::TimedAwait {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};

/// Waits this many seconds of wall-clock time, ignoring the time scale.
struct WaitForSecondsRealtime : detail::TimedAwait {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};

/// Resumes in the next frame, after Update.
struct NextFrame : detail::TimedAwait {
    void await_suspend(Routine::Handle h) const;
};

/// Resumes after the next fixed step's FixedUpdate.
struct WaitForFixedUpdate : detail::TimedAwait {
    void await_suspend(Routine::Handle h) const;
};

/// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame : detail::TimedAwait {
    void await_suspend(Routine::Handle h) const;
};

/// Resumes in the first later frame in which the predicate is true.
struct WaitUntil : detail::TimedAwait {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Handle h) const;
};

/// Resumes in the first later frame in which the predicate is false.
struct WaitWhile : detail::TimedAwait {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Handle h) const;
};

}  // namespace engine
