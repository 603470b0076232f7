// PlayerFixture: a test world with the stat bars, the panels and a predator driven by the control kit.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/CaseName.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/player/Move.h"
#include "platform/Preferences.h"

namespace prowl::test {

inline constexpr float Frame = 1.0f / 60.0f;

/// Silence of an exact length (1000 frames a second).
inline std::shared_ptr<const AudioClip> Silence(std::string name, float seconds) {
    return std::make_shared<const AudioClip>(std::move(name),
                                             std::vector<std::int16_t>(static_cast<size_t>(seconds * 1000)), 1, 1000);
}

/// The parameters the controller drives, on one state: enough to read them back.
inline std::shared_ptr<const AnimatorController> PlayerParameters() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "walk", "run", "jump", "creep", "atk", "eat"}) c->AddBool(name);
    c->AddTrigger("howl");
    c->AddLayer("Base").AddState("idle");
    return c;
}

/// A fresh store and a world holding what the player controller looks up: the four full
/// stat bars, three start points, the drink button, the pause and death panels, the eat
/// bar and the predator "Predator" (tag "Player") with its animator and three sources.
struct FreshPrefs {
    FreshPrefs() { Prefs::Install(nullptr); }
};

struct PlayerWorld {
    FreshPrefs prefs;
    World w;
    Image& hp = Bar("hp");
    Image& hug = Bar("hug");
    Image& thr = Bar("thr");
    Image& ep = Bar("ep");
    Image& eatBar = w.Spawn("eatprogress").Add<Image>();
    GameObject& drink = Tagged("drinkPic", "drinkbar");
    Image& pause = w.Spawn("PauseBG").Add<Image>();
    GameObject& death = w.Spawn("diePic");
    std::array<GameObject*, 3> spawns{&w.Spawn("Start1"), &w.Spawn("Start2"), &w.Spawn("Start3")};
    GameObject& predator = Tagged("Predator", "Player");
    AudioSource& feet = Source();
    AudioSource& bite = Source();
    AudioSource& voice = Source(Silence("howl", 2));
    Animator& animator = predator.Add<Animator>([](Animator& a) { a.controller = PlayerParameters(); });
    Move& move = predator.Add<Move>([this](Move& m) {
        for (GameObject* s : spawns) m.StartPos.push_back(s);
        m.ad1 = bite;
        m.ad3 = voice;
        m.walk = Silence("footstep", 0.4f);
        m.atkclip = Silence("bite", 0.5f);
        m.eatProgressBar = eatBar;
        m.PauseBG = pause;
        m.diePic = death;
    });

    ControlKit& Kit() { return w.Service<Input>().Kit(); }
    void Frames(int n, float dt = Frame) { w.RunFrames(n, dt); }
    bool Anim(const char* parameter) const { return animator.GetBool(parameter); }
    /// The animator's parameters as inspection shows them: "Idle=false walk=true ... howl=true".
    std::string Parameters() const { return animator.Type().FindField("parameters")->read(animator); }

private:
    Image& Bar(const char* tag) { return Tagged(tag, tag).Add<Image>(); }
    GameObject& Tagged(const char* name, const char* tag) {
        GameObject& o = w.Spawn(name);
        o.SetTag(tag);
        return o;
    }
    AudioSource& Source(std::shared_ptr<const AudioClip> clip = {}) {
        return predator.Add<AudioSource>([&](AudioSource& s) {
            s.SetClip(std::move(clip));
            s.SetPlayOnAwake(false);
        });
    }
};

}  // namespace prowl::test
