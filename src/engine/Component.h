// Component: a piece of a scene object (behaviours, colliders, images, sources...).
#pragma once

#include <cstdint>

#include "engine/ComponentPool.h"
#include "engine/Handle.h"
#include "engine/HookGuard.h"
#include "engine/TypeInfo.h"

namespace prowl {

class GameObject;
class World;

/// Base of every component. A component belongs to exactly one scene object for its whole
/// life; it is destroyed with it or by Destroy(component) at the end of a frame.
class Component : public Handled {
public:
    using BaseComponent = void;
    static constexpr std::string_view TypeName = "Component";
    static void Bind(Binder&) {}
    virtual const TypeInfo& Type() const { return TypeOf<Component>(); }

    ~Component() override = default;

    // Components come from size-class pools; see ComponentPool.
    static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ComponentPool::Free(p, size); }

    GameObject& Object() const { return *state_.object; }
    World& GetWorld() const;

    /// Lifecycle hooks, called by the runtime only; each default does nothing.
    /// Awake: once, when the object is first active in the hierarchy (after a scene or
    /// template build has finished setting every field). OnEnable / OnDisable: whenever the
    /// component starts or stops being enabled on an object active in the hierarchy.
    /// OnDestroy: once, after OnDisable, when the component or its object is destroyed,
    /// only if Awake ran.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Components without an enabled flag are always enabled.
    virtual bool IsEnabled() const { return true; }
    /// Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend void ReportHookFailure(Component&, Hook, std::exception_ptr) noexcept;
    struct State {
        GameObject* object = nullptr;
        uint32_t hooks = 0;      // which per-frame and event hooks the class overrides
        bool awoken = false;     // Awake has run
        bool live = false;       // OnEnable has run without a matching OnDisable
        bool started = false;    // Start has run (behaviours)
        bool startQueued = false;
        bool destroying = false;
        uint16_t failedHooks = 0;  // hooks whose failure was reported already, by Hook
        int32_t listSlot[3] = {-1, -1, -1};  // places in the Update, FixedUpdate, LateUpdate lists
    };
    State state_;
};

}  // namespace prowl
