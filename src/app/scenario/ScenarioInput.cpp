// Scenario commands that drive input: control-kit buttons and axes, keys and UI pointers.
#include "app/scenario/ScenarioInput.h"

#include "app/scenario/ScenarioRunner.h"
#include "engine/FieldCodec.h"
#include "engine/World.h"
#include "engine/input/ControlKit.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/ui/UISystem.h"

namespace prowl {
namespace {

// Scripted pointers keep clear of the ids a window gives the mouse and fingers.
constexpr int ScenarioPointer = 900;

using Args = std::vector<std::string>;

ControlKit& Kit(ScenarioRunner& r) { return r.GetWorld().Service<Input>().Kit(); }

// The element's centre when a tap there would land on it; otherwise why not.
std::string Target(ScenarioRunner& r, const std::string& sel, Vec2& at) {
    GameObject* o = r.Resolve(sel);
    if (!o) return "no active " + sel;
    UISystem& ui = r.GetWorld().Service<UISystem>();
    auto centre = ui.ScreenCenterOf(*o);
    if (!centre) return sel + " is not on a canvas";
    if (!ui.IsHittable(o)) return sel + " is not hit (zero size or scale, or covered)";
    at = *centre;
    return {};
}

std::string KeyCommand(const Args& a, bool down) {
    auto key = KeyFromName(a[0]);
    if (!key) return "no key named " + a[0];
    Input::Current().PostKey(*key, down);
    return {};
}

}  // namespace

std::vector<InputCommandSpec> ScenarioInputCommands() {
    return {
        {{"hold"}, "W", [](ScenarioRunner& r, const Args& a) {
             Kit(r).Hold(a[0]);
             return std::string();
         }},
        {{"release"}, "W", [](ScenarioRunner& r, const Args& a) {
             Kit(r).Release(a[0]);
             return std::string();
         }},
        {{"axis"}, "W N", [](ScenarioRunner& r, const Args& a) {
             double v = 0;
             ParseFloat(a[1], v);
             Kit(r).SetAxis(a[0], static_cast<float>(v));
             return std::string();
         }},
        {{"key", "down"}, "W", [](ScenarioRunner& r, const Args& a) {
             r.GetWorld().Service<Input>();
             return KeyCommand(a, true);
         }},
        {{"key", "up"}, "W", [](ScenarioRunner& r, const Args& a) {
             r.GetWorld().Service<Input>();
             return KeyCommand(a, false);
         }},
        {{"click"}, "S", [](ScenarioRunner& r, const Args& a) {
             Vec2 at;
             std::string problem = Target(r, a[0], at);
             if (problem.empty()) r.GetWorld().Service<UISystem>().Tap(at, ScenarioPointer);
             return problem;
         }},
        {{"drag"}, "S N N", [](ScenarioRunner& r, const Args& a) {
             // Down on the element, moved by (DX, DY) pixels in small steps, up: one frame routes it all.
             Vec2 at;
             std::string problem = Target(r, a[0], at);
             if (!problem.empty()) return problem;
             double dx = 0, dy = 0;
             ParseFloat(a[1], dx);
             ParseFloat(a[2], dy);
             UISystem& ui = r.GetWorld().Service<UISystem>();
             const Vec2 by{static_cast<float>(dx), static_cast<float>(dy)};
             constexpr int Steps = 12;
             ui.PointerDown(ScenarioPointer, at);
             for (int i = 1; i <= Steps; ++i) ui.PointerMove(ScenarioPointer, at + by * (static_cast<float>(i) / Steps));
             ui.PointerUp(ScenarioPointer, at + by);
             return std::string();
         }},
        {{"down"}, "S", [](ScenarioRunner& r, const Args& a) {
             Vec2 at;
             std::string problem = Target(r, a[0], at);
             if (problem.empty()) r.GetWorld().Service<UISystem>().PointerDown(ScenarioPointer, at);
             return problem;
         }},
        {{"up"}, "S", [](ScenarioRunner& r, const Args& a) {
             // The pointer goes up where the element is, or where it went down if it is gone.
             UISystem& ui = r.GetWorld().Service<UISystem>();
             if (!ui.IsPointerDown(ScenarioPointer)) return std::string("no pointer is down");
             Vec2 at;
             GameObject* o = r.Resolve(a[0]);
             auto centre = o ? ui.ScreenCenterOf(*o) : std::nullopt;
             at = centre.value_or(Vec2{});
             ui.PointerUp(ScenarioPointer, at);
             return std::string();
         }},
    };
}

}  // namespace prowl
