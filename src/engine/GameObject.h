// GameObject: a named, tagged scene object with placement, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Scene;

/// A scene object. Created through Scene::Spawn, World::Spawn or a template; destroyed with
/// Destroy() at the end of a frame. Code that keeps one across frames holds a Ref<GameObject>.
class GameObject : public Handled {
public:
    GameObject(World& world, std::string name, uint64_t serial);
    ~GameObject() override;

    // Objects come from the size-class pools too, so an object and its neighbours in
    // creation order share cache lines when a pass walks them.
    static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ComponentPool::Free(p, size); }

    // --- identity ----------------------------------------------------------------------
    const std::string& Name() const { return data_.name; }
    void SetName(std::string name);
    const std::string& Tag() const { return data_.tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return data_.tag == tag; }
    /// Render layer, 0..31 (see render/Layers.h); a new child takes its parent's layer.
    int Layer() const { return data_.layer; }
    /// Values outside 0..31 are logged and ignored; `withChildren` sets every descendant too.
    void SetLayer(int layer, bool withChildren = false);
    /// Creation order, unique within the process; lookups list matches in this order.
    uint64_t Serial() const { return data_.serial; }
    World& GetWorld() const { return *data_.world; }

    // --- activation --------------------------------------------------------------------
    bool ActiveSelf() const { return data_.activeSelf; }
    /// Active and every ancestor active.
    bool ActiveInHierarchy() const { return data_.activeInHierarchy; }
    void SetActive(bool on);
    /// Being destroyed at the end of this frame (still usable until then).
    bool IsDestroying() const { return data_.destroying; }
    bool IsPersistent() const;

    // --- hierarchy ---------------------------------------------------------------------
    GameObject* Parent() const { return data_.parent; }
    GameObject& Root();
    /// Reparents; with keepWorld the world placement stays, otherwise the local one.
    void SetParent(GameObject* parent, bool keepWorld = true);
    size_t ChildCount() const { return data_.children.size(); }
    GameObject& Child(size_t index) const { return *data_.children[index]; }
    const std::vector<GameObject*>& Children() const { return data_.children; }
    /// Descendant by path "A/B/C" of child names (active or not), or nullptr.
    GameObject* FindChild(std::string_view path) const;
    /// This object or a descendant with that name, depth first (active or not), or nullptr.
    GameObject* FindInDescendants(std::string_view name);
    bool IsDescendantOf(const GameObject& other) const;

    // --- placement ---------------------------------------------------------------------
    Vec3 LocalPosition() const { return data_.localPosition; }
    Quat LocalRotation() const { return data_.localRotation; }
    Vec3 LocalScale() const { return data_.localScale; }
    void SetLocalPosition(Vec3 p) { data_.localPosition = p; Moved(); }
    void SetLocalRotation(Quat r) { data_.localRotation = r; Moved(); }
    void SetLocalScale(Vec3 s) { data_.localScale = s; Moved(); }
    void SetLocalScale(float s) { SetLocalScale({s, s, s}); }
    // World placement. Roots (most moving things) read their local placement; a child's is
    // computed once after it or an ancestor changed and kept until the next change.
    Vec3 Position() const { return data_.parent ? Placed().position : data_.localPosition; }
    Quat Rotation() const { return data_.parent ? Placed().rotation : data_.localRotation; }
    Vec3 LossyScale() const { return data_.parent ? Placed().scale : data_.localScale; }
    void SetPosition(Vec3 world) {
        if (data_.parent) SetParentedPosition(world);
        else SetLocalPosition(world);
    }
    void SetRotation(Quat world) {
        if (data_.parent) SetParentedRotation(world);
        else SetLocalRotation(world);
    }
    /// Moves along the object's own axes (delta in local units of its rotation).
    void Translate(Vec3 delta);
    void TranslateWorld(Vec3 delta) { SetPosition(Position() + delta); }
    /// Turns about its own axes by Euler angles in degrees.
    void Rotate(Vec3 eulerDegrees);
    /// Turns about the world's up axis by `degrees`.
    void RotateYaw(float degrees);
    /// Faces a world point, keeping the world's up as up.
    void LookAt(Vec3 target);
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    const Mat4& LocalToWorld() const { return Placed().matrix; }
    /// Bumped on every placement change of this object.
    uint32_t PlacementVersion() const { return data_.placementVersion; }

    /// A flag the object raises when its world placement changes (it or an ancestor moved,
    /// turned, scaled or was reparented). The physics world watches the objects that carry
    /// its colliders and bodies, so that it carries only what moved into the simulation.
    /// A watch must be dropped before it or its object goes.
    struct PlacementWatch {
        bool changed = false;
        PlacementWatch* next = nullptr;  // the object's next watch
    };
    /// Raised at once when the placement has changed since it was last computed.
    void Watch(PlacementWatch& watch);
    void Unwatch(PlacementWatch& watch);
    /// Whether the watch was raised; lowers it and computes the placement, so that the next
    /// change raises it again.
    bool TakeChange(PlacementWatch& watch) const {
        if (!watch.changed) return false;
        watch.changed = false;
        Placed();
        return true;
    }

    // --- components --------------------------------------------------------------------
    /// Adds a component; `init` sets its fields before any hook runs.
    template <typename T, typename Init>
    T& Add(Init&& init) {
        auto c = std::make_unique<T>();
        init(*c);
        T& ref = *c;
        Attach(std::move(c), HookMaskOf<T>());
        return ref;
    }
    template <typename T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    template <typename T>
    T* Get() const {
        for (auto& c : data_.components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state_.destroying) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : data_.components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state_.destroying) out.push_back(t);
        return out;
    }
    /// This object first, then descendants depth first; `includeInactive` as named.
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = Get<T>()) return t;
        for (GameObject* child : data_.children)
            if (T* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// This object first, then its ancestors.
    template <typename T>
    T* GetInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return data_.components; }
    /// Component by class name (as declared to the runtime), or nullptr.
    Component* GetByTypeName(std::string_view typeName) const;

private:
    friend class World;
    friend class Component;
    friend class Behaviour;
    /// The world placement as last computed.
    struct Placement {
        Mat4 matrix;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
        bool stale = true;
    };
    void Attach(std::unique_ptr<Component> c, uint32_t hooks);
    void Moved() {
        ++data_.placementVersion;
        if (!data_.placed.stale) Invalidate();
    }
    /// Marks the object and its descendants stale and raises their watches. A stale object's
    /// descendants are all stale, so the walk stops at any it finds so.
    void Invalidate();
    /// The world placement, computed first when stale.
    const Placement& Placed() const {
        if (data_.placed.stale) Recompute();
        return data_.placed;
    }
    void Recompute() const;
    void SetParentedPosition(Vec3 world);
    void SetParentedRotation(Quat world);

    struct Data {
        World* world = nullptr;
        std::string name;
        std::string tag = "Untagged";
        uint64_t serial = 0;
        bool activeSelf = true;
        bool activeInHierarchy = false;  // becomes true when the runtime admits the object
        bool destroying = false;         // Destroy was called; goes at the end of the frame
        bool destroyed = false;          // being taken apart now
        bool persistent = false;         // roots only
        bool admitted = false;           // the runtime has taken the object in (after its build)
        bool indexed = false;            // listed in the world's lookup indices
        GameObject* parent = nullptr;
        std::vector<GameObject*> children;
        std::vector<std::unique_ptr<Component>> components;
        Vec3 localPosition{};
        Quat localRotation{};
        Vec3 localScale{1, 1, 1};
        uint32_t placementVersion = 0;
        mutable Placement placed;
        PlacementWatch* watches = nullptr;
        uint8_t layer = 0;
        size_t worldSlot = 0;            // index in the world's object list
    };
    Data data_;
};

}  // namespace prowl
