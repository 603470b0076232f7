// PauseKey: Escape pauses and resumes, and does nothing while the death panel is up.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/player/PauseKey.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

// Sends Escape through the world's Input service and reads the outcome from two places: the global
// time scale and the pause panel's x scale, which is 1 while shown and 0 while hidden.
struct PauseWorld : test::PlayerWorld {
    PauseKey& key = w.Spawn("Keys").Add<PauseKey>([this](PauseKey& k) { k.player = move; });

    // Press and release each get their own frame, so two calls in a row count as two separate
    // presses.
    void Escape() {
        w.Service<Input>().PressKey(Key::Escape);
        Frames(1);
        w.Service<Input>().ReleaseKey(Key::Escape);
        Frames(1);
    }
};

TEST(PauseKey, EscapePausesAndResumes) {
    PauseWorld p;
    p.Frames(1);
    p.Escape();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(p.pause.Object().LocalScale().x, 1.0f);
    p.Escape();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(p.pause.Object().LocalScale().x, 0.0f);
}

TEST(PauseKey, DoesNothingWhileTheDeathPanelIsUp) {
    PauseWorld p;
    p.hp.SetFillAmount(0);
    // An empty health bar needs a frame to raise the death panel.
    p.Frames(1);
    ASSERT_TRUE(p.death.ActiveSelf());
    p.Escape();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(p.pause.Object().LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace prowl
