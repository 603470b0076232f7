// The OpenAL device and its factory: a working device or the silent fallback, never a crash;
// spatial voices placed around the listener, heard through the loopback output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "backends/sdl/audio/OpenAlAudioDevice.h"
#include "backends/sdl/audio/OpenAudioDevice.h"
#include "engine/audio/AudioFixture.h"

namespace prowl::test {
namespace {

// OpenAL Soft reads its drivers once, at its first use. Its null output mixes in real time
// like a sound card, so these tests run the OpenAL path alike on desktops and CI machines,
// and stay quiet; a driver chosen in the environment is kept.
[[maybe_unused]] const bool nullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

struct OpenCase {
    const char* name;
    const char* deviceName;
};

class Factory : public testing::TestWithParam<OpenCase> {};

TEST_P(Factory, GivesADeviceThatPlaysOrFallsBackToSilence) {
    AudioWorld w;
    std::string deviceName = GetParam().deviceName;
    std::unique_ptr<AudioDevice> d = OpenAudioDevice(deviceName);
    ASSERT_NE(d, nullptr);
    bool silent = d->Name() == "silent";
    std::string fallback = deviceName.empty() ? "audio: no device, playing silent"
                                              : "audio: no device " + deviceName + ", playing silent";
    EXPECT_EQ(w.LinesWith(fallback), silent ? 1 : 0);

    // A long clip stays in progress for the whole test, whatever the machine's speed.
    auto clip = AudioClip::FromFloats("tone", std::vector<float>(44100 * 30, 0.1f));
    VoiceId v = d->Start({clip, 0.5f, 1.6f, false});
    ASSERT_NE(v, NoVoice);
    EXPECT_TRUE(d->IsPlaying(v));
    d->SetMasterGain(0);
    d->SetVolume(v, 1);
    d->SetPitch(v, 0.6f);
    d->SetLoop(v, true);
    d->SetPaused(v, true);
    EXPECT_TRUE(d->IsPlaying(v));
    d->SetPaused(v, false);
    d->Advance(1.0f / 60);
    EXPECT_EQ(d->ActiveVoices(), 1);
    d->Stop(v);
    EXPECT_FALSE(d->IsPlaying(v));
    EXPECT_EQ(d->ActiveVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Factory,
                         testing::Values(OpenCase{"DefaultOutput", ""}, OpenCase{"MissingOutput", "no-such-output"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

class OpenAl : public testing::Test {
protected:
    void SetUp() override {
        device = OpenAlAudioDevice::Open();
        if (!device) GTEST_SKIP() << "no OpenAL output on this machine";
    }
    AudioWorld w;
    std::unique_ptr<OpenAlAudioDevice> device;
    std::shared_ptr<const AudioClip> clip = AudioClip::FromFloats("tone", std::vector<float>(44100 * 30, 0.1f));
};

TEST_F(OpenAl, SharesOneBufferPerClipAndDropsItWithTheClip) {
    VoiceId a = device->Start({clip});
    VoiceId b = device->Start({clip, 1, 1, true});
    ASSERT_NE(a, NoVoice);
    ASSERT_NE(b, NoVoice);
    EXPECT_EQ(device->CachedBuffers(), 1);
    device->Stop(a);
    device->Stop(b);
    clip.reset();
    device->Advance(0);
    EXPECT_EQ(device->CachedBuffers(), 0);
}

TEST_F(OpenAl, PausingAllHoldsVoicesAndStartsNewOnesOnResume) {
    VoiceId before = device->Start({clip, 1, 1, true});
    device->SetAllPaused(true);
    VoiceId during = device->Start({clip});
    EXPECT_TRUE(device->IsPlaying(before));
    EXPECT_TRUE(device->IsPlaying(during));
    device->SetAllPaused(false);
    EXPECT_TRUE(device->IsPlaying(before));
    EXPECT_TRUE(device->IsPlaying(during));
    EXPECT_EQ(device->ActiveVoices(), 2);
}

TEST_F(OpenAl, DropsStartsBeyondItsSourcesAndSaysSoOnce) {
    int pool = device->SourcePool();
    ASSERT_GT(pool, 0);
    ASSERT_LE(pool, AudioDevice::MaxVoices);
    for (int i = 0; i < pool; ++i) ASSERT_NE(device->Start({clip, 1, 1, true}), NoVoice);
    EXPECT_EQ(device->Start({clip}), NoVoice);
    EXPECT_EQ(device->Start({clip}), NoVoice);
    EXPECT_EQ(w.LinesWith("voices busy, a sound was dropped"), 1);
}

TEST_F(OpenAl, ReusesTheSourcesOfEndedVoices) {
    for (int i = 0; i < device->SourcePool() * 2; ++i) {
        VoiceId v = device->Start({clip});
        ASSERT_TRUE(device->IsPlaying(v)) << "start " << i;
        device->Stop(v);
    }
    EXPECT_EQ(device->ActiveVoices(), 0);
}

TEST_F(OpenAl, RefusesClipsWithoutSamples) {
    EXPECT_EQ(device->Start({nullptr}), NoVoice);
    EXPECT_EQ(device->Start({AudioClip::FromFloats("empty", {})}), NoVoice);
    EXPECT_EQ(device->CachedBuffers(), 0);
}

TEST_F(OpenAl, DestroyingASourceStopsItsVoicesThroughTheService) {
    OpenAlAudioDevice& d = *device;
    w.Audio().SetDevice(std::move(device));
    auto& s = w.Source(clip);
    s.SetLoop(true);
    s.Play();
    s.PlayOneShot(clip);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(d.ActiveVoices(), 2);
    w.world.Destroy(s.Object());
    w.world.RunFrames(1);
    EXPECT_EQ(d.ActiveVoices(), 0);
}

// Stereo placement, heard through the loopback output: which ear gets more of a tone.
class Loopback : public testing::Test {
protected:
    static constexpr int Rate = 22050;
    void SetUp() override {
        device = OpenAlAudioDevice::OpenLoopback(Rate);
        if (!device) GTEST_SKIP() << "no OpenAL loopback output";
    }
    /// The loudness (root mean square) of each ear over a tenth of a second of `voiceAt`.
    std::pair<double, double> Ears(Vec3 voiceAt, bool spatial = true) {
        VoiceStart start{tone, 1, 1, true};
        start.spatial = spatial;
        start.position = voiceAt;
        VoiceId v = device->Start(start);
        std::vector<std::int16_t> mix(2 * Rate / 10);
        device->Render(mix);   // the first block fades the voice in
        device->Render(mix);
        device->Stop(v);
        double left = 0, right = 0;
        for (size_t i = 0; i + 1 < mix.size(); i += 2) {
            left += double(mix[i]) * mix[i];
            right += double(mix[i + 1]) * mix[i + 1];
        }
        return {std::sqrt(left / (mix.size() / 2)), std::sqrt(right / (mix.size() / 2))};
    }
    std::unique_ptr<OpenAlAudioDevice> device;
    std::shared_ptr<const AudioClip> tone = [] {
        std::vector<float> wave(Rate);
        for (size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * float(i) / Rate);
        return AudioClip::FromFloats("a440", wave, 1, Rate);
    }();
};

TEST_F(Loopback, ASoundOnTheRightIsLouderInTheRightEar) {
    device->SetListener({});   // at the origin, facing +z
    auto [left, right] = Ears({4, 0, 0});
    EXPECT_GT(right, 2 * left);
    auto [leftOfLeft, rightOfLeft] = Ears({-4, 0, 0});
    EXPECT_GT(leftOfLeft, 2 * rightOfLeft);
}

TEST_F(Loopback, TurningAroundSwapsTheEars) {
    device->SetListener({{0, 0, 0}, {0, 0, -1}, {0, 1, 0}});
    auto [left, right] = Ears({4, 0, 0});
    EXPECT_GT(left, 2 * right);
}

TEST_F(Loopback, FarSoundsAreFainterAndPlainOnesSoundInBothEars) {
    device->SetListener({});
    auto [nearLeft, nearRight] = Ears({0, 0, 3});
    auto [farLeft, farRight] = Ears({0, 0, 40});
    EXPECT_NEAR(nearLeft, nearRight, 0.05 * nearLeft) << "straight ahead: even";
    EXPECT_LT(farLeft + farRight, 0.3 * (nearLeft + nearRight));
    auto [plainLeft, plainRight] = Ears({40, 0, 0}, false);
    EXPECT_NEAR(plainLeft, plainRight, 0.05 * plainLeft);
    EXPECT_GT(plainLeft + plainRight, farLeft + farRight);
}

}  // namespace
}  // namespace prowl::test
