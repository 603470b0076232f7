// MouseAsTouchRow: its caption and buttons.
#include "content/town/MouseAsTouchRow.h"

#include <string>

#include "content/town/MissionUi.h"
#include "content/ui/UiKit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/MouseAsTouchMark.h"
#include "game/presentation/UICompatibility.h"

namespace prowl {

// Builds a settings row whose two buttons call SetCompatibility on the row's single
// UICompatibility, one with the text "true" and one with "false". A MouseAsTouchMark on the same
// row receives both buttons' images and the two colours to tell them apart.
UICompatibility& MouseAsTouchRow(GameObject& panel, Vec2 position) {
    GameObject& row = UiElement(panel, "MouseAsTouch", {0.5f, 0.5f}, position, {520, 44});
    UICompatibility& setting = row.Add<UICompatibility>();
    UiLabel(UiElement(row, "MouseAsTouchCaption", {0.5f, 0.5f}, {-110, 0}, {280, 40}), "鼠标操作摇杆和按钮", 24,
            TextAlign::MiddleRight);
    struct Choice {
        const char* name;
        const char* caption;
        const char* value;
        float x;
    };
    MouseAsTouchMark& mark = row.Add<MouseAsTouchMark>([](MouseAsTouchMark& m) {
        m.chosen = MissionStyle::Accent;
        m.other = MissionStyle::Calm;
    });
    for (const Choice& c : {Choice{"SetCompatibility", "开", "true", 90}, Choice{"UICompatibility_SetCompatibility", "关", "false", 190}}) {
        GameObject& button = MissionButton(row, c.name, {c.x, 0}, {80, 40}, c.caption, MissionStyle::Calm, 24);
        // The value is bound as text, and the same text picks the mark's field below: "true" fills
        // onButton, and any other value would land in offButton.
        button.Get<Button>()->BindOperation(setting, "SetCompatibility", std::string(c.value));
        (std::string(c.value) == "true" ? mark.onButton : mark.offButton) = *button.Get<Image>();
    }
    return setting;
}

}  // namespace prowl
