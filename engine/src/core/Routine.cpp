/*
 * Implements the coroutine side of routines: frame ownership, frame memory and what each co_await
 * leaves behind. An awaiter writes a wait kind and its data into the promise, and
 * RoutineScheduler::IsReady reads them later to decide when to resume. Awaiting another Routine
 * starts it in the current world under the same owner and then waits on its shared state.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "BlockPool.h"
#include "RoutineScheduler.h"
#include "RoutineState.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

using detail::WaitKind;

bool RoutineHandle::done() const {
    // A handle without state, such as one from a refused start, counts as done, so nobody waits on
    // it forever.
    return !state_ || state_->done;
}

// Frees the frame held so far and empties the source, so that exactly one Routine destroys each
// frame.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void* Routine::promise_type::operator new(std::size_t size) {
    return detail::TakeBlock(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    detail::GiveBlock(frame, size);
}

// Rethrows only to learn the type for the log. Returning normally sends the coroutine to its final
// suspend point, so the exception ends this routine alone and does not reach the code that resumed
// it.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("A routine ended with an unknown exception");
    }
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    World* world = World::Current();
    // With a null child await_ready() is true, so the parent carries on at once instead of waiting
    // for a routine that never started.
    if (!world || !IsAlive(owner)) return ChildAwaiter{nullptr};
    return ChildAwaiter{world->routines().Start(owner, std::move(child))};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(const RoutineHandle& started) {
    return ChildAwaiter{started.state()};
}

bool Routine::ChildAwaiter::await_ready() const noexcept {
    // Start() runs the child up to its first wait, so a child without waits is already done here
    // and the parent does not suspend.
    return !child || child->done;
}

bool Routine::ChildAwaiter::await_suspend(Handle h) {
    auto& w = h.promise().wait;
    // Clears what the previous wait left, such as a predicate or another child.
    w = {};
    w.kind = WaitKind::Child;
    w.child = child;
    return true;
}

namespace {
// Resets the wait and stamps it with the counter its kind is measured in: fixed steps for
// FixedUpdate, frames otherwise. IsReady wants a strictly greater count for the kinds that use the
// stamp, so a NextFrame wait begun in frame 7 resumes in frame 8 at the earliest.
Routine::Wait& Begin(Routine::Handle h, WaitKind kind) {
    auto& w = h.promise().wait;
    w = {};
    w.kind = kind;
    if (World* world = World::Current()) {
        w.frame = kind == WaitKind::FixedUpdate ? static_cast<int>(world->clock().fixedStepCount)
                                                : world->clock().frameCount;
    }
    return w;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& w = Begin(h, WaitKind::Seconds);
    w.deadline = static_cast<double>(Time::time()) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& w = Begin(h, WaitKind::Realtime);
    World* world = World::Current();
    // An absolute point on the same real-time clock that IsReady reads.
    w.deadline = (world ? world->realtime() : 0.0) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::NextFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::FixedUpdate);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    // Only stored here; IsReady first calls it in a later frame.
    Begin(h, WaitKind::Until).predicate = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    Begin(h, WaitKind::While).predicate = predicate;
}

}  // namespace engine
