// The level values and the animals they name, for the screens that show a level's target.
#pragma once

#include <optional>
#include <string_view>

#include "content/art/Animals.h"

namespace prowl {

struct LevelTarget {
    std::string_view value;  ///< "kpig", "kbear", "kdear", "kbull", "kgoat" or "kwolf"
    AnimalKind kind;
    const char* name;        ///< the animal's name as the game writes it: "猪", "熊" …
};

/// The level value's target; nothing for any other text.
std::optional<LevelTarget> LevelTargetOf(std::string_view value);

}  // namespace prowl
