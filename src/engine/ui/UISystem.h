// UISystem: screen size, layout of UI elements on the screen, hit testing and pointer routing.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/WorldService.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCatalog.h"

namespace prowl {

class Behaviour;
class Canvas;
class GameObject;
class Graphic;
class World;

/// Where an element lies: its rectangle in its own units (the pivot at the origin) and the
/// map from those units to screen pixels. Valid until something moves, resizes or reparents.
struct UILayout {
    Affine2 toScreen;
    Vec2 rectMin, rectMax;

    Vec2 Size() const { return rectMax - rectMin; }
    /// Area on the screen in square pixels; 0 when the size or a scale on the way is zero.
    float ScreenArea() const;
    ScreenRect Bounds() const;
    Vec2 ScreenCenter() const { return toScreen.Apply((rectMin + rectMax) * 0.5f); }
    bool Contains(Vec2 screen) const;
};

/// One drawn element, in draw order (back to front).
struct UIDrawItem {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;   ///< the canvas whose order it is drawn in
    UILayout layout;
    /// Set below a RectMask: the screen rectangle the element is drawn and hit inside.
    std::optional<ScreenRect> clip;

    /// Whether a pointer at that screen point lands on the element (its clip included).
    bool Covers(Vec2 screen) const { return (!clip || clip->Contains(screen)) && layout.Contains(screen); }
};

/// The UI of the current world. Screen coordinates are pixels, origin at the bottom-left,
/// y up; backends flip their window coordinates into this.
///
/// Pointers (the mouse, each finger) are fed by backends and scenario scripts; the feed is
/// queued and routed in step 4 of the frame, in the order fed. Routing rules:
/// - a pointer-down goes to the topmost element under it that is hit (see Graphic), canvases
///   by sorting order and, within one, later siblings over earlier ones;
/// - the pointer-down and pointer-up hooks are called on the live behaviours of the element
///   hit; when none of them has such a hook, on those of its nearest ancestor that has one
///   (so a label passes its presses to the button it sits on);
/// - the pointer-up goes to the element that took the pointer-down, wherever the pointer is
///   then; its `isClick` says whether it came up on that same element (buttons click then);
/// - movements of a held pointer drag the nearest PointerDragHandler at or above the pressed
///   element (see PointerDragHandler).
/// With the control kit's UI compatibility off, on-screen joystick and buttons take a
/// pointer-down inside them before this rule, even under other elements. With its mouse as
/// touch off, the mouse's pointer-down passes through them to the topmost element outside
/// every on-screen control.
class UISystem : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::UI; }
    /// The pointer id of the mouse; fingers and scripts use others.
    static constexpr int MousePointer = 0;
    static constexpr float DragThreshold = 10;   ///< pixels a pointer moves before an enclosing element drags

    explicit UISystem(World& world);
    static UISystem& Current();

    /// The screen (window) in pixels; default 1280 × 720. Non-positive sizes are refused.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size);

    // --- the pointer feed: routed in step 4 of the next frame -----------------------------
    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    /// Down and up at one place within one frame.
    void Tap(Vec2 position, int pointerId = 0);
    /// Whether a routed pointer is held down now.
    bool IsPointerDown(int pointerId) const;
    size_t PointersDown() const { return pointers_.size(); }

    // --- layout and hit testing (on demand, from the current placement) ---------------------
    /// None when the object is not below a canvas.
    std::optional<UILayout> LayoutOf(const GameObject& object) const;
    std::optional<ScreenRect> ScreenRectOf(const GameObject& object) const;
    std::optional<Vec2> ScreenCenterOf(const GameObject& object) const;
    /// A screen point in the element's own units (pivot at the origin); none when the element
    /// is not below a canvas or is flattened by a zero scale.
    std::optional<Vec2> ScreenToLocal(const GameObject& object, Vec2 screen) const;
    /// Every drawn element of active, enabled canvases, back to front; elements wholly
    /// clipped away by a RectMask are left out.
    std::vector<UIDrawItem> DrawList() const;
    /// The topmost element hit at that point, or null.
    GameObject* HitTest(Vec2 screen) const;
    bool IsOverUI(Vec2 screen) const { return HitTest(screen) != nullptr; }
    /// Whether a tap at the element's centre would land on it (or on one of its children):
    /// false when absent, inactive, of zero size or scale, on no enabled canvas, or covered.
    bool IsHittable(const GameObject* object) const;

    // --- language ------------------------------------------------------------------------
    /// The catalog texts are drawn through (Text::Drawn); empty, the default: the canonical
    /// language, every text drawn as it is kept.
    void SetCatalog(TextCatalog catalog) { catalog_ = std::move(catalog); }
    const TextCatalog& Catalog() const { return catalog_; }

    void RoutePointers(World& world) override;

private:
    enum class FeedKind { Down, Move, Up };
    struct Feed {
        FeedKind kind;
        int pointerId;
        Vec2 position;
    };
    struct PointerState {
        int pointerId = 0;
        Vec2 pressPosition, position, dragFrom;
        Ref<GameObject> pressTarget;
        Ref<Behaviour> dragTarget;
        bool dragging = false;
        bool clickCancelled = false;
    };

    void RouteDown(World& world, int pointerId, Vec2 position);
    void RouteMove(int pointerId, Vec2 position);
    void RouteUp(World& world, int pointerId, Vec2 position);
    /// The element that takes a pointer-down at `position` whose topmost hit is `hit`.
    GameObject* PressTargetAt(World& world, Vec2 position, GameObject* hit) const;
    /// The element a pointer lands on: the topmost hit, or for the mouse with mouse as touch
    /// off the topmost outside every on-screen control.
    GameObject* PressedAt(World& world, int pointerId, Vec2 position) const;
    GameObject* TopmostControlAt(Vec2 position) const;
    GameObject* HitOutsideControls(Vec2 position) const;
    PointerState* FindPointer(int pointerId);

    World& world_;
    Vec2 screenSize_{1280, 720};
    std::vector<Feed> feed_;
    std::vector<PointerState> pointers_;
    TextCatalog catalog_;
};

}  // namespace prowl
