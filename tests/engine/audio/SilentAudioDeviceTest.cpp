// The silent device on its own: voice limits, clips that cannot sound, stale voice ids.
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace prowl::test {
namespace {

// These tests start voices directly on a device, move its clock with Advance and query the voices
// by id. Where a world appears, it only supplies the log; the device under test is a separate one.
TEST(SilentAudioDevice, DropsStartsBeyondTheVoiceLimitAndSaysSoOnce) {
    AudioWorld w;
    SilentAudioDevice d;
    auto clip = ClipOf("step", 1.0f);
    for (int i = 0; i < AudioDevice::MaxVoices; ++i) ASSERT_NE(d.Start({clip}), NoVoice);
    EXPECT_EQ(d.Start({clip}), NoVoice);
    EXPECT_EQ(d.Start({clip}), NoVoice);
    EXPECT_EQ(d.ActiveVoices(), AudioDevice::MaxVoices);
    EXPECT_EQ(w.LinesWith("voices busy, a sound was dropped"), 1);
    d.Advance(1.0f);
    EXPECT_NE(d.Start({clip}), NoVoice);  // ended voices free their places
}

TEST(SilentAudioDevice, NothingSoundsWithoutSamples) {
    SilentAudioDevice d;
    EXPECT_EQ(d.Start({nullptr}), NoVoice);
    EXPECT_EQ(d.Start({ClipOf("empty", 0)}), NoVoice);
    EXPECT_EQ(d.ActiveVoices(), 0);
}

TEST(SilentAudioDevice, CallsOnEndedOrUnknownVoicesDoNothing) {
    SilentAudioDevice d;
    VoiceId v = d.Start({ClipOf("step", 0.1f)});
    d.Advance(0.2f);
    EXPECT_FALSE(d.IsPlaying(v));
    // An id whose voice has ended, the id that means no voice, and one this device never handed
    // out must all be harmless to every call.
    for (VoiceId id : {v, NoVoice, VoiceId{12345}}) {
        d.SetVolume(id, 0.5f);
        d.SetPitch(id, 2);
        d.SetLoop(id, true);
        d.SetPaused(id, true);
        d.Stop(id);
        EXPECT_FALSE(d.IsPlaying(id));
    }
    EXPECT_EQ(d.ActiveVoices(), 0);
}

TEST(SilentAudioDevice, LoopingVoiceWrapsAroundItsClip) {
    SilentAudioDevice d;
    // Volume 1, pitch 2, looping.
    VoiceId v = d.Start({ClipOf("ambient", 0.5f), 1, 2, true});
    d.Advance(10.1f);
    ASSERT_TRUE(d.IsPlaying(v));
    // 40 laps of 0.5 s make 20 s, which leaves the position at 0.2 s.
    EXPECT_NEAR(d.Find(v)->position, 0.2, 1e-4);  // 20.2 s of clip at pitch 2
}

}  // namespace
}  // namespace prowl::test
