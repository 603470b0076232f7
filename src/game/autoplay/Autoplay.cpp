// Autoplay: the aims, the choice of prey and the controls they come to.
#include "game/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/ControlKit.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/modes/TaskPanel.h"
#include "game/offers/Quen_NoticeHUD.h"
#include "game/offers/Quen_NoticeUI.h"
#include "game/player/Battle.h"
#include "game/player/Ground.h"
#include "game/player/Move.h"
#include "game/player/StatBars.h"
#include "game/wildlife/Animal.h"
#include "game/wildlife/PlayerLookup.h"
#include "game/wildlife/Water.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float TapDelay = 2;         // seconds a dead player waits before it taps
constexpr float ShunTime = 60;
constexpr float WalkSpeed = 3;        // metres per second the predator walks

float Fill(std::string_view tag) { return StatBars::Fill(StatBars::Find(tag)); }

/// Signed degrees from the player's facing to `point`, about the world's up (right positive).
float BearingTo(const GameObject& player, Vec3 point) {
    Vec3 to = point - player.Position();
    Vec3 ahead = player.Forward();
    float angle = std::atan2(to.x, to.z) - std::atan2(ahead.x, ahead.z);
    while (angle > Pi) angle -= 2 * Pi;
    while (angle < -Pi) angle += 2 * Pi;
    return angle * Rad2Deg;
}

float FlatDistance(Vec3 a, Vec3 b) { return Vec2{a.x - b.x, a.z - b.z}.Length(); }

/// The water whose shore is nearest, with roughly how far that shore is.
const WaterSurface* NearestWater(Vec3 from, float& distance) {
    const WaterSurface* best = nullptr;
    distance = std::numeric_limits<float>::infinity();
    for (WaterSurface* w : FindAllOfType<WaterSurface>()) {
        float shore = std::max(0.0f, FlatDistance(w->Object().Position(), from) - Water::Radius(*w));
        if (shore < distance) {
            distance = shore;
            best = w;
        }
    }
    return best;
}

/// The kind a kill task on screen, or the level, asks for.
const AnimalTraits* WantedKind() {
    if (FindOfType<Task1>()) return &TraitsOf(WildKind::Pig);
    if (FindOfType<Task2>()) return &TraitsOf(WildKind::Wolf);
    if (FindOfType<Task3>()) return &TraitsOf(WildKind::Bear);
    if (FindOfType<Task4>()) return &TraitsOf(WildKind::Bull);
    if (FindOfType<Task7>()) return &TraitsOf(WildKind::Goat);
    if (World::Current().Scenes().ActiveSceneName() == "LevelMode") {
        std::string level = Prefs::GetString("LevelName");   // "kpig", "kwolf"...
        for (WildKind kind : AllWildKinds) {
            std::string_view tag = TraitsOf(kind).tag;
            if (level.size() > 1 && std::string_view(level).substr(1) == tag) return &TraitsOf(kind);
        }
    }
    return nullptr;
}

bool Shown(const char* name) {
    GameObject* o = Find(name);
    if (!o || !o->ActiveInHierarchy() || o->LocalScale().x == 0) return false;
    const RectTransform* rect = o->Get<RectTransform>();
    return !rect || rect->sizeDelta.x > 0;
}

/// The prey is in the bite's reach: a press the attack clock accepts bites it.
bool InJaws(const GameObject& player, const Animal& prey) {
    const GameObject* mouth = player.FindChild("Mouth");
    const Battle* jaws = mouth ? mouth->Get<Battle>() : nullptr;
    return jaws && jaws->Holds(prey.Object());
}

/// The predator comes out of a fight with `prey` alive: the prey bites about once a second
/// until it is dead, one bite of the predator a second.
bool Survives(const Animal& prey, float health) {
    float bitesLeft = std::ceil(prey.Hp / 20);
    return health - bitesLeft * prey.Traits().bite * 1.3f > 0.05f;
}

}  // namespace

Autoplay& Autoplay::Install(World& world, uint64_t seed) {
    GameObject& holder = world.Spawn("Autoplay");
    world.DontDestroyOnLoad(holder);
    return holder.Add<Autoplay>([&](Autoplay& a) { a.seed = seed; });
}

void Autoplay::Start() {
    source_ = ControlKit::Current().NewSource();
    rng_.Seed(seed);
}

void Autoplay::OnDisable() { Post({}); }

void Autoplay::Update() {
    GameObject* player = PlayerLookup::Find();
    if (player != player_.Get()) Meet(player);
    Move* move = player ? player->Get<Move>() : nullptr;
    DismissGiftNotice();
    Controls c;
    const double now = Time::GameTime();
    if (!move || Time::Scale() == 0) {
        aim_ = Aim::Wait;
        Post(c);
        return;
    }
    if (move->isFirstDie || Shown("MissionState")) {
        aim_ = Aim::Revive;
        Dead(now);
        Post(c);
        return;
    }
    deadSince_ = -1;

    Needs needs{Fill(StatBars::Health), Fill(StatBars::Hunger), Fill(StatBars::Thirst), Fill(StatBars::Energy)};
    float toWater = 0;
    const WaterSurface* water = NearestWater(player->Position(), toWater);
    // It sets off for water in time to get there with thirst to spare, however far it is.
    float walkThere = toWater / WalkSpeed + 10;
    float thirsty = std::max(drinkBelow, move->thirstyReduceAmount * walkThere + 0.05f);
    if (water && (needs.thirst < thirsty || (FindOfType<Task6>() && needs.thirst < 0.995f))) drinking_ = true;
    Around around = LookAround(*player, needs.hunger < 0.4f ? std::numeric_limits<float>::infinity() : 80);

    // A meal at hand comes first, and is taken even by one not yet hungry: it takes a second,
    // and going away would lose it. An animal biting it now is dealt with before anything
    // else: fought when the fight is to be won, otherwise left behind.
    bool atHand = around.carcassDistance < 10 && needs.hunger < 0.95f;
    bool hungry = around.carcass && (needs.hunger < eatBelow || needs.health < eatBelow || atHand);
    if (around.attacker && around.attacker != prey_.Get() && !Survives(*around.attacker, needs.health))
        Flee(*player, c, needs, *around.attacker);
    else if (around.attacker) Hunt(*player, *move, c, needs, now, around.attacker);
    else if (hungry && (atHand || !drinking_ || !water)) Eat(*player, *move, c, *around.carcass, needs, around.carcassDistance);
    else if (drinking_ && water) Drink(*player, *move, c, needs, *water, toWater);
    else Hunt(*player, *move, c, needs, now, nullptr);
    Post(c);
}

Autoplay::Around Autoplay::LookAround(const GameObject& player, float carcassesWithin) const {
    Around around;
    around.carcassDistance = carcassesWithin;
    float attackerDistance = 5;   // animals calm down farther away
    for (WildKind kind : AllWildKinds)
        for (GameObject* o : GetWorld().FindAllWithTag(TraitsOf(kind).tag)) {
            Animal* a = o->Get<Animal>();
            if (!a) continue;
            float d = FlatDistance(o->Position(), player.Position());
            if (a->canBeEat && d < around.carcassDistance) {
                around.carcassDistance = d;
                around.carcass = a;
            } else if (!a->IsDead() && a->isplayatk && d < attackerDistance) {
                attackerDistance = d;
                around.attacker = a;
            }
        }
    return around;
}

void Autoplay::Flee(GameObject& player, Controls& c, const Needs& needs, const Animal& from) {
    aim_ = Aim::Flee;
    Vec3 away = player.Position() - from.Object().Position();
    away.y = 0;
    HeadFor(player, player.Position() + away.Normalized() * 10, c);
    c.run = needs.energy > 0.05f;
}

void Autoplay::Meet(GameObject* player) {
    player_ = player;
    prey_ = nullptr;
    drinking_ = false;
    shunned_.clear();
    roamUntil_ = 0;
}

void Autoplay::Dead(double now) {
    if (deadSince_ < 0) {
        deadSince_ = now;
        nextTap_ = now + TapDelay;
    }
    if (now < nextTap_) return;
    nextTap_ = now + TapDelay;
    // A revival coin first; then the death panel's restart, or the level panel's.
    if (useRevivalCoins && Prefs::GetInt("FuHuoBi") > 0 && Tap("FuHuoBt")) return;
    if (Tap("ReStartBt")) return;
    Tap("restartLvModeBt");
}

void Autoplay::Drink(GameObject& player, Move& move, Controls& c, const Needs& needs, const WaterSurface& water,
                     float distance) {
    aim_ = Aim::Drink;
    GameObject* button = move.drinkPic.Get();
    if (button && button->ActiveInHierarchy()) {
        c.drink = needs.thirst < 0.999f;
        drinking_ = c.drink;
        return;
    }
    // Walked into toward its middle until the drink button shows.
    HeadFor(player, water.Object().Position(), c);
    c.run = distance > 25 && needs.energy > 0.3f;
}

void Autoplay::Eat(GameObject& player, Move& move, Controls& c, Animal& carcass, const Needs& needs, float distance) {
    aim_ = Aim::Eat;
    if (Shown("eatButton")) {
        // Held until the eat is done; let go then, so the next meal starts afresh.
        c.eat = !move.isEat;
        return;
    }
    HeadFor(player, carcass.Object().Position(), c);
    c.run = distance > 25 && needs.energy > 0.3f;
}

void Autoplay::Hunt(GameObject& player, Move& move, Controls& c, const Needs& needs, double now, Animal* attacker) {
    Animal* prey = attacker ? TakeOn(*attacker, now) : ChoosePrey(player, needs, now);
    if (!prey) {
        Roam(player, c, needs);
        return;
    }
    aim_ = Aim::Hunt;
    if (prey->Hp < preyHp_) lastBite_ = now;
    preyHp_ = prey->Hp;

    Vec3 at = prey->Object().Position();
    float distance = FlatDistance(at, player.Position());
    if (InJaws(player, *prey)) {
        // Standing still keeps the jaws in; the attack clock says when a press bites.
        HeadFor(player, at, c, 0);
        c.attack = move.canAtk && needs.energy >= 0.1f;
        return;
    }
    bool deer = prey->Traits().tag == TraitsOf(WildKind::Deer).tag;
    if (deer && distance < 10) {
        c.creep = true;
        HeadFor(player, at, c);
        return;
    }
    // Near it, slow: the body pushes a prey that the jaws have not reached yet.
    HeadFor(player, at, c, distance < 3 ? 0.5f : 1);
    bool runTask = FindOfType<Task5>() != nullptr;
    c.run = c.vertical > 0.9f && distance > 14 && needs.energy > (runTask ? 0.25f : 0.5f);
}

void Autoplay::Roam(GameObject& player, Controls& c, const Needs& needs) {
    aim_ = Aim::Roam;
    const double now = Time::GameTime();
    if (now >= roamUntil_ || FlatDistance(roamTo_, player.Position()) < 5) {
        roamTo_ = Ground::ClampToArea({rng_.Range(-250.0f, 250.0f), 0, rng_.Range(-250.0f, 250.0f)});
        roamUntil_ = now + 60;
    }
    HeadFor(player, roamTo_, c);
    c.run = needs.energy > 0.6f;
}

Animal* Autoplay::ChoosePrey(const GameObject& player, const Needs& needs, double now) {
    std::erase_if(shunned_, [&](const Shunned& s) { return !s.animal || s.until <= now; });
    Animal* current = prey_.Get();
    if (current && (current->IsDead() || now - lastBite_ > GiveUpAfter)) {
        if (!current->IsDead()) shunned_.push_back({Ref<Animal>(current), now + ShunTime});
        current = nullptr;
    }
    const AnimalTraits* wanted = WantedKind();
    // Seconds to reach it and bite it dead, roughly; a wanted kind goes first unless hunger
    // presses, a deer takes a slow creep, and a fight it would not live through is the last
    // resort (starving is no better).
    auto cost = [&](const Animal& a) {
        float seconds = FlatDistance(a.Object().Position(), player.Position()) / 4 + a.Hp / 20 * 1.1f;
        if (wanted && a.Traits().tag == wanted->tag && needs.hunger > 0.5f) seconds -= 40;
        if (a.Traits().tag == TraitsOf(WildKind::Deer).tag) seconds += 4;
        if (!Survives(a, needs.health)) seconds += 1000;
        return seconds;
    };
    Animal* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (WildKind kind : AllWildKinds)
        for (GameObject* o : GetWorld().FindAllWithTag(TraitsOf(kind).tag)) {
            Animal* a = o->Get<Animal>();
            if (!a || a->IsDead()) continue;
            if (std::any_of(shunned_.begin(), shunned_.end(), [&](const Shunned& s) { return s.animal.Get() == a; }))
                continue;
            if (float k = cost(*a); k < bestCost) {
                bestCost = k;
                best = a;
            }
        }
    // The prey in hand is kept unless another is clearly quicker.
    if (current && best != current && cost(*current) < bestCost + 8) best = current;
    if (best != current) {
        lastBite_ = now;
        preyHp_ = best ? best->Hp : 0;
    }
    prey_ = best;
    return best;
}

Animal* Autoplay::TakeOn(Animal& prey, double now) {
    if (prey_.Get() != &prey) {
        prey_ = prey;
        lastBite_ = now;
        preyHp_ = prey.Hp;
    }
    return &prey;
}

void Autoplay::HeadFor(const GameObject& player, Vec3 point, Controls& c, float speed) const {
    float bearing = BearingTo(player, point);
    c.horizontal = std::clamp(bearing / 25, -1.0f, 1.0f);
    // Far off its line it turns nearly on the spot.
    c.vertical = std::fabs(bearing) < 50 ? speed : speed * 0.2f;
}

bool Autoplay::DismissGiftNotice() const {
    // A notice closed by last frame's tap is going: the next tap would land under it.
    Quen_NoticeHUD* notice = nullptr;
    for (Quen_NoticeHUD* n : FindAllOfType<Quen_NoticeHUD>())
        if (!n->Object().IsDestroying()) notice = n;
    if (!notice) return false;
    if (Button* close = notice->btnClose.Get(); close && Tap(&close->Object())) return true;
    Quen_NoticeUI* box = notice->Object().Get<Quen_NoticeUI>();
    Button* open = box ? box->ClickBtn.Get() : nullptr;
    return open && Tap(&open->Object());
}

bool Autoplay::Tap(const char* button) const { return Tap(Find(button)); }

bool Autoplay::Tap(GameObject* o) const {
    UISystem& ui = UISystem::Current();
    if (!o || !ui.IsHittable(o)) return false;
    auto centre = ui.ScreenCenterOf(*o);
    if (!centre) return false;
    ui.Tap(*centre, Pointer);
    return true;
}

void Autoplay::Post(const Controls& c) {
    ControlKit& kit = ControlKit::Current();
    if (source_ == 0) return;
    // An attack is a press: down for one frame, up the next, however long it is wanted.
    bool attack = c.attack && !attackWasDown_;
    attackWasDown_ = attack;
    auto axis = [&](const char* name, float value, float& was) {
        if (value != was) kit.PostAxis(source_, name, value);
        was = value;
    };
    auto button = [&](const char* name, bool down, bool& was) {
        if (down != was) kit.PostButton(source_, name, down);
        was = down;
    };
    axis("Vertical", c.vertical, posted_.vertical);
    axis("Horizontal", c.horizontal, posted_.horizontal);
    button("runButton", c.run, posted_.run);
    button("creepButton", c.creep, posted_.creep);
    button("atkButton", attack, posted_.attack);
    button("eatButton", c.eat, posted_.eat);
    button("drinkButton", c.drink, posted_.drink);
}

void Autoplay::Bind(Binder& b) {
    b.Field("drinkBelow", &Autoplay::drinkBelow);
    b.Field("eatBelow", &Autoplay::eatBelow);
    b.Field("useRevivalCoins", &Autoplay::useRevivalCoins);
}

}  // namespace prowl
