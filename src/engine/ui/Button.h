// Button: a UI element that runs its bound operations and listeners when clicked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace prowl {

/// Pictures a button swaps into its image; a null picture keeps the image's own.
struct SpriteState {
    SpriteHandle pressedSprite;    ///< while a pointer holds the button down
    SpriteHandle disabledSprite;   ///< while the button is not interactable
};

/// A click is a pointer going down and up on the button (see UISystem), or Click().
/// A click first calls the operations bound by the scene, in binding order, then the
/// listeners added at run time, in the order added. Nothing happens while the button is not
/// interactable, disabled or inactive. The button needs a graphic (usually an Image on the
/// same object) to be hit.
class Button : public Behaviour {
    PROWL_COMPONENT(Button, Behaviour)
public:
    using ListenerId = uint64_t;

    bool interactable = true;
    SpriteState spriteState;
    /// The image whose picture is swapped; empty means the Image on this object.
    Ref<Image> targetGraphic;

    /// Runs `fn` on every click until removed; returns an id for RemoveListener.
    ListenerId AddListener(std::function<void()> fn);
    void RemoveListener(ListenerId id);
    /// Removes the listeners added at run time; bound operations stay.
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }

    /// Binds a named operation of `target` (as its class's Bind lists it) to the click, with
    /// its text argument if it takes one. A click after the target is gone logs and skips it.
    /// Returns false, with a log line, when the target has no such operation.
    bool BindOperation(Component& target, std::string operation, std::optional<std::string> argument = std::nullopt);
    size_t BoundOperationCount() const { return bindings_.size(); }

    /// Clicks the button as a pointer would (tools, scenarios, keyboard shortcuts); by name
    /// it is the operation "Press".
    void Click();
    /// A pointer holds the button down now.
    bool IsPressed() const { return !pressedBy_.empty(); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Bind(Binder& b);

private:
    struct Binding {
        Ref<Component> target;
        std::string targetName;
        const OperationInfo* operation = nullptr;
        std::optional<std::string> argument;
    };
    struct Listener {
        ListenerId id;
        std::function<void()> fn;
    };
    Image* Target() const;
    void RefreshPicture();

    std::vector<Binding> bindings_;
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;
    std::vector<int> pressedBy_;
    bool swapped_ = false;   // this button has put a picture over its target's
};

}  // namespace prowl
