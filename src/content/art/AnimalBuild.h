// Proportions, colours and gait of each animal kind, shared by its model and its clips.
#pragma once

#include <array>

#include "content/art/Animals.h"
#include "engine/Math.h"

namespace prowl {

/// One control point of a torso's outline, from the rump (t = 0) to the chest (t = 1):
/// centre lift and half-extents as fractions of the torso's half depth and half width.
struct TorsoPoint {
    float t, lift, width, depth;
};

enum class EarShape { Cat, Pointed, Long, Side, Floppy, Round };
enum class AttackStyle { Bite, Butt, Swipe };
enum class TailShape { Plain, Bushy, Tufted, Curly, Stub };

struct AnimalBuild {
    AnimalKind kind = AnimalKind::Predator;
    float length = 1;  ///< nominal, nose to rump

    float torsoLength = 1, torsoWidth = 0.2f, torsoDepth = 0.2f;  ///< full length, half width, half depth
    std::array<TorsoPoint, 6> torso{};
    int torsoSides = 8, torsoRings = 6;

    float frontLeg = 0.5f, backLeg = 0.5f;  ///< hip-to-ground lengths
    float thigh = 0.07f, shin = 0.035f, foot = 0.04f;  ///< leg radii
    float legSpread = 0.6f;  ///< leg x as a fraction of the torso's half width
    float legInset = 0.12f;  ///< hips in from the torso's ends, as a fraction of its length
    float hock = 0;          ///< how far back the hind leg's middle bends, metres
    bool hooves = true;
    int legSides = 5;

    float neckLength = 0.2f, neckAngle = 30, neckRadius = 0.08f;  ///< angle above level, degrees
    float headLength = 0.3f, headWidth = 0.08f, headDepth = 0.08f, headTilt = 20;  ///< half width/depth; tilt down
    float muzzle = 0.65f;  ///< tip size relative to the skull
    EarShape ears = EarShape::Pointed;
    float earSize = 1;

    float tailLength = 0.3f, tailRadius = 0.04f, tailDroop = 60;  ///< droop below level, degrees
    TailShape tail = TailShape::Plain;
    bool tailTip = false;  ///< a second tail segment, "Tail/Tip"

    bool jaw = false, antlers = false, goatHorns = false, bullHorns = false, beard = false, snout = false;

    Color fur, belly, hoof, muzzleColor, nose, eye, horn;

    float walkPeriod = 1, runPeriod = 0.5f;  ///< seconds per stride
    float walkSwing = 22, runSwing = 38;     ///< leg swing either way, degrees
    AttackStyle attack = AttackStyle::Butt;
};

AnimalBuild BuildFor(AnimalKind kind);

/// Height of the torso's centre line above the body node at `t` (0 rump, 1 chest).
float TorsoCentreY(const AnimalBuild& s, float t);
/// The torso outline at `t`, interpolated between control points.
TorsoPoint TorsoAt(const AnimalBuild& s, float t);
/// Where the neck joins the body (body space) and where the head hangs on it (neck space).
Vec3 NeckPivot(const AnimalBuild& s);
Vec3 NeckEnd(const AnimalBuild& s);
/// A point given in the skull's frame (z along the skull from its joint), in head space.
Vec3 SkullPoint(const AnimalBuild& s, Vec3 local);
Quat SkullRotation(const AnimalBuild& s);
/// The bottom of the muzzle's tip, in head space: what must reach the grass to eat.
Vec3 MouthPoint(const AnimalBuild& s);
/// Hip of leg `i` (0 FL, 1 FR, 2 BL, 3 BR) in body space.
Vec3 HipPosition(const AnimalBuild& s, int i);
/// Where the tail joins the body, in body space.
Vec3 TailPivot(const AnimalBuild& s);

inline constexpr std::array<const char*, 4> LegNames{"LegFL", "LegFR", "LegBL", "LegBR"};

}  // namespace prowl
