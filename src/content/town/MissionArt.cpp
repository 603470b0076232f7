// MissionArt: the props' meshes and the pen goats' state machine.
#include "content/town/MissionArt.h"

#include <cmath>

#include "content/art/Animals.h"
#include "content/art/Shapes.h"
#include "content/art/Town.h"
#include "content/world/AnimalArt.h"
#include "engine/SceneAssets.h"

namespace prowl {
namespace {

// Builds the missions' props out of simple shapes, one finished mesh each, and a two-state
// animator for the pen goats. The constructor runs a single MeshBuilder through prop after prop
// and closes each with Made, which depends on Build() leaving the builder empty for the next one.
// MissionAssets makes the whole set the first time a scene asks, uploads it, and from then on
// returns the copy kept with that scene's assets.
std::shared_ptr<const Mesh> Made(MeshBuilder& b) { return std::make_shared<const Mesh>(b.Build()); }

std::shared_ptr<const Mesh> Ring(float inner, float outer, Color color) {
    MeshBuilder b;
    constexpr int Segments = 40;
    // Lifted 2 cm so the ring does not flicker against ground at y = 0. The last segment ends at
    // 40/40 of a turn, back on the start of the first, which closes the ring.
    auto at = [](float a, float r) { return Vec3{std::cos(a) * r, 0.02f, std::sin(a) * r}; };
    for (int i = 0; i < Segments; ++i) {
        const float a0 = static_cast<float>(i) / Segments * 2 * Pi, a1 = static_cast<float>(i + 1) / Segments * 2 * Pi;
        b.Triangle(at(a0, inner), at(a1, outer), at(a1, inner), color).Triangle(at(a0, inner), at(a0, outer), at(a1, outer), color);
    }
    return Made(b);
}

std::shared_ptr<const AnimatorController> GoatController(const AnimalArt& art) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("run");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle", art.Clip("idle"));
    base.AddState("run", art.Clip("run"));
    base.AddTransition("idle", "run").When("run", true).Blend(0.15f);
    base.AddTransition("run", "idle").When("run", false).Blend(0.3f);
    return c;
}

}  // namespace

MissionArt::MissionArt() {
    bomb = std::make_shared<const Mesh>(FlattenModel(BuildBomb()));
    food = std::make_shared<const Mesh>(FlattenModel(BuildFoodSack()));

    MeshBuilder b;
    b.Box({0.8f, 0.8f, 0.8f}, Color::Rgb(176, 128, 74), Place({0, 0.4f, 0}));
    // The boards are 0.84 wide round a 0.8 box, so they stand out 2 cm on each side instead of
    // sharing its faces.
    for (float y : {0.08f, 0.72f}) b.Box({0.84f, 0.1f, 0.84f}, Color::Rgb(120, 84, 48), Place({0, y, 0}));
    crate = Made(b);

    b.Box({1.6f, 0.6f, 0.8f}, Color::Rgb(70, 96, 56), Place({0, 0.3f, 0}));
    b.Box({1.64f, 0.14f, 0.84f}, Color::Rgb(200, 50, 40), Place({0, 0.32f, 0}));
    b.Box({0.3f, 0.06f, 0.12f}, Color::Rgb(40, 40, 40), Place({0, 0.63f, 0}));
    ammoBox = Made(b);

    b.Cylinder(0.32f, 0.32f, 1, 10, Color::Rgb(150, 60, 40), Place({0, 0.5f, 0}));
    for (float y : {0.25f, 0.75f}) b.Cylinder(0.335f, 0.335f, 0.05f, 10, Color::Rgb(90, 40, 30), Place({0, y, 0}));
    barrel = Made(b);

    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 6; ++k)
            b.Quad({0.5f, 0.5f}, (i + k) % 2 ? Color::Rgb(220, 60, 60) : Color::Rgb(245, 240, 230),
                   Place({-1.25f + 0.5f * static_cast<float>(i), 0.03f, -1.25f + 0.5f * static_cast<float>(k)}));
    blanket = Made(b);

    ring = Ring(0.85f, 1, Color::Rgb(255, 210, 80, 0.85f));
    b.Cylinder(0.5f, 0.5f, 12, 12, Color::Rgb(255, 220, 120, 0.18f), Place({0, 6, 0}));
    beacon = Made(b);

    // Two flat arrows crossed along their length: from behind, beside or above, one of them
    // shows its outline.
    for (float roll : {0.0f, 90.0f}) {
        b.Box({0.22f, 0.07f, 0.65f}, Color::Rgb(255, 200, 40), Place({0, 0, -0.28f}, RotZ(roll)));
        // RotX(90) first lays the head's height along +z, then the roll turns it about that
        // length. In the other order the head of the 90 degree arrow would point sideways.
        b.Frustum({0.8f, 0.07f}, {0, 0.07f}, 0.55f, Color::Rgb(255, 200, 40), Place({0, 0, 0.3f}, RotZ(roll) * RotX(90)));
    }
    arrow = Made(b);

    b.Sphere(0.22f, 2, Color::Rgb(245, 245, 245));
    // Each spot reaches 0.175 + 0.07 = 0.245 from the centre, 2.5 cm beyond the ball, so just a
    // cap of it shows.
    for (Vec3 d : {Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}})
        b.Sphere(0.07f, 0, Color::Rgb(30, 30, 30), Place(d * 0.175f));
    football = Made(b);

    const AnimalArt& goatArt = AnimalArtFor(AnimalKind::Goat);
    goat = goatArt.model;
    goatController = GoatController(goatArt);
}

const MissionArt& MissionAssets() {
    SceneAssets& assets = SceneAssets::Current();
    return assets.GetOrMake<MissionArt>([&] {
        MissionArt art;
        // A mesh added to MissionArt needs a place in this list as well, or it is kept without
        // being uploaded here. The goat is a tree of parts and goes through UploadModel.
        for (const auto* mesh : {&art.bomb, &art.food, &art.crate, &art.ammoBox, &art.barrel, &art.blanket, &art.ring,
                                 &art.beacon, &art.arrow, &art.football})
            assets.Upload(*mesh);
        UploadModel(assets, art.goat);
        return art;
    });
}

}  // namespace prowl
