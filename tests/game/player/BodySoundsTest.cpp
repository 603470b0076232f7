// BodySounds: a jump sounds as the jump state starts and lands as it passes the landing
// moment; death sounds once per death.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "game/player/BodySounds.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

// "idle" and a one-second "jump" that returns to idle, on the bool "jump".
std::shared_ptr<const AnimatorController> Jumper() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "walk", "run", "jump", "creep", "atk", "eat"}) c->AddBool(name);
    c->AddTrigger("howl");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "jump";
    clip->length = 1;
    base.AddState("jump", clip);
    base.AddAnyStateTransition("jump").When("jump", true);
    base.AddTransition("jump", "idle").ExitTime(1);
    return c;
}

struct BodyWorld : test::PlayerWorld {
    AudioSource& body = predator.Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
    BodySounds& sounds = predator.Add<BodySounds>([this](BodySounds& b) {
        b.source = body;
        b.anm = animator;
        b.player = move;
        b.jump = test::Silence("jump", 30);
        b.land = test::Silence("land", 30);
        b.death = test::Silence("death", 30);
    });
    BodyWorld() { animator.controller = Jumper(); }

    /// The clips started on the body's source so far (each is long enough to still sound).
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& v : dynamic_cast<SilentAudioDevice&>(w.Service<AudioSystem>().Device()).Voices())
            if (v.clip->Name() == "jump" || v.clip->Name() == "land" || v.clip->Name() == "death") names.push_back(v.clip->Name());
        return names;
    }
};

TEST(BodySounds, AJumpSoundsThenLandsAtTheLandingMoment) {
    BodyWorld b;
    b.Frames(2);
    EXPECT_TRUE(b.Heard().empty());
    b.Kit().Hold("jumpButton");
    b.Frames(2);
    b.Kit().Release("jumpButton");
    EXPECT_EQ(b.Heard(), std::vector<std::string>{"jump"});
    b.Frames(40);   // 0.68 s into a 1 s jump: still in the air
    EXPECT_EQ(b.Heard(), std::vector<std::string>{"jump"});
    b.Frames(10);
    EXPECT_EQ(b.Heard(), (std::vector<std::string>{"jump", "land"}));
    b.Frames(30);
    EXPECT_EQ(b.Heard().size(), 2u) << "back to idle, nothing more";
}

TEST(BodySounds, DeathSoundsOncePerDeath) {
    BodyWorld b;
    Prefs::SetInt("FuHuoBi", 1);
    b.Frames(1);
    b.hug.SetFillAmount(0);
    b.Frames(5);
    EXPECT_EQ(b.Heard(), std::vector<std::string>{"death"});
    b.move.UseFHB();
    b.Frames(2);
    b.hp.SetFillAmount(0);
    b.Frames(2);
    EXPECT_EQ(b.Heard(), (std::vector<std::string>{"death", "death"}));
}

}  // namespace
}  // namespace prowl
