// NeedAlarm: low bars pulse and swell their backing, the warning sounds once per mark
// crossed, and a mark is armed again only once the bar has risen clear of it.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "game/player/NeedAlarm.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

struct AlarmWorld {
    test::FreshPrefs prefs;
    World w;
    GameObject& back = w.Spawn("hugBack");
    Image& bar = w.Spawn("hug", &back).Add<Image>([](Image& i) { i.color = Color::Rgb(222, 150, 60); });
    AudioSource& out = w.Spawn("Alarm").Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    NeedAlarm& alarm = out.Object().Add<NeedAlarm>([this](NeedAlarm& a) {
        a.bars.push_back(bar);
        a.source = out;
        a.warning = test::Silence("warning", 30);  // long: every warning played is still sounding
    });

    int Warnings() { return static_cast<int>(dynamic_cast<SilentAudioDevice&>(w.Service<AudioSystem>().Device()).Voices().size()); }
    void At(float fill, int frames = 1) {
        bar.SetFillAmount(fill);
        w.RunFrames(frames, test::Frame);
    }
};

TEST(NeedAlarm, AFullBarIsLeftAsItIs) {
    AlarmWorld a;
    a.At(0.8f, 30);
    EXPECT_EQ(a.bar.color, Color::Rgb(222, 150, 60));
    EXPECT_EQ(a.back.LocalScale().x, 1.0f);
    EXPECT_EQ(a.Warnings(), 0);
}

TEST(NeedAlarm, ALowBarPulsesAndComesBackWhenRefilled) {
    AlarmWorld a;
    a.At(0.2f);
    bool swelled = false, flashed = false;
    for (int i = 0; i < 40; ++i) {
        a.At(0.2f);
        swelled = swelled || a.back.LocalScale().x > 1.02f;
        flashed = flashed || a.bar.color.b > 0.5f;
    }
    EXPECT_TRUE(swelled);
    EXPECT_TRUE(flashed);
    a.At(0.6f);
    EXPECT_EQ(a.bar.color, Color::Rgb(222, 150, 60));
    EXPECT_EQ(a.back.LocalScale().x, 1.0f);
}

TEST(NeedAlarm, WarnsOncePerMarkAndAgainOnlyAfterRisingClear) {
    AlarmWorld a;
    a.At(0.5f);
    a.At(0.3f);   // at the mark counts
    EXPECT_EQ(a.Warnings(), 1);
    a.At(0.32f);  // hovering just above it does not re-arm
    a.At(0.29f, 10);
    EXPECT_EQ(a.Warnings(), 1);
    a.At(0.09f);  // the critical mark
    EXPECT_EQ(a.Warnings(), 2);
    a.At(0.5f, 10);
    a.At(0.25f);
    EXPECT_EQ(a.Warnings(), 3);
}

}  // namespace
}  // namespace prowl
