/*
 * Carries started routines from their first run to the destruction of their frame. Start() runs a
 * body to its first wait, and Resume() then advances those whose wait is met in the given phase.
 * Stop() and StopAll() only set a flag; the frame is destroyed later by Start() or Resume(), once
 * the body has suspended, so a routine can stop itself while it runs.
 */
#include "RoutineScheduler.h"

#include <algorithm>

#include "BlockPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::detail {

namespace {
// Clears the handle, so a second call destroys nothing, and sets done for the handles that still
// share the state.
void Finish(RoutineState& state) {
    if (state.handle) state.handle.destroy();
    state.handle = {};
    state.done = true;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& r : routines_) Finish(*r);
    routines_.clear();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!IsAlive(owner)) return nullptr;
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        owner->gameObject()->name + "' is inactive!");
        return nullptr;
    }
    // Up to here an early return lets `routine` destroy its own frame; from here on Finish() has
    // to do it.
    Routine::Handle h = routine.Release();
    if (!h) return nullptr;
    auto state = std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>{});
    state->handle = h;
    state->owner = owner;
    // Must be set before the first resume, because await_transform starts children under this
    // owner.
    h.promise().owner = owner;
    // Listed before the body runs, so that a StopAll() made from inside it finds this routine.
    routines_.push_back(state);
    state->running = true;
    h.resume();
    state->running = false;
    // A routine that ends here stays listed as done until the next Resume() erases it.
    if (h.done() || state->stopped) Finish(*state);
    return state;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto& s = handle.state(); s && !s->done) s->stopped = true;
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& s : routines_)
        if (!s->done && s->owner.get() == owner) s->stopped = true;
}

bool RoutineScheduler::IsReady(RoutineState& s, WaitKind phase) const {
    const auto& clock = world_.clock();
    auto& w = s.handle.promise().wait;
    const bool laterFrame = clock.frameCount > w.frame;
    switch (w.kind) {
        // A suspension that recorded no kind is treated like NextFrame.
        case WaitKind::None:
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && laterFrame;
        case WaitKind::Seconds:
            // The small tolerance keeps rounding in the summed time from delaying the routine by a
            // frame.
            return phase == WaitKind::NextFrame && laterFrame && clock.time + 1e-9 >= w.deadline;
        case WaitKind::Realtime:
            return phase == WaitKind::NextFrame && laterFrame &&
                   world_.realtime() + 1e-9 >= w.deadline;
        case WaitKind::FixedUpdate:
            return phase == WaitKind::FixedUpdate && clock.fixedStepCount > w.frame;
        case WaitKind::EndOfFrame:
            // No frame check: a wait begun earlier in a frame ends in that same frame's end phase.
            return phase == WaitKind::EndOfFrame;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && laterFrame && w.predicate && w.predicate();
        case WaitKind::While:
            // An empty predicate ends a While wait in the next frame, whereas an empty Until is
            // never ready.
            return phase == WaitKind::NextFrame && laterFrame && !(w.predicate && w.predicate());
        case WaitKind::Child:
            // Ignores the phase, so the parent continues in whichever Resume() first finds the
            // child done.
            return !w.child || w.child->done;
    }
    return false;
}

void RoutineScheduler::Resume(WaitKind phase) {
    if (routines_.empty()) return;
    bool finishedAny = false;
    // Loops by index and rereads the size because a resumed body may start routines and make the
    // vector reallocate; those new entries are visited in this same pass.
    for (size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) {
            finishedAny = true;
            continue;
        }
        // Tested before IsReady, so no predicate is called once the owner is gone.
        if (!s->stopped && !s->owner) s->stopped = true;
        if (!s->stopped && IsReady(*s, phase)) {
            s->running = true;
            s->handle.resume();
            s->running = false;
        }
        // Tests stopped again, since the body may have stopped itself during the resume above.
        if (s->stopped || s->handle.done()) {
            Finish(*s);
            finishedAny = true;
        }
    }
    // Erased only after the loop, so that the indices stay valid during it.
    if (finishedAny) std::erase_if(routines_, [](const auto& s) { return s->done; });
}

}  // namespace engine::detail
