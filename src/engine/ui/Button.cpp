// Button clicks, bound operations, listeners and picture swaps.
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/BindEnabled.h"
#include "engine/ui/PointerEvent.h"

namespace prowl {

// Turns pointer presses into clicks and shows the picture that fits the button's state. The
// pointer hooks keep the ids of the pointers holding the button, RefreshPicture derives the
// override sprite from that list and the interactable flag, and Click runs the bound operations
// before the listeners. Listener ids come from a counter that advances even for an empty function,
// so such a call returns an id that matches no entry.
Button::ListenerId Button::AddListener(std::function<void()> fn) {
    ListenerId id = nextListener_++;
    if (fn) listeners_.push_back({id, std::move(fn)});
    return id;
}

void Button::RemoveListener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.id == id; }),
                     listeners_.end());
}

void Button::RemoveAllListeners() { listeners_.clear(); }

bool Button::BindOperation(Component& target, std::string operation, std::optional<std::string> argument) {
    // Resolved once and kept as a pointer, so Click needs no lookup by name; the OperationInfo has
    // to outlive the binding.
    const OperationInfo* op = target.Type().FindOperation(operation);
    if (!op) {
        Debug::Error("Button: " + Object().Name() + " cannot bind " + std::string(target.Type().name) +
                     " without an operation " + operation);
        return false;
    }
    // The target's name is copied now because Click still needs it for its warning once the target
    // itself is gone.
    bindings_.push_back({Ref<Component>(target), target.Object().Name(), op, std::move(argument)});
    return true;
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // A click runs what was bound when it began; handlers that add or remove take effect next time.
    std::vector<Binding> bindings = bindings_;
    // Walking a copy also keeps the loop valid when a handler grows or clears listeners_. A
    // listener removed by an earlier handler still runs in this click.
    std::vector<Listener> listeners = listeners_;
    for (const Binding& b : bindings) {
        // Looked up just before each call, since an earlier operation in the same click may have
        // removed this target.
        Component* target = b.target.Get();
        if (!target) {
            Debug::Warn("Button: " + Object().Name() + " skipped " + b.operation->name + " of " + b.targetName +
                        ", which is gone");
            continue;
        }
        b.operation->call(*target, b.argument.value_or(std::string()));
    }
    for (const Listener& l : listeners) l.fn();
}

void Button::OnPointerDown(const PointerEvent& e) {
    // Ids are kept rather than a flag: with pointers 1 and 2 down, lifting 1 leaves 2 in the list
    // and the button stays pressed.
    if (std::find(pressedBy_.begin(), pressedBy_.end(), e.pointerId) == pressedBy_.end()) pressedBy_.push_back(e.pointerId);
    RefreshPicture();
}

void Button::OnPointerUp(const PointerEvent& e) {
    // The pointer is released and the picture updated before Click, so handlers no longer see this
    // pointer as holding the button.
    pressedBy_.erase(std::remove(pressedBy_.begin(), pressedBy_.end(), e.pointerId), pressedBy_.end());
    RefreshPicture();
    if (e.isClick) Click();
}

// Forgets held pointers so that a pointer-up missed while disabled cannot leave the button
// pressed. The override is cleared only if this button set it.
void Button::OnDisable() {
    pressedBy_.clear();
    if (swapped_)
        if (Image* img = Target()) img->SetOverrideSprite(nullptr);
    swapped_ = false;
}

// `interactable` is a plain field, so writing it triggers nothing; this refresh each frame brings
// the change to the picture.
void Button::LateUpdate() { RefreshPicture(); }

Image* Button::Target() const { return targetGraphic ? targetGraphic.Get() : Object().Get<Image>(); }

void Button::RefreshPicture() {
    Image* img = Target();
    if (!img) return;
    // Disabled takes precedence over pressed. With no picture wanted but one still swapped in, the
    // null handle goes through once, clears the override and resets swapped_.
    SpriteHandle want;
    if (!interactable) want = spriteState.disabledSprite;
    else if (IsPressed()) want = spriteState.pressedSprite;
    // Leave the image alone unless this button is showing, or has to show, a picture over it.
    if (!want && !swapped_) return;
    img->SetOverrideSprite(want);
    swapped_ = want != nullptr;
}

void Button::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("interactable", &Button::interactable);
    b.ReadOnly("pressed", &Button::IsPressed);
    // "Press" clicks wherever the button is on screen, even scrolled out of view.
    b.Operation("Press", &Button::Click);
}

}  // namespace prowl
