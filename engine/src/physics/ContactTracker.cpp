#include "ContactTracker.h"

#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

Rigidbody* SimulatedBodyOf(const Collider* c) {
    const ColliderState* s = detail::StateOf(c);
    return s && s->registered ? s->body : nullptr;
}

Vector3 PreStepVelocity(const Collider* c) {
    Rigidbody* rb = SimulatedBodyOf(c);
    return rb && detail::StateOf(rb) ? detail::StateOf(rb)->preStepVelocity : Vector3::zero();
}

template <class Fn>
void ForEachReceiver(GameObject* go, std::uint32_t hook, Fn&& fn) {
    if ((go->behaviourHooks() & hook) == 0) return;
    Ref<GameObject> guard(go);
    // Index walk: a handler may add components while we go.
    for (std::size_t i = 0; guard && i < go->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components()[i].get());
        if (b && b->isActiveAndEnabled()) fn(b);
    }
}

}  // namespace

void ContactTracker::Begin() {
    freshCount_ = 0;
    ResetIndex(0);
}

std::size_t ContactTracker::FindSlot(std::uint64_t key) const {
    const std::size_t mask = freshIndex_.size() - 1;
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (freshIndex_[i].index != kNoPair && freshIndex_[i].key != key) i = (i + 1) & mask;
    return i;
}

void ContactTracker::ResetIndex(std::size_t pairs) {
    std::size_t size = std::max<std::size_t>(freshIndex_.size(), 64);
    while (size < 2 * pairs) size *= 2;
    if (size != freshIndex_.size()) freshIndex_.resize(size);
    std::fill(freshIndex_.begin(), freshIndex_.end(), Slot{});
}

ContactTracker::Pair& ContactTracker::FreshPair(Collider* a, Collider* b, bool trigger) {
    const std::uint64_t key = PhysicsWorld::Impl::PairKey(a, b);
    if (freshIndex_.empty()) ResetIndex(0);
    std::size_t slot = FindSlot(key);
    if (freshIndex_[slot].index != kNoPair) return fresh_[freshIndex_[slot].index];
    if (2 * (freshCount_ + 1) > freshIndex_.size()) {
        // Growing: the pairs so far move into the larger index.
        ResetIndex(freshCount_ + 1);
        for (std::size_t i = 0; i < freshCount_; ++i) {
            const std::size_t s = FindSlot(fresh_[i].key);
            freshIndex_[s] = {fresh_[i].key, i};
        }
        slot = FindSlot(key);
    }
    if (freshCount_ == fresh_.size()) {
        // Slots come in doubling batches, each sized for a full manifold at once, so a busier
        // step than any before costs a few allocations rather than one per new pair.
        const std::size_t grown = std::max(kFirstSlots, 2 * fresh_.size());
        fresh_.reserve(grown);
        while (fresh_.size() < grown) fresh_.emplace_back().contacts.reserve(kContactsPerSlot);
    }
    Pair& p = fresh_[freshCount_];
    freshIndex_[slot] = {key, freshCount_};
    ++freshCount_;
    p.key = key;
    p.a = a;
    p.b = b;
    p.trigger = trigger;
    p.dead = false;
    p.impulseOnA = Vector3::zero();
    p.contacts.clear();
    return p;
}

void ContactTracker::AddContact(Collider* a, Collider* b, bool trigger, const Vector3& point,
                                const Vector3& normalTowardA, float separation,
                                const Vector3& impulseOnA) {
    if (a->GetInstanceID() > b->GetInstanceID()) {
        AddContact(b, a, trigger, point, -normalTowardA, separation, -impulseOnA);
        return;
    }
    Pair& p = FreshPair(a, b, trigger);
    p.impulseOnA += impulseOnA;
    if (!trigger) p.contacts.push_back({point, normalTowardA, separation});
}

void ContactTracker::Deliver() {
    std::sort(fresh_.begin(), fresh_.begin() + static_cast<std::ptrdiff_t>(freshCount_),
              [](const Pair& x, const Pair& y) { return x.key < y.key; });

    // Pairs that stopped touching; tracked_ and fresh_ are both sorted.
    exitCount_ = 0;
    std::size_t f = 0;
    for (std::size_t i = 0; i < trackedCount_; ++i) {
        const Pair& old = tracked_[i];
        while (f < freshCount_ && fresh_[f].key < old.key) ++f;
        const bool still = f < freshCount_ && fresh_[f].key == old.key;
        if (!still && !old.dead) AddExit(old);
    }
    // What is new this step is told by whether the key was tracked.
    std::vector<bool>& entered = enteredScratch_;
    entered.assign(freshCount_, true);
    std::size_t t = 0;
    for (std::size_t i = 0; i < freshCount_; ++i) {
        while (t < trackedCount_ && tracked_[t].key < fresh_[i].key) ++t;
        if (t < trackedCount_ && tracked_[t].key == fresh_[i].key && !tracked_[t].dead)
            entered[i] = false;
    }
    // The fresh pairs become the tracked ones; the old slots are reused next step.
    tracked_.swap(fresh_);
    trackedCount_ = freshCount_;
    freshCount_ = 0;
    ResetIndex(0);

    delivering_ = true;
    for (std::size_t i = 0; i < exitCount_; ++i) Send(exits_[i], Kind::Exit, scratch_);
    // A handler may remove a collider, which marks pairs dead but moves none.
    for (std::size_t i = 0; i < trackedCount_; ++i) {
        if (tracked_[i].dead) continue;
        Send(tracked_[i], entered[i] ? Kind::Enter : Kind::Stay, scratch_);
    }
    delivering_ = false;
    SweepDeadPairs();
    exitCount_ = 0;
}

void ContactTracker::SweepDeadPairs() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < trackedCount_; ++i) {
        if (tracked_[i].dead) continue;
        // Swapping keeps every slot's buffer alive for a later step.
        if (kept != i) std::swap(tracked_[kept], tracked_[i]);
        ++kept;
    }
    trackedCount_ = kept;
}

void ContactTracker::AddExit(const Pair& pair) {
    // An exit tells no contacts, so they are not copied.
    // Grown in doubling batches, as the fresh slots are: a step with more exits than any before
    // costs one allocation, not one per exit.
    if (exitCount_ == exits_.size()) exits_.resize(std::max(kFirstSlots, 2 * exits_.size()));
    Pair& exit = exits_[exitCount_++];
    exit.key = pair.key;
    exit.a = pair.a;
    exit.b = pair.b;
    exit.trigger = pair.trigger;
    exit.dead = pair.dead;
}

void ContactTracker::Send(const Pair& pair, Kind kind, Collision& scratch) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) return;
    SendSide(a, b, pair, true, kind, scratch);
    if (pair.dead || !pair.a || !pair.b) return;
    SendSide(b, a, pair, false, kind, scratch);
}

void ContactTracker::SendSide(Collider* self, Collider* other, const Pair& pair, bool selfIsA,
                              Kind kind, Collision& scratch) {
    GameObject* own = self->gameObject();
    Rigidbody* body = SimulatedBodyOf(self);
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    // Most pairs (a car's sensing box over the road, a kerb under a wheel) have no listener
    // on this side.
    const std::uint32_t hook = pair.trigger ? kTriggerMessages : kCollisionMessages;
    if ((!own || (own->behaviourHooks() & hook) == 0) &&
        (!bodyObject || (bodyObject->behaviourHooks() & hook) == 0))
        return;
    Ref<Collider> otherRef(other);
    Ref<Collider> selfRef(self);

    if (!pair.trigger) {
        Rigidbody* otherBody = SimulatedBodyOf(other);
        scratch.collider = other;
        scratch.gameObject = other->gameObject();
        scratch.rigidbody = otherBody;
        scratch.transform = otherBody ? otherBody->transform() : other->transform();
        scratch.relativeVelocity = PreStepVelocity(other) - PreStepVelocity(self);
        scratch.impulse = kind == Kind::Exit ? Vector3::zero()
                          : selfIsA          ? pair.impulseOnA
                                             : -pair.impulseOnA;
        scratch.contacts.clear();
        if (kind != Kind::Exit) {
            for (const RawContact& rc : pair.contacts)
                scratch.contacts.push_back(
                    {rc.point, selfIsA ? rc.normal : -rc.normal, rc.separation, self, other});
        }
    }

    auto call = [&](Behaviour* b) {
        if (!otherRef || !selfRef) return;
        if (pair.trigger) {
            if (kind == Kind::Enter)
                b->OnTriggerEnter(other);
            else if (kind == Kind::Stay)
                b->OnTriggerStay(other);
            else
                b->OnTriggerExit(other);
        } else {
            if (kind == Kind::Enter)
                b->OnCollisionEnter(scratch);
            else if (kind == Kind::Stay)
                b->OnCollisionStay(scratch);
            else
                b->OnCollisionExit(scratch);
        }
    };
    Ref<GameObject> bodyRef(bodyObject);
    if (own && own->activeInHierarchy()) ForEachReceiver(own, hook, call);
    if (bodyRef && bodyRef.get() != own && bodyRef->activeInHierarchy())
        ForEachReceiver(bodyRef.get(), hook, call);
}

void ContactTracker::Remove(Collider* c) {
    // Pairs of this step that have not been compared yet simply vanish.
    for (std::size_t i = 0; i < freshCount_; ++i)
        if (fresh_[i].a == c || fresh_[i].b == c) fresh_[i].dead = true;

    // An exit's handler may remove another collider: each removal sends from a list of its
    // own. Only what an exit tells is taken, so the pairs' contacts are not copied.
    ListPool<Pair>::Lease ending(endingLists_);
    for (std::size_t i = 0; i < trackedCount_; ++i) {
        Pair& p = tracked_[i];
        if (p.dead || (p.a.get() != c && p.b.get() != c)) continue;
        Pair& end = ending->emplace_back();
        end.key = p.key;
        end.a = p.a;
        end.b = p.b;
        end.trigger = p.trigger;
        p.dead = true;
    }
    if (!delivering_) SweepDeadPairs();
    Collision local;
    for (const Pair& p : *ending) Send(p, Kind::Exit, local);
}

void ContactTracker::Clear() {
    tracked_.clear();
    trackedCount_ = 0;
    fresh_.clear();
    freshCount_ = 0;
    freshIndex_.clear();
    exits_.clear();
    exitCount_ = 0;
}

}  // namespace engine::detail
