// The world: object lifecycle, lookup indices and the frame loop.
#include "engine/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Template.h"

namespace prowl {
namespace {

// Owns the game objects and drives them through each frame. Spawn admits an object at once or,
// inside a build, when the outermost EndBuild runs; admission activates it, files it in the
// lookups and wakes its components. An enabled behaviour then goes through the start queue into
// the update lists that Dispatch walks. Hooks may change the world while it is being walked, so
// removals leave null slots or stop flags to be tidied later, queued work holds Refs that read
// null once their target is gone, and Destroy takes effect near the end of Frame.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <typename T>
uint64_t SerialOf(const T* p) {
    // A component has no serial here; it sorts by the serial of the object it sits on.
    if constexpr (std::is_same_v<T, GameObject>) return p->Serial();
    else return p->Object().Serial();
}

// Lists stay sorted by creation order so "the first match" is the oldest object.
template <typename T>
void InsertSorted(std::vector<T*>& v, T* item) {
    uint64_t serial = SerialOf(item);
    // upper_bound puts an item after those of equal serial: adding serial 7 to 3, 7, 9 lands
    // between 7 and 9, so components of one object keep the order they were added in.
    auto at = std::upper_bound(v.begin(), v.end(), serial, [](uint64_t s, const T* e) { return s < SerialOf(e); });
    v.insert(at, item);
}

template <typename T>
void EraseItem(std::vector<T*>& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}

}  // namespace

// Holds the objects that are active in the hierarchy, filed by Index and removed by Unindex. The
// transparent hash lets a string_view be looked up without building a std::string, and noObjects
// gives FindAllWithTag something to refer to for an unknown tag.
struct World::ObjectIndex {
    std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>> byName;
    std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>> byTag;
    const std::vector<GameObject*> noObjects{};
};

World::World()
    : scenes_(std::make_unique<SceneManager>(*this)),
      templates_(std::make_unique<TemplateRegistry>()),
      index_(std::make_unique<ObjectIndex>()) {
    // One world at a time, since current_ and the Time state pointer are shared by the whole
    // process.
    if (current_) {
        std::fputs("World: a second world was created while one exists\n", stderr);
        std::abort();
    }
    current_ = this;
    prowl::Time::state_ = &time_;
    for (auto& l : lists_) l.items.reserve(256);
}

World::~World() {
    // Objects first, so their OnDisable / OnDestroy still see the services.
    std::vector<GameObject*> roots;
    // Roots are collected first because DestroyNow reorders objects_ as it removes from it.
    for (auto& o : objects_)
        if (!o->Parent()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(*r);
    // Destroying the objects only marked their routines to stop. Their coroutine frames are freed
    // here, as no CompactRoutines pass follows.
    for (auto& e : routines_)
        if (e && e->handle) e->handle.destroy();
    routines_.clear();
    scheduled_.clear();
    scenes_.reset();
    services_.clear();
    templates_.reset();
    current_ = nullptr;
    prowl::Time::state_ = nullptr;
    // Nothing of this world is left, so the next one starts with an empty handle table.
    Handled::ReleaseTable();
}

void World::NoWorld() {
    std::fputs("World: no world exists\n", stderr);
    std::abort();
}

// --- objects -----------------------------------------------------------------------------

GameObject& World::Spawn(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name), nextSerial_++);
    GameObject& ref = *obj;
    // The object's own index in objects_, which lets DestroyNow remove it without a search. It
    // must be updated whenever an object moves within the vector.
    ref.data_.worldSlot = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        ref.data_.parent = parent;
        ref.data_.layer = parent->data_.layer;
        parent->data_.children.push_back(&ref);
    }
    // Inside a build the object stays unadmitted, so no hook runs before its fields are set.
    if (buildDepth_ > 0) pendingAdmit_.emplace_back(ref);
    else Admit(ref);
    return ref;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Builds nest, and an inner one ending changes nothing but the depth; the outermost admits
    // everything together.
    if (--buildDepth_ > 0) return;
    // Swapped into a local list because the hooks run by Admit may start builds of their own,
    // which fill and drain pendingAdmit_ again.
    std::vector<Ref<GameObject>> admit;
    admit.swap(pendingAdmit_);
    for (auto& r : admit)
        if (GameObject* o = r.Get()) Admit(*o);
    // Components added during the build to objects that were already admitted. They come after the
    // new objects, and those on an inactive object are left for its activation to wake.
    std::vector<Ref<Component>> wake;
    wake.swap(pendingWake_);
    for (auto& r : wake) {
        Component* c = r.Get();
        if (!c || !c->Object().ActiveInHierarchy()) continue;
        IndexComponent(*c);
        Wake(*c);
    }
}

// The root is placed before build runs, so build can read its position, and no Awake runs until
// EndBuild, unless an enclosing build is still open, in which case hooks wait for that one.
GameObject& World::Instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    BeginBuild();
    GameObject& root = Spawn(t.name, parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    if (t.build) t.build(root);
    EndBuild();
    return root;
}

void World::Admit(GameObject& object) {
    object.data_.admitted = true;
    GameObject* parent = object.data_.parent;
    bool parentActive = parent ? parent->data_.activeInHierarchy : true;
    // With a parent still waiting for admission nothing happens yet: the parent's own
    // RefreshActive will reach this child, which is now marked admitted.
    if (!parent || parent->data_.admitted) RefreshActive(object, parentActive);
}

void World::Attached(GameObject& object, Component& c) {
    if (!object.data_.admitted) return;  // woken with its object at admission
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(c);
        return;
    }
    // Nothing is lost by returning here: when the object becomes active, RefreshActive indexes and
    // wakes all its components.
    if (!object.data_.activeInHierarchy) return;
    IndexComponent(c);
    Wake(c);
}

// Brings the stored active flag in line with the parent's state and the object's own, then carries
// the change down to the children. It acts only on a change, so an object whose flag stays the
// same ends the walk for its subtree.
void World::RefreshActive(GameObject& object, bool parentActive) {
    if (!object.data_.admitted) return;
    bool active = parentActive && object.data_.activeSelf && !object.data_.destroyed;
    if (active == object.data_.activeInHierarchy) return;
    object.data_.activeInHierarchy = active;
    auto& comps = object.data_.components;
    if (active) {
        // Indexed before waking, so an Awake hook can already find this object and its components
        // by lookup.
        Index(object);
        // Loops by index because a hook may attach components and reallocate the vector. One
        // attached here is woken at once by Attached; meeting it again is harmless, as Wake checks
        // awoken and live.
        for (size_t i = 0; i < comps.size(); ++i) Wake(*comps[i]);
    } else {
        for (size_t i = 0; i < comps.size(); ++i) {
            GoDormant(*comps[i]);
            if (auto* b = dynamic_cast<Behaviour*>(comps[i].get())) StopRoutines(*b);
        }
        // Removed after the disable hooks, which can still find the object.
        Unindex(object);
    }
    // Hooks may reparent; walk a copy of the children.
    std::vector<GameObject*> children = object.data_.children;
    // Hooks may have moved a child elsewhere or toggled this object again, so the parent is
    // checked and the flag is read afresh rather than taken from active.
    for (GameObject* child : children)
        if (child->data_.parent == &object) RefreshActive(*child, object.data_.activeInHierarchy);
}

// Awake runs once in a component's life, even if the component is disabled; OnEnable follows on
// each return to an enabled component on an active object.
void World::Wake(Component& c) {
    auto& s = c.state_;
    if (s.destroying || !c.Object().ActiveInHierarchy()) return;
    if (!s.awoken) {
        s.awoken = true;
        RunHook(c, Hook::Awake, [&] { c.Awake(); });
    }
    // Everything is tested again because Awake may have disabled the component, destroyed it or
    // deactivated its object.
    if (c.IsEnabled() && !s.live && !s.destroying && c.Object().ActiveInHierarchy()) GoLive(c);
}

void World::GoLive(Component& c) {
    auto& s = c.state_;
    // Set before the hook, so a component that disables itself in OnEnable goes through GoDormant
    // normally and the check below sees it.
    s.live = true;
    RunHook(c, Hook::OnEnable, [&] { c.OnEnable(); });
    if (!s.live) return;  // disabled itself in OnEnable
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    if (!s.started) {
        // Toggling a behaviour off and on before its Start must not queue it twice. The update
        // lists wait for RunStarts, so no Update comes before Start.
        if (!s.startQueued) {
            s.startQueued = true;
            startQueue_.emplace_back(*b);
        }
        return;
    }
    // Reached on a later enable, once Start has run. The hooks mask picks which of the three lists
    // the behaviour joins.
    if (s.hooks & HookUpdate) lists_[0].Add(b, s.listSlot[0]);
    if (s.hooks & HookFixedUpdate) lists_[1].Add(b, s.listSlot[1]);
    if (s.hooks & HookLateUpdate) lists_[2].Add(b, s.listSlot[2]);
}

// The counterpart of GoLive: OnDisable runs only if the component was live, so the two hooks stay
// paired and a second call does nothing.
void World::GoDormant(Component& c) {
    auto& s = c.state_;
    if (!s.live) return;
    s.live = false;
    for (int i = 0; i < 3; ++i) lists_[i].Remove(s.listSlot[i]);
    RunHook(c, Hook::OnDisable, [&] { c.OnDisable(); });
}

void World::DispatchList::Add(Behaviour* b, int32_t& slot) {
    // A slot of 0 or more means the behaviour is already listed; -1 means it is not.
    if (slot >= 0) return;
    slot = static_cast<int32_t>(items.size());
    items.push_back(b);
}

void World::DispatchList::Remove(int32_t& slot) {
    if (slot < 0) return;
    // Leaves a hole instead of erasing, so a Dispatch in progress keeps its positions. Compact
    // closes the holes at the end of the frame.
    items[slot] = nullptr;
    slot = -1;
    dirty = true;
}

// Slides the live entries down in order and gives each its new slot: with A, null, B, the slot of
// B changes from 2 to 1 and the list shrinks to two. Must not run during a Dispatch over the same
// list.
void World::DispatchList::Compact(int listIndex) {
    if (!dirty) return;
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Behaviour* b = items[i];
        if (!b) continue;
        b->state_.listSlot[listIndex] = static_cast<int32_t>(out);
        items[out++] = b;
    }
    items.resize(out);
    dirty = false;
}

void World::Index(GameObject& object) {
    if (object.data_.indexed) return;
    // Set before the loop below, because IndexComponent ignores objects that are not indexed.
    object.data_.indexed = true;
    InsertSorted(index_->byName[object.data_.name], &object);
    InsertSorted(index_->byTag[object.data_.tag], &object);
    for (auto& c : object.data_.components)
        if (!c->state_.destroying) IndexComponent(*c);
}

// Finds the entries by the current name and tag, so any change to either must go through Renamed
// while the object is indexed.
void World::Unindex(GameObject& object) {
    if (!object.data_.indexed) return;
    for (auto& c : object.data_.components) UnindexComponent(*c);
    object.data_.indexed = false;
    EraseItem(index_->byName[object.data_.name], &object);
    EraseItem(index_->byTag[object.data_.tag], &object);
}

void World::IndexComponent(Component& c) {
    if (!c.Object().data_.indexed) return;
    auto& byType = byType_;
    size_t slot = c.Type().slot;
    // Slots are numbered across all component classes, so the table grows on demand: slot 5 in a
    // table of 3 makes it 6 long, with empty lists between.
    if (slot >= byType.size()) byType.resize(slot + 1);
    auto& v = byType[slot];
    // The same component can arrive twice, for instance through Index on activation and again from
    // the pending list in EndBuild, so duplicates are refused here.
    if (std::find(v.begin(), v.end(), &c) == v.end()) InsertSorted(v, &c);
}

void World::UnindexComponent(Component& c) {
    size_t slot = c.Type().slot;
    if (slot < byType_.size()) EraseItem(byType_[slot], &c);
}

// Runs after the object has taken its new name or tag; the old values are needed to find the lists
// it must leave. An inactive object is in no list and needs nothing.
void World::Renamed(GameObject& object, const std::string& oldName, const std::string& oldTag) {
    if (!object.data_.indexed) return;
    if (oldName != object.data_.name) {
        EraseItem(index_->byName[oldName], &object);
        InsertSorted(index_->byName[object.data_.name], &object);
    }
    if (oldTag != object.data_.tag) {
        EraseItem(index_->byTag[oldTag], &object);
        InsertSorted(index_->byTag[object.data_.tag], &object);
    }
}

void World::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The delay counts in game time, so it stands still during a pause. The Ref reads null if
        // the object goes first, and the call then does nothing.
        Ref<GameObject> target(object);
        Schedule(object, delay, [this, target] {
            if (GameObject* o = target.Get()) Destroy(*o);
        });
        return;
    }
    // The flag keeps a second Destroy from queueing the object again. Its components go on working
    // until DestroyPending.
    if (object.data_.destroying) return;
    object.data_.destroying = true;
    pendingDestroy_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.state_.destroying) return;
    // Unlike a destroyed object's components, this one is passed over at once by Wake, RunStarts
    // and calls by name, though it exists until DestroyPending.
    component.state_.destroying = true;
    pendingDestroyComponents_.emplace_back(component);
}

// The mark goes on the root because UnloadSceneObjects looks only at roots; the whole hierarchy
// around the object is therefore kept.
void World::DontDestroyOnLoad(GameObject& object) { object.Root().data_.persistent = true; }

void World::DestroyPending() {
    // Destruction hooks may destroy more; keep going until nothing is left.
    for (int round = 0; round < 64 && (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()); ++round) {
        // Each round takes its own batch, so what the hooks destroy goes to the next round. The
        // limit of 64 stops hooks that destroy without end; the remainder waits for the next
        // frame.
        std::vector<Ref<Component>> comps;
        comps.swap(pendingDestroyComponents_);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(pendingDestroy_);
        for (auto& r : objs)
            if (GameObject* o = r.Get()) DestroyNow(*o);
    }
}

void World::DestroyComponentNow(Component& c) {
    GameObject& owner = c.Object();
    c.state_.destroying = true;
    GoDormant(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) StopRoutines(*b);
    // OnDestroy is owed only to a component whose Awake ran.
    if (c.state_.awoken) RunHook(c, Hook::OnDestroy, [&] { c.OnDestroy(); });
    UnindexComponent(c);
    auto& comps = owner.data_.components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    // Erasing frees the component, so c must not be used after this; unindexing comes earlier
    // because it asks c for its type.
    if (it != comps.end()) comps.erase(it);
}

void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        // Children are pushed in reverse so that they pop in order: a root A with children B and C
        // gives A, B, C, each parent before its children.
        for (auto it = o->data_.children.rbegin(); it != o->data_.children.rend(); ++it) stack.push_back(*it);
    }
    // The whole subtree is marked before any hook runs, so RefreshActive cannot make part of it
    // active again.
    for (GameObject* o : subtree) {
        o->data_.destroying = true;
        o->data_.destroyed = true;
    }
    // Disable hooks, then destruction hooks, parents before children.
    for (GameObject* o : subtree) {
        auto& comps = o->data_.components;
        for (size_t i = 0; i < comps.size(); ++i) {
            GoDormant(*comps[i]);
            if (auto* b = dynamic_cast<Behaviour*>(comps[i].get())) StopRoutines(*b);
        }
        o->data_.activeInHierarchy = false;
    }
    for (GameObject* o : subtree) {
        auto& comps = o->data_.components;
        for (size_t i = 0; i < comps.size(); ++i) {
            comps[i]->state_.destroying = true;
            Component& c = *comps[i];
            if (c.state_.awoken) RunHook(c, Hook::OnDestroy, [&] { c.OnDestroy(); });
        }
    }
    // Lookups still find the subtree during the OnDestroy hooks; it leaves them here, before any
    // memory is freed.
    for (GameObject* o : subtree) Unindex(*o);
    // Only the top object has a parent that survives, so it alone is unlinked.
    if (GameObject* parent = object.data_.parent) {
        auto& siblings = parent->data_.children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    }
    for (GameObject* o : subtree) {
        size_t slot = o->data_.worldSlot;
        std::unique_ptr<GameObject> dying = std::move(objects_[slot]);
        // The last object fills the gap: removing slot 1 of 5 moves the object from slot 4 to slot
        // 1. When the dying object is itself last, its slot is already null and must not be
        // touched.
        if (slot + 1 != objects_.size()) {
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->data_.worldSlot = slot;
        }
        objects_.pop_back();
        // Freed after objects_ is consistent again, so the destructor runs against a valid table.
        dying.reset();
    }
}

void World::UnloadSceneObjects() {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->data_.parent && !o->data_.persistent) roots.push_back(o.get());
    // Removal shuffles objects_, so sorting by serial is what makes the teardown run oldest first.
    std::sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* o = r.Get()) DestroyNow(*o);
    // Drops calls whose owner has just gone, rather than keeping them until they fall due.
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [](auto& s) { return !s.owner; }),
                     scheduled_.end());
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    // objects_ loses creation order with each removal from its middle; the sort restores it.
    // Inactive objects are included, unlike in the lookups.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
    return out;
}

// --- lookup --------------------------------------------------------------------------------

GameObject* World::Find(std::string_view nameOrPath) const {
    // For "Barn/Door/Handle" the index is asked for "Barn" and FindChild gets "Door/Handle".
    // Without a slash the whole text is the name.
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    auto it = index_->byName.find(first);
    if (it == index_->byName.end()) return nullptr;
    // Objects may share a name, so each is tried, oldest first, until one has an active child at
    // that path.
    for (GameObject* o : it->second) {
        if (slash == std::string_view::npos) return o;
        GameObject* child = o->FindChild(nameOrPath.substr(slash + 1));
        if (child && child->ActiveInHierarchy()) return child;
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto& all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// The reference is to the live index list, which changes as objects of this tag are activated,
// deactivated or retagged; copy it before doing such things in a loop.
const std::vector<GameObject*>& World::FindAllWithTag(std::string_view tag) const {
    auto it = index_->byTag.find(tag);
    return it == index_->byTag.end() ? index_->noObjects : it->second;
}

// --- calls by name ----------------------------------------------------------------------------

int World::SendMessage(GameObject& target, std::string_view operation, std::optional<std::string_view> argument) {
    // An exception from the operation passes through to the caller here, whereas
    // DeliverQueuedCalls contains it.
    return CallOperation(target, operation, argument, [](const OperationInfo& op, Component& c, std::string_view arg) {
        op.call(c, arg);
    });
}

template <typename Invoke>
int World::CallOperation(GameObject& target, std::string_view operation, std::optional<std::string_view> argument,
                         Invoke&& invoke) {
    int calls = 0;
    // An operation may destroy the target, so keep is tested before its components are read again;
    // the count is also read anew, as components may come and go.
    Ref<GameObject> keep(target);
    for (size_t i = 0; keep && i < target.data_.components.size(); ++i) {
        Component* c = target.data_.components[i].get();
        if (c->state_.destroying) continue;
        const OperationInfo* op = c->Type().FindOperation(operation);
        if (!op) continue;
        invoke(*op, *c, argument.value_or(std::string_view{}));
        ++calls;
    }
    return calls;
}

void World::QueueCall(std::string objectName, std::string operation, std::optional<std::string> argument) {
    // The lock lets other threads post calls; they run later on the thread that runs Frame.
    std::lock_guard guard(inboxLock_);
    queuedCalls_.push_back({std::move(objectName), std::move(operation), std::move(argument)});
}

void World::DeliverQueuedCalls() {
    {
        std::lock_guard guard(inboxLock_);
        if (queuedCalls_.empty()) return;
        // Swapping keeps the lock short and lets an operation call QueueCall without deadlock;
        // what it posts is delivered next frame.
        deliveringCalls_.swap(queuedCalls_);
    }
    // A failing call is logged and the rest are still delivered; a failure never reaches the
    // host thread that posted it.
    auto contained = [&](const OperationInfo& op, Component& c, std::string_view arg) {
        try {
            op.call(c, arg);
        } catch (...) {
            Debug::Error("World: the call " + op.name + " of " + std::string(c.Type().name) + " on " + c.Object().Name() +
                         " failed: " + ExceptionText(std::current_exception()));
        }
    };
    for (auto& call : deliveringCalls_) {
        // Looked up at delivery, call by call, so an earlier call in the batch may create or
        // deactivate the target of a later one.
        GameObject* target = Find(call.object);
        if (!target) {
            Debug::Warn("World: no active object " + call.object + " for the call " + call.operation);
            continue;
        }
        std::optional<std::string_view> arg;
        if (call.argument) arg = *call.argument;
        if (CallOperation(*target, call.operation, arg, contained) == 0)
            Debug::Warn("World: " + call.object + " has no operation " + call.operation);
    }
    deliveringCalls_.clear();
}

// --- scheduled calls ---------------------------------------------------------------------------

ScheduleId World::Schedule(Handled& owner, float delay, std::function<void()> fn, std::string label) {
    ScheduleId id = nextScheduleId_++;
    // Due in game time, with a negative delay counted as 0: at time 10, a delay of -1 is due at
    // 10. A call scheduled from within RunScheduled waits for the next frame, even with no delay.
    scheduled_.push_back({id, Ref<Handled>(owner), time_.time + std::max(0.0f, delay), std::move(fn), std::move(label)});
    return id;
}

void World::Cancel(ScheduleId id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](auto& s) { return s.id == id; });
    if (it != scheduled_.end()) scheduled_.erase(it);
    // The call may already be in the batch being run. It is blanked, not erased, because
    // RunScheduled is walking that list.
    for (auto& s : dueNow_)
        if (s.id == id) s.fn = nullptr;
}

void World::CancelAll(const Handled& owner, std::string_view label) {
    auto match = [&](const Scheduled& s) { return s.owner.Get() == &owner && s.label == label; };
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), match), scheduled_.end());
    for (auto& s : dueNow_)
        if (match(s)) s.fn = nullptr;
}

// Looks only at waiting calls: one already moved into the running batch no longer counts, so a
// call can see itself as unscheduled and schedule itself anew.
bool World::IsScheduled(const Handled& owner, std::string_view label) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(),
                       [&](auto& s) { return s.owner.Get() == &owner && s.label == label; });
}

void World::RunScheduled() {
    if (scheduled_.empty()) return;
    // Move the due calls out, keeping the rest in place: no allocation once warmed up.
    const double now = time_.time;
    // With due times 1, 5, 2 and now at 3, the first and third move to dueNow_, 5 slides to the
    // front and one entry is kept.
    size_t kept = 0;
    for (size_t i = 0; i < scheduled_.size(); ++i) {
        if (scheduled_[i].due <= now) dueNow_.push_back(std::move(scheduled_[i]));
        else if (kept != i) scheduled_[kept++] = std::move(scheduled_[i]);
        else ++kept;
    }
    scheduled_.resize(kept);
    if (dueNow_.empty()) return;
    // Ids are unique, so this order is total and needs no stable sort (which allocates).
    std::sort(dueNow_.begin(), dueNow_.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
    for (size_t i = 0; i < dueNow_.size(); ++i) {
        if (!dueNow_[i].owner || !dueNow_[i].fn) continue;
        // Moved out before the call, so a function that cancels itself clears an empty slot and
        // not the closure being run.
        auto fn = std::move(dueNow_[i].fn);
        try {
            fn();
        } catch (...) {
            ReportScheduledFailure(dueNow_[i].owner.Get(), dueNow_[i].label, std::current_exception());
        }
    }
    dueNow_.clear();
}

// --- routines --------------------------------------------------------------------------------------

void World::StartRoutine(Behaviour& owner, Routine routine) {
    // Release hands over the coroutine, so from here on it must be either stored in an entry or
    // destroyed.
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (!owner.Object().ActiveInHierarchy()) {
        Debug::Warn("World: a routine of " + owner.Object().Name() + " cannot start while the object is inactive");
        h.destroy();
        return;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = h;
    entry->owner = Ref<Behaviour>(owner);
    entry->ownerAddress = &owner;
    // The entry lives on the heap, so this reference stays valid if the routine starts others and
    // routines_ reallocates.
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    h.promise().suspendedPass = routinePass_;
    // Runs the routine at once, up to its first wait, before StartRoutine returns.
    Resume(e);
}

void World::StopRoutines(const Behaviour& owner) {
    // Only marks the entries, since a routine may be stopping its own owner's routines while it
    // runs; CompactRoutines frees them later.
    for (auto& e : routines_)
        if (e && e->ownerAddress == &owner) e->stop = true;
}

void World::Resume(RoutineEntry& e) {
    // One routine may start another from inside itself, so the outer handle is put back
    // afterwards.
    Routine::Handle previous = running_;
    running_ = e.handle;
    e.handle.promise().wait = RoutineWait::None;
    e.handle.resume();
    running_ = previous;
    if (!e.handle.done()) return;
    // A finished routine is marked like a stopped one, and CompactRoutines then frees its frame.
    e.stop = true;
    if (std::exception_ptr error = std::exchange(e.handle.promise().error, nullptr)) {
        if (Behaviour* owner = e.owner.Get()) ReportHookFailure(*owner, Hook::Routine, error);
        else Debug::Error("World: a routine of a gone behaviour failed: " + ExceptionText(error));
    }
}

bool World::Due(const Routine::promise_type& p, RoutineWait kind, uint64_t pass) const {
    // Stops a routine from resuming twice in one pass: one that waits again during pass 7 is held
    // until pass 8, even for a wait of zero seconds.
    if (p.suspendedPass >= pass) return false;
    switch (kind) {
        case RoutineWait::Seconds:
            return p.wait == RoutineWait::Seconds && p.due <= time_.time;
        case RoutineWait::UnscaledSeconds:
            return p.wait == RoutineWait::UnscaledSeconds && p.due <= time_.unscaledTime;
        case RoutineWait::NextFrame:
            // The pass number alone is not enough: a wait begun in Update of frame 10 meets a
            // newer pass in that same frame, but must hold until frame 11.
            return p.wait == RoutineWait::NextFrame && time_.frameCount > p.frame;
        case RoutineWait::Operation:
            return p.wait == RoutineWait::Operation && (!p.operation || p.operation->IsDone());
        default:
            return p.wait == kind;
    }
}

void World::RunRoutines(RoutineWait kind) {
    if (routines_.empty()) return;
    uint64_t pass = ++routinePass_;
    // Routines started during this pass are appended beyond count and have already run to their
    // first wait, so they are not visited.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stop) continue;
        if (!e->owner) {
            e->stop = true;
            continue;
        }
        const auto& p = e->handle.promise();
        // None stands for the once-a-frame pass, which checks time, next-frame and operation waits
        // together; other kinds have a pass of their own.
        bool due = kind == RoutineWait::None
                       ? Due(p, RoutineWait::Seconds, pass) || Due(p, RoutineWait::UnscaledSeconds, pass) ||
                             Due(p, RoutineWait::NextFrame, pass) || Due(p, RoutineWait::Operation, pass)
                       : Due(p, kind, pass);
        if (due) Resume(*e);
    }
    CompactRoutines();
}

void World::CompactRoutines() {
    auto dead = [&](const std::unique_ptr<RoutineEntry>& e) {
        // A running coroutine is not suspended, and destroying it would be undefined behaviour, so
        // it is left for a later pass.
        if (!e->stop || e->handle == running_) return false;
        e->handle.destroy();
        return true;
    };
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
}

void SuspendRoutine(Routine::promise_type& p, RoutineWait wait, double seconds, std::shared_ptr<PendingOperation> op) {
    World& w = World::Current();
    p.wait = wait;
    // The wait is stored as an end time on its own clock: 0.5 s begun at unscaled time 12 ends at
    // 12.5. Game-time waits stand still during a pause, unscaled ones do not.
    p.due = (wait == RoutineWait::UnscaledSeconds ? w.time_.unscaledTime : w.time_.time) + seconds;
    p.frame = w.time_.frameCount;
    p.suspendedPass = w.routinePass_;
    p.operation = std::move(op);
}

// --- the frame -----------------------------------------------------------------------------------

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // Swapped so that behaviours enabled by a Start hook land in the other list and start next
    // frame.
    startSnapshot_.swap(startQueue_);
    for (auto& r : startSnapshot_) {
        Behaviour* b = r.Get();
        if (!b) continue;
        auto& s = b->state_;
        // Cleared even when Start is skipped, so a behaviour disabled before its turn can be
        // queued again on its next enable.
        s.startQueued = false;
        if (!s.live || s.started || s.destroying) continue;
        // Set before the hook, so being disabled and enabled within Start takes the started path
        // in GoLive and does not queue a second Start.
        s.started = true;
        if (s.hooks & HookStart) RunHook(*b, Hook::Start, [b] { b->Start(); });
        if (!s.live || s.destroying) continue;
        if (s.hooks & HookUpdate) lists_[0].Add(b, s.listSlot[0]);
        if (s.hooks & HookFixedUpdate) lists_[1].Add(b, s.listSlot[1]);
        if (s.hooks & HookLateUpdate) lists_[2].Add(b, s.listSlot[2]);
    }
    startSnapshot_.clear();
}

template <typename Fn>
void World::Dispatch(int listIndex, Hook hook, Fn&& fn) {
    auto& items = lists_[listIndex].items;
    // The length is fixed at the start: behaviours that join during the pass wait for the next
    // one, and those that leave are null and skipped. Indexing stays valid if the list
    // reallocates.
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = items[i]) RunHook(*b, hook, [&] { fn(*b); });
}

void World::RunPhysics() {
    // Unused time carries over: a game step of 0.05 s runs two physics steps and leaves 0.01 s for
    // the next frame. A paused frame adds nothing.
    time_.fixedAccumulator += time_.deltaTime;
    constexpr double step = TimeState::FixedDeltaTime;
    // A small tolerance keeps 50 steps per game second despite rounding.
    while (time_.fixedAccumulator >= step - 1e-9) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        // While this is set, DeltaTime reads as the fixed step in the hooks, the services and the
        // routines that wait on physics.
        time_.inFixedStep = true;
        Dispatch(1, Hook::FixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        for (WorldService* service : Services()) service->PhysicsStep(*this, TimeState::FixedDeltaTime);
        for (WorldService* service : Services()) service->PhysicsReports(*this);
        RunRoutines(RoutineWait::PhysicsStep);
        time_.inFixedStep = false;
    }
}

const std::vector<WorldService*>& World::Services() {
    // A service made since the last call joins here, in its rank's place.
    if (serviceOrderDirty_) OrderServices();
    return serviceOrder_;
}

void World::OrderServices() {
    serviceOrderDirty_ = false;
    serviceOrder_.clear();
    for (auto& service : services_) serviceOrder_.push_back(service.get());
    // The stable sort keeps services of equal rank in the order they have in services_.
    std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                     [](const WorldService* a, const WorldService* b) { return a->Rank() < b->Rank(); });
}

void World::Frame(float frameSeconds) {
    frameSeconds = std::max(0.0f, frameSeconds);
    time_.frameCount++;
    time_.unscaledDeltaTime = frameSeconds;
    time_.unscaledTime += frameSeconds;
    // Only game time is clamped: a 0.5 s frame at scale 2 advances it by 1/3 × 2, about 0.67 s,
    // while unscaled time gains the full 0.5 s.
    time_.deltaTime = std::min(frameSeconds, TimeState::MaximumDeltaTime) * time_.ScaleInForce();
    time_.time += time_.deltaTime;

    for (WorldService* service : Services()) service->BeginFrame(*this);  // 1
    // Delivered before the starts, so behaviours that a call brings to life get their Start in
    // this same frame.
    DeliverQueuedCalls();
    RunStarts();                                                                    // 2
    RunPhysics();                                                                   // 3
    for (WorldService* service : Services()) service->RoutePointers(*this);  // 4
    Dispatch(0, Hook::Update, [](Behaviour& b) { b.Update(); });                           // 5
    // Comes after Update, so a call scheduled there without delay still runs this frame.
    RunScheduled();                                                                 // 6
    RunRoutines(RoutineWait::None);
    for (WorldService* service : Services()) service->Animate(*this, time_.deltaTime);  // 7
    Dispatch(2, Hook::LateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    for (WorldService* service : Services()) service->Render(*this);      // 8
    RunRoutines(RoutineWait::EndOfFrame);                                           // 9
    // Objects destroyed during the frame go before a scene switch is processed.
    DestroyPending();
    scenes_->ProcessSwitch();
    // No list is being walked at this point, so entries can move.
    for (int i = 0; i < 3; ++i) lists_[i].Compact(i);
    for (WorldService* service : Services()) service->EndFrame(*this);
}

void World::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) Frame(frameSeconds);
}

// --- free functions on the current world --------------------------------------------------------------

GameObject* Find(std::string_view nameOrPath) { return World::Current().Find(nameOrPath); }
// These free functions ask for the current world on each call, so they follow whichever one exists
// at that moment.
GameObject* FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }
const std::vector<GameObject*>& FindAllWithTag(std::string_view tag) { return World::Current().FindAllWithTag(tag); }
GameObject& Spawn(std::string name, GameObject* parent) { return World::Current().Spawn(std::move(name), parent); }
GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    return World::Current().Instantiate(t, position, rotation, parent);
}
void Destroy(GameObject& object, float delay) { World::Current().Destroy(object, delay); }
void Destroy(Component& component) { World::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }
int SendMessage(GameObject& target, std::string_view operation, std::optional<std::string_view> argument) {
    return World::Current().SendMessage(target, operation, argument);
}

}  // namespace prowl
