// Scene objects: identity, activation, hierarchy and placement.
#include "engine/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace prowl {

// Keeps a scene object's name, tag, layer, place in the hierarchy and components, and tells its
// World when these change. World placement is computed lazily: a change marks the object and its
// descendants stale, and Recompute rebuilds it from the parent's placement. Activation is
// refreshed through the World once the object has been admitted.
GameObject::GameObject(World& world, std::string name, uint64_t serial) {
    data_.world = &world;
    data_.name = std::move(name);
    data_.serial = serial;
}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    if (name == data_.name) return;
    // The new name is in place before the World hears of it, and the old one is passed along
    // because the object no longer holds it.
    std::string old = std::exchange(data_.name, std::move(name));
    data_.world->Renamed(*this, old, data_.tag);
}

void GameObject::SetTag(std::string tag) {
    if (tag == data_.tag) return;
    std::string old = std::exchange(data_.tag, std::move(tag));
    data_.world->Renamed(*this, data_.name, old);
}

void GameObject::SetLayer(int layer, bool withChildren) {
    if (layer < 0 || layer > 31) {
        Debug::Warn("GameObject: " + data_.name + " cannot take the layer " + std::to_string(layer) + " (0..31)");
        return;
    }
    data_.layer = static_cast<uint8_t>(layer);
    if (withChildren)
        for (GameObject* child : data_.children) child->SetLayer(layer, true);
}

void GameObject::SetActive(bool on) {
    if (data_.activeSelf == on) return;
    data_.activeSelf = on;
    // Before admission only the object's own flag is stored. A root counts as having an active
    // parent.
    if (data_.admitted) data_.world->RefreshActive(*this, data_.parent ? data_.parent->data_.activeInHierarchy : true);
}

bool GameObject::IsPersistent() const {
    const GameObject* o = this;
    while (o->data_.parent) o = o->data_.parent;
    // Only the root's flag decides; one set on a child has no effect here.
    return o->data_.persistent;
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->data_.parent) o = o->data_.parent;
    return *o;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    // Starts at the parent, so an object is not its own descendant; SetParent therefore tests for
    // itself separately.
    for (const GameObject* o = data_.parent; o; o = o->data_.parent)
        if (o == &other) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == data_.parent) return;
    if (!PROWL_ASSERT(parent != this && !(parent && parent->IsDescendantOf(*this)),
                      "SetParent: " + data_.name + " cannot go under itself or one of its descendants"))
        return;
    // Read before the links change, since afterwards these would be worked out from the new
    // parent.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (data_.parent) {
        auto& siblings = data_.parent->data_.children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    data_.parent = parent;
    if (parent) parent->data_.children.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes a
        // local 3. Where the parent's scale is 0, the world value is kept to avoid dividing by
        // zero.
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
    }
    // Needed above all without keepWorld, when the local values stay the same but the new parent
    // changes the world placement.
    Moved();
    if (data_.admitted) data_.world->RefreshActive(*this, parent ? parent->data_.activeInHierarchy : true);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        // For "Arm/Hand" the first pass takes "Arm" and leaves "Hand"; without a slash, substr
        // takes all the rest. An empty path returns this object.
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : at->data_.children)
            if (c->data_.name == part) { next = c; break; }
        // Only the first child of a matching name is followed; a later sibling of the same name is
        // not tried.
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

// Searches depth first, beginning with this object itself, so a match deep under the first child
// comes before the second child.
GameObject* GameObject::FindInDescendants(std::string_view name) {
    if (data_.name == name) return this;
    for (GameObject* c : data_.children)
        if (GameObject* f = c->FindInDescendants(name)) return f;
    return nullptr;
}

void GameObject::Invalidate() {
    data_.placed.stale = true;
    for (PlacementWatch* w = data_.watches; w; w = w->next) w->changed = true;
    // Stops at children already stale, relying on their descendants having been marked along with
    // them. This keeps repeated moves cheap.
    for (GameObject* child : data_.children)
        if (!child->data_.placed.stale) child->Invalidate();
}

void GameObject::Recompute() const {
    Placement& p = data_.placed;
    Mat4 local = Mat4::TRS(data_.localPosition, data_.localRotation, data_.localScale);
    if (const GameObject* parent = data_.parent) {
        const Placement& up = parent->Placed();
        p.matrix = up.matrix * local;
        p.position = up.matrix.TransformPoint(data_.localPosition);
        // Rotation and scale are combined separately from the matrix, which can also hold shear
        // when a turned child sits under an unevenly scaled parent.
        p.rotation = (parent->Rotation() * data_.localRotation).Normalized();
        p.scale = Scale(parent->LossyScale(), data_.localScale);
    } else {
        p.matrix = local;
        p.position = data_.localPosition;
        p.rotation = data_.localRotation;
        p.scale = data_.localScale;
    }
    p.stale = false;
}

void GameObject::Watch(PlacementWatch& watch) {
    watch.next = data_.watches;
    data_.watches = &watch;
    // Invalidate passes over children that are already stale, so a watch added to one could miss
    // the next change if it were not marked now.
    if (data_.placed.stale) watch.changed = true;
}

void GameObject::Unwatch(PlacementWatch& watch) {
    // Walks the links themselves instead of the nodes, so removing the first watch needs no
    // special case. A watch not in the list is left untouched.
    for (PlacementWatch** w = &data_.watches; *w; w = &(*w)->next) {
        if (*w != &watch) continue;
        *w = watch.next;
        watch.next = nullptr;
        return;
    }
}

// Requires a parent, as does SetParentedRotation: both read it without a check.
void GameObject::SetParentedPosition(Vec3 world) {
    SetLocalPosition(data_.parent->LocalToWorld().Inverse().TransformPoint(world));
}

void GameObject::SetParentedRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation((data_.parent->Rotation().Inverse() * world).Normalized());
}

void GameObject::Translate(Vec3 delta) { TranslateWorld(Rotation() * delta); }

void GameObject::Rotate(Vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; RotateYaw multiplies on the left
    // to turn about the world's up axis.
    SetLocalRotation((data_.localRotation * Quat::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z)).Normalized());
}

void GameObject::RotateYaw(float degrees) {
    SetRotation((Quat::AngleAxis(degrees, Vec3::Up()) * Rotation()).Normalized());
}

void GameObject::LookAt(Vec3 target) {
    Vec3 dir = target - Position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // kept.
    if (dir.LengthSquared() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, Vec3::Up()));
}

void GameObject::Attach(std::unique_ptr<Component> c, uint32_t hooks) {
    c->state_.object = this;
    c->state_.hooks = hooks;
    // Taken before the move, which leaves c empty. The owner and hooks are set first so that they
    // are in place when the World is told.
    Component& ref = *c;
    data_.components.push_back(std::move(c));
    data_.world->Attached(*this, ref);
}

Component* GameObject::GetByTypeName(std::string_view typeName) const {
    for (auto& c : data_.components) {
        if (c->state_.destroying) continue;
        // Climbs the base types, so asking for a base's name also finds a derived component; the
        // first one attached wins.
        for (const TypeInfo* t = &c->Type(); t; t = t->base)
            if (t->name == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace prowl
