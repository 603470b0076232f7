// Icons: the named symbols UI pictures can show ("icon.heart", "icon.gold"...).
#pragma once

#include <string_view>
#include <vector>

#include "content/ui/SpriteShapes.h"

namespace prowl {

/// A symbol drawn in a square that spans -1..1 on both axes (y up).
struct Icon {
    std::string_view name;
    shapes::Shape shape;
};

/// Every icon, in the order IconNames lists them.
const std::vector<Icon>& Icons();

}  // namespace prowl
