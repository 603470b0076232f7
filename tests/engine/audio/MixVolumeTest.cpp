// The music's and the effects' mixes: the player's volumes scale what the device plays, at
// once and for what starts later, while the sources keep the volumes gameplay gave them.
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace prowl::test {
namespace {

float DeviceVolume(AudioWorld& w, const std::string& clip) {
    for (const SilentAudioDevice::Voice& v : w.Device().Voices())
        if (v.clip->Name() == clip) return v.volume;
    ADD_FAILURE() << "no voice plays " << clip;
    return -1;
}

TEST(MixVolumes, ScaleTheMusicAndTheEffectsApart) {
    AudioWorld w;
    AudioSource& music = w.Source(ClipOf("tune", 10), false);
    music.SetMusic(true);
    music.SetVolume(0.5f);
    music.Play();
    AudioSource& effects = w.Source(ClipOf("wind", 10), false);
    effects.Play();

    w.Audio().SetMixVolumes(0.4f, 0.8f);
    EXPECT_FLOAT_EQ(DeviceVolume(w, "tune"), 0.2f);
    EXPECT_FLOAT_EQ(DeviceVolume(w, "wind"), 0.8f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);

    // What starts later, and a source that changes mix, follow the volumes too.
    effects.PlayOneShot(ClipOf("bite", 1), 0.5f);
    EXPECT_FLOAT_EQ(DeviceVolume(w, "bite"), 0.4f);
    effects.SetMusic(true);
    EXPECT_FLOAT_EQ(DeviceVolume(w, "wind"), 0.4f);
}

TEST(MixVolumes, AreClampedAndRefuseNonFiniteValues) {
    AudioWorld w;
    w.Audio().SetMixVolumes(2, -1);
    EXPECT_EQ(w.Audio().MixVolume(true), 1);
    EXPECT_EQ(w.Audio().MixVolume(false), 0);
    w.Audio().SetMixVolumes(std::nanf(""), 0.5f);
    EXPECT_EQ(w.Audio().MixVolume(false), 0);
    EXPECT_EQ(w.LinesWith("mix volumes"), 1);
}

}  // namespace
}  // namespace prowl::test
