// Contact reports: the pairs of one step compared with the last, and the trigger and
// collision hooks they call.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/bullet/Slots.h"

namespace prowl {
class World;
}  // namespace prowl

namespace prowl::bullet {

/// Per report: Gather the pairs in contact after the step, Compare them with the last
/// report's, then deliver the exits owed by pairs that ended between reports and the
/// events of this one. Hooks run after the step, never from inside it.
class ContactReports {
public:
    explicit ContactReports(World& world) : world_(world) {}

    void Gather(btCollisionDispatcher& dispatcher);
    void Compare();
    void DeliverPendingExits();
    void DeliverEvents();
    /// Ends every pair the slot is in; trigger pairs owe both sides an exit at the next report.
    void EndPairs(ColliderSlot& s);

private:
    /// Two colliders in contact during a step, ordered by identity.
    struct Pair {
        uint64_t a = 0, b = 0;
        ColliderSlot* slotA = nullptr;
        ColliderSlot* slotB = nullptr;
        const btPersistentManifold* manifold = nullptr;
        bool aIsBody0 = true;
        bool trigger = false;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool SameAs(const Pair& o) const { return a == o.a && b == o.b; }
    };
    /// What the other side of an ended trigger pair is shown when the collider itself is gone.
    struct Snapshot {
        std::string name, tag;
        Vec3 position;
        Quat rotation;
        bool trigger = false;
    };
    struct PendingExit {
        Ref<Collider> a, b;
        Snapshot snapA, snapB;
    };
    enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        int collision = -1;  // into collisions_: what a sees, what b sees
    };

    static Snapshot SnapshotOf(const ColliderSlot& s);
    void AddPair(ColliderSlot* s0, ColliderSlot* s1, btPersistentManifold* m, int point);
    void PushCollision(const Pair& p);
    void PushEvent(EventKind kind, const Pair& p);
    void Send(EventKind kind, Collider& self, Collider& other, const Collision* collision);
    Collider& StandIn(const Snapshot& snap);

    World& world_;
    std::vector<Pair> active_, current_;
    uint64_t reports_ = 0;  // reports made so far
    std::vector<Event> events_;
    std::vector<std::array<Collision, 2>> collisions_;
    std::vector<PendingExit> pendingExits_, deliveringExits_;
    std::vector<std::unique_ptr<GameObject>> standIns_;
};

}  // namespace prowl::bullet
