// RawImage: a whole picture from memory (a downloaded banner, a rendered view) in a UI element.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace prowl {

class RawImage : public Graphic {
    PROWL_COMPONENT(RawImage, Graphic)
public:
    SpriteHandle texture;            ///< null draws a plain rectangle of `color`
    /// Part of the picture shown, in fractions of it: x, y of the bottom-left corner, width, height.
    Vec4 uvRect{0, 0, 1, 1};

    std::string TextureName() const { return texture ? texture->name : std::string(); }

    static void Bind(Binder& b);
};

}  // namespace prowl
