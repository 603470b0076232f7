// Mission UI pieces built from the UI kit.
#include "content/town/MissionUi.h"

#include "content/ui/UiKit.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace prowl {

// Builds the mission UI as objects under a given parent, delegating the drawing to the UI kit and
// returning the new root object so the caller can attach more to it. Panels cover their parent;
// texts, buttons and sliders are placed from its middle. NameButton goes through MissionButton, so
// both share one look, and adds only the click binding.
GameObject& MissionPanel(GameObject& parent, std::string name, Vec2 size, bool shade, Vec2 card) {
    GameObject& panel = UiStretched(parent, std::move(name));
    // The shade takes the presses that miss the card, so nothing behind the panel is hit.
    panel.Add<Image>([&](Image& im) { im.color = shade ? MissionStyle::Shade : Color{0, 0, 0, 0.01f}; });
    // The name was moved into the panel above, so the card's name is read back from the panel.
    UiPicture(UiElement(panel, panel.Name() + "Card", {0.5f, 0.5f}, card, size), "rounded", MissionStyle::Card);
    return panel;
}

GameObject& MissionText(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, int fontSize,
                        Color color) {
    GameObject& o = UiElement(parent, std::move(name), {0.5f, 0.5f}, position, size);
    UiLabel(o, std::move(text), fontSize, TextAlign::MiddleCenter, color);
    return o;
}

GameObject& MissionButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption, Color color,
                          int captionSize) {
    return UiCaptionButton(parent, std::move(name), position, size, std::move(caption), color, captionSize);
}

GameObject& NameButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption, Color color,
                       Component& target, const char* operation) {
    // The name is copied here, not moved, because the binding below still needs it as the
    // operation's argument.
    GameObject& button = MissionButton(parent, name, position, size, std::move(caption), color);
    button.Get<Button>()->BindOperation(target, operation, name);
    return button;
}

GameObject& MissionSlider(GameObject& parent, std::string name, Vec2 position, std::string caption, float value) {
    // With position x = 0 the caption spans -260 to -120 and the bar -100 to 180, leaving a gap of
    // 20.
    UiLabel(UiElement(parent, name + "Caption", {0.5f, 0.5f}, position + Vec2{-190, 0}, {140, 40}), std::move(caption), 24,
            TextAlign::MiddleRight);
    GameObject& bar = UiElement(parent, name, {0.5f, 0.5f}, position + Vec2{40, 0}, {280, 18});
    UiPicture(bar, "bar", Color{1, 1, 1, 0.25f});
    GameObject& fill = UiStretched(bar, name + "Fill");
    // Fill and knob ignore presses, so these land on the bar, which holds the Slider.
    UiPicture(fill, "bar", MissionStyle::Accent).raycastTarget = false;
    GameObject& knob = UiElement(bar, name + "Knob", {0, 0.5f}, {0, 0}, {34, 16});
    UiPicture(knob, "circle").raycastTarget = false;
    // The value is set last, once the slider knows its fill and knob.
    bar.Add<Slider>([&](Slider& s) {
        s.fillRect = fill.Get<RectTransform>();
        s.handleRect = knob.Get<RectTransform>();
    }).SetValue(value);
    return bar;
}

}  // namespace prowl
