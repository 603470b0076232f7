// Contact reports: gathering pairs from Bullet's manifolds, comparing steps, calling hooks.
#include "engine/physics/bullet/Reports.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/bullet/Conversions.h"

namespace prowl::bullet {
namespace {

/// The stand-in's volume: a box of no size.
class DepartedCollider : public Collider {
    PROWL_COMPONENT(DepartedCollider, Collider)
public:
    ColliderShape Shape() const override { return {ColliderShape::Kind::Box, {}, 0}; }
};

// The user index is tested first because the user pointer names a ColliderSlot only for
// KindCollider; a body's pointer names a BodySlot and must not be cast this way.
bool IsTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == KindCollider && static_cast<const ColliderSlot*>(o->getUserPointer())->trigger;
}

// A body's part answers with the velocity kept in preStepVelocity, because reports are made after
// the step, when the contact may already have changed the body's speed. A collider with no body,
// no controller and no moving volume of its own counts as standing still.
Vec3 VelocityOf(const ColliderSlot& s) {
    if (s.body) return s.body->preStepVelocity;
    if (s.controller) return s.controller->Velocity();
    if (s.own && s.moving) return ToVec(s.own->getLinearVelocity());
    return {};
}

}  // namespace

// Copies values instead of keeping pointers, so a pending exit can still describe the object after
// it is gone.
ContactReports::Snapshot ContactReports::SnapshotOf(const ColliderSlot& s) {
    return {s.object->Name(), s.object->Tag(), s.object->Position(), s.object->Rotation(), s.trigger};
}

// Pairs hold raw slot pointers, so this has to run while the slot and its partners still exist.
// The default stamp ~0 differs from reports_ starting at 0, so a slot that was never paired
// returns at once.
void ContactReports::EndPairs(ColliderSlot& s) {
    if (s.pairedInReport != reports_) return;  // in no pair: spares a scan per collider on unload
    for (const Pair& p : active_) {
        if (p.slotA != &s && p.slotB != &s) continue;
        // Collision pairs have no exit event and are simply dropped; a trigger pair keeps
        // references and snapshots of both sides, since either may be gone by delivery.
        if (p.trigger)
            pendingExits_.push_back({Ref<Collider>(p.slotA->collider), Ref<Collider>(p.slotB->collider),
                                     SnapshotOf(*p.slotA), SnapshotOf(*p.slotB)});
    }
    // remove_if keeps the order of the remaining pairs, which Compare needs for its merge.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [&](const Pair& p) { return p.slotA == &s || p.slotB == &s; }),
                  active_.end());
}

// A point of -1 tests the whole manifold, while any other value tests that one contact, as
// compound bodies need. Null slots and a slot paired with itself are dropped here, so callers can
// pass on what SlotOf returns unchecked.
void ContactReports::AddPair(ColliderSlot* s0, ColliderSlot* s1, btPersistentManifold* m, int point) {
    if (!s0 || !s1 || s0 == s1 || !MayMeet(*s0, *s1)) return;
    bool trigger = s0->trigger || s1->trigger;
    if (trigger) {
        // Triggers count only real overlap, not the near misses Bullet keeps as contacts.
        bool overlapping = false;
        // With point 2 the loop visits only k = 2; with -1 it runs from 0 to the contact count.
        for (int k = point < 0 ? 0 : point; k < (point < 0 ? m->getNumContacts() : point + 1); ++k)
            overlapping = overlapping || m->getContactPoint(k).getDistance() <= 0;
        if (!overlapping) return;
    }
    Pair p;
    // Ordering by id gives a pair the same key whichever way round Bullet lists the bodies. Ids 7
    // and 4 become a = 4, b = 7, and aIsBody0 is false, which PushCollision needs to turn the
    // normal.
    p.aIsBody0 = s0->id < s1->id;
    p.slotA = p.aIsBody0 ? s0 : s1;
    p.slotB = p.aIsBody0 ? s1 : s0;
    p.a = p.slotA->id;
    p.b = p.slotB->id;
    p.manifold = m;
    p.trigger = trigger;
    current_.push_back(p);
}

// Has to come before Compare in each report. Clearing a trigger's manifold at the end of the loop
// does not disturb PushCollision, which later reads manifolds only for pairs without a trigger.
void ContactReports::Gather(btCollisionDispatcher& dispatcher) {
    current_.clear();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!IsCompound(o0) && !IsCompound(o1)) {
            AddPair(SlotOf(o0, 0), SlotOf(o1, 0), m, -1);
        } else {
            // One manifold of a compound body can touch several parts, so each point names its own
            // pair; repeats are removed after the loop.
            for (int k = 0; k < points; ++k) {
                const btManifoldPoint& cp = m->getContactPoint(k);
                AddPair(SlotOf(o0, cp.m_index0), SlotOf(o1, cp.m_index1), m, k);
            }
        }
        // Nothing pushes a trigger's contacts apart, so Bullet would keep stale deep points
        // long after the volumes parted: trigger pairs that will be tested again start
        // from scratch every step.
        if ((IsTrigger(o0) || IsTrigger(o1)) && (o0->isActive() || o1->isActive())) m->clearManifold();
    }
    // unique removes only neighbouring repeats and Compare merges two sorted lists, so both depend
    // on this sort.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                   current_.end());
}

// Builds both views of a new contact: seen[0] is what a sees and seen[1] what b sees, an order
// DeliverEvents relies on. Velocity is the other's minus one's own: with a at 3 and b at 1 along
// x, a sees -2 and b sees 2.
void ContactReports::PushCollision(const Pair& p) {
    std::array<Collision, 2> seen{};
    seen[0] = {p.slotB->collider, p.slotB->object, p.slotB->attached, VelocityOf(*p.slotB) - VelocityOf(*p.slotA), {}, 0};
    seen[1] = {p.slotA->collider, p.slotA->object, p.slotA->attached, VelocityOf(*p.slotA) - VelocityOf(*p.slotB), {}, 0};
    const btPersistentManifold* m = p.manifold;
    bool split = IsCompound(m->getBody0()) || IsCompound(m->getBody1());
    for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& cp = m->getContactPoint(k);
        if (split) {
            ColliderSlot* s0 = SlotOf(m->getBody0(), cp.m_index0);
            ColliderSlot* s1 = SlotOf(m->getBody1(), cp.m_index1);
            // The manifold may also hold points of the body's other parts; only those between
            // these two slots belong to this pair.
            if (!((s0 == p.slotA && s1 == p.slotB) || (s0 == p.slotB && s1 == p.slotA))) continue;
        }
        Vec3 point = ToVec((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * btScalar(0.5));
        // Bullet's normal points from body 1 toward body 0.
        Vec3 toward0 = ToVec(cp.m_normalWorldOnB);
        // Each view gets the normal pointing toward the side that sees it, so it flips when a is
        // body 1 and again for b's view.
        Vec3 towardA = p.aIsBody0 ? toward0 : -toward0;
        float separation = static_cast<float>(cp.getDistance());
        for (int side = 0; side < 2; ++side) {
            Collision& c = seen[side];
            // Points beyond the fixed contact array are dropped.
            if (c.contactCount == static_cast<int>(c.contacts.size())) continue;
            c.contacts[c.contactCount++] = {point, side == 0 ? towardA : -towardA, separation};
        }
    }
    // The event stores an index, not a pointer, because collisions_ may reallocate as it grows.
    collisions_.push_back(seen);
    events_.push_back({EventKind::CollisionEnter, Ref<Collider>(p.slotA->collider), Ref<Collider>(p.slotB->collider),
                       static_cast<int>(collisions_.size() - 1)});
}

void ContactReports::PushEvent(EventKind kind, const Pair& p) {
    events_.push_back({kind, Ref<Collider>(p.slotA->collider), Ref<Collider>(p.slotB->collider), -1});
}

// Walks both sorted lists like a merge. For trigger pairs, last (1,2), (3,4) and now (3,4), (5,6)
// give an exit for (1,2), a stay for (3,4) and an enter for (5,6). A lasting solid pair makes no
// event.
void ContactReports::Compare() {
    events_.clear();
    collisions_.clear();
    size_t i = 0, j = 0;
    while (i < active_.size() || j < current_.size()) {
        if (j == current_.size() || (i < active_.size() && active_[i] < current_[j])) {
            if (active_[i].trigger) PushEvent(EventKind::TriggerExit, active_[i]);
            ++i;
        } else if (i == active_.size() || current_[j] < active_[i]) {
            if (current_[j].trigger) PushEvent(EventKind::TriggerEnter, current_[j]);
            else PushCollision(current_[j]);
            ++j;
        } else {
            if (current_[j].trigger) PushEvent(EventKind::TriggerStay, current_[j]);
            ++i;
            ++j;
        }
    }
    active_.swap(current_);
    // Raising the number makes all older stamps stale at once, so slots that left their pairs need
    // no reset.
    ++reports_;
    for (const Pair& p : active_) p.slotA->pairedInReport = p.slotB->pairedInReport = reports_;
}

// The collision pointer is read only for CollisionEnter; the trigger kinds may pass null.
void ContactReports::Send(EventKind kind, Collider& self, Collider& other, const Collision* collision) {
    GameObject& o = self.Object();
    switch (kind) {
        case EventKind::TriggerEnter:
            world_.ForEachLiveBehaviour(o, HookTriggerEnter, [&](Behaviour& b) { b.OnTriggerEnter(other); });
            break;
        case EventKind::TriggerStay:
            world_.ForEachLiveBehaviour(o, HookTriggerStay, [&](Behaviour& b) { b.OnTriggerStay(other); });
            break;
        case EventKind::TriggerExit:
            world_.ForEachLiveBehaviour(o, HookTriggerExit, [&](Behaviour& b) { b.OnTriggerExit(other); });
            break;
        case EventKind::CollisionEnter:
            world_.ForEachLiveBehaviour(o, HookCollisionEnter, [&](Behaviour& b) { b.OnCollisionEnter(*collision); });
            break;
    }
}

// standIns_ owns each object through a pointer, so the returned reference stays valid while the
// vector grows, until DeliverPendingExits clears it.
Collider& ContactReports::StandIn(const Snapshot& snap) {
    auto obj = std::make_unique<GameObject>(world_, snap.name, 0);
    obj->SetTag(snap.tag);
    obj->SetPosition(snap.position);
    obj->SetRotation(snap.rotation);
    Collider& c = obj->Add<DepartedCollider>([&](DepartedCollider& d) { d.isTrigger = snap.trigger; });
    standIns_.push_back(std::move(obj));
    return c;
}

void ContactReports::DeliverPendingExits() {
    // Hooks may end further pairs through EndPairs; after the swap those land in pendingExits_ and
    // wait for the next call instead of changing the list being walked.
    deliveringExits_.swap(pendingExits_);
    for (PendingExit& x : deliveringExits_) {
        Collider* a = x.a.Get();
        Collider* b = x.b.Get();
        if (!a && !b) continue;
        Collider& seenByA = b ? *b : StandIn(x.snapB);
        Collider& seenByB = a ? *a : StandIn(x.snapA);
        if (a) Send(EventKind::TriggerExit, *a, seenByA, nullptr);
        // Looked up again because a's hooks may have removed b.
        if (Collider* bb = x.b.Get()) Send(EventKind::TriggerExit, *bb, seenByB, nullptr);
    }
    deliveringExits_.clear();
    // Nothing may keep a stand-in: they are detached and go now.
    standIns_.clear();
}

// Runs after Compare, whose events_ and collisions_ it reads. An event is skipped when either side
// is gone, and both are looked up again after the first side's hooks, so b hears nothing if those
// removed one of them.
void ContactReports::DeliverEvents() {
    for (const Event& e : events_) {
        const Collision* seen = e.collision >= 0 ? collisions_[e.collision].data() : nullptr;
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        Send(e.kind, *a, *b, seen);
        a = e.a.Get();
        b = e.b.Get();
        if (a && b) Send(e.kind, *b, *a, seen ? seen + 1 : nullptr);
    }
}

}  // namespace prowl::bullet
