// Town models and the person's clips.
#include "content/art/Town.h"

#include <array>
#include <string>

#include "content/art/ClipBuilder.h"
#include "content/art/Noise.h"
#include "content/art/Shapes.h"

namespace prowl {
namespace {

// Assembles people, vehicles, buildings and props from coloured primitives, returned as trees of
// nodes. Parts meant to move get their own node with its origin at the joint, such as a shoulder,
// wheel hub or gate hinge, while fixed detail is merged into one mesh. Repeated parts share a
// mesh. BuildPersonClips addresses the nodes of BuildPerson by path, so names and hierarchy there
// must change together with the clips. Models face +z, their left is +x, and y = 0 is the ground.
constexpr float HipHeight = 0.86f;
// Relative to the hip, where the Body node sits, so the shoulder is 1.42 m above the ground; the
// right one mirrors x.
constexpr Vec3 ShoulderLeft{0.25f, 0.56f, 0};

constexpr std::array<Color, 5> SkinTones{Color::Rgb(242, 206, 176), Color::Rgb(224, 178, 140), Color::Rgb(190, 138, 98),
                                     Color::Rgb(140, 96, 66), Color::Rgb(96, 64, 44)};
constexpr std::array<Color, 5> HairColours{Color::Rgb(40, 30, 24), Color::Rgb(96, 62, 36), Color::Rgb(200, 168, 96),
                                       Color::Rgb(140, 60, 34), Color::Rgb(160, 160, 156)};
constexpr std::array<Color, 6> ShirtColours{Color::Rgb(196, 60, 52), Color::Rgb(60, 110, 186), Color::Rgb(238, 236, 228),
                                        Color::Rgb(70, 150, 90), Color::Rgb(230, 190, 60), Color::Rgb(120, 80, 150)};
constexpr std::array<Color, 4> TrouserColours{Color::Rgb(50, 60, 90), Color::Rgb(70, 66, 60), Color::Rgb(150, 130, 100),
                                          Color::Rgb(30, 30, 34)};

// The number n separates the draws, so one seed picks skin, hair, shirt and trousers
// independently. Reordering or resizing a list changes the people existing seeds give.
template <typename T, size_t N>
const T& Pick(const std::array<T, N>& list, uint32_t seed, int n) {
    return list[HashInts(n, 0, 0, seed) % N];
}

// The loft is turned to hang down from the joint at the origin, so rotating the node swings the
// limb. The first ring starts one radius above the joint, which keeps the limb sunk in the body as
// it swings. `split` is the fraction of the length where the lower colour starts: 0.45 of a 0.58 m
// arm puts the sleeve's end at 0.26 m.
Mesh Limb(float length, float radius, Color upper, Color lower, float split) {
    const std::array<LoftRing, 4> rings{LoftRing{-radius, {}, {radius * 0.9f, radius * 0.9f}, upper},
                                        LoftRing{split * length, {}, {radius, radius}, lower},
                                        LoftRing{0.85f * length, {}, {radius * 0.8f, radius * 0.8f}, lower},
                                        LoftRing{length, {}, {radius * 0.7f, radius * 0.7f}, lower}};
    MeshBuilder b;
    b.Loft(rings, 5, Place({}, RotX(90)));
    return b.Build();
}

Mesh Leg(const PersonLook& look) {
    MeshBuilder b;
    b.Append(Limb(HipHeight - 0.07f, 0.075f, look.trousers, look.trousers, 0.5f));
    // The sole lies exactly HipHeight below the hip, so the feet touch y = 0 once the Body node is
    // raised by HipHeight.
    b.Box({0.11f, 0.08f, 0.26f}, look.shoes, Place({0, -HipHeight + 0.04f, 0.04f}));
    return b.Build();
}

// Heights count from the hip. The pieces stack: trousers up to 0.11, shirt up to 0.61, and a neck
// that overlaps both the shirt and the head.
Mesh PersonBody(const PersonLook& look) {
    MeshBuilder b;
    b.Box({0.34f, 0.18f, 0.2f}, look.trousers, Place({0, 0.02f, 0}));
    b.Frustum({0.34f, 0.2f}, {0.44f, 0.23f}, 0.5f, look.shirt, Place({0, 0.36f, 0}));
    b.Cylinder(0.05f, 0.05f, 0.08f, 5, look.skin, Place({0, 0.64f, 0}));
    return b.Build();
}

Mesh PersonHead(const PersonLook& look) {
    MeshBuilder b;
    b.Box({0.19f, 0.21f, 0.21f}, look.skin, Place({0, 0.12f, 0}));
    b.Box({0.21f, 0.06f, 0.23f}, look.hair, Place({0, 0.245f, -0.005f}));
    b.Box({0.21f, 0.14f, 0.05f}, look.hair, Place({0, 0.19f, -0.095f}));
    b.Box({0.04f, 0.05f, 0.04f}, look.skin, Place({0, 0.12f, 0.115f}));
    // The eyes stand 5 mm proud of the face, so they don't share its plane and flicker.
    for (float side : {1.0f, -1.0f}) b.Box({0.03f, 0.03f, 0.02f}, Color::Rgb(30, 30, 36), Place({side * 0.05f, 0.16f, 0.1f}));
    return b.Build();
}

}  // namespace

PersonLook PersonLookFor(uint32_t seed) {
    return {Pick(SkinTones, seed, 1), Pick(HairColours, seed, 2), Pick(ShirtColours, seed, 3), Pick(TrouserColours, seed, 4),
            Color::Rgb(44, 36, 30)};
}

// Everything hangs from Body, so moving or tilting the hip carries head, arms and legs along; the
// clips have to counter that where a part should stay upright.
ModelNode BuildPerson(const PersonLook& look) {
    ModelNode root;
    root.name = "Person";
    ModelNode& body = root.AddChild("Body", {0, HipHeight, 0}, Share(PersonBody(look)));
    body.AddChild("Head", {0, 0.64f, 0}, Share(PersonHead(look)));
    auto arm = Share(Limb(0.58f, 0.055f, look.shirt, look.skin, 0.45f));
    body.AddChild("ArmL", ShoulderLeft, arm, RotZ(-4));
    body.AddChild("ArmR", {-ShoulderLeft.x, ShoulderLeft.y, 0}, arm, RotZ(4));
    auto leg = Share(Leg(look));
    body.AddChild("LegL", {0.1f, 0, 0}, leg);
    body.AddChild("LegR", {-0.1f, 0, 0}, leg);
    return root;
}

// Returned in the order idle, walk, run, die. The look passed here doesn't matter to the motion,
// as BuildPerson gives every look the same nodes and joints.
std::vector<AnimationClip> BuildPersonClips() {
    const ModelNode model = BuildPerson(PersonLookFor(0));
    auto gait = [&](const char* name, float period, float legSwing, float armSwing, float lean, float bob) {
        ClipBuilder c(model, name, period, true);
        // The bob has half the gait's period, so the body rises once per step, twice per cycle.
        // Each wave fits a whole number of times into the clip, which lets it loop without a jump.
        c.Part("Body", [=](float t) { return Motion{{0, bob * Wave(t, period * 0.5f, 0.25f), 0}, {lean, 4 * Wave(t, period), 0}}; });
        // Subtracting the lean cancels the tilt inherited from Body, so the legs swing about the
        // vertical: in the run, 44 degrees to either side.
        c.Part("Body/LegL", [=](float t) { return Motion{{}, {legSwing * Wave(t, period) - lean, 0, 0}}; });
        c.Part("Body/LegR", [=](float t) { return Motion{{}, {-legSwing * Wave(t, period) - lean, 0, 0}}; });
        // Arms swing against the legs on their own side; a runner's arms bend forward.
        c.Part("Body/ArmL", [=](float t) { return Motion{{}, {-armSwing * Wave(t, period) - 2 * lean, 0, 0}}; });
        // Taking off the lean twice leaves the arm tilted forward by the lean itself: the run's 10
        // degrees of body tilt minus 20 centres the swing 10 degrees ahead of vertical.
        c.Part("Body/ArmR", [=](float t) { return Motion{{}, {armSwing * Wave(t, period) - 2 * lean, 0, 0}}; });
        // Counters the body's lean and twist, so the face keeps looking ahead.
        c.Part("Body/Head", [=](float t) { return Motion{{}, {-lean, -4 * Wave(t, period), 0}}; });
        return c.Build();
    };
    ClipBuilder idle(model, "idle", 3, true);
    idle.Part("Body", [](float t) { return Motion{{0, 0.005f * Wave(t, 3), 0}, {}}; });
    idle.Part("Body/Head", [](float t) { return Motion{{}, {0, 20 * Wave(t, 3), 0}}; });
    idle.Part("Body/ArmL", [](float t) { return Motion{{}, {3 * Wave(t, 3), 0, 0}}; });
    idle.Part("Body/ArmR", [](float t) { return Motion{{}, {-3 * Wave(t, 3), 0, 0}}; });

    ClipBuilder die(model, "die", 1.2f, false);
    die.Part("Body", [](float t) {
        // The hip dips 5 cm, then comes down to 0.21 m above the ground, about half the shoulder
        // width, so the body rests on its side instead of sinking in. The roll reaches 90 degrees
        // at the same moment, at 0.8 s, then rocks back to 86 and settles.
        return Motion{{0, Curve({{0, 0}, {0.2f, -0.05f}, {0.8f, 0.21f - HipHeight}}, t), 0},
                      {Curve({{0, 0}, {0.2f, 12}, {0.8f, 0}}, t), 0, Curve({{0, 0}, {0.2f, 6}, {0.8f, 90}, {0.95f, 86}, {1.05f, 90}}, t)}};
    });
    die.Part("Body/ArmL", [](float t) { return Motion{{}, {Curve({{0, 0}, {0.8f, -60}}, t), 0, 0}}; });
    die.Part("Body/ArmR", [](float t) { return Motion{{}, {Curve({{0, 0}, {0.8f, -20}}, t), 0, 0}}; });
    die.Part("Body/LegL", [](float t) { return Motion{{}, {Curve({{0, 0}, {0.8f, -25}}, t), 0, 0}}; });
    die.Part("Body/Head", [](float t) { return Motion{{}, {0, 0, Curve({{0.3f, 0}, {1.0f, 15}}, t)}}; });
    return {idle.Build(), gait("walk", 1.0f, 26, 22, 0, 0.02f), gait("run", 0.62f, 44, 40, 10, 0.05f), die.Build()};
}

ModelNode BuildCar(Color paint) {
    constexpr Color Glass = Color::Rgb(60, 76, 96);
    constexpr Color Trim = Color::Rgb(40, 40, 44);
    MeshBuilder b;
    b.Box({1.8f, 0.62f, 4.2f}, paint, Place({0, 0.58f, 0}));
    // The cabin's top is shifted back by 0.12, which puts its centre at z = -0.37, where the roof
    // panel below is placed. Move one and the other must follow.
    b.Frustum({1.62f, 2.3f}, {1.42f, 1.6f}, 0.55f, Glass, Place({0, 1.16f, -0.25f}), {0, -0.12f});
    b.Box({1.44f, 0.06f, 1.62f}, paint, Place({0, 1.46f, -0.37f}));
    b.Box({1.84f, 0.18f, 0.12f}, Trim, Place({0, 0.36f, 2.1f}));
    b.Box({1.84f, 0.18f, 0.12f}, Trim, Place({0, 0.36f, -2.1f}));
    for (float side : {1.0f, -1.0f}) {
        b.Box({0.34f, 0.12f, 0.05f}, Color::Rgb(250, 240, 200), Place({side * 0.62f, 0.72f, 2.11f}));
        b.Box({0.34f, 0.12f, 0.05f}, Color::Rgb(200, 30, 30), Place({side * 0.62f, 0.72f, -2.11f}));
    }
    ModelNode root;
    root.name = "Car";
    root.AddChild("Body", {}, Share(b.Build()));
    MeshBuilder w;
    // Turned to lie along x, the axle. The narrower hub is 3 cm wider than the tyre, so it shows
    // on both sides.
    w.Cylinder(0.34f, 0.34f, 0.24f, 10, Color::Rgb(28, 28, 30), Place({}, RotZ(90)));
    w.Cylinder(0.18f, 0.18f, 0.27f, 6, Color::Rgb(170, 170, 176), Place({}, RotZ(90)));
    auto wheel = Share(w.Build());
    const std::array<const char*, 4> names{"WheelFL", "WheelFR", "WheelBL", "WheelBR"};
    // Even indices are on the left and the first two at the front, matching the order of `names`.
    // The wheel's centre is one radius up, so it touches the ground.
    for (size_t i = 0; i < 4; ++i)
        root.AddChild(names[i], {i % 2 == 0 ? 0.8f : -0.8f, 0.34f, i < 2 ? 1.35f : -1.35f}, wheel);
    return root;
}

ModelNode BuildBuilding(const BuildingSpec& plan) {
    constexpr Color Window = Color::Rgb(150, 190, 214);
    constexpr Color Door = Color::Rgb(110, 72, 44);
    // Each floor is 3 m high; out-of-range plans are pulled to 1 to 12 floors and at least 3 m a
    // side.
    int floors = std::clamp(plan.floors, 1, 12);
    float w = std::max(plan.width, 3.0f), d = std::max(plan.depth, 3.0f), h = 3.0f * static_cast<float>(floors);
    MeshBuilder b;
    b.Box({w, h, d}, plan.wall, Place({0, h * 0.5f, 0}));
    b.Box({w + 0.1f, 0.25f, d + 0.1f}, Lerp(plan.wall, Color::Black(), 0.25f), Place({0, 0.125f, 0}));
    // Windows on each face: the face's length along it, its outward direction, its turn.
    struct Face {
        float length, reach;
        Quat turn;
    };
    // Each face is laid out as if it looked toward +z, then turned into place; the first one is
    // the front and holds the door.
    const std::array<Face, 4> faces{Face{w, d * 0.5f, {}}, Face{w, d * 0.5f, RotY(180)},
                                    Face{d, w * 0.5f, RotY(90)},
                                    Face{d, w * 0.5f, RotY(-90)}};
    for (size_t f = 0; f < faces.size(); ++f) {
        // About one opening per 2.6 m, and at least one. An 8 m face gets 3, centred at -2.67, 0
        // and 2.67.
        int count = std::max(1, static_cast<int>(faces[f].length / 2.6f));
        for (int floor = 0; floor < floors; ++floor)
            for (int i = 0; i < count; ++i) {
                float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * faces[f].length - faces[f].length * 0.5f;
                // With an even count the door falls just right of the middle in face coordinates:
                // of 4 openings it takes index 2.
                bool door = f == 0 && floor == 0 && i == count / 2;
                Vec3 local = door ? Vec3{x, 1.05f, faces[f].reach + 0.03f}
                                  : Vec3{x, 3.0f * static_cast<float>(floor) + 1.7f, faces[f].reach + 0.03f};
                Vec3 size = door ? Vec3{1.2f, 2.1f, 0.1f} : Vec3{1.1f, 1.3f, 0.1f};
                b.Box(size, door ? Door : Window, Place(faces[f].turn * local, faces[f].turn));
            }
    }
    if (plan.pitchedRoof) {
        // A top of zero width makes a ridge along z. The frustum is placed by its middle, so 0.15
        // w lifts its foot to the wall's top; an 8 m wide house gets a 2.4 m high roof.
        b.Frustum({w + 0.5f, d + 0.5f}, {0, d + 0.5f}, 0.3f * w, plan.roof, Place({0, h + 0.15f * w, 0}));
    } else {
        b.Box({w + 0.2f, 0.4f, d + 0.2f}, plan.roof, Place({0, h + 0.2f, 0}));
        // Stands on the slab, whose top is at h + 0.4.
        b.Box({1.4f, 0.8f, 1.0f}, Color::Rgb(160, 160, 164), Place({w * 0.2f, h + 0.8f, -d * 0.2f}));
    }
    ModelNode root;
    root.name = "Building";
    root.mesh = Share(b.Build());
    return root;
}

ModelNode BuildRoadSegment(float length, float width) {
    length = std::max(length, 1.0f);
    width = std::max(width, 2.0f);
    MeshBuilder b;
    // The surface ends up at y = 0.01, and the dashes rest on it.
    b.Box({width, 0.1f, length}, Color::Rgb(62, 62, 66), Place({0, -0.04f, 0}));
    // A 1.5 m dash in every 3 m, counted from the segment's start.
    for (float z = -length * 0.5f + 1.5f; z + 0.75f <= length * 0.5f; z += 3)
        b.Box({0.15f, 0.02f, 1.5f}, Color::Rgb(236, 230, 200), Place({0, 0.02f, z}));
    // A 0.3 m kerb, then a 1.5 m pavement slightly lower than it, on each side: the whole segment
    // is 3.6 m wider than `width`.
    for (float side : {1.0f, -1.0f}) {
        b.Box({0.3f, 0.2f, length}, Color::Rgb(170, 170, 166), Place({side * (width * 0.5f + 0.15f), 0.06f, 0}));
        b.Box({1.5f, 0.16f, length}, Color::Rgb(196, 190, 180), Place({side * (width * 0.5f + 1.05f), 0.04f, 0}));
    }
    ModelNode root;
    root.name = "Road";
    root.mesh = Share(b.Build());
    return root;
}

ModelNode BuildBridge(float length, float width, int planks, float height) {
    constexpr Color Wood = Color::Rgb(140, 100, 62);
    constexpr Color DarkWood = Color::Rgb(98, 68, 42);
    constexpr Color Stone = Color::Rgb(140, 136, 128);
    planks = std::clamp(planks, 1, 64);
    length = std::max(length, 1.0f);
    float piece = length / static_cast<float>(planks);
    ModelNode root;
    root.name = "Bridge";
    MeshBuilder plank;
    // The plank's top is at its node's origin, so the walking surface lies at `height`. Each plank
    // is 4 cm shorter than its share, leaving a visible gap.
    plank.Box({width, 0.2f, piece - 0.04f}, Wood, Place({0, -0.1f, 0}));
    plank.Box({0.2f, 0.15f, piece - 0.04f}, DarkWood, Place({width * 0.3f, -0.27f, 0}));
    plank.Box({0.2f, 0.15f, piece - 0.04f}, DarkWood, Place({-width * 0.3f, -0.27f, 0}));
    auto deck = Share(plank.Build());
    // Planks are separate nodes, Deck0 upward from the -z end, so each can be moved alone.
    for (int i = 0; i < planks; ++i)
        root.AddChild("Deck" + std::to_string(i), {0, height, -length * 0.5f + piece * (static_cast<float>(i) + 0.5f)}, deck);
    MeshBuilder pier;
    // Ends 0.35 below the deck surface, just under the beams, whose undersides are at 0.345.
    pier.Box({width + 0.6f, height - 0.35f, 1.0f}, Stone, Place({0, (height - 0.35f) * 0.5f, 0}));
    auto pierMesh = Share(pier.Build());
    root.AddChild("PierFront", {0, 0, length * 0.5f - 0.5f}, pierMesh);
    root.AddChild("PierBack", {0, 0, -length * 0.5f + 0.5f}, pierMesh);
    MeshBuilder rail;
    rail.Box({0.12f, 0.12f, length}, DarkWood, Place({0, 0.95f, 0}));
    // Roughly one post every 2 m: a 10 m bridge gets 6. At least two are needed, since the spacing
    // divides by posts - 1.
    int posts = std::max(2, static_cast<int>(length / 2) + 1);
    for (int i = 0; i < posts; ++i) {
        float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        // Pulls the end posts in by half their thickness, so they finish flush with the rail.
        z = std::clamp(z, -length * 0.5f + 0.06f, length * 0.5f - 0.06f);
        rail.Box({0.12f, 0.9f, 0.12f}, DarkWood, Place({0, 0.45f, z}));
    }
    auto railMesh = Share(rail.Build());
    root.AddChild("RailL", {width * 0.5f - 0.06f, height, 0}, railMesh);
    root.AddChild("RailR", {-width * 0.5f + 0.06f, height, 0}, railMesh);
    return root;
}

// `width` is the clear opening between the hinges; the posts stand outside it. The leaves reach up
// to `height`, and the beam's underside is 7.5 cm above them, so they can swing beneath it.
ModelNode BuildGate(float width, float height) {
    constexpr Color Post = Color::Rgb(120, 112, 104);
    constexpr Color Iron = Color::Rgb(52, 52, 58);
    width = std::max(width, 1.0f);
    height = std::max(height, 1.0f);
    float half = width * 0.5f;
    ModelNode root;
    root.name = "Gate";
    MeshBuilder post;
    post.Box({0.45f, height + 0.4f, 0.45f}, Post, Place({0, (height + 0.4f) * 0.5f, 0}));
    post.Frustum({0.55f, 0.55f}, {0.1f, 0.1f}, 0.25f, Post, Place({0, height + 0.525f, 0}));
    auto postMesh = Share(post.Build());
    root.AddChild("PostL", {half + 0.25f, 0, 0}, postMesh);
    root.AddChild("PostR", {-half - 0.25f, 0, 0}, postMesh);
    MeshBuilder beam;
    beam.Box({width + 1.0f, 0.25f, 0.3f}, Iron, Place({0, height + 0.2f, 0}));
    root.AddChild("Beam", {}, Share(beam.Build()));
    // A leaf reaches from its hinge toward the middle: -x for the left leaf, +x for the right.
    for (float side : {1.0f, -1.0f}) {
        MeshBuilder leaf;
        // Each leaf stops 3 cm short of the middle, so the two don't touch when closed.
        float reach = half - 0.03f;
        leaf.Box({reach, 0.1f, 0.08f}, Iron, Place({-side * reach * 0.5f, 0.25f, 0}));
        leaf.Box({reach, 0.1f, 0.08f}, Iron, Place({-side * reach * 0.5f, height - 0.15f, 0}));
        // A 4 m gate has a reach of 1.97 m and so 7 bars, spread evenly about 0.28 m apart.
        int bars = std::max(2, static_cast<int>(reach / 0.25f));
        for (int i = 0; i < bars; ++i) {
            float x = -side * (reach * (static_cast<float>(i) + 0.5f) / static_cast<float>(bars));
            leaf.Box({0.05f, height - 0.1f, 0.05f}, Iron, Place({x, height * 0.5f + 0.05f, 0}));
        }
        // The node sits on the hinge line, so turning it about y opens the leaf.
        root.AddChild(side > 0 ? "DoorL" : "DoorR", {side * half, 0, 0}, Share(leaf.Build()));
    }
    return root;
}

ModelNode BuildFoodSack() {
    constexpr Color Burlap = Color::Rgb(196, 170, 120);
    constexpr Color Rope = Color::Rgb(120, 92, 60);
    const std::array<LoftRing, 7> rings{LoftRing{0, {}, {0.2f, 0.16f}, Burlap},
                                        LoftRing{0.06f, {}, {0.25f, 0.2f}, Burlap},
                                        LoftRing{0.3f, {}, {0.26f, 0.21f}, Burlap},
                                        LoftRing{0.46f, {}, {0.16f, 0.13f}, Rope},
                                        LoftRing{0.5f, {}, {0.07f, 0.06f}, Burlap},
                                        LoftRing{0.56f, {}, {0.11f, 0.09f}, Burlap},
                                        LoftRing{0.62f, {}, {0.08f, 0.06f}, Burlap}};
    MeshBuilder b;
    // The opposite turn to Limb's: the rings climb from the ground, pinch at the rope and neck,
    // then flare into the gathered top.
    b.Loft(rings, 8, Place({}, RotX(-90)));
    ModelNode root;
    root.name = "FoodSack";
    root.mesh = Share(b.Build());
    return root;
}

ModelNode BuildBomb() {
    MeshBuilder body;
    body.Sphere(0.25f, 1, Color::Rgb(34, 34, 38), Place({0, 0.25f, 0}));
    body.Cylinder(0.08f, 0.08f, 0.1f, 6, Color::Rgb(120, 120, 126), Place({0, 0.52f, 0}));
    MeshBuilder fuse;
    constexpr Color Cord = Color::Rgb(200, 180, 130);
    Stick(fuse, {0, 0, 0}, {0.04f, 0.12f, 0}, 0.015f, 0.015f, Cord);
    Stick(fuse, {0.04f, 0.12f, 0}, {0.1f, 0.18f, 0}, 0.015f, 0.012f, Cord);
    fuse.Sphere(0.035f, 0, Color::Rgb(255, 170, 40), Place({0.11f, 0.2f, 0}));
    ModelNode root;
    root.name = "Bomb";
    root.mesh = Share(body.Build());
    // The fuse is its own node at the top of the cap, so it can be animated or removed without
    // touching the body.
    root.AddChild("Fuse", {0, 0.56f, 0}, Share(fuse.Build()));
    return root;
}

}  // namespace prowl
