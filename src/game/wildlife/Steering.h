// Steering: an animal's way toward a goal around rocks, trunks, other animals and deep water.
#pragma once

#include "engine/Math.h"

namespace prowl {

class GameObject;

/// Local avoidance for a walker heading for a goal. The line to the goal is first bent round
/// any lake or pond across it (Water::WayRound). Every `ThinkEvery` seconds (and whenever
/// that line has moved round by 20° or more) it tries a fan of directions around it, nearest
/// first, and keeps the first that is clear: no solid volume within a stride ahead of either
/// shoulder (the ground counts only where it is steeper than `MaxSlope`; the player, the
/// goal itself, never does), and no water deeper than half the walker's legs a step ahead,
/// unless it is shallower than where the walker stands (the way out): so its body keeps out
/// of water over its legs. A detour keeps to the side it first took until the line is clear
/// again, so a walker follows a row of trunks instead of dithering; other animals are only
/// stepped round by turns of up to 60° (beyond, it pushes past them rather than turn back).
/// A walker that makes no headway along a clear line for `StallTime` takes the next
/// direction round on that side for a while: something the probes missed is in its way.
class Steering {
public:
    static constexpr float ThinkEvery = 0.25f;  ///< seconds between two choices
    static constexpr float LookAhead = 1.5f;    ///< metres probed beyond the walker's front
    static constexpr float MaxSlope = 40;       ///< degrees of ground a walker climbs
    static constexpr float StallTime = 2;       ///< seconds without headway before going round
    static constexpr float StallDistance = 0.3f;

    /// The walker's size, in metres, from its collision box.
    struct Body {
        float halfWidth = 0.3f;
        float halfLength = 0.5f;
        float height = 1;        ///< the probes run at half of it
        float wadeDepth = 0.5f;  ///< water deeper than this is not walked into
    };

    /// The horizontal unit direction to walk in now, or zero when every way is shut.
    Vec3 Toward(const GameObject& walker, const Body& body, Vec3 goal, double now);
    /// Forgets the way taken: the next call chooses afresh.
    void Reset() { *this = Steering(); }

private:
    /// `bodiesBlock`: other moving bodies (animals) count as in the way.
    bool Clear(const GameObject& walker, const Body& body, Vec3 direction, float depthHere, bool bodiesBlock) const;
    bool Stalled(Vec3 position, double now);

    Vec3 heading_{};
    Vec3 thoughtFor_{};          // the straight line to the goal at the last choice
    double nextThink_ = 0;
    int side_ = 0;               // the side of the detour taken: +1 right, −1 left, 0 none
    int waterSide_ = 0;          // the way round the water in its way (Water::WayRound)
    Vec3 stallFrom_{};
    double stallSince_ = 0;
    double lastCall_ = -1;
    double goRoundUntil_ = -1;   // forced detour after a stall
};

}  // namespace prowl
