// Animal models: torso, head, legs, tail and each kind's antlers, horns, beard or snout.
#include "content/art/Animals.h"

#include <array>

#include "content/art/AnimalBuild.h"
#include "content/art/Shapes.h"

namespace prowl {
namespace {

/// A loft runs along +z; a quarter turn about x sends it down -y, as legs hang.
const Quat LoftDown = RotX(90);

// Rings run from the rump at -torsoLength / 2 to the chest at +torsoLength / 2, so the body node's
// origin is the torso's middle.
Mesh Torso(const AnimalBuild& s) {
    std::vector<LoftRing> rings;
    for (int i = 0; i < s.torsoRings; ++i) {
        // Dividing by torsoRings - 1 puts the last ring exactly at t = 1: five rings give 0, 0.25,
        // 0.5, 0.75 and 1. At least two rings are needed, since one would divide zero by zero.
        float t = static_cast<float>(i) / static_cast<float>(s.torsoRings - 1);
        TorsoPoint p = TorsoAt(s, t);
        rings.push_back({-s.torsoLength * 0.5f + t * s.torsoLength, {0, TorsoCentreY(s, t)},
                         {s.torsoWidth * p.width, s.torsoDepth * p.depth}, s.fur});
    }
    MeshBuilder b;
    b.Loft(rings, s.torsoSides);
    Mesh m = b.Build();
    TintUnderside(m, s.fur, s.belly, 0.45f);
    return m;
}

// The hip joint is the mesh's origin and the sole lies exactly len below it, so swinging the leg's
// node turns the leg about the hip. BuildAnimal shares one mesh between left and right, so nothing
// here may depend on the side.
Mesh Leg(const AnimalBuild& s, bool front) {
    float len = front ? s.frontLeg : s.backLeg;
    float hock = front ? 0 : s.hock;
    // Keep this below 0.2 * len: the foot ring sits at len - footHeight and has to come after the
    // shin ring at 0.8 * len. A hoofed leg of 0.8 m has its foot ring at 0.744 and its shin ring
    // at 0.64.
    float footHeight = (s.hooves ? 0.07f : 0.09f) * len;
    Color footColor = s.hooves ? s.hoof : s.fur;
    float paw = s.hooves ? 0 : s.foot * 0.3f;
    // LoftDown turns a ring's y offset into +z, so -hock at mid-leg pushes the joint backwards and
    // paw pushes the foot forwards. The first ring starts above the hip, which keeps the leg's top
    // overlapping the body as it swings.
    const std::array<LoftRing, 6> rings{
        LoftRing{-0.7f * s.thigh, {0, 0}, {s.thigh * 0.75f, s.thigh * 0.75f}, s.fur},
        LoftRing{0.22f * len, {0, 0.3f * hock}, {s.thigh, s.thigh}, s.fur},
        LoftRing{0.5f * len, {0, -hock}, {0.5f * (s.thigh + s.shin), 0.5f * (s.thigh + s.shin)}, s.fur},
        LoftRing{0.8f * len, {0, -0.3f * hock}, {s.shin, s.shin}, s.fur},
        LoftRing{len - footHeight, {0, paw}, {s.foot, s.foot}, footColor},
        LoftRing{len, {0, paw}, {s.foot * 0.9f, s.foot * 0.95f}, footColor}};
    MeshBuilder b;
    b.Loft(rings, s.legSides, Place({}, LoftDown));
    return b.Build();
}

// `side` is +1 or -1 and mirrors the base point and the lean. Only the base follows the skull's
// tilt through SkullPoint; the turns below are in the head node's frame, so the ears keep their
// lean whatever the head tilt.
void Ear(MeshBuilder& b, const AnimalBuild& s, float side, Color color) {
    float e = s.earSize;
    Vec3 base = SkullPoint(s, {side * 0.55f * s.headWidth, 0.7f * s.headDepth, 0.1f * s.headLength});
    auto cone = [&](float radius, float height, int sides, Quat turn, float flat) {
        // The cone is placed by its centre, so half its height is added along the turned axis.
        // That keeps its base on the skull at every angle.
        Vec3 centre = base + turn * Vec3{0, height * 0.5f, 0};
        b.Cone(radius, height, sides, color, Place(centre, turn, {1, 1, flat}));
    };
    // RotZ(-side * angle) tips the ear outwards on both sides: 15 degrees is nearly upright, 80
    // nearly level. Floppy ears instead point outwards, down and forwards.
    switch (s.ears) {
        case EarShape::Cat: cone(0.045f * e, 0.07f * e, 5, RotZ(-side * 15), 0.45f); break;
        case EarShape::Pointed: cone(0.045f * e, 0.13f * e, 4, RotZ(-side * 12), 0.5f); break;
        case EarShape::Long: cone(0.045f * e, 0.16f * e, 4, RotZ(-side * 60), 0.4f); break;
        case EarShape::Side: cone(0.035f * e, 0.12f * e, 4, RotZ(-side * 80), 0.4f); break;
        case EarShape::Floppy:
            cone(0.06f * e, 0.12f * e, 4, FromToRotation(Vec3::Up(), {side * 0.4f, -0.35f, 1}), 0.35f);
            break;
        case EarShape::Round:
            b.Sphere(0.05f * e, 0, color, Place(base + Vec3{0, 0.02f * e, 0}, {}, {1, 1, 0.55f}));
            break;
    }
}

// Built along +z from the neck joint and raised by neckAngle. The first ring starts behind the
// joint and the last runs past the neck's length by 0.05 * headLength, so both ends overlap their
// neighbours and hide the seams when clips bend the neck.
Mesh Neck(const AnimalBuild& s) {
    MeshBuilder b;
    float nr = s.neckRadius;
    // The last ring is capped by the head's size so that a thick neck does not stand out around a
    // small head: a radius of 0.2 with a headWidth of 0.15 ends at 0.135.
    const std::array<LoftRing, 3> neck{LoftRing{-0.4f * nr, {}, {nr * 0.9f, nr * 1.05f}, s.fur},
                                       LoftRing{0.5f * s.neckLength, {}, {nr * 0.85f, nr}, s.fur},
                                       LoftRing{s.neckLength + 0.05f * s.headLength, {},
                                                {std::min(nr, s.headWidth) * 0.9f, std::min(nr, s.headDepth)}, s.fur}};
    b.Loft(neck, 6, Place({}, RotX(-s.neckAngle)));
    Mesh mesh = b.Build();
    TintUnderside(mesh, s.fur, s.belly, 0.55f);
    return mesh;
}

// The skull's proportions are fractions of headWidth, headDepth and headLength, laid out along +z
// before SkullRotation tilts them. Features added here need SkullPoint for their place and, if
// they should tilt too, skullTurn for their direction.
Mesh Head(const AnimalBuild& s) {
    MeshBuilder b;
    float w = s.headWidth, d = s.headDepth, h = s.headLength, m = s.muzzle;
    const std::array<LoftRing, 5> skull{
        LoftRing{-0.22f * h, {0, 0.1f * d}, {0.6f * w, 0.6f * d}, s.fur},
        LoftRing{0.05f * h, {}, {w, d}, s.fur},
        LoftRing{0.4f * h, {0, -0.05f * d}, {0.92f * w, 0.88f * d}, s.fur},
        LoftRing{0.72f * h, {0, -0.2f * d}, {m * w, m * d}, s.muzzleColor},
        LoftRing{h, {0, -0.25f * d}, {0.8f * m * w, 0.75f * m * d}, s.muzzleColor}};
    b.Loft(skull, 6, Place({}, SkullRotation(s)));

    Quat skullTurn = SkullRotation(s);
    float eye = 0.3f * w;
    for (float side : {1.0f, -1.0f}) {
        b.Box({eye, eye, eye}, s.eye, Place(SkullPoint(s, {side * 0.82f * w, 0.3f * d, 0.3f * h}), skullTurn));
        Ear(b, s, side, s.fur);
    }
    // Kinds with a snout get a separate disc at the muzzle's end from BuildAnimal, so the nose box
    // is left out for them.
    if (!s.snout)
        b.Box({0.7f * m * w, 0.35f * m * d, 0.05f * h}, s.nose,
              Place(SkullPoint(s, {0, -0.25f * d + 0.45f * m * d, h}), skullTurn));
    Mesh mesh = b.Build();
    TintUnderside(mesh, s.fur, s.belly, 0.55f);
    return mesh;
}

// The origin is the hinge and the box's centre lies 0.45 * headLength ahead of it, so pitching the
// node drops the front of the jaw while its back stays near the hinge.
Mesh Jaw(const AnimalBuild& s) {
    MeshBuilder b;
    float w = s.headWidth, d = s.headDepth, h = s.headLength;
    b.Box({1.1f * w, 0.3f * d, 0.82f * h}, s.belly, Place({0, -0.05f * d, 0.45f * h}));
    return b.Build();
}

// Sizes are in metres and do not scale with the head. Each beam piece starts at the point and
// radius where the last one ended, and a radius of 0 brings the tips to a point.
Mesh Antlers(const AnimalBuild& s) {
    MeshBuilder b;
    for (float side : {1.0f, -1.0f}) {
        Vec3 b0{side * 0.03f, 0, 0};
        Vec3 b1 = b0 + Vec3{side * 0.1f, 0.2f, -0.06f};
        Vec3 b2 = b1 + Vec3{side * 0.08f, 0.18f, -0.02f};
        Vec3 b3 = b2 + Vec3{side * 0.02f, 0.14f, 0.04f};
        Stick(b, b0, b1, 0.02f, 0.016f, s.horn);
        Stick(b, b1, b2, 0.016f, 0.013f, s.horn);
        Stick(b, b2, b3, 0.013f, 0, s.horn);
        Stick(b, b1, b1 + Vec3{side * 0.01f, 0.1f, 0.1f}, 0.012f, 0, s.horn);
        Stick(b, b2, b2 + Vec3{side * 0.04f, 0.09f, 0.08f}, 0.011f, 0, s.horn);
        Stick(b, b2, b2 + Vec3{side * 0.07f, 0.06f, -0.06f}, 0.011f, 0, s.horn);
    }
    return b.Build();
}

Mesh GoatHorns(const AnimalBuild& s) {
    const std::array<LoftRing, 5> horn{LoftRing{0, {0, 0}, {0.028f, 0.028f}, s.horn},
                                       LoftRing{0.07f, {0, 0.07f}, {0.024f, 0.024f}, s.horn},
                                       LoftRing{0.14f, {0, 0.1f}, {0.018f, 0.018f}, s.horn},
                                       LoftRing{0.2f, {0, 0.09f}, {0.012f, 0.012f}, s.horn},
                                       LoftRing{0.25f, {0, 0.05f}, {0, 0}, s.horn}};
    MeshBuilder b;
    // 180 degrees would point the loft straight back; taking off side * 14 splays the horns apart,
    // to 166 degrees on one side and 194 on the other. The rings' y offsets rise to 0.1 and fall
    // to 0.05, which arches the horn backwards.
    for (float side : {1.0f, -1.0f}) b.Loft(horn, 5, Place({side * 0.035f, 0, 0}, RotY(180 - side * 14)));
    return b.Build();
}

Mesh BullHorns(const AnimalBuild& s) {
    MeshBuilder b;
    for (float side : {1.0f, -1.0f}) {
        // Out to the side, then forward and up: forward is -x in the horn's turned frame.
        float f = -side;
        // On the -1 side the turn is reversed and forward becomes local +x, which is why f changes
        // sign with side. Both tips end 0.34 out from the base, 0.07 forward and 0.2 up.
        const std::array<LoftRing, 5> horn{LoftRing{0, {0, 0}, {0.05f, 0.05f}, s.horn},
                                           LoftRing{0.12f, {f * 0.02f, 0.02f}, {0.042f, 0.042f}, s.horn},
                                           LoftRing{0.22f, {f * 0.05f, 0.07f}, {0.032f, 0.032f}, s.horn},
                                           LoftRing{0.3f, {f * 0.07f, 0.14f}, {0.02f, 0.02f}, s.horn},
                                           LoftRing{0.34f, {f * 0.07f, 0.2f}, {0, 0}, s.horn}};
        b.Loft(horn, 5, Place({side * 0.5f * s.headWidth, 0, 0}, RotY(side * 90)));
    }
    return b.Build();
}

Mesh Beard(const AnimalBuild& s) {
    MeshBuilder b;
    b.Cylinder(0, 0.03f, 0.12f, 4, Lerp(s.muzzleColor, s.nose, 0.2f), Place({0, -0.06f, 0}));
    return b.Build();
}

Mesh Snout(const AnimalBuild& s) {
    MeshBuilder b;
    // Same as the vertical radius of the skull's last ring, so the disc matches the end of the
    // muzzle. Change the two together.
    float r = 0.75f * s.muzzle * s.headDepth;
    b.Cylinder(r, r, 0.05f, 8, s.nose, Place({0, 0, 0.015f}, RotX(90)));
    // The disc is 0.05 thick and centred at 0.015, so its front face is at z = 0.04, where the
    // nostrils are centred.
    for (float side : {1.0f, -1.0f})
        b.Box({0.4f * r, 0.5f * r, 0.012f}, Color::Rgb(90, 50, 50), Place({side * 0.4f * r, 0, 0.04f}));
    return b.Build();
}

/// One tail segment along -z from its joint; `first` is the segment at the rump.
Mesh TailSegment(const AnimalBuild& s, float length, bool first) {
    float r = s.tailRadius;
    std::vector<LoftRing> rings;
    Color c = s.fur;
    // Plain and Bushy tails can be split in two: the first piece ends and the second begins with
    // equal radii, and they overlap by 0.03 and 0.05, so the joint shows no gap when the tip
    // turns. The other shapes ignore `first`.
    switch (s.tail) {
        case TailShape::Plain:
            if (first) rings = {{-0.02f, {}, {r, r}, c}, {0.5f * length, {}, {0.9f * r, 0.9f * r}, c},
                                {length + 0.01f, {}, {0.8f * r, 0.8f * r}, c}};
            else rings = {{-0.02f, {}, {0.8f * r, 0.8f * r}, c}, {0.5f * length, {}, {0.75f * r, 0.75f * r}, c},
                          {length, {}, {0.5f * r, 0.5f * r}, c}};
            break;
        case TailShape::Bushy:
            if (first) rings = {{0, {}, {0.7f * r, 0.7f * r}, c}, {0.5f * length, {}, {1.4f * r, 1.3f * r}, c},
                                {length + 0.02f, {}, {1.6f * r, 1.5f * r}, c}};
            else rings = {{-0.03f, {}, {1.6f * r, 1.5f * r}, c}, {0.5f * length, {}, {1.2f * r, 1.1f * r}, c},
                          {length, {}, {0.2f * r, 0.2f * r}, s.nose}};
            break;
        case TailShape::Tufted:
            rings = {{0, {}, {r, r}, c}, {0.8f * length, {}, {0.7f * r, 0.7f * r}, c}, {length, {}, {0.7f * r, 0.7f * r}, c}};
            break;
        case TailShape::Curly:
            // The centre line winds round a circle of radius 0.02, starting on the joint. Four
            // steps of 1.7 radians make 6.8, a little over one full turn.
            for (int i = 0; i < 5; ++i) {
                float a = static_cast<float>(i) * 1.7f;
                rings.push_back({static_cast<float>(i) * length / 4, {0.02f * std::sin(a), 0.02f * (1 - std::cos(a))}, {r, r}, c});
            }
            break;
        case TailShape::Stub:
            rings = {{0, {}, {r, 0.8f * r}, c}, {0.6f * length, {}, {1.1f * r, 0.9f * r}, c},
                     {length, {}, {0.5f * r, 0.4f * r}, c}};
            break;
    }
    MeshBuilder b;
    b.Loft(rings, 5, Place({}, RotY(180)));
    // The tuft's centre is r beyond the tail's end and its radius is 2.6 * r, so it covers the
    // open end of the hair.
    if (s.tail == TailShape::Tufted) b.Sphere(r * 2.6f, 0, s.hoof, Place({0, 0, -length - r}, {}, {1, 1.6f, 1}));
    return b.Build();
}

}  // namespace

std::string_view AnimalName(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Predator: return "Predator";
        case AnimalKind::Deer: return "Deer";
        case AnimalKind::Pig: return "Pig";
        case AnimalKind::Goat: return "Goat";
        case AnimalKind::Bull: return "Bull";
        case AnimalKind::Wolf: return "Wolf";
        case AnimalKind::Bear: return "Bear";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new kind is not named above.
    return "Animal";
}

float AnimalLength(AnimalKind kind) { return BuildFor(kind).length; }

// Child names must match the AnimalPart paths, because clips find their parts by path. Rest
// positions and rotations set here are also what ClipBuilder adds its motions to.
ModelNode BuildAnimal(AnimalKind kind) {
    const AnimalBuild s = BuildFor(kind);
    ModelNode root;
    root.name = std::string(AnimalName(kind));
    ModelNode& body = root.AddChild("Body", {0, s.backLeg, 0}, Share(Torso(s)));
    // Children are kept by value: references into a list are taken only after its last
    // sibling is added.
    body.AddChild("Neck", NeckPivot(s), Share(Neck(s))).AddChild("Head", NeckEnd(s), Share(Head(s)));
    // Legs 0 and 1 are the front pair and 2 and 3 the back pair, the order HipPosition is called
    // with.
    auto front = Share(Leg(s, true)), back = Share(Leg(s, false));
    for (int i = 0; i < 4; ++i) body.AddChild(LegNames[static_cast<size_t>(i)], HipPosition(s, i), i < 2 ? front : back);
    // A jointed tail is split in half: a tailLength of 0.6 gives two pieces of 0.3, with the tip's
    // joint at z = -0.3 in the tail's frame.
    float segment = s.tailTip ? s.tailLength * 0.5f : s.tailLength;
    body.AddChild("Tail", TailPivot(s), Share(TailSegment(s, segment, true)), RotX(-s.tailDroop));

    // Dereferenced without a check, so the path has to match the names added above.
    ModelNode& head = *body.Find("Neck/Head");
    // Jaw and snout take SkullRotation as their rest turn and so line up with the tilted face.
    // Antlers, horns and beard only have their joint moved by SkullPoint and keep the head node's
    // own axes.
    if (s.jaw) head.AddChild("Jaw", SkullPoint(s, {0, -0.5f * s.headDepth, 0.08f * s.headLength}), Share(Jaw(s)),
                             SkullRotation(s));
    if (s.antlers) head.AddChild("Antlers", SkullPoint(s, {0, 0.75f * s.headDepth, 0.12f * s.headLength}), Share(Antlers(s)));
    if (s.goatHorns) head.AddChild("Horns", SkullPoint(s, {0, 0.8f * s.headDepth, 0.15f * s.headLength}), Share(GoatHorns(s)));
    if (s.bullHorns) head.AddChild("Horns", SkullPoint(s, {0, 0.85f * s.headDepth, 0.1f * s.headLength}), Share(BullHorns(s)));
    if (s.beard) head.AddChild("Beard", SkullPoint(s, {0, -0.85f * s.headDepth, 0.72f * s.headLength}), Share(Beard(s)));
    if (s.snout) head.AddChild("Snout", SkullPoint(s, {0, -0.25f * s.headDepth, s.headLength}), Share(Snout(s)),
                               SkullRotation(s));
    if (s.tailTip) {
        ModelNode& tail = *body.Find("Tail");
        // A positive turn about x lifts a part that runs along -z, so the tip curls up from the
        // drooping tail.
        tail.AddChild("Tip", {0, 0, -segment}, Share(TailSegment(s, segment, false)),
                      RotX(s.kind == AnimalKind::Predator ? 35.0f : 10.0f));
    }
    return root;
}

}  // namespace prowl
