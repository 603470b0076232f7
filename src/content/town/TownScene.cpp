// "Game": the town laid out from its plan, the living pieces, the characters and the mission roots.
#include "content/town/TownScene.h"

#include <array>
#include <string>

#include "content/ModelObjects.h"
#include "content/town/MissionCharacters.h"
#include "content/town/MissionHud.h"
#include "content/town/MissionSounds.h"
#include "content/town/Missions.h"
#include "content/town/TownArt.h"
#include "content/town/TownPlan.h"
#include "content/town/TownTemplates.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/Text.h"
#include "game/flow/StaticClass.h"
#include "game/missions/GameMenuHandler.h"
#include "game/missions/LevelMasterHandler.h"
#include "game/missions/LevelStartHandler.h"
#include "game/missions/MissionPauseKey.h"
#include "game/missions/OrbitCamera.h"

namespace prowl {
namespace {

// Lays out the mission town as scene objects, taking places from the plan and meshes from the
// town's art. Small helpers place an object, give it a mesh or give it a box, and one function per
// part of town combines them. BuildGame runs those functions, then makes the characters, the
// camera, the menu and HUD and last the mission roots, because the later pieces hold references to
// the earlier ones. PrepareGame asks for the same plan and art ahead of the scene and reports its
// progress.
Quat Yaw(float degrees) { return Quat::AngleAxis(degrees, Vec3::Up()); }

// One of many alike: "Tree1", "Tree2"..., so every object of the scene has a name of its own.
std::string Numbered(const char* kind, size_t index) { return kind + std::to_string(index + 1); }

// The position is in world coordinates even under a parent: the pen's fences pass the pen's centre
// plus their own offset although they are its children.
GameObject& Placed(Scene& s, std::string name, Vec3 position, float yaw = 0, GameObject* parent = nullptr) {
    GameObject& o = s.Spawn(std::move(name), parent);
    o.SetPosition(position);
    o.SetRotation(Yaw(yaw));
    return o;
}

void Draw(GameObject& o, std::shared_ptr<const Mesh> mesh, bool shadows = true) {
    o.Add<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.castShadows = shadows;
    });
}

// `size` is the full extent and `center` an offset from the object's origin. An object standing on
// the ground therefore passes half its height as the centre's y.
void Solid(GameObject& o, Vec3 size, Vec3 center, bool trigger = false) {
    o.Add<BoxCollider>([&](BoxCollider& box) {
        box.size = size;
        box.center = center;
        box.isTrigger = trigger;
    });
}

// The bounds of a part's mesh as its collider, and a body that holds still until it is freed.
void LoosePiece(GameObject& part) {
    // A part with no renderer or no mesh gets neither collider nor body and stays plain
    // decoration.
    auto* renderer = part.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const Bounds b = renderer->mesh->ComputeBounds();
    // The middle of the bounds is the collider's centre, so a mesh modelled away from its origin
    // still gets a fitting box: y from 0 to 0.2 gives a centre at 0.1.
    Solid(part, b.Size(), (b.min + b.max) * 0.5f);
    part.Add<Rigidbody>([](Rigidbody& body) {
        body.mass = 20;
        // Gravity is off as well as the body being kinematic, so whoever frees a piece has to
        // change both for it to fall.
        body.useGravity = false;
        body.isKinematic = true;
    });
}

void Ground(Scene& s, const TownPlan& plan, const TownArt& art) {
    GameObject& ground = s.Spawn("Ground");
    ground.SetTag("Ground");
    // The heightfield's origin is a Vec2 on the ground plane, so its y goes into the world's z.
    // The collider's samples start from this corner.
    ground.SetPosition({plan.ground.Origin().x, 0, plan.ground.Origin().y});
    // The mesh is in world coordinates; its renderer sits on a child at the world origin.
    GameObject& mesh = s.Spawn("GroundMesh", &ground);
    // Set after parenting, this cancels the offset the child would otherwise take from the ground
    // object.
    mesh.SetPosition({0, 0, 0});
    Draw(mesh, art.ground, false);
    ground.Add<TerrainCollider>().SetHeights(plan.ground.SamplesX(), plan.ground.SamplesZ(), plan.ground.CellSize(),
                                              plan.ground.Samples());
    // The names follow the order of plan.waters, the river first and then the sea's four sides. A
    // change of order there has to be made here too.
    const std::array<const char*, 5> names{"River", "SeaNorth", "SeaSouth", "SeaEast", "SeaWest"};
    // Both bounds are checked, so a sheet beyond the five names is left out rather than read past
    // the array.
    for (size_t i = 0; i < plan.waters.size() && i < names.size(); ++i) {
        GameObject& water = Placed(s, names[i], plan.waters[i].centre + Vec3{0, TownPlan::WaterLevel, 0});
        water.Add<WaterSurface>([&](WaterSurface& w) {
            w.mesh = art.waters[i];
            w.size = plan.waters[i].size;
        });
    }
}

void Streets(Scene& s, const TownPlan& plan, const TownArt& art) {
    GameObject& streets = s.Spawn("Streets");
    for (size_t i = 0; i < plan.roads.size(); ++i) {
        const TownPlan::Road& r = plan.roads[i];
        // The mesh is chosen by the road's length and then turned by its yaw. Roads get no
        // collider of their own here; the terrain beneath them carries whatever stands on them.
        Draw(Placed(s, Numbered("Road", i), r.centre, r.yaw, &streets), art.Road(r.length), false);
    }
    for (size_t i = 0; i < plan.crossings.size(); ++i) Draw(Placed(s, Numbered("Crossing", i), plan.crossings[i], 0, &streets), art.crossing, false);
    for (size_t i = 0; i < plan.lamps.size(); ++i) {
        const TownPlan::Placement& lamp = plan.lamps[i];
        GameObject& o = Placed(s, Numbered("StreetLamp", i), lamp.position, lamp.yaw, &streets);
        Draw(o, art.lamp);
        // The box is 4.4 m high and centred at 2.2 m, so it reaches from the lamp's foot to 4.4 m.
        Solid(o, {0.3f, 4.4f, 0.3f}, {0, 2.2f, 0});
    }
}

void Buildings(Scene& s, const TownPlan& plan, const TownArt& art) {
    GameObject& houses = s.Spawn("Buildings");
    for (size_t i = 0; i < plan.buildings.size(); ++i) {
        const TownPlan::Building& b = plan.buildings[i];
        // Shops and houses share one running number: a house at index 0 and a shop at index 1
        // become "House1" and "Shop2".
        GameObject& o = Placed(s, Numbered(b.shop ? "Shop" : "House", i), b.at.position, b.at.yaw, &houses);
        // The building meshes are matched to the plan by index, so art.buildings has to keep the
        // plan's order and length.
        Draw(o, art.buildings[i]);
        // A floor counts as 3 m: a two-floor house gets a box 6 m high, centred at 3 m.
        const float height = 3.0f * static_cast<float>(b.form.floors);
        Solid(o, {b.form.width, height, b.form.depth}, {0, height * 0.5f, 0});
    }
    for (size_t i = 0; i < plan.farmBuildings.size(); ++i) {
        const TownPlan::Placement& f = plan.farmBuildings[i];
        GameObject& o = Placed(s, i == 0 ? "Farmhouse" : "Barn", f.position, f.yaw, &houses);
        Draw(o, art.farm[i]);
        // The footprint is measured from the mesh while the height is a fixed 6 m. Just the size
        // of the bounds is used, so the box stands centred on the building's origin.
        const Bounds box = art.farm[i]->ComputeBounds();
        Solid(o, {box.Size().x, 6, box.Size().z}, {0, 3, 0});
    }
}

void Bridges(Scene& s, const TownArt& art) {
    // The model's length runs along its own z; the turn by 90 degrees lays it along x, across the
    // river. At 24 m it passes the 16 m of water by 4 m on either bank.
    GameObject& road = Placed(s, "RoadBridge", {TownPlan::RiverX, 0, TownPlan::MainStreet}, 90);
    Draw(road, art.roadBridge);
    const float width = TownPlan::RoadWidth + 3.6f;
    // With a 7 m road the width is 10.6 m and the deck's box 11.6 m. It is 0.7 m thick round y =
    // -0.45, which puts its top at -0.1, just below the road's level.
    Solid(road, {width + 1, 0.7f, TownPlan::BridgeLength}, {0, -0.45f, 0});
    // The side walls stand 5.6 m from the middle line and reach from y = -0.1, the top of the
    // deck's box, up to 0.8, so there is no gap beneath them.
    for (float side : {1.0f, -1.0f}) Solid(road, {0.4f, 0.9f, TownPlan::BridgeLength}, {side * (width + 0.6f) * 0.5f, 0.35f, 0});

    // The footbridge's pieces are bodies of their own, held still until a mission breaks it.
    GameObject& foot = Placed(s, "bridge", {TownPlan::RiverX, -1.4f, TownPlan::FootBridgeZ}, 90);
    foot.SetTag("bridge");
    SpawnModel(art.footBridge, foot);
    // The pieces are the children SpawnModel has just made, so this loop has to come after it.
    for (GameObject* piece : foot.Children()) LoosePiece(*piece);
}

void Pen(Scene& s, const TownPlan& plan, const TownArt& art) {
    const Vec3 c = plan.penCentre;
    const float hx = plan.penSize.x * 0.5f, hz = plan.penSize.y * 0.5f;
    GameObject& pen = Placed(s, "GoatPen", c);
    // `local` is an offset from the pen's centre along the world's axes. The length lies along the
    // piece's own x, so yaw 90 turns a fence to run along z.
    auto fence = [&](const char* name, std::shared_ptr<const Mesh> mesh, float length, Vec3 local, float yaw) {
        GameObject& o = Placed(s, name, c + local, yaw, &pen);
        Draw(o, std::move(mesh));
        Solid(o, {length, 1.3f, 0.3f}, {0, 0.65f, 0});
    };
    fence("FenceNorth", art.fenceLong, plan.penSize.x, {0, 0, hz}, 0);
    fence("FenceSouth", art.fenceLong, plan.penSize.x, {0, 0, -hz}, 0);
    fence("FenceEast", art.fenceShort, plan.penSize.y, {hx, 0, 0}, 90);
    // Leaves a 5 m opening for the gate in the middle of the west side: with a pen 22 m deep, each
    // piece beside it is 8.5 m long.
    const float beside = (plan.penSize.y - 5) * 0.5f;
    // The centre lies half a piece in from the corner: z = 11 - 4.25 = 6.75, so the fence covers
    // 2.5 to 11 and ends at the opening.
    fence("FenceWestNorth", art.fenceBeside, beside, {-hx, 0, hz - beside * 0.5f}, 90);
    fence("FenceWestSouth", art.fenceBeside, beside, {-hx, 0, -hz + beside * 0.5f}, 90);
    // The gate faces out of the pen; its animator swings the leaves open once it is switched on.
    GameObject& gate = Placed(s, "Gate", c + Vec3{-hx, 0, 0}, -90, &pen);
    SpawnModel(art.gate, gate);
    // The boxes sit on the leaves themselves, a metre to one side of each leaf's origin: DoorL's
    // covers x from -2 to 0, DoorR's from 0 to 2. A leaf or post the model lacks is skipped.
    for (const char* leaf : {"DoorL", "DoorR"})
        if (GameObject* door = gate.FindChild(leaf)) Solid(*door, {2, 2, 0.2f}, {door->Name() == "DoorL" ? -1.0f : 1.0f, 1, 0});
    for (const char* post : {"PostL", "PostR"})
        if (GameObject* p = gate.FindChild(post)) Solid(*p, {0.5f, 2.4f, 0.5f}, {0, 1.2f, 0});
    gate.Add<Animator>([&](Animator& a) { a.controller = art.gateController; }).SetEnabled(false);
}

// Where missions may fail: the river's water and the sea round the island, and walls at the
// map's edge that keep everything on it.
void Edges(Scene& s, const TownPlan& plan) {
    GameObject& zones = s.Spawn("FailZones");
    // The x size alone gives the map's extent on both axes, so the heightfield has to be square.
    const float map = plan.ground.Size().x, half = map * 0.5f;
    // The trigger is 3 m high round y = -2.6, so its top is at -1.1, just under the water's
    // surface. Someone on the flat ground at y = 0 stays clear of it; someone who sinks into the
    // river does not.
    GameObject& river = Placed(s, "RiverFailZone", {TownPlan::RiverX, -2.6f, 0}, 0, &zones);
    Solid(river, {TownPlan::RiverHalfWidth * 2, 3, map}, {}, true);
    // The sea zones begin 15 m beyond the flat ground, at 220 m, and fill the rest of the map. If
    // half the map were 260 m, the band would be 40 m wide.
    const float inner = TownPlan::Half + 15, band = half - inner;
    const std::array<std::pair<const char*, Vec3>, 4> seas{{{"SeaFailZoneNorth", {0, 0, inner + band * 0.5f}},
                                                            {"SeaFailZoneSouth", {0, 0, -inner - band * 0.5f}},
                                                            {"SeaFailZoneEast", {inner + band * 0.5f, 0, 0}},
                                                            {"SeaFailZoneWest", {-inner - band * 0.5f, 0, 0}}}};
    for (const auto& [name, at] : seas) {
        GameObject& zone = Placed(s, name, at + Vec3{0, -2.6f, 0}, 0, &zones);
        // The north and south entries hold a literal 0 for x, so the exact comparison is reliable.
        const bool alongX = at.x == 0;
        Solid(zone, alongX ? Vec3{map, 3, band} : Vec3{band, 3, map}, {}, true);
    }
    GameObject& walls = s.Spawn("EdgeWalls");
    for (size_t i = 0; i < 4; ++i) {
        // Walls 0 and 1 close the +z and -z sides, walls 2 and 3 the +x and -x sides.
        const bool alongX = i < 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        GameObject& wall = Placed(s, Numbered("EdgeWall", i), alongX ? Vec3{0, 0, sign * half} : Vec3{sign * half, 0, 0}, 0, &walls);
        // The walls are 30 m high round y = 5, from -10 to 20, so they also close off the sea
        // floor at -4.
        Solid(wall, alongX ? Vec3{map, 30, 2} : Vec3{2, 30, map}, {0, 5, 0});
    }
}

// Objects are named as they are placed, before their builder runs, because the builders for
// pedestrians and cars put the root's name into the names of their children.
void LivingTown(Scene& s, const TownPlan& plan) {
    GameObject& nature = s.Spawn("Trees");
    for (size_t i = 0; i < plan.trees.size(); ++i) {
        const TownPlan::Placement& t = plan.trees[i];
        BuildTree(Placed(s, Numbered("Tree", i), t.position, t.yaw, &nature), t.variant);
    }
    for (size_t i = 0; i < plan.pedestrians.size(); ++i) {
        const TownPlan::Placement& p = plan.pedestrians[i];
        BuildPedestrian(Placed(s, Numbered("Pedestrian", i), p.position, p.yaw), p.variant);
    }
    for (size_t i = 0; i < plan.parkedCars.size(); ++i) {
        const TownPlan::Placement& c = plan.parkedCars[i];
        // Without a route the car counts as parked and gets a body that can be pushed.
        BuildCar(Placed(s, Numbered("ParkedCar", i), c.position, c.yaw), c.variant);
    }
    for (size_t i = 0; i < plan.drivingCars.size(); ++i) {
        const TownPlan::Driver& d = plan.drivingCars[i];
        // The drivers share one loop; `next` sets where on it each begins.
        BuildCar(Placed(s, Numbered("DrivingCar", i), d.at.position, d.at.yaw), d.at.variant, plan.ringRoute, d.next);
    }
}

}  // namespace

// The order matters from the characters on: the HUD needs the menu handler, the master needs the
// characters and the HUD, and BuildMissions needs the finished list of roots.
void BuildGame(Scene& s) {
    const TownPlan& plan = Town();
    const TownArt& art = TownAssets();
    World& w = s.GetWorld();
    Ground(s, plan, art);
    Streets(s, plan, art);
    Buildings(s, plan, art);
    Bridges(s, art);
    Pen(s, plan, art);
    Edges(s, plan);
    LivingTown(s, plan);
    BuildMissionSky(s);

    // An index outside 1 to 10 is pulled to the nearest mission, so 0 starts mission 1 and 12
    // starts mission 10. This keeps the lookup below inside the array.
    const int mission = std::clamp(StaticClass::levelIndex, 1, 10);
    const TownPlan::Placement& start = plan.missionStarts[static_cast<size_t>(mission - 1)];
    GameObject& lu = Placed(s, "lu", start.position, start.yaw);
    BuildMissionCharacter(lu, MissionCharacter::Deer);
    GameObject& meihualu = Placed(s, "meihualu", start.position, start.yaw);
    BuildMissionCharacter(meihualu, MissionCharacter::SpottedDeer);

    GameObject& camera = Placed(s, "Main Camera", start.position + Vec3{0, 3, -7}, start.yaw);
    camera.SetTag(Camera::MainTag);
    camera.Add<Camera>();
    camera.Add<OrbitCamera>();

    GameObject& menuObject = s.Spawn("GameMenuHandler");
    menuObject.Add<AudioSource>([&](AudioSource& a) {
        a.SetClip(MissionSoundClips().music);
        a.SetLoop(true);
        a.SetMusic(true);
    });
    GameMenuHandler& menu = menuObject.Add<GameMenuHandler>();
    // The handler and the HUD need each other: the HUD is built with a reference to the handler,
    // and the handler's fields are filled from the result afterwards.
    const MissionHud hud = BuildMissionHud(w, menu);
    menu.pauseMenu = hud.pauseMenu;
    menu.objectiveScreen = hud.objectiveScreen;
    menu.music = hud.music;
    menu.sensitivity = hud.sensitivity;
    menuObject.Add<MissionPauseKey>([&](MissionPauseKey& k) {
        k.pauseMenu = hud.pauseMenu;
        k.panels = {hud.objectiveScreen, hud.levelWin, hud.gameover};
    });

    // The mission roots wait hidden; the master opens the current one on its first frame.
    GameObject& levels = s.Spawn("Levels");
    levels.SetTag("Levels");
    LevelMasterHandler& master = levels.Add<LevelMasterHandler>([&](LevelMasterHandler& m) {
        m.objectiveStatements.assign(MissionObjectives().begin(), MissionObjectives().end());
        m.levelWin = hud.levelWin;
        m.objectiveScreen = hud.objectiveScreen;
        m.objectiveStatement = hud.objectiveStatement;
        m.customs = hud.customs;
        m.lu = lu;
        m.meihualu = meihualu;
        m.ding = hud.ding;
        m.ding1 = hud.ding1;
    });
    // MissionCount may not exceed the ten entries of missionStarts, which are read by the same
    // index.
    for (int i = 0; i < LevelMasterHandler::MissionCount; ++i) {
        const TownPlan::Placement& at = plan.missionStarts[static_cast<size_t>(i)];
        GameObject& root = s.Spawn("Mission" + std::to_string(i + 1), &levels);
        // The start point is a child of the mission's root, yet its position is given in world
        // coordinates.
        GameObject& point = Placed(s, "StartPoint", at.position, at.yaw, &root);
        root.Add<LevelStartHandler>([&](LevelStartHandler& h) {
            h.playerposition = point;
            h.myplayer = lu;
            h.myplayer1 = meihualu;
        });
        // Hidden after its component has been added and set up, so the root is complete when the
        // master opens it.
        root.SetActive(false);
        // The position in this list is the mission's number less one; mission 3 is levels[2].
        master.levels.push_back(root);
    }
    // BuildMissions takes plain pointers in the same mission order. The scene owns the objects.
    std::vector<GameObject*> roots;
    for (const Ref<GameObject>& root : master.levels) roots.push_back(root.Get());
    BuildMissions(s, hud, roots);
}

// The results are not used here; the calls are made so that the work is done before BuildGame
// asks. The plan comes first, and the figures are rough shares of the whole, ending at 1.
void PrepareGame(LoadProgress& progress) {
    Town();
    progress.Set(0.3f);
    TownAssets();
    progress.Set(0.8f);
    PrepareMissionCharacters();
    progress.Set(0.9f);
    PrepareMissions();
    progress.Set(1);
}

}  // namespace prowl
