// The global volume and pause, and replacing the output device under playing sources.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"

namespace prowl::test {
namespace {

// Checks the volume and pause that apply to all sounds, and what survives when the output device
// is replaced. Each test builds an AudioWorld first, then acts through AudioListener or the audio
// system and looks at the silent device or the sources. Time passes only by running frames, so
// when a clip ends can be checked to the frame.
struct VolumeCase {
    const char* name;
    float set;
    float expected;
};

class GlobalVolume : public testing::TestWithParam<VolumeCase> {};

// Values outside 0 to 1 are clamped before they are stored, so reading the volume back and the
// device's gain agree: 1.5 gives 1 and -1 gives 0.
TEST_P(GlobalVolume, IsClampedAndReachesTheDevice) {
    AudioWorld w;
    AudioListener::SetVolume(GetParam().set);
    EXPECT_EQ(AudioListener::Volume(), GetParam().expected);
    EXPECT_EQ(w.Device().MasterGain(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalVolume,
                         testing::Values(VolumeCase{"Mute", 0, 0}, VolumeCase{"Full", 1, 1},
                                         VolumeCase{"Quarter", 0.25f, 0.25f}, VolumeCase{"Above", 1.5f, 1},
                                         VolumeCase{"Below", -1, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(AudioListener, RefusesANonFiniteVolume) {
    AudioWorld w;
    AudioListener::SetVolume(0.5f);
    // A NaN cannot be clamped to a meaningful value, so it is refused with one log line and the
    // earlier 0.5 stays.
    AudioListener::SetVolume(std::nanf(""));
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_EQ(w.LinesWith("audio: global volume"), 1);
}

TEST(AudioListener, MutingKeepsSourcesPlaying) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("step", 0.5f));
    s.Play();
    AudioListener::SetVolume(0);
    EXPECT_TRUE(s.IsPlaying());
    // The clip still ends after its 30 frames: volume 0 silences the sound without stopping its
    // clock.
    w.world.RunFrames(FramesFor(0.5f));
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioListener, PauseHoldsSoundsWhileTheyStillCountAsPlaying) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("step", 0.5f));
    s.Play();
    AudioListener::SetPaused(true);
    EXPECT_TRUE(w.Device().AllPaused());
    // Two seconds, four times the clip's length, so a clock that ran on during the pause would
    // have ended it.
    w.world.RunFrames(120);
    EXPECT_TRUE(s.IsPlaying());
    AudioListener::SetPaused(false);
    // The pause used up none of the clip: it ends on the 30th frame after resuming, not on the
    // 29th.
    w.world.RunFrames(29);
    EXPECT_TRUE(s.IsPlaying());
    w.world.RunFrames(1);
    EXPECT_FALSE(s.IsPlaying());
}

// A loop can start again on the new device, while a one-shot is not carried over and stops
// counting as playing.
TEST(AudioSystem, ANewDeviceGetsTheSettingsAndTheLoopsThatPlay) {
    AudioWorld w;
    auto& ambient = w.Source(ClipOf("ambient", 1.0f));
    ambient.SetLoop(true);
    ambient.SetVolume(0.5f);
    ambient.Play();
    auto& steps = w.world.Spawn("B").Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
    steps.PlayOneShot(ClipOf("step", 1.0f));
    AudioListener::SetVolume(0.2f);
    AudioListener::SetPaused(true);

    w.Audio().SetDevice(std::make_unique<SilentAudioDevice>());
    // Fetched again after the swap, since a reference to the earlier device would not show the new
    // one's voices.
    SilentAudioDevice& next = w.Device();
    EXPECT_EQ(next.MasterGain(), 0.2f);
    EXPECT_TRUE(next.AllPaused());
    ASSERT_EQ(next.Voices().size(), 1u);
    EXPECT_EQ(next.Voices()[0].clip->Name(), "ambient");
    EXPECT_TRUE(next.Voices()[0].loop);
    EXPECT_EQ(next.Voices()[0].volume, 0.5f);
    EXPECT_TRUE(ambient.IsPlaying());
    EXPECT_FALSE(steps.IsPlaying());
}

// Passing null puts a silent device in place, so Device() still has something to return.
TEST(AudioSystem, ANullDeviceMeansSilence) {
    AudioWorld w;
    w.Audio().SetDevice(nullptr);
    EXPECT_EQ(w.Audio().Device().Name(), "silent");
}

}  // namespace
}  // namespace prowl::test
