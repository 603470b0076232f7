// World: the runtime. Owns the scene objects, the frame loop, time, scheduled calls,
// routines, scenes and services.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/WorldService.h"

namespace prowl {

using ScheduleId = uint64_t;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world behaviours run in; exactly one exists at a time.
    static World& Current() {
        if (!current_) [[unlikely]] NoWorld();
        return *current_;
    }
    static World* CurrentOrNull() { return current_; }

    // --- objects -----------------------------------------------------------------------
    /// A new active object (in hierarchy when its parent is). Outside a build its hooks run
    /// at once as components are added.
    GameObject& Spawn(std::string name, GameObject* parent = nullptr);
    /// Destroys the object and its children at the end of this frame, or `delay` seconds
    /// of game time later.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);
    /// The object's root survives scene switches.
    void DontDestroyOnLoad(GameObject& object);
    GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation = {}, GameObject* parent = nullptr);
    /// Defers creation hooks of everything spawned until the outermost EndBuild.
    void BeginBuild();
    void EndBuild();
    size_t ObjectCount() const { return objects_.size(); }

    // --- lookup: active objects only, listed in creation order ---------------------------
    /// By name, or by path "Parent/Child" (the first segment an active object's name).
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    const std::vector<GameObject*>& FindAllWithTag(std::string_view tag) const;
    size_t CountWithTag(std::string_view tag) const { return FindAllWithTag(tag).size(); }
    /// Components of exactly that class on active objects. Asked many times a frame (the
    /// ground and the waters under every animal), so it is one array access. The list is the
    /// world's own and holds only until components are added or removed: walk it without
    /// doing either, or take a copy (FindAllOfType<T>() returns one).
    const std::vector<Component*>& FindAllOfType(const TypeInfo& type) const {
        return type.slot < byType_.size() ? byType_[type.slot] : noComponents_;
    }
    template <typename T>
    T* FindOfType() const {
        auto& all = FindAllOfType(TypeOf<T>());
        return all.empty() ? nullptr : static_cast<T*>(all.front());
    }
    template <typename T>
    std::vector<T*> FindAllOfType() const {
        std::vector<T*> out;
        for (Component* c : FindAllOfType(TypeOf<T>())) out.push_back(static_cast<T*>(c));
        return out;
    }
    /// Every object, active or not, in creation order (for dumps and tools).
    std::vector<GameObject*> AllObjects() const;

    // --- calls by name -------------------------------------------------------------------
    /// Calls the operation on every behaviour of the object that exposes it; returns how many.
    int SendMessage(GameObject& target, std::string_view operation,
                    std::optional<std::string_view> argument = std::nullopt);
    /// Queues a call for the first active object of that name, delivered in step 1 of the
    /// next frame (the host's calls arrive so), in the order queued. Safe from any thread.
    /// A call whose delivery throws is logged; the other calls are still delivered.
    void QueueCall(std::string objectName, std::string operation, std::optional<std::string> argument);

    // --- scheduled calls and routines -----------------------------------------------------
    /// Runs `fn` after `delay` seconds of game time unless `owner` is gone by then.
    ScheduleId Schedule(Handled& owner, float delay, std::function<void()> fn, std::string label = {});
    void Cancel(ScheduleId id);
    void CancelAll(const Handled& owner, std::string_view label);
    bool IsScheduled(const Handled& owner, std::string_view label) const;
    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);
    size_t RoutineCount() const { return routines_.size(); }

    // --- time, random, scenes --------------------------------------------------------------
    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    RandomSource& Rng() { return rng_; }
    SceneManager& Scenes() { return *scenes_; }
    /// This world's templates (behaviours reach them through Templates::Load).
    TemplateRegistry& TemplateTable() { return *templates_; }

    // --- services --------------------------------------------------------------------------
    template <typename T>
    T& Service() {
        const int id = ServiceId<T>();
        if (WorldService* existing = ServiceSlot(id)) return *static_cast<T*>(existing);
        // A service's constructor may create others, so the slot is looked up again after it.
        auto s = std::make_unique<T>(*this);
        T& made = *s;
        ServiceSlot(id) = s.get();
        AddService(std::move(s));
        return made;
    }
    template <typename T>
    T* FindService() const {
        int id = ServiceId<T>();
        return id < static_cast<int>(servicesById_.size()) ? static_cast<T*>(servicesById_[id]) : nullptr;
    }
    /// Installs a service built elsewhere (a renderer chosen by the application).
    template <typename T>
    T& InstallService(std::unique_ptr<T> s) {
        T& installed = *s;
        ServiceSlot(ServiceId<T>()) = s.get();
        AddService(std::move(s));
        return installed;
    }

    // --- the frame -------------------------------------------------------------------------
    /// Runs one frame whose real duration was `frameSeconds`.
    void Frame(float frameSeconds);
    void RunFrames(int count, float frameSeconds = 1.0f / 60.0f);
    /// Every dispatch of the given event hook to the object's live behaviours; an exception
    /// out of one is logged and the others still get theirs.
    template <typename F>
    void ForEachLiveBehaviour(GameObject& object, uint32_t hookBit, F&& fn);

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;
    friend void SuspendRoutine(Routine::promise_type&, RoutineWait, double, std::shared_ptr<PendingOperation>);
    struct ObjectIndex;
    struct DispatchList {
        std::vector<Behaviour*> items;
        bool dirty = false;
        void Add(Behaviour* b, int32_t& slot);
        void Remove(int32_t& slot);
        void Compact(int listIndex);
    };
    struct Scheduled {
        ScheduleId id;
        Ref<Handled> owner;
        double due;
        std::function<void()> fn;
        std::string label;
    };
    struct RoutineEntry {
        Routine::Handle handle;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress = nullptr;
        bool stop = false;
    };
    struct QueuedCall {
        std::string object, operation;
        std::optional<std::string> argument;
    };

    [[noreturn]] static void NoWorld();

    void AddService(std::unique_ptr<WorldService> s) {
        services_.push_back(std::move(s));
        serviceOrderDirty_ = true;
    }
    void OrderServices();
    const std::vector<WorldService*>& Services();
    WorldService*& ServiceSlot(int id) {
        if (id >= static_cast<int>(servicesById_.size())) servicesById_.resize(id + 1, nullptr);
        return servicesById_[id];
    }

    // object lifecycle
    void Admit(GameObject& object);
    void Attached(GameObject& object, Component& c);
    void RefreshActive(GameObject& object, bool parentActive);
    void Wake(Component& c);
    void GoLive(Component& c);
    void GoDormant(Component& c);
    void Index(GameObject& object);
    void Unindex(GameObject& object);
    void IndexComponent(Component& c);
    void UnindexComponent(Component& c);
    void Renamed(GameObject& object, const std::string& oldName, const std::string& oldTag);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void DestroyPending();
    void UnloadSceneObjects();

    // frame phases
    void DeliverQueuedCalls();
    template <typename Invoke>
    int CallOperation(GameObject& target, std::string_view operation, std::optional<std::string_view> argument,
                      Invoke&& invoke);
    void RunStarts();
    void RunPhysics();
    template <typename Fn>
    void Dispatch(int listIndex, Hook hook, Fn&& fn);
    void RunScheduled();
    void RunRoutines(RoutineWait kind);
    void Resume(RoutineEntry& e);
    void CompactRoutines();
    bool Due(const Routine::promise_type& p, RoutineWait kind, uint64_t pass) const;

    TimeState time_;
    RandomSource rng_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TemplateRegistry> templates_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t nextSerial_ = 1;
    std::unique_ptr<ObjectIndex> index_;
    std::vector<std::vector<Component*>> byType_;  // by TypeInfo::slot, in creation order
    static inline const std::vector<Component*> noComponents_{};
    static inline World* current_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> pendingAdmit_;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Behaviour>> startSnapshot_;
    DispatchList lists_[3];  // Update, FixedUpdate, LateUpdate
    std::vector<Scheduled> scheduled_;
    std::vector<Scheduled> dueNow_;
    ScheduleId nextScheduleId_ = 1;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t routinePass_ = 1;
    Routine::Handle running_{};
    bool runningStopped_ = false;
    std::mutex inboxLock_;  // guards queuedCalls_: the host posts from its own thread
    std::vector<QueuedCall> queuedCalls_;
    std::vector<QueuedCall> deliveringCalls_;
    std::vector<std::unique_ptr<WorldService>> services_;
    std::vector<WorldService*> servicesById_;
    std::vector<WorldService*> serviceOrder_;  // by rank; what the frame calls
    bool serviceOrderDirty_ = false;
};

template <typename F>
void World::ForEachLiveBehaviour(GameObject& object, uint32_t hookBit, F&& fn) {
    auto& comps = object.data_.components;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if ((c->state_.hooks & hookBit) && c->state_.live && !c->state_.destroying)
            RunHook(*c, HookOfBit(hookBit), [&] { fn(static_cast<Behaviour&>(*c)); });
    }
}

// --- the calls behaviours make, on the current world ----------------------------------------
GameObject* Find(std::string_view nameOrPath);
GameObject* FindWithTag(std::string_view tag);
const std::vector<GameObject*>& FindAllWithTag(std::string_view tag);
template <typename T>
T* FindOfType() { return World::Current().FindOfType<T>(); }
template <typename T>
std::vector<T*> FindAllOfType() { return World::Current().FindAllOfType<T>(); }
GameObject& Spawn(std::string name, GameObject* parent = nullptr);
GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation = {}, GameObject* parent = nullptr);
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);
int SendMessage(GameObject& target, std::string_view operation,
                std::optional<std::string_view> argument = std::nullopt);

}  // namespace prowl
