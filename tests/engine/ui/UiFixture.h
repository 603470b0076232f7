// UiFixture: small builders for UI tests: canvases, boxes with images, buttons and a pointer trace.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace prowl::test {

/// A root canvas; at the default 1280 × 720 screen one canvas unit is one pixel and the
/// canvas's centre is the screen point (640, 360).
inline GameObject& MakeCanvas(World& w, std::string name, int sortingOrder = 0) {
    auto& o = w.Spawn(std::move(name));
    o.Add<Canvas>([&](Canvas& c) { c.sortingOrder = sortingOrder; });
    return o;
}

/// An element with an image, its centre `offset` canvas units from its parent's centre.
inline GameObject& MakeBox(World& w, GameObject& parent, std::string name, Vec2 offset, Vec2 size) {
    auto& o = w.Spawn(std::move(name), &parent);
    o.Add<RectTransform>([&](RectTransform& r) { r.sizeDelta = size; });
    o.SetLocalPosition({offset.x, offset.y, 0});
    o.Add<Image>();
    return o;
}

/// A box with a button that counts its clicks.
inline Button& MakeButton(World& w, GameObject& parent, std::string name, Vec2 offset, Vec2 size, int& clicks) {
    auto& b = MakeBox(w, parent, std::move(name), offset, size).Add<Button>();
    b.AddListener([&clicks] { ++clicks; });
    return b;
}

/// The screen point of a canvas offset at the default screen.
inline Vec2 ScreenAt(Vec2 offset) { return Vec2{640, 360} + offset; }

/// Writes "<object>.down <id>" and "<object>.up <id> click|noclick" for each pointer hook.
class PointerTrace : public Behaviour {
    PROWL_COMPONENT(PointerTrace, Behaviour)
public:
    std::vector<std::string>* lines = nullptr;
    void OnPointerDown(const PointerEvent& e) override {
        lines->push_back(Object().Name() + ".down " + std::to_string(e.pointerId));
    }
    void OnPointerUp(const PointerEvent& e) override {
        lines->push_back(Object().Name() + ".up " + std::to_string(e.pointerId) + (e.isClick ? " click" : " noclick"));
    }
};

}  // namespace prowl::test
