// Text: a UTF-8 label drawn in a UI element.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace prowl {

/// Where the lines sit in the element's rectangle.
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// Labels are hit targets like images (a label on a button passes its presses to the button);
/// clear `raycastTarget` on a label laid over other controls.
///
/// `text` is the canonical text (the game's own language), which gameplay, scenarios and logs
/// read; the renderer draws `Drawn()`, the text in the language of the world's catalog.
class Text : public Graphic {
    PROWL_COMPONENT(Text, Graphic)
public:
    std::string text;             ///< UTF-8; "\n" breaks a line
    int fontSize = 14;            ///< canvas units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;             ///< break lines at the element's width; otherwise they overflow
    float lineSpacing = 1;

    /// The text as drawn: `text` through the UI's catalog (UISystem::Catalog).
    std::string Drawn() const;

    static void Bind(Binder& b);
};

}  // namespace prowl
