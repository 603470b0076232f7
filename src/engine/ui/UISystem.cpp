// UISystem: layout from canvases down, draw order, hit tests and the routing of pointers.
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/ControlButton.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectMask.h"

namespace prowl {
namespace {

// Places elements from their root canvas down, lists what is drawn, and sends pointer input to the
// object beneath it. Layouts are worked out afresh for each query, so a hit test sees the objects
// as they stand at that moment. DrawList runs from back to front and the hit tests read it
// backwards, so a press reaches what is drawn on top. Pointer calls wait in feed_ until
// RoutePointers replays them in order; a press leaves a PointerState that keeps its targets for
// the moves and the release that follow.
constexpr float MinimumArea = 1e-6f;  // square pixels; below this an element cannot be hit

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

/// The canvas at the top of the object's chain, whose rectangle is the screen.
const GameObject* RootCanvasObject(const GameObject& object) {
    const GameObject* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o->Get<Canvas>()) root = o;
    return root;
}

// Canvas units have their origin at the middle of the screen. A 1920 × 1080 screen at scale 2
// gives a rectangle from (-480, -270) to (480, 270), and its upper corner maps to 480 * 2 + 960 =
// 1920 across.
UILayout CanvasLayout(const Canvas& canvas, Vec2 screen) {
    float scale = canvas.ScaleFactor(screen);
    Vec2 size = screen * (1.0f / scale);
    return {Affine2::Translation(screen * 0.5f) * Affine2::Scaling({scale, scale}), size * -0.5f, size * 0.5f};
}

// Anchors pick a span of the parent, sizeDelta is added to its size, and the local position shifts
// the pivot. In a parent from -50 to 50, anchors 0.25 and 0.75 span -25 to 25; a sizeDelta of 10
// makes the width 60, and a pivot of 0.5 gives -30 to 30 around 0. Without a RectTransform the
// child fills its parent.
UILayout ChildLayout(const UILayout& parent, const GameObject& child) {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
    if (const auto* rt = child.Get<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
    }
    Vec2 parentSize = parent.Size();
    Vec2 low = parent.rectMin + Mul(parentSize, anchorMin);
    Vec2 high = parent.rectMin + Mul(parentSize, anchorMax);
    Vec2 size = (high - low) + sizeDelta;
    Vec3 local = child.LocalPosition();
    Vec2 pivotAt = low + Mul(high - low, pivot) + Vec2{local.x, local.y};
    Vec3 scale = child.LocalScale();
    UILayout out;
    out.toScreen = parent.toScreen * Affine2::Placement(pivotAt, child.LocalRotation(), {scale.x, scale.y});
    // The rectangle is stored relative to the pivot, so rotation and scale act around that point.
    out.rectMin = Mul(size, pivot) * -1.0f;
    out.rectMax = Mul(size, Vec2{1 - pivot.x, 1 - pivot.y});
    return out;
}

// Either hook is enough, so an object that listens only for releases can still become the press
// target.
bool HandlesPointer(const GameObject& o) {
    for (auto& c : o.Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && b->IsActiveAndEnabled() && (b->Hooks() & (HookPointerDown | HookPointerUp))) return true;
    }
    return false;
}

/// The hit object, or its nearest ancestor with pointer hooks.
GameObject* PointerHandlerFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->Parent())
        if (HandlesPointer(*o)) return o;
    return nullptr;
}

// The handler may sit on an ancestor of the pressed object. It is returned as a Behaviour so that
// a Ref can hold it between events, and callers cast it back to the drag interface.
Behaviour* DragHandlerFor(GameObject* pressed) {
    for (GameObject* o = pressed; o; o = o->Parent())
        for (auto& c : o->Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && b->IsActiveAndEnabled() && dynamic_cast<PointerDragHandler*>(b)) return b;
        }
    return nullptr;
}

/// An on-screen joystick or control-kit button at or above the object.
GameObject* KitControlFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->Parent()) {
        auto* button = o->Get<ControlButton>();
        auto* stick = o->Get<Joystick>();
        if ((button && button->IsActiveAndEnabled()) || (stick && stick->IsActiveAndEnabled())) return o;
    }
    return nullptr;
}

bool IsHitTarget(const UIDrawItem& item) {
    return item.graphic->raycastTarget && item.layout.ScreenArea() > MinimumArea;
}

/// Every canvas between the object and its root is enabled.
bool CanvasesAboveEnabled(const GameObject& object) {
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        if (const auto* c = o->Get<Canvas>(); c && !c->IsEnabled()) return false;
    return true;
}

std::optional<ScreenRect> Overlap(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    if (!a) return b;
    // Rectangles that lie apart give a minimum above the maximum, which IsEmpty detects: 0 to 10
    // and 20 to 30 give 20 to 10.
    return ScreenRect{{std::max(a->min.x, b.min.x), std::max(a->min.y, b.min.y)},
                      {std::min(a->max.x, b.max.x), std::min(a->max.y, b.max.y)}};
}

bool IsEmpty(const ScreenRect& r) { return r.max.x <= r.min.x || r.max.y <= r.min.y; }

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Adds an object before its children, so children are drawn over it. A graphic outside the clip is
// left out, but the walk goes on, because children may reach beyond their parent's rectangle.
void Walk(GameObject& object, const UILayout& layout, Canvas& canvas, const std::optional<ScreenRect>& clip,
          std::vector<UIDrawItem>& out) {
    if (auto* g = object.Get<Graphic>(); g && g->IsActiveAndEnabled() && (!clip || Overlaps(*clip, layout.Bounds())))
        out.push_back({&object, g, &canvas, layout, clip});
    // A mask narrows the clip for its children alone; its own graphic was added above with the
    // outer clip.
    std::optional<ScreenRect> inner = clip;
    if (const auto* mask = object.Get<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        inner = Overlap(clip, layout.Bounds());
        if (IsEmpty(*inner)) return;  // nothing below can show
    }
    for (GameObject* child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (const auto* nested = child->Get<Canvas>(); nested && (!nested->IsEnabled() || nested->overrideSorting))
            continue;  // hidden, or drawn in its own turn
        Walk(*child, ChildLayout(layout, *child), canvas, inner, out);
    }
}

void Deliver(World& world, GameObject& target, bool down, const PointerEvent& e) {
    world.ForEachLiveBehaviour(target, down ? HookPointerDown : HookPointerUp, [&](Behaviour& b) {
        if (down) b.OnPointerDown(e);
        else b.OnPointerUp(e);
    });
}

}  // namespace

// --- layout ---------------------------------------------------------------------------------

float UILayout::ScreenArea() const {
    Vec2 size = Size();
    // Tested before multiplying, since two negative sides would give a positive area.
    if (size.x <= 0 || size.y <= 0) return 0;
    // A mirrored element has a negative determinant, hence the absolute value. At scale 2 a 10 × 5
    // element covers 4 * 50 = 200 square pixels.
    return std::fabs(toScreen.Determinant()) * size.x * size.y;
}

ScreenRect UILayout::Bounds() const {
    // All four corners are needed because a rotated element reaches beyond its two transformed
    // extremes: a square of side 10 turned by 45 degrees has bounds about 14.1 wide.
    Vec2 corners[4] = {toScreen.Apply(rectMin), toScreen.Apply({rectMax.x, rectMin.y}), toScreen.Apply(rectMax),
                       toScreen.Apply({rectMin.x, rectMax.y})};
    ScreenRect r{corners[0], corners[0]};
    for (Vec2 c : corners) {
        r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
        r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
    }
    return r;
}

bool UILayout::Contains(Vec2 screen) const {
    auto inverse = toScreen.Inverse();
    // Without an inverse the screen point has no local place, so the element contains nothing.
    if (!inverse) return false;
    Vec2 p = inverse->Apply(screen);
    return p.x >= rectMin.x && p.x <= rectMax.x && p.y >= rectMin.y && p.y <= rectMax.y;
}

UISystem::UISystem(World& world) : world_(world) {}

UISystem& UISystem::Current() { return World::Current().Service<UISystem>(); }

void UISystem::SetScreenSize(Vec2 size) {
    // Written as a negated test so that not-a-number sizes are refused too; the previous size then
    // stays in force.
    if (!(size.x > 0 && size.y > 0)) {
        Debug::Warn("UISystem: refused the screen size " + FieldCodec<Vec2>::Write(size));
        return;
    }
    screenSize_ = size;
}

std::optional<UILayout> UISystem::LayoutOf(const GameObject& object) const {
    const GameObject* root = RootCanvasObject(object);
    if (!root) return std::nullopt;
    std::vector<const GameObject*> chain;
    // Gathered from the object upwards and applied in reverse, as each layout needs its parent's.
    // The root is left out because its rectangle comes from the screen and not from its own
    // transform.
    for (const GameObject* o = &object; o != root; o = o->Parent()) chain.push_back(o);
    UILayout layout = CanvasLayout(*root->Get<Canvas>(), screenSize_);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) layout = ChildLayout(layout, **it);
    return layout;
}

std::optional<ScreenRect> UISystem::ScreenRectOf(const GameObject& object) const {
    auto layout = LayoutOf(object);
    if (!layout) return std::nullopt;
    return layout->Bounds();
}

std::optional<Vec2> UISystem::ScreenCenterOf(const GameObject& object) const {
    auto layout = LayoutOf(object);
    if (!layout) return std::nullopt;
    return layout->ScreenCenter();
}

std::optional<Vec2> UISystem::ScreenToLocal(const GameObject& object, Vec2 screen) const {
    auto layout = LayoutOf(object);
    if (!layout) return std::nullopt;
    auto inverse = layout->toScreen.Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(screen);
}

std::vector<UIDrawItem> UISystem::DrawList() const {
    std::vector<Canvas*> turns;
    // Walk stops at a disabled canvas, but a canvas with its own turn is not reached through its
    // parents, so the canvases above it are checked here.
    for (Canvas* c : world_.FindAllOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->SortsOnItsOwn() && CanvasesAboveEnabled(c->Object())) turns.push_back(c);
    // Found in creation order, so equal orders keep the newer canvas on top.
    std::stable_sort(turns.begin(), turns.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UIDrawItem> out;
    // Each turn starts without a clip, so masks above a canvas that sorts on its own do not cut
    // it.
    for (Canvas* c : turns)
        if (auto layout = LayoutOf(c->Object())) Walk(c->Object(), *layout, *c, std::nullopt, out);
    return out;
}

GameObject* UISystem::HitTest(Vec2 screen) const {
    auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (IsHitTarget(*it) && it->Covers(screen)) return it->object;
    return nullptr;
}

bool UISystem::IsHittable(const GameObject* object) const {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto layout = LayoutOf(*object);
    if (!layout || layout->ScreenArea() <= MinimumArea) return false;
    // Only the centre is tried. A hit on a descendant counts, such as the label on a button, while
    // anything else drawn over the centre makes the object not hittable.
    GameObject* hit = HitTest(layout->ScreenCenter());
    return hit && (hit == object || hit->IsDescendantOf(*object));
}

// --- the pointer feed ------------------------------------------------------------------------

void UISystem::PointerDown(int pointerId, Vec2 position) { feed_.push_back({FeedKind::Down, pointerId, position}); }

void UISystem::PointerMove(int pointerId, Vec2 position) {
    // Only the last place of a run of movements matters to the elements.
    if (!feed_.empty() && feed_.back().kind == FeedKind::Move && feed_.back().pointerId == pointerId) {
        // Only the newest waiting entry is merged, so a move never passes a press, a release or
        // another pointer's event.
        feed_.back().position = position;
        return;
    }
    feed_.push_back({FeedKind::Move, pointerId, position});
}

void UISystem::PointerUp(int pointerId, Vec2 position) { feed_.push_back({FeedKind::Up, pointerId, position}); }

void UISystem::Tap(Vec2 position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

bool UISystem::IsPointerDown(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.pointerId == pointerId; });
}

UISystem::PointerState* UISystem::FindPointer(int pointerId) {
    for (auto& p : pointers_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

// --- routing ----------------------------------------------------------------------------------

void UISystem::RoutePointers(World& world) {
    if (feed_.empty()) return;
    // Hooks may feed more pointers; those wait for the next frame.
    std::vector<Feed> batch;
    batch.swap(feed_);
    for (const Feed& f : batch) {
        switch (f.kind) {
            case FeedKind::Down: RouteDown(world, f.pointerId, f.position); break;
            case FeedKind::Move: RouteMove(f.pointerId, f.position); break;
            case FeedKind::Up: RouteUp(world, f.pointerId, f.position); break;
        }
    }
}

// Looks past targets that belong to no joystick or control button, so a control lying under a
// panel is still found.
GameObject* UISystem::TopmostControlAt(Vec2 position) const {
    auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (IsHitTarget(*it) && it->Covers(position))
            if (GameObject* control = KitControlFor(it->object)) return control;
    return nullptr;
}

GameObject* UISystem::HitOutsideControls(Vec2 position) const {
    auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (IsHitTarget(*it) && it->Covers(position) && !KitControlFor(it->object)) return it->object;
    return nullptr;
}

GameObject* UISystem::PressedAt(World& world, int pointerId, Vec2 position) const {
    const Input* input = world.FindService<Input>();
    // A mouse that does not act as touch passes through the on-screen controls to whatever lies
    // beneath them.
    if (input && pointerId == MousePointer && !input->Kit().MouseAsTouch()) return HitOutsideControls(position);
    return HitTest(position);
}

// With UI compatibility off, an on-screen control at this place takes the press even from under
// another element. Otherwise, or without an Input service, the press goes to the hit object or its
// nearest ancestor with pointer hooks.
GameObject* UISystem::PressTargetAt(World& world, Vec2 position, GameObject* hit) const {
    const Input* input = world.FindService<Input>();
    if (input && !input->Kit().UICompatibility())
        if (GameObject* control = TopmostControlAt(position)) return control;
    return PointerHandlerFor(hit);
}

void UISystem::RouteDown(World& world, int pointerId, Vec2 position) {
    if (FindPointer(pointerId)) {
        Debug::Warn("UISystem: pointer " + std::to_string(pointerId) + " went down again without going up");
        return;
    }
    GameObject* hit = PressedAt(world, pointerId, position);
    GameObject* target = PressTargetAt(world, position, hit);
    // Falls back to the hit object when nothing handles the press, so a drag can begin on a plain
    // picture inside a draggable parent.
    Behaviour* drag = DragHandlerFor(target ? target : hit);
    PointerState s;
    s.pointerId = pointerId;
    s.pressPosition = s.position = s.dragFrom = position;
    s.pressTarget = Ref<GameObject>(target);
    s.dragTarget = Ref<Behaviour>(drag);
    // A handler on the press target itself, as with Slider, drags from the first movement; one
    // elsewhere, above the target, waits for the threshold.
    s.dragging = drag && &drag->Object() == target;
    // Stored even without a target, because the drag and the release still need it, and before
    // delivery, so hooks already see the pointer as down.
    pointers_.push_back(s);
    if (!target) return;
    PointerEvent e;
    e.pointerId = pointerId;
    e.position = e.pressPosition = position;
    e.hit = hit;
    e.pressTarget = target;
    Deliver(world, *target, true, e);
}

void UISystem::RouteMove(int pointerId, Vec2 position) {
    PointerState* s = FindPointer(pointerId);
    if (!s || s->position == position) return;  // hovering, or not moved
    s->position = position;
    Behaviour* drag = s->dragTarget.Get();
    if (!drag || !drag->IsActiveAndEnabled()) return;
    if (!s->dragging) {
        // Measured from the press, not from the last move, so slow movement adds up. With a
        // threshold of 10, moves from 0 to 6 and then 12 start the drag at 12.
        if ((position - s->pressPosition).Length() < DragThreshold) return;
        s->dragging = true;
        // Keeps a button from being clicked when the press on it turned into dragging its parent.
        // A handler on the press target never gets here, so its click remains possible.
        s->clickCancelled = true;
    }
    PointerEvent e;
    e.pointerId = pointerId;
    e.position = position;
    e.pressPosition = s->pressPosition;
    // dragFrom stays at the press until the drag starts, so the first delta covers the whole
    // distance moved and nothing is lost to the threshold.
    e.delta = position - s->dragFrom;
    e.hit = HitTest(position);
    e.pressTarget = s->pressTarget.Get();
    s->dragFrom = position;
    dynamic_cast<PointerDragHandler*>(drag)->OnDrag(e);
}

void UISystem::RouteUp(World& world, int pointerId, Vec2 position) {
    // The release may lie away from the last move, so it is routed as a move first; that can still
    // start a drag and cancel the click.
    RouteMove(pointerId, position);
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.pointerId == pointerId; });
    if (it == pointers_.end()) return;
    // Copied and removed before the release hooks run, so IsPointerDown is already false for them.
    PointerState s = *it;
    pointers_.erase(it);
    GameObject* hit = PressedAt(world, pointerId, position);
    GameObject* target = s.pressTarget.Get();
    PointerEvent e;
    e.pointerId = pointerId;
    e.position = position;
    e.pressPosition = s.pressPosition;
    e.hit = hit;
    e.pressTarget = target;
    // The release is resolved by the same rules as the press, so a click needs both to lead to the
    // same object, which must still exist.
    e.isClick = target && !s.clickCancelled && PressTargetAt(world, position, hit) == target;
    // The drag ends before the target hears of the release. A handler whose drag never passed the
    // threshold, or that was disabled meanwhile, gets no end call.
    if (Behaviour* drag = s.dragTarget.Get(); drag && s.dragging && drag->IsActiveAndEnabled())
        dynamic_cast<PointerDragHandler*>(drag)->OnEndDrag(e);
    if (target) Deliver(world, *target, false, e);
}

}  // namespace prowl
