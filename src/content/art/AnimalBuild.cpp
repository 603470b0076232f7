// Each kind's proportions, colours and gait, and the rig points derived from them.
#include "content/art/AnimalBuild.h"

#include "content/art/Skins.h"

namespace prowl {
namespace {

// Holds one table of proportions, colours and gait per animal kind, and derives from it the points
// where neck, head, legs and tail attach. BuildFor picks the table, and the functions after it
// take that table and compute positions without keeping any state. Body-space heights count from
// the hind hips, and z runs from rump to chest. Neck and tail attachments go through TorsoAt, so
// changing an outline moves them too.
AnimalBuild Predator() {
    const Skin& look = PredatorSkins()[ModelSkin];
    AnimalBuild s;
    s.kind = AnimalKind::Predator;
    s.length = 1.8f;
    s.torsoLength = 1.32f, s.torsoWidth = 0.2f, s.torsoDepth = 0.25f;
    s.torso = {{{0, 0.45f, 0.6f, 0.6f}, {0.1f, 0.3f, 0.9f, 0.9f}, {0.4f, 0.35f, 0.85f, 0.82f},
                {0.65f, 0.25f, 0.95f, 0.98f}, {0.88f, 0.2f, 1, 1}, {1, 0.3f, 0.65f, 0.7f}}};
    s.torsoSides = 12, s.torsoRings = 14;
    s.frontLeg = 0.44f, s.backLeg = 0.47f;
    s.thigh = 0.095f, s.shin = 0.05f, s.foot = 0.06f;
    s.legSpread = 0.6f, s.legInset = 0.13f, s.hock = 0.05f, s.hooves = false, s.legSides = 6;
    s.neckLength = 0.2f, s.neckAngle = 20, s.neckRadius = 0.13f;
    s.headLength = 0.28f, s.headWidth = 0.13f, s.headDepth = 0.12f, s.headTilt = 10, s.muzzle = 0.62f;
    s.ears = EarShape::Cat;
    s.tailLength = 0.8f, s.tailRadius = 0.05f, s.tailDroop = 55, s.tailTip = true;
    s.jaw = true;
    s.fur = look.base, s.belly = look.belly, s.hoof = look.base;
    s.muzzleColor = look.base, s.nose = Color::Rgb(88, 52, 48), s.eye = Color::Rgb(214, 170, 40);
    s.walkPeriod = 1.0f, s.runPeriod = 0.48f, s.walkSwing = 22, s.runSwing = 42;
    s.attack = AttackStyle::Bite;
    return s;
}

// Fields not set here keep the struct's defaults, such as hooves and five-sided legs. The front
// legs are 0.04 shorter than the hind ones, so the chest end sits that much lower.
AnimalBuild Deer() {
    AnimalBuild s;
    s.kind = AnimalKind::Deer;
    s.length = 1.7f;
    s.torsoLength = 1.08f, s.torsoWidth = 0.17f, s.torsoDepth = 0.2f;
    s.torso = {{{0, 0.5f, 0.55f, 0.6f}, {0.12f, 0.35f, 0.95f, 0.9f}, {0.45f, 0.35f, 0.9f, 0.85f},
                {0.7f, 0.35f, 1, 1}, {0.9f, 0.4f, 0.95f, 0.95f}, {1, 0.55f, 0.55f, 0.6f}}};
    s.frontLeg = 0.74f, s.backLeg = 0.78f;
    s.thigh = 0.07f, s.shin = 0.025f, s.foot = 0.03f;
    s.legSpread = 0.55f, s.legInset = 0.12f, s.hock = 0.07f;
    s.neckLength = 0.56f, s.neckAngle = 50, s.neckRadius = 0.075f;
    s.headLength = 0.3f, s.headWidth = 0.07f, s.headDepth = 0.075f, s.headTilt = 38, s.muzzle = 0.6f;
    s.ears = EarShape::Long, s.earSize = 1.1f;
    s.tailLength = 0.14f, s.tailRadius = 0.04f, s.tailDroop = 35, s.tail = TailShape::Stub;
    s.antlers = true;
    s.fur = Color::Rgb(152, 102, 62), s.belly = Color::Rgb(232, 218, 194), s.hoof = Color::Rgb(48, 40, 34);
    s.muzzleColor = Color::Rgb(120, 84, 56), s.nose = Color::Rgb(30, 26, 24), s.eye = Color::Rgb(20, 18, 16);
    s.horn = Color::Rgb(218, 200, 164);
    s.walkPeriod = 1.05f, s.runPeriod = 0.5f, s.walkSwing = 20, s.runSwing = 40;
    s.attack = AttackStyle::Butt;
    return s;
}

// The negative tail droop lifts the tail 20 degrees above level. Hock is left at 0, so the hind
// legs have no backward bend.
AnimalBuild Pig() {
    AnimalBuild s;
    s.kind = AnimalKind::Pig;
    s.length = 1.2f;
    s.torsoLength = 0.86f, s.torsoWidth = 0.24f, s.torsoDepth = 0.24f;
    s.torso = {{{0, 0.45f, 0.6f, 0.6f}, {0.12f, 0.3f, 0.95f, 0.95f}, {0.4f, 0.25f, 1, 1},
                {0.65f, 0.25f, 1, 1}, {0.88f, 0.3f, 0.95f, 0.95f}, {1, 0.35f, 0.65f, 0.65f}}};
    s.frontLeg = 0.27f, s.backLeg = 0.29f;
    s.thigh = 0.07f, s.shin = 0.04f, s.foot = 0.04f;
    s.legSpread = 0.6f, s.legInset = 0.14f;
    s.neckLength = 0.12f, s.neckAngle = 5, s.neckRadius = 0.16f;
    s.headLength = 0.28f, s.headWidth = 0.13f, s.headDepth = 0.13f, s.headTilt = 14, s.muzzle = 0.6f;
    s.ears = EarShape::Floppy;
    s.tailLength = 0.12f, s.tailRadius = 0.015f, s.tailDroop = -20, s.tail = TailShape::Curly;
    s.snout = true;
    s.fur = Color::Rgb(236, 172, 160), s.belly = Color::Rgb(244, 198, 188), s.hoof = Color::Rgb(118, 88, 78);
    // Copies the fur colour, so it has to come after the fur is set.
    s.muzzleColor = s.fur, s.nose = Color::Rgb(214, 128, 128), s.eye = Color::Rgb(24, 20, 20);
    s.walkPeriod = 0.7f, s.runPeriod = 0.38f, s.walkSwing = 20, s.runSwing = 34;
    s.attack = AttackStyle::Butt;
    return s;
}

// The tail points up here as well, with a droop of -35 degrees.
AnimalBuild Goat() {
    AnimalBuild s;
    s.kind = AnimalKind::Goat;
    s.length = 1.1f;
    s.torsoLength = 0.72f, s.torsoWidth = 0.15f, s.torsoDepth = 0.18f;
    s.torso = {{{0, 0.5f, 0.6f, 0.6f}, {0.12f, 0.35f, 0.95f, 0.95f}, {0.45f, 0.3f, 1, 0.95f},
                {0.7f, 0.3f, 1, 1}, {0.9f, 0.35f, 0.95f, 0.95f}, {1, 0.45f, 0.6f, 0.65f}}};
    s.frontLeg = 0.5f, s.backLeg = 0.52f;
    s.thigh = 0.06f, s.shin = 0.025f, s.foot = 0.03f;
    s.legSpread = 0.55f, s.legInset = 0.13f, s.hock = 0.05f;
    s.neckLength = 0.26f, s.neckAngle = 45, s.neckRadius = 0.065f;
    s.headLength = 0.23f, s.headWidth = 0.065f, s.headDepth = 0.07f, s.headTilt = 35, s.muzzle = 0.65f;
    s.ears = EarShape::Side, s.earSize = 0.9f;
    s.tailLength = 0.1f, s.tailRadius = 0.03f, s.tailDroop = -35, s.tail = TailShape::Stub;
    s.goatHorns = true, s.beard = true;
    s.fur = Color::Rgb(226, 220, 204), s.belly = Color::Rgb(242, 238, 228), s.hoof = Color::Rgb(62, 56, 50);
    s.muzzleColor = Color::Rgb(210, 200, 182), s.nose = Color::Rgb(70, 60, 56), s.eye = Color::Rgb(150, 110, 30);
    s.horn = Color::Rgb(122, 110, 94);
    s.walkPeriod = 0.8f, s.runPeriod = 0.42f, s.walkSwing = 20, s.runSwing = 36;
    s.attack = AttackStyle::Butt;
    return s;
}

AnimalBuild Bull() {
    AnimalBuild s;
    s.kind = AnimalKind::Bull;
    s.length = 2.4f;
    s.torsoLength = 1.85f, s.torsoWidth = 0.34f, s.torsoDepth = 0.4f;
    // Depth factors may exceed 1: at t = 0.88 the half depth is 0.4 * 1.15 = 0.46, which together
    // with the high lift raises the shoulders.
    s.torso = {{{0, 0.45f, 0.65f, 0.65f}, {0.1f, 0.3f, 0.95f, 0.9f}, {0.45f, 0.3f, 0.95f, 0.9f},
                {0.72f, 0.4f, 1, 1.05f}, {0.88f, 0.5f, 1, 1.15f}, {1, 0.45f, 0.65f, 0.75f}}};
    s.frontLeg = 0.74f, s.backLeg = 0.78f;
    s.thigh = 0.13f, s.shin = 0.06f, s.foot = 0.07f;
    s.legSpread = 0.6f, s.legInset = 0.1f, s.hock = 0.06f;
    s.neckLength = 0.3f, s.neckAngle = 12, s.neckRadius = 0.24f;
    s.headLength = 0.44f, s.headWidth = 0.17f, s.headDepth = 0.17f, s.headTilt = 48, s.muzzle = 0.85f;
    s.ears = EarShape::Side, s.earSize = 1.2f;
    s.tailLength = 0.7f, s.tailRadius = 0.03f, s.tailDroop = 78, s.tail = TailShape::Tufted;
    s.bullHorns = true;
    s.fur = Color::Rgb(92, 58, 40), s.belly = Color::Rgb(112, 76, 52), s.hoof = Color::Rgb(40, 34, 30);
    s.muzzleColor = Color::Rgb(150, 116, 96), s.nose = Color::Rgb(60, 44, 40), s.eye = Color::Rgb(20, 16, 14);
    s.horn = Color::Rgb(232, 222, 194);
    s.walkPeriod = 1.3f, s.runPeriod = 0.6f, s.walkSwing = 18, s.runSwing = 32;
    s.attack = AttackStyle::Butt;
    return s;
}

// Front and hind legs are equally long, so the torso's line has no slope of its own and only the
// lifts shape it.
AnimalBuild Wolf() {
    AnimalBuild s;
    s.kind = AnimalKind::Wolf;
    s.length = 1.4f;
    s.torsoLength = 0.88f, s.torsoWidth = 0.14f, s.torsoDepth = 0.17f;
    // The third point narrows the waist: its half depth is 0.17 * 0.75 = 0.1275, against 0.17 at
    // the fourth. Its higher lift draws the belly up.
    s.torso = {{{0, 0.5f, 0.6f, 0.6f}, {0.12f, 0.4f, 0.9f, 0.85f}, {0.4f, 0.45f, 0.8f, 0.75f},
                {0.68f, 0.35f, 1, 1}, {0.88f, 0.3f, 1, 1.05f}, {1, 0.45f, 0.6f, 0.7f}}};
    s.frontLeg = 0.52f, s.backLeg = 0.52f;
    s.thigh = 0.065f, s.shin = 0.03f, s.foot = 0.04f;
    s.legSpread = 0.55f, s.legInset = 0.12f, s.hock = 0.06f, s.hooves = false;
    s.neckLength = 0.24f, s.neckAngle = 30, s.neckRadius = 0.09f;
    s.headLength = 0.32f, s.headWidth = 0.085f, s.headDepth = 0.08f, s.headTilt = 10, s.muzzle = 0.5f;
    s.ears = EarShape::Pointed, s.earSize = 1.1f;
    s.tailLength = 0.46f, s.tailRadius = 0.045f, s.tailDroop = 40, s.tail = TailShape::Bushy, s.tailTip = true;
    s.jaw = true;
    // The comma operator runs from left to right, so the fur is already set when the paws copy it.
    s.fur = Color::Rgb(128, 128, 126), s.belly = Color::Rgb(206, 202, 192), s.hoof = s.fur;
    s.muzzleColor = Color::Rgb(170, 166, 158), s.nose = Color::Rgb(24, 22, 22), s.eye = Color::Rgb(214, 176, 52);
    s.walkPeriod = 0.85f, s.runPeriod = 0.44f, s.walkSwing = 22, s.runSwing = 40;
    s.attack = AttackStyle::Bite;
    return s;
}

// The front legs are the longer pair here, by 0.02, so the torso rises slightly towards the chest.
AnimalBuild Bear() {
    AnimalBuild s;
    s.kind = AnimalKind::Bear;
    s.length = 2.2f;
    s.torsoLength = 1.65f, s.torsoWidth = 0.38f, s.torsoDepth = 0.4f;
    s.torso = {{{0, 0.4f, 0.6f, 0.6f}, {0.12f, 0.3f, 0.95f, 0.95f}, {0.45f, 0.3f, 1, 1},
                {0.72f, 0.35f, 1, 1.05f}, {0.9f, 0.4f, 0.95f, 1}, {1, 0.4f, 0.6f, 0.65f}}};
    s.frontLeg = 0.56f, s.backLeg = 0.54f;
    s.thigh = 0.15f, s.shin = 0.1f, s.foot = 0.11f;
    s.legSpread = 0.62f, s.legInset = 0.14f, s.hooves = false;
    s.neckLength = 0.24f, s.neckAngle = 8, s.neckRadius = 0.25f;
    s.headLength = 0.42f, s.headWidth = 0.19f, s.headDepth = 0.18f, s.headTilt = 14, s.muzzle = 0.5f;
    s.ears = EarShape::Round, s.earSize = 1.3f;
    s.tailLength = 0.1f, s.tailRadius = 0.05f, s.tailDroop = 40, s.tail = TailShape::Stub;
    s.jaw = true;
    s.fur = Color::Rgb(106, 72, 48), s.belly = Color::Rgb(122, 86, 58), s.hoof = s.fur;
    s.muzzleColor = Color::Rgb(156, 120, 88), s.nose = Color::Rgb(26, 22, 20), s.eye = Color::Rgb(18, 14, 12);
    s.walkPeriod = 1.3f, s.runPeriod = 0.62f, s.walkSwing = 18, s.runSwing = 32;
    s.attack = AttackStyle::Swipe;
    return s;
}

}  // namespace

// Builds a fresh table on each call, so a caller that needs many points should keep one. A value
// outside the enumerators falls through to the predator; a new kind needs its own case or it gets
// that table too.
AnimalBuild BuildFor(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Predator: return Predator();
        case AnimalKind::Deer: return Deer();
        case AnimalKind::Pig: return Pig();
        case AnimalKind::Goat: return Goat();
        case AnimalKind::Bull: return Bull();
        case AnimalKind::Wolf: return Wolf();
        case AnimalKind::Bear: return Bear();
    }
    return Predator();
}

// Requires control points in ascending t. At or before the first point and past the last, the end
// point itself is returned, with its own t rather than the one asked for. For the deer at t = 0.8,
// halfway between 0.7 and 0.9, lift is 0.375 and width and depth are 0.975.
TorsoPoint TorsoAt(const AnimalBuild& s, float t) {
    const auto& p = s.torso;
    if (t <= p.front().t) return p.front();
    for (size_t i = 1; i < p.size(); ++i) {
        if (t <= p[i].t) {
            // The lower bound on the divisor keeps the result finite for points that nearly
            // coincide.
            float u = (t - p[i - 1].t) / std::max(p[i].t - p[i - 1].t, 1e-6f);
            return {t, Lerp(p[i - 1].lift, p[i].lift, u), Lerp(p[i - 1].width, p[i].width, u),
                    Lerp(p[i - 1].depth, p[i].depth, u)};
        }
    }
    return p.back();
}

// Adds the slope from unequal leg lengths to the outline's lift. For the pig at t = 0.4 that is
// -0.008 + 0.24 * 0.25 = 0.052.
float TorsoCentreY(const AnimalBuild& s, float t) {
    return Lerp(0.0f, s.frontLeg - s.backLeg, t) + s.torsoDepth * TorsoAt(s, t).lift;
}

// Sits a little above the centre line and is drawn back by 0.6 of the neck's radius, so the neck
// starts inside the chest. For the pig, z is 0.43 - 0.096 = 0.334.
Vec3 NeckPivot(const AnimalBuild& s) {
    TorsoPoint chest = TorsoAt(s, 0.95f);
    return {0, TorsoCentreY(s, 0.95f) + 0.2f * s.torsoDepth * chest.depth, s.torsoLength * 0.5f - s.neckRadius * 0.6f};
}

// The deer's neck of 0.56 at 50 degrees ends about 0.43 up and 0.36 forward of its pivot.
Vec3 NeckEnd(const AnimalBuild& s) {
    float a = s.neckAngle * Deg2Rad;
    return Vec3{0, std::sin(a), std::cos(a)} * s.neckLength;
}

// A positive turn about the right axis swings the forward direction down, so a larger tilt lowers
// the nose.
Quat SkullRotation(const AnimalBuild& s) { return Quat::AngleAxis(s.headTilt, Vec3::Right()); }

Vec3 SkullPoint(const AnimalBuild& s, Vec3 local) { return SkullRotation(s) * local; }

// Placed below the skull's axis first, then tilted with it. For the wolf the untilted point is
// 0.02 + 0.032 = 0.052 down and 0.32 forward.
Vec3 MouthPoint(const AnimalBuild& s) {
    return SkullPoint(s, {0, -0.25f * s.headDepth - 0.8f * s.muzzle * s.headDepth, s.headLength});
}

Vec3 HipPosition(const AnimalBuild& s, int i) {
    float x = (i % 2 == 0 ? 1.0f : -1.0f) * s.legSpread * s.torsoWidth;
    float halfInset = s.torsoLength * (0.5f - s.legInset);
    return i < 2 ? Vec3{x, s.frontLeg - s.backLeg, halfInset} : Vec3{x, 0, -halfInset};
}

// Lies in the upper part of the rump and 0.03 in from the torso's rear end, so the tail's root is
// sunk into the body.
Vec3 TailPivot(const AnimalBuild& s) {
    TorsoPoint rump = TorsoAt(s, 0.03f);
    return {0, TorsoCentreY(s, 0.03f) + 0.4f * s.torsoDepth * rump.depth, -s.torsoLength * 0.5f + 0.03f};
}

}  // namespace prowl
