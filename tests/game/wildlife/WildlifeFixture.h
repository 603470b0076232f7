// WildlifeFixture: a test world with the player, the experience keeper, the stat bars and
// animals built from their behaviours alone (no model, no physics unless asked).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "game/CaseName.h"
#include "game/player/Items.h"
#include "game/player/Move.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/Wolf.h"
#include "platform/Preferences.h"

namespace prowl::test {

inline constexpr float Frame = 1.0f / 60.0f;

/// The parameters an animal drives, with "idle", "attack" (entered at once while the attack
/// flag holds) and "die" (on the trigger), so `isplayatk` follows the flag one frame later.
inline std::shared_ptr<const AnimatorController> AnimalStates(WildKind kind) {
    std::string flag(TraitsOf(kind).attackFlag);
    auto c = std::make_shared<AnimatorController>();
    c->AddBool(flag);
    c->AddBool("walk");
    c->AddBool("run");
    c->AddTrigger("die");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle");
    base.AddState("attack");
    base.AddState("die");
    base.AddAnyStateTransition("die").WhenTrigger("die");
    base.AddTransition("idle", "attack").When(flag, true);
    base.AddTransition("attack", "idle").When(flag, false);
    return c;
}

template <typename T>
constexpr WildKind KindOf() {
    if constexpr (std::is_same_v<T, Dear>) return WildKind::Deer;
    else if constexpr (std::is_same_v<T, Pig>) return WildKind::Pig;
    else if constexpr (std::is_same_v<T, Goat>) return WildKind::Goat;
    else if constexpr (std::is_same_v<T, Bull>) return WildKind::Bull;
    else if constexpr (std::is_same_v<T, Wolf>) return WildKind::Wolf;
    else return WildKind::Bear;
}

/// A fresh store and a world with the player "Predator" (tag "Player") whose controller is
/// switched off so that only its flags count, "GameManager" with a switched-off experience
/// keeper at a level high enough that no gain climbs a level, and full "hp" and "hug" bars.
struct WildWorld {
    struct FreshPrefs {
        FreshPrefs() { Prefs::Install(nullptr); }
    } prefs;
    World w;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    Image& hp = Bar("hp");
    Image& hug = Bar("hug");
    GameObject& predator = Tagged("Predator", "Player");
    Move& move = Off(predator.Add<Move>());
    GameObject& manager = w.Spawn("GameManager");
    Items& items = Off(manager.Add<Items>([](Items& i) { i.lv = 100; }));

    WildWorld() { Debug::AddSink(log); }
    ~WildWorld() { Debug::RemoveSink(log); }

    /// An animal of kind T at `at` facing +z (or `yaw` degrees), tagged and animated.
    template <typename T>
    T& Animal(Vec3 at, float yaw = 0, const char* name = nullptr) {
        constexpr WildKind kind = KindOf<T>();
        GameObject& o = Tagged(name ? name : TraitsOf(kind).tag.data(), TraitsOf(kind).tag.data());
        o.SetPosition(at);
        o.SetRotation(Quat::AngleAxis(yaw, Vec3::Up()));
        o.Add<Animator>([](Animator& a) { a.controller = AnimalStates(kind); });
        return o.Add<T>();
    }

    void Frames(int n, float dt = Frame) { w.RunFrames(n, dt); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    GameObject& Tagged(const char* name, const char* tag) {
        GameObject& o = w.Spawn(name);
        o.SetTag(tag);
        return o;
    }

private:
    template <typename B>
    static B& Off(B& b) {
        b.SetEnabled(false);
        return b;
    }
    Image& Bar(const char* tag) { return Tagged(tag, tag).Add<Image>(); }
};

}  // namespace prowl::test
