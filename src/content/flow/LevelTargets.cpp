// The six level values.
#include "content/flow/LevelTargets.h"

#include <array>

namespace prowl {

// Finds the value by exact, case-sensitive comparison with a fixed table: "kbear" gives the Bear
// row, "KBEAR" gives nullopt.
std::optional<LevelTarget> LevelTargetOf(std::string_view value) {
    static constexpr std::array<LevelTarget, 6> Targets{{{"kpig", AnimalKind::Pig, "猪"},
                                                         {"kbear", AnimalKind::Bear, "熊"},
                                                         {"kdear", AnimalKind::Deer, "鹿"},
                                                         {"kbull", AnimalKind::Bull, "牛"},
                                                         {"kgoat", AnimalKind::Goat, "山羊"},
                                                         {"kwolf", AnimalKind::Wolf, "狼"}}};
    // The row is returned as a copy; its text members point at string literals, so they stay valid
    // for the whole run.
    for (const LevelTarget& target : Targets)
        if (target.value == value) return target;
    return std::nullopt;
}

}  // namespace prowl
