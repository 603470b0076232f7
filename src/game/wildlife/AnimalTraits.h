// AnimalTraits: the constants that tell the six wild kinds apart (the kind table).
#pragma once

#include <array>
#include <string_view>

namespace prowl {

class World;

enum class WildKind { Deer, Pig, Goat, Bull, Wolf, Bear };
inline constexpr std::array<WildKind, 6> AllWildKinds{WildKind::Deer, WildKind::Pig,  WildKind::Goat,
                                                      WildKind::Bull, WildKind::Wolf, WildKind::Bear};

/// One row of the kind table. Distances in units, the bite in stat-bar units per tick of the
/// bite clock, delays in seconds of game time.
struct AnimalTraits {
    std::string_view tag;
    float hp;
    std::string_view attackFlag;   ///< the animator bool set by a bite
    float approachDistance;        ///< walks toward the player when at least this far away
    float bite;
    int expBase;                   ///< experience = expBase + a draw from [0, expSpan)
    int expSpan;
    float eatenDelay;              ///< destroyed this long after being eaten
    float fallOutHeight;           ///< below this height...
    float fallOutDelay;            ///< ...destroyed this long after
    /// Raises the kill counter of every free-roam task of this kind; null where none counts it.
    void (*raiseTaskCounter)(World& world);
};

const AnimalTraits& TraitsOf(WildKind kind);

}  // namespace prowl
