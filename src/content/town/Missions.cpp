// Missions: the objectives, zones, props, buttons and guide of each mission, and the town's shared pieces.
#include "content/town/Missions.h"

#include <functional>
#include <utility>
#include <string>
#include <string_view>

#include "content/ModelObjects.h"
#include "content/effects/EffectKit.h"
#include "content/town/MissionArt.h"
#include "content/town/MissionCharacters.h"
#include "content/town/MissionHud.h"
#include "content/town/MissionSounds.h"
#include "content/town/MissionUi.h"
#include "content/town/TownPlan.h"
#include "content/town/TownTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/StaticClass.h"
#include "game/missions/Bomb.h"
#include "game/missions/BriefLine.h"
#include "game/missions/BombArc.h"
#include "game/missions/FailCause.h"
#include "game/missions/FoodObjectives.h"
#include "game/missions/GoesUnderPanel.h"
#include "game/missions/ObjectiveGuide.h"
#include "game/missions/PenGoat.h"
#include "game/missions/Releasethegoats.h"
#include "game/missions/RidesOnPlayer.h"
#include "game/missions/ZoneMarker.h"
#include "game/missions/bridgebreak.h"
#include "game/missions/levelfail.h"
#include "game/missions/pickupbomb.h"
#include "game/missions/placebumb.h"
#include "game/missions/targetcarshandler.h"
#include "game/missions/throwbomb.h"
#include "game/missions/vExplosionDamage.h"
#include "game/player/KitClick.h"
#include "game/presentation/LookAt.h"
#include "game/presentation/Rotators.h"
#include "game/presentation/Ball.h"
#include "game/presentation/skyboxchanger.h"

namespace prowl {
namespace {

using namespace MissionStyle;

const std::array<const char*, 10> Objectives{
    "沿大街向前，捡起食物袋，送到公园边的野餐布上！",
    "背着两颗炸弹，沿大街送到前方的弹药箱！别碰燃烧的油桶！",
    "把炸弹放在木桥上，退回岸边再引爆，炸毁木桥！",
    "夜幕降临：沿街撞毁 3 辆汽车！",
    "从两个火桶之间穿过，捡起院子里的炸弹！",
    "走到羊圈门口，打开大门，放走山羊！",
    "深夜街头：撞毁 5 辆汽车！",
    "夜色中沿街撞毁 7 辆汽车！",
    "夜里走到田边的投掷点，把炸弹扔向木箱堆！",
    "最后的狂暴：撞毁 10 辆汽车！"};

// The kit button that clicks the objective button on screen (the key E, the pad's Y).
constexpr const char* UseKitButton = "eatButton";
constexpr int MissionCanvasOrder = 12;  // over the HUD's controls, under its panels

Quat Yaw(float degrees) { return Quat::AngleAxis(degrees, Vec3::Up()); }

/// What one mission's builder works with.
struct Mission {
    Scene& s;
    const MissionHud& hud;
    const MissionArt& art;
    GameObject& root;
    GameObject& ui;  ///< the mission's own canvas, shown with its root

    GameObject& Placed(std::string name, Vec3 at, float yaw = 0, GameObject* parent = nullptr) {
        GameObject& o = s.Spawn(std::move(name), parent ? parent : &root);
        o.SetPosition(at);
        o.SetRotation(Yaw(yaw));
        return o;
    }
};

void Draw(GameObject& o, std::shared_ptr<const Mesh> mesh, bool glow = false) {
    o.Add<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        if (!glow) return;
        r.material.shading = Shading::Unlit;
        r.material.transparent = true;
        r.castShadows = false;
    });
}

void Box(GameObject& o, Vec3 size, Vec3 center, bool trigger) {
    o.Add<BoxCollider>([&](BoxCollider& b) {
        b.size = size;
        b.center = center;
        b.isTrigger = trigger;
    });
}

// A failure zone: the game-over panel, and what it says of how the mission was lost.
void Fails(GameObject& zone, const MissionHud& hud, const char* reason) {
    zone.Add<levelfail>([&](levelfail& f) { f.gameover = hud.gameover; });
    zone.Add<FailCause>([&](FailCause& c) {
        c.reason = reason;
        c.label = hud.failReason;
    });
}

// A round trigger volume standing on the ground, reacting as the character's head comes over
// a ring of radius `ring`: its radius is the ring's and the head's reach in front of the
// character's capsule. It is a standing capsule whose straight part reaches from below the
// ground to over the character, so at the character's height it is a disc. The caller adds
// its objective behaviour and its marker.
GameObject& Zone(Mission& m, std::string name, Vec3 at, float ring, GameObject* parent = nullptr) {
    constexpr float Height = 2.5f;  // the height the zone covers over the ground
    GameObject& zone = m.Placed(std::move(name), at, 0, parent);
    const float radius = ring + MissionCharacterHeadReach();
    zone.Add<CapsuleCollider>([&](CapsuleCollider& c) {
        c.radius = radius;
        c.height = Height + 2 * radius;
        c.center = {0, Height * 0.5f, 0};
        c.isTrigger = true;
    });
    return zone;
}

// The ring on the ground and the column of light over a zone, gone once it has reacted. The
// ring is the one the zone was made for: the zone reacts as the character's head comes over it.
GameObject& Mark(Mission& m, GameObject& zone) {
    const float ring = zone.Get<CapsuleCollider>()->radius - MissionCharacterHeadReach();
    GameObject& marker = m.Placed(zone.Name() + "Marker", zone.Position(), 0, &zone);
    GameObject& circle = m.Placed(zone.Name() + "Ring", zone.Position(), 0, &marker);
    circle.SetLocalScale(Vec3{ring, 1, ring});
    Draw(circle, m.art.ring, true);
    circle.Add<RotatorY>([](RotatorY& r) { r.rotationVelocityY = 30; });
    Draw(m.Placed(zone.Name() + "Beacon", zone.Position(), 0, &marker), m.art.beacon, true);
    marker.Add<ZoneMarker>();
    return marker;
}

// A prop the character carries, hidden until an objective shows it.
GameObject& Carried(Mission& m, std::string name, std::shared_ptr<const Mesh> mesh, Vec3 offset) {
    GameObject& o = m.Placed(std::move(name), m.root.Position());
    Draw(o, std::move(mesh));
    o.Add<RidesOnPlayer>([&](RidesOnPlayer& r) { r.offset = offset; });
    o.SetActive(false);
    return o;
}

// A burning oil drum: solid, and its flames a failure zone a little wider than the drum.
void Hazard(Mission& m, std::string name, Vec3 at) {
    GameObject& drum = m.Placed(name, at);
    Draw(drum, m.art.barrel);
    Box(drum, {0.64f, 1, 0.64f}, {0, 0.5f, 0}, false);
    Box(drum, {1.3f, 2, 1.3f}, {0, 1, 0}, true);
    Fails(drum, m.hud, "被燃烧的油桶烧伤了");
    GameObject& fire = m.Placed(name + "Fire", at + Vec3{0, 1, 0}, 0, &drum);
    BuildEffect(fire, EffectKind::Fire);
    NameAfterOwner(fire);
    fire.Add<Light>([](Light& l) {
        l.type = LightType::Point;
        l.color = Color::Rgb(255, 150, 60);
        l.intensity = 1.5f;
        l.range = 7;
    });
}

// An on-screen objective button (hidden until its objective shows it) that the key E clicks too.
GameObject& ObjectiveButton(Mission& m, std::string name, std::string caption, const char* icon, Vec2 at, Component& target,
                            const char* operation) {
    GameObject& button = UiElement(m.ui, name, {0.5f, 0}, at, {300, 96});
    UiPicture(button, "rounded", Accent);
    button.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); }).BindOperation(target, operation);
    UiPicture(UiElement(button, name + "Icon", {0, 0.5f}, {52, 0}, {60, 60}), icon).raycastTarget = false;
    UiLabel(UiElement(button, name + "Caption", {0.5f, 0.5f}, {30, 0}, {220, 80}), std::move(caption) + "（E）", 30);
    button.Add<KitClick>([](KitClick& k) { k.kitButton = UseKitButton; });
    button.SetActive(false);
    return button;
}

// A line in the middle of the screen once the zone's goal is reached, gone by itself.
void ReachedLine(Mission& m, GameObject& marker, std::string name, const char* line) {
    GameObject& shown = UiElement(m.ui, std::move(name), {0.5f, 0.5f}, {0, 120}, {680, 72});
    UiPicture(shown, "rounded", Color{0, 0, 0, 0.55f}).raycastTarget = false;
    UiLabel(UiElement(shown, shown.Name() + "Text", {0.5f, 0.5f}, {0, 0}, {660, 64}), line, 36, TextAlign::MiddleCenter, Accent);
    shown.Add<BriefLine>([](BriefLine& b) { b.seconds = 6; });
    shown.SetActive(false);
    marker.Get<ZoneMarker>()->reachedLine = shown;
}

// The objective, kept on screen at the top while the mission is played.
void Reminder(Mission& m, const char* objective) {
    GameObject& line = UiElement(m.ui, "ObjectiveReminder", {0.5f, 1}, {0, -40}, {940, 56});
    UiPicture(line, "rounded", Color{0, 0, 0, 0.45f}).raycastTarget = false;
    Text& text = UiLabel(UiElement(line, "ObjectiveReminderText", {0.5f, 0.5f}, {0, 0}, {920, 52}), objective, 22);
    text.wrap = true;
}

// The arrow over the character that points at the first goal still shown, or at the
// nearest object of a tag.
void Guide(Mission& m, std::vector<GameObject*> goals, std::string nearestWithTag = {}) {
    GameObject& arrow = m.Placed("GuideArrow", m.root.Position() + Vec3{0, 3, 0});
    Draw(arrow, m.art.arrow, true);
    arrow.Add<RidesOnPlayer>([](RidesOnPlayer& r) {
        r.offset = {0, 2.9f, 0};
        r.turnWithPlayer = false;
    });
    LookAt& look = arrow.Add<LookAt>();
    m.Placed("ObjectiveGuide", m.root.Position()).Add<ObjectiveGuide>([&](ObjectiveGuide& g) {
        g.arrow = look;
        for (GameObject* goal : goals) g.goals.emplace_back(goal);
        g.nearestWithTag = std::move(nearestWithTag);
    });
}

// --- the missions ----------------------------------------------------------------------------

// 1: the food sack up the main street, carried to the picnic blanket by the park.
void FoodRun(Mission& m) {
    GameObject& carried = Carried(m, "foodongoat", m.art.food, {0, 1.2f, -0.25f});
    GameObject& pick = Zone(m, "FoodZone", {-118, 0, 0}, 2);
    GameObject& sack = m.Placed("groundfood", {-118, 0.1f, 0}, 0, &pick);
    Draw(sack, m.art.food);
    sack.Add<RotatorY>([](RotatorY& r) { r.rotationVelocityY = 90; });
    GameObject& pickMarker = Mark(m, pick);

    GameObject& drop = Zone(m, "droppoint", {-72, 0, 2}, 3.2f);
    Draw(m.Placed("Blanket", {-72, 0, 4.2f}, 0, &drop), m.art.blanket);
    GameObject& laid = m.Placed("dropfood_groundfood", {-72, 0.05f, 4.2f}, 0, &drop);
    Draw(laid, m.art.food);
    laid.SetActive(false);
    GameObject& dropMarker = Mark(m, drop);
    ReachedLine(m, dropMarker, "DeliveredLine", "送达！食物放上了野餐布");
    drop.Add<dropfood>([&](dropfood& d) {
        d.foodongoat = carried;
        d.groundfood = laid;
    });
    drop.SetActive(false);
    pick.Add<pickupfood>([&](pickupfood& p) {
        p.foodongoat = carried;
        p.groundfood = sack;
        p.droppoint = drop;
    });
    Guide(m, {&pickMarker, &dropMarker});
}

// The two bombs on the character's back, shown by throwbomb in missions 2 and 3.
struct BombPair {
    GameObject* left;
    GameObject* right;
};
BombPair CarriedBombs(Mission& m) {
    return {&Carried(m, "goatbumb", m.art.bomb, {0.32f, 1.1f, -0.35f}), &Carried(m, "goatbumb1", m.art.bomb, {-0.32f, 1.1f, -0.35f})};
}

// 2: the bombs carried down the main street, past burning drums, to the ammunition boxes.
void BombDelivery(Mission& m) {
    const BombPair bombs = CarriedBombs(m);
    for (auto [name, at] : {std::pair{"Drum1", Vec3{-52, 0, 2.3f}}, std::pair{"Drum2", Vec3{-44, 0, -2.3f}},
                            std::pair{"Drum3", Vec3{-18, 0, 2.3f}}, std::pair{"Drum4", Vec3{-13, 0, -2.3f}}})
        Hazard(m, name, at);
    GameObject& depot = Zone(m, "AmmoDepot", {-6, 0, 2.6f}, 3);
    GameObject& marker = Mark(m, depot);
    ReachedLine(m, marker, "DeliveredLine", "送达！炸弹到了弹药箱");
    Draw(m.Placed("AmmoBoxes", {-6, 0, 4.2f}, 90, &depot), m.art.ammoBox);
    Draw(m.Placed("AmmoBoxesTop", {-6, 0.6f, 4.2f}, 80, &depot), m.art.ammoBox);
    depot.Add<throwbomb>([&](throwbomb& t) {
        t.goatbumb = bombs.left;
        t.goatbumb1 = bombs.right;
    });
    Guide(m, {&marker});
}

// 3: a bomb placed on the footbridge from its west end and set off from the bank.
void BridgeDemolition(Mission& m) {
    const BombPair bombs = CarriedBombs(m);
    GameObject& spot = m.Placed("BombSpot", {TownPlan::RiverX, 0, TownPlan::FootBridgeZ});
    m.Placed("BombMark", {TownPlan::RiverX, 0.02f, TownPlan::FootBridgeZ}, 0, &spot);
    placebumb& placer = spot.Add<placebumb>([](placebumb& p) { p.throwingbumb = "PlacedBomb"; });
    GameObject& place = ObjectiveButton(m, "throwthebumb", "放置炸弹", "icon.bomb", {0, 170}, placer, "throwthebumb");
    GameObject& detonate = ObjectiveButton(m, "explode", "引爆", "icon.target", {0, 170}, placer, "explode");
    placer.throwbtn = place;
    placer.detonator = detonate;
    // The bomb placed is one of the two on the character's back.
    place.Get<Button>()->AddListener([carried = Ref<GameObject>(bombs.right)] {
        if (GameObject* bomb = carried.Get()) bomb->SetActive(false);
    });
    // The bridge goes with the first detonation: the detonator stays, but says so and takes
    // no more presses, and the bomb left on the character's back goes with it.
    Button& detonator = *detonate.Get<Button>();
    detonator.AddListener([&detonator, caption = Ref<Text>(detonate.FindChild("explodeCaption")->Get<Text>()),
                           carried = Ref<GameObject>(bombs.left)] {
        if (GameObject* bomb = carried.Get()) bomb->SetActive(false);
        if (Text* text = caption.Get()) text->text = "木桥已炸毁";
        detonator.interactable = false;
    });

    GameObject& head = Zone(m, "BridgeHead", {TownPlan::RiverX - 16, 0, TownPlan::FootBridgeZ}, 2);
    GameObject& marker = Mark(m, head);
    head.Add<throwbomb>([&](throwbomb& t) {
        t.throwbtn = place;
        t.goatbumb = bombs.left;
        t.goatbumb1 = bombs.right;
    });
    Guide(m, {&marker});
}

// Cars of a car mission, parked `lane` off the character's way so that walking by sets them off.
void CarMission(Mission& m, int target, const std::vector<Vec3>& cars, float yaw) {
    for (size_t i = 0; i < cars.size(); ++i) BuildCar(m.Placed("MissionCar" + std::to_string(i + 1), cars[i], yaw), static_cast<int>(i) * 3);
    GameObject& panel = UiElement(m.ui, "CarCounter", {0.5f, 1}, {0, -112}, {360, 60});
    UiPicture(panel, "rounded", Card).raycastTarget = false;
    UiLabel(UiElement(panel, "CarCounterCaption", {0.5f, 0.5f}, {-70, 0}, {180, 50}), "已摧毁汽车", 26);
    Text& count = UiLabel(UiElement(panel, "targettoshow", {0.5f, 0.5f}, {58, 0}, {70, 50}), "0", 34, TextAlign::MiddleRight, Gold);
    UiLabel(UiElement(panel, "CarTarget", {0.5f, 0.5f}, {142, 0}, {80, 50}), "/ " + std::to_string(target), 30,
            TextAlign::MiddleLeft);
    panel.Add<GoesUnderPanel>([&](GoesUnderPanel& g) { g.panel = m.hud.levelWin; });
    panel.SetActive(false);
    m.Placed("targetcarshandler", m.root.Position()).Add<targetcarshandler>([&](targetcarshandler& t) {
        t.targettoshow = count;
        t.carstodestroy = target;
    });
    Guide(m, {}, "car");
}

// 5: the bomb in a courtyard, reached between two burning drums.
void BombPickup(Mission& m) {
    Hazard(m, "DrumWest", {17.6f, 0, -116});
    Hazard(m, "DrumEast", {22.4f, 0, -116});
    GameObject& zone = Zone(m, "BombZone", {20, 0, -108}, 1.8f);
    GameObject& lying = m.Placed("LyingBomb", {20, 0.15f, -108}, 0, &zone);
    Draw(lying, m.art.bomb);
    lying.Add<RotatorY>([](RotatorY& r) { r.rotationVelocityY = 90; });
    GameObject& marker = Mark(m, zone);
    GameObject& carried = Carried(m, "goatbumb", m.art.bomb, {0, 1.1f, -0.35f});
    pickupbomb& pick = zone.Add<pickupbomb>([&](pickupbomb& p) {
        p.mobileControls = m.hud.mobileControls;
        p.goatbumb = carried;
    });
    pick.pickupbtn = ObjectiveButton(m, "pickup", "捡起炸弹", "icon.bomb", {0, 170}, pick, "pickup");
    Guide(m, {&marker});
}

// 6: the pen's gate opened from outside; the goats run out.
void GoatRelease(Mission& m, GameObject* gate, const std::vector<GameObject*>& goats) {
    const TownPlan& plan = Town();
    const float gateX = plan.penCentre.x - plan.penSize.x * 0.5f;
    GameObject& zone = Zone(m, "GateZone", {gateX - 4.5f, 0, plan.penCentre.z}, 2.2f);
    GameObject& marker = Mark(m, zone);
    zone.Add<Releasethegoats>([&](Releasethegoats& r) {
        r.gate = gate;
        for (GameObject* goat : goats) r.goatstorelease.emplace_back(goat);
    });
    Guide(m, {&marker});
}

// 9: a throw from the edge of the field onto a stack of crates.
void BombThrow(Mission& m) {
    GameObject& stack = m.Placed("BombTarget", {178, 0, -90});
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            GameObject& crate = m.Placed("Crate" + std::to_string(++n),
                                         {178, 0.82f * static_cast<float>(row), -90 + (static_cast<float>(i) - (2 - row) * 0.5f) * 0.84f},
                                         0, &stack);
            Draw(crate, m.art.crate);
            Box(crate, {0.8f, 0.8f, 0.8f}, {0, 0.4f, 0}, false);
            crate.Add<Rigidbody>([](Rigidbody& b) { b.mass = 0.5f; });
        }
    GameObject& zone = Zone(m, "ThrowZone", {162, 0, -90}, 2);
    GameObject& marker = Mark(m, zone);
    throwbomb& thrower = zone.Add<throwbomb>([](throwbomb& t) { t.throwingbumb = "ThrownBomb"; });
    thrower.throwbtn = ObjectiveButton(m, "throwthebumb", "投掷炸弹", "icon.bomb", {0, 170}, thrower, "throwthebumb");
    Guide(m, {&marker, &stack});
}

// --- what every mission shares ----------------------------------------------------------------

// The town's object of that name; lookups by name wait for the build to end, so this one
// walks what has been built.
GameObject* Built(Scene& s, std::string_view name) {
    for (GameObject* o : s.GetWorld().AllObjects())
        if (o->Name() == name) return o;
    Debug::Warn("Missions: the town has no " + std::string(name));
    return nullptr;
}

// Six goats in the pen, each with its way out through the gate to the field.
std::vector<GameObject*> PenGoats(Scene& s, const MissionArt& art) {
    const TownPlan& plan = Town();
    GameObject* pen = Built(s, "GoatPen");
    const Vec3 c = plan.penCentre;
    const float gateX = c.x - plan.penSize.x * 0.5f;
    std::vector<GameObject*> goats;
    for (int i = 0; i < Releasethegoats::Goats; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 at = c + Vec3{-6 + static_cast<float>(i) * 3.2f, 0, side * (3 + static_cast<float>(i % 3))};
        GameObject& goat = s.Spawn("PenGoat" + std::to_string(i + 1), pen);
        goat.SetPosition(at);
        goat.SetRotation(Yaw(-90 + side * 20));
        SpawnModel(art.goat, goat);
        goat.Add<Animator>([&](Animator& a) { a.controller = art.goatController; });
        goat.Add<PenGoat>([&](PenGoat& g) {
            g.speed = 5.5f + static_cast<float>(i) * 0.3f;
            g.route = {Vec3{gateX + 3, 0, c.z + side * 0.6f}, Vec3{gateX - 2, 0, c.z + side * 1.2f},
                       Vec3{gateX - 10, 0, c.z + side * (8 + static_cast<float>(i))},
                       Vec3{gateX - 22 - static_cast<float>(i) * 2, 0, c.z + side * (16 + static_cast<float>(i) * 2)}};
        });
        goats.push_back(&goat);
    }
    return goats;
}

// A football in the park that the character can push about.
void ParkBall(Scene& s, const MissionArt& art) {
    GameObject& ball = s.Spawn("Football");
    ball.SetPosition({-65, 0.25f, 30});
    Draw(ball, art.football);
    ball.Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.22f; });
    ball.Add<Rigidbody>([](Rigidbody& b) {
        b.mass = 0.4f;
        b.drag = 0.4f;
    });
    ball.Add<Ball>();
}

// A bomb that blasts when set off: the flash, the fire, the sound and the push.
void BuildBomb(GameObject& root) {
    Draw(root, MissionAssets().bomb);
    root.Add<Bomb>();
    GameObject& blast = root.GetWorld().Spawn("Blast", &root);
    blast.SetLocalPosition({0, 0.3f, 0});
    BuildEffect(blast, EffectKind::Explosion);
    blast.Add<vExplosionDamage>();
    blast.Add<AudioSource>([](AudioSource& a) {
        a.SetClip(MissionSoundClips().explosion);
        a.SetSpatial(true);
    });
    blast.Add<Light>([](Light& l) {
        l.type = LightType::Point;
        l.color = Color::Rgb(255, 170, 80);
        l.intensity = 3;
        l.range = 14;
    });
    blast.SetActive(false);
}

void ArmTheTown(Scene& s, const MissionHud& hud) {
    if (GameObject* zones = Built(s, "FailZones"))
        for (GameObject* zone : zones->Children()) Fails(*zone, hud, zone->Name().starts_with("River") ? "掉进了河里" : "掉进了海里");
    if (GameObject* bridge = Built(s, "bridge")) bridge->Add<bridgebreak>([&](bridgebreak& b) { b.levelfail = hud.gameover; });
}

}  // namespace

const std::array<const char*, 10>& MissionObjectives() { return Objectives; }

void BuildMissionSky(Scene& s) {
    // skyboxchanger sets both lights' strength: a neutral colour reads as day at 2 and as
    // moonlight at 0.5.
    GameObject& sun = s.Spawn("Sun");
    sun.SetRotation(Quat::Euler(52, 30, 0));
    Light& sunLight = sun.Add<Light>([](Light& l) { l.color = Color{0.56f, 0.56f, 0.58f}; });
    GameObject& fill = s.Spawn("FillLight");
    fill.SetRotation(Quat::Euler(35, 210, 0));
    fill.Add<Light>([](Light& l) {
        l.color = Color{0.55f, 0.62f, 0.75f};
        l.castShadows = false;
    });
    SkySettings& day = s.Spawn("DaySky").Add<SkySettings>([](SkySettings& sky) { sky.fogDensity = 0.0035f; });
    SkySettings& night = s.Spawn("NightSky").Add<SkySettings>([](SkySettings& sky) {
        sky.night = true;
        sky.fogDensity = 0.0045f;
        sky.nightAmbient = Color::Rgb(52, 62, 92);
    });
    s.Spawn("skyboxchanger").Add<skyboxchanger>([&](skyboxchanger& c) {
        c.dayskybox = day;
        c.nightskybox = night;
        c.dlights = {sunLight.Object(), fill};
    });
}

void BuildMissions(Scene& s, const MissionHud& hud, const std::vector<GameObject*>& roots) {
    const MissionArt& art = MissionAssets();
    ArmTheTown(s, hud);
    ParkBall(s, art);
    const std::vector<GameObject*> goats = PenGoats(s, art);
    GameObject* gate = Built(s, "Gate");

    const std::array<std::function<void(Mission&)>, 10> builders{
        FoodRun,
        BombDelivery,
        BridgeDemolition,
        [](Mission& m) { CarMission(m, 3, {{-97, 0, -33}, {-97, 0, -20}, {-97, 0, -12}, {-97, 0, 20}}, 0); },
        BombPickup,
        [&](Mission& m) { GoatRelease(m, gate, goats); },
        [](Mission& m) {
            CarMission(m, 5, {{-33, 0, 126}, {-33, 0, 133}, {-33, 0, 140}, {-33, 0, 147}, {-33, 0, 154}, {-33, 0, 161}}, 0);
        },
        [](Mission& m) {
            CarMission(m, 7,
                       {{-58, 0, -82}, {-51, 0, -82}, {-44, 0, -82}, {-17, 0, -82}, {-10, 0, -82}, {-3, 0, -82}, {4, 0, -82},
                        {11, 0, -82}},
                       90);
        },
        BombThrow,
        [](Mission& m) {
            std::vector<Vec3> cars;
            for (float x : {-2.0f, -9.0f, -16.0f, -43.0f, -50.0f, -57.0f, -64.0f, -71.0f, -78.0f, -85.0f, -92.0f})
                cars.push_back({x, 0, 82});
            CarMission(m, 10, cars, 90);
        },
    };
    for (size_t i = 0; i < roots.size() && i < builders.size(); ++i) {
        GameObject& root = *roots[i];
        GameObject& ui = s.Spawn("Mission" + std::to_string(i + 1) + "UI", &root);
        ui.Add<Canvas>([](Canvas& c) { c.sortingOrder = MissionCanvasOrder; });
        ui.Add<RectTransform>().StretchToParent();
        Mission m{s, hud, art, root, ui};
        Reminder(m, Objectives[i]);
        builders[i](m);
    }
}

void PrepareMissions() { MissionAssets(); }

void RegisterMissionTemplates() {
    Templates::Register({"PlacedBomb", [](GameObject& root) {
                             BuildBomb(root);
                             root.SetTag("bomb");
                         }});
    Templates::Register({"ThrownBomb", [](GameObject& root) {
                             BuildBomb(root);
                             root.Add<BombArc>([](BombArc& a) { a.target = "BombTarget"; });
                         }});
}

}  // namespace prowl
