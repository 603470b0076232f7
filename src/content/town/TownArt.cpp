// TownArt: meshes from the plan and the art kit, the people's and the gate's state machines.
#include "content/town/TownArt.h"

#include <cmath>

#include "content/art/ClipBuilder.h"
#include "content/art/Props.h"
#include "content/art/Terrain.h"
#include "content/art/TownStreets.h"
#include "content/town/TownPlan.h"
#include "content/world/AnimalArt.h"
#include "engine/SceneAssets.h"

namespace prowl {
namespace {

// Builds the town's shared meshes, models and animator controllers from the plan in one pass, then
// marks the geometry for upload. Several lists are filled in an order that the plan's variants
// index, so their order and length must stay in step with the plan. Static pieces are flattened to
// one mesh, while the gate, footbridge, people and cars stay as node models.
constexpr Color PaintColours[TownArt::Paints] = {Color::Rgb(200, 40, 40),   Color::Rgb(40, 90, 190),  Color::Rgb(236, 236, 232),
                                           Color::Rgb(30, 30, 34),    Color::Rgb(230, 180, 40), Color::Rgb(60, 140, 80),
                                           Color::Rgb(150, 150, 156), Color::Rgb(120, 60, 140)};

int Centimetres(float metres) { return static_cast<int>(std::lround(metres * 100)); }

std::shared_ptr<const AnimatorController> PersonController() {
    std::shared_ptr<const AnimationClip> idle, run, die;
    // Clips are matched by name, not by position; a name that is absent leaves its pointer null,
    // and the state below is still added with it.
    for (AnimationClip& clip : BuildPersonClips()) {
        auto shared = std::make_shared<const AnimationClip>(std::move(clip));
        if (shared->name == "idle") idle = shared;
        if (shared->name == "run") run = shared;
        if (shared->name == "die") die = shared;
    }
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Run");
    c->AddTrigger("Death");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle", idle);
    base.AddState("run", run);
    base.AddState("die", die);
    // Death can interrupt idle or run alike, and no transition leads out of "die", so a person
    // stays in it.
    base.AddAnyStateTransition("die").WhenTrigger("Death").Blend(0.1f);
    base.AddTransition("idle", "run").When("Run", true).Blend(0.15f);
    base.AddTransition("run", "idle").When("Run", false).Blend(0.25f);
    return c;
}

// The gate swings both leaves open, once, as soon as its animator is switched on.
std::shared_ptr<const AnimatorController> GateController(const ModelNode& gate) {
    // The clip lasts 1.5, the same as the last key of both curves, so each leaf reaches its full
    // 105 degrees as the clip ends. The opposite signs turn the leaves opposite ways.
    ClipBuilder open(gate, "open", 1.5f, false);
    open.Part("DoorL", [](float t) { return Motion{{}, {0, Curve({{0, 0}, {1.5f, -105}}, t), 0}}; });
    open.Part("DoorR", [](float t) { return Motion{{}, {0, Curve({{0, 0}, {1.5f, 105}}, t), 0}}; });
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("open", std::make_shared<const AnimationClip>(open.Build()));
    return c;
}

Mesh Merged(const ModelNode& model) { return FlattenModel(model); }

}  // namespace

TownArt::TownArt(const TownPlan& plan) {
    // The drawn ground needs no more than the flat town's 8 m: the fine cells under the
    // walkers only shape the river's banks, which the water covers.
    ground = Share(BuildTerrainMesh(TownPlan::Ground(8)));
    for (const TownPlan::Water& w : plan.waters) waters.push_back(Share(BuildWaterMesh({0, 0}, w.size, 0)));
    crossing = Share(Merged(BuildCrossing(TownPlan::RoadWidth)));
    // Roads of equal length share one mesh; the count check keeps repeats from being built again.
    for (const TownPlan::Road& r : plan.roads)
        if (!roads.count(Centimetres(r.length))) roads[Centimetres(r.length)] = Share(Merged(BuildRoadSegment(r.length, TownPlan::RoadWidth)));
    for (const TownPlan::Building& b : plan.buildings)
        buildings.push_back(Share(Merged(b.shop ? BuildShop(b.form, b.awning) : BuildBuilding(b.form))));
    // The plan draws tree variants 0 to 5, so these two loops must add six meshes in this order:
    // variant 4 is the second pine.
    for (uint32_t v = 0; v < 3; ++v) trees.push_back(Share(BuildProp(PropKind::Broadleaf, v)));
    for (uint32_t v = 0; v < 3; ++v) trees.push_back(Share(BuildProp(PropKind::Pine, v)));
    // The plan's farm placements use variant 0 for the house and 1 for the barn, which fixes the
    // order of these two.
    farm.push_back(Share(Merged(BuildBuilding({.width = 12, .depth = 9, .floors = 2, .wall = Color::Rgb(236, 228, 210)}))));
    farm.push_back(Share(Merged(BuildBuilding(
        {.width = 16, .depth = 11, .floors = 2, .wall = Color::Rgb(160, 50, 40), .roof = Color::Rgb(90, 84, 80)}))));
    lamp = Share(Merged(BuildStreetLamp()));
    roadBridge = Share(Merged(BuildRoadBridge(TownPlan::BridgeLength, TownPlan::RoadWidth + 3.6f)));
    footBridge = BuildBridge(TownPlan::BridgeLength, 3.5f, 12, 1.4f);
    gate = BuildGate(4, 2);
    fenceLong = Share(Merged(BuildFence(plan.penSize.x)));
    fenceShort = Share(Merged(BuildFence(plan.penSize.y)));
    // Two of these leave a 5 m opening in a side as long as fenceShort: a 25 m side gives 10 m
    // pieces.
    fenceBeside = Share(Merged(BuildFence((plan.penSize.y - 5) * 0.5f)));
    // Seeds are fixed at 3, 10, 17 and so on up to 52, so the looks do not depend on a random
    // draw.
    for (int i = 0; i < Looks; ++i) people.push_back(BuildPerson(PersonLookFor(static_cast<uint32_t>(i) * 7 + 3)));
    for (Color paint : PaintColours) cars.push_back(BuildCar(paint));
    personController = PersonController();
    // The gate's clip is built from the model, so gate must be assigned before this.
    gateController = GateController(gate);
}

// Returns null for a length that matches no road of the plan to the centimetre.
std::shared_ptr<const Mesh> TownArt::Road(float length) const {
    auto it = roads.find(Centimetres(length));
    return it == roads.end() ? nullptr : it->second;
}

// A mesh or model member added to the struct has to be added here too, as each is listed by hand.
void TownArt::Upload(SceneAssets& assets) const {
    for (const auto& mesh : {ground, crossing, lamp, roadBridge, fenceLong, fenceShort, fenceBeside}) assets.Upload(mesh);
    for (const auto& [length, mesh] : roads) assets.Upload(mesh);
    for (const auto* list : {&waters, &buildings, &trees, &farm})
        for (const auto& mesh : *list) assets.Upload(mesh);
    UploadModel(assets, footBridge);
    UploadModel(assets, gate);
    for (const auto* models : {&people, &cars})
        for (const ModelNode& model : *models) UploadModel(assets, model);
}

const TownArt& TownAssets() {
    SceneAssets& assets = SceneAssets::Current();
    // The maker calls Town(), which goes through GetOrMake itself, so the plan is in place before
    // the art is built from it.
    return assets.GetOrMake<TownArt>([&] {
        TownArt art(Town());
        art.Upload(assets);
        return art;
    });
}

}  // namespace prowl
