// AudioClip: float-to-16-bit conversion, frame count and length, repair of bad layouts.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace prowl {
namespace {

// Checks AudioClip at its edges: how a float becomes a 16-bit sample, how samples, channels and
// rate give frames and seconds, and what the constructor keeps when the layout is bad. Three
// tables drive parameterised tests, with each row's name becoming the test's suffix, and a
// separate test follows interleaved floats through FromFloats. The repair cases also read the log,
// through a sink attached only while the clip is built.
struct ConversionCase {
    const char* name;
    float in;
    std::int16_t out;
};

class AudioClipConversion : public testing::TestWithParam<ConversionCase> {};

// Scaling is by 32767 on both sides, so -1 gives -32767 and not -32768. Half gives 16383.5, which
// rounds to 16384; infinity clamps like any value above 1, and NaN becomes silence.
TEST_P(AudioClipConversion, ClampsAndRounds) { EXPECT_EQ(AudioClip::ToInt16(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Samples, AudioClipConversion,
    testing::Values(ConversionCase{"Zero", 0.0f, 0}, ConversionCase{"FullPositive", 1.0f, 32767},
                    ConversionCase{"FullNegative", -1.0f, -32767}, ConversionCase{"Half", 0.5f, 16384},
                    ConversionCase{"OverPositive", 1.7f, 32767}, ConversionCase{"OverNegative", -3.0f, -32767},
                    ConversionCase{"Infinity", std::numeric_limits<float>::infinity(), 32767},
                    ConversionCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& c) { return std::string(c.param.name); });

struct LengthCase {
    const char* name;
    // Counts samples over all channels: 22050 of them in stereo are 11025 frames, which at 22050
    // Hz last 0.5 s.
    std::size_t samples;
    int channels;
    int rate;
    std::size_t frames;
    float seconds;
};

class AudioClipLength : public testing::TestWithParam<LengthCase> {};

TEST_P(AudioClipLength, CountsFramesNotSamples) {
    const LengthCase& c = GetParam();
    AudioClip clip("tone", std::vector<std::int16_t>(c.samples, 7), c.channels, c.rate);
    EXPECT_EQ(clip.FrameCount(), c.frames);
    EXPECT_FLOAT_EQ(clip.Length(), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AudioClipLength,
                         testing::Values(LengthCase{"MonoSecond", 44100, 1, 44100, 44100, 1.0f},
                                         LengthCase{"StereoHalfSecond", 22050, 2, 22050, 11025, 0.5f},
                                         LengthCase{"Empty", 0, 1, 44100, 0, 0.0f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(AudioClip, FromFloatsKeepsInterleavingAndDefaultsTo44100) {
    const float stereo[] = {0.25f, -0.25f, 2.0f, -2.0f};
    auto clip = AudioClip::FromFloats("pan", stereo, 2);
    EXPECT_EQ(clip->Name(), "pan");
    EXPECT_EQ(clip->SampleRate(), 44100);
    ASSERT_EQ(clip->FrameCount(), 2u);
    // 0.25 * 32767 is 8191.75, hence 8192. The order left, right, left, right must survive, and
    // the values beyond 1 clamp in their own places.
    EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<std::int16_t>{8192, -8192, 32767, -32767}));
}

struct RepairCase {
    const char* name;
    std::size_t samples;
    int channels;
    int rate;
    int keptChannels;
    int keptRate;
    std::size_t keptFrames;
    const char* logged;
};

class AudioClipRepair : public testing::TestWithParam<RepairCase> {};

TEST_P(AudioClipRepair, LogsAndKeepsAPlayableClip) {
    const RepairCase& c = GetParam();
    // The sink must be in place before the clip is constructed, because the constructor does the
    // logging. The terminal and sink are restored before any check, so a fatal failure cannot
    // leave them changed for later tests.
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    Debug::SetTerminal(false);
    AudioClip clip("bad", std::vector<std::int16_t>(c.samples, 1), c.channels, c.rate);
    Debug::SetTerminal(true);
    Debug::RemoveSink(capture);
    EXPECT_EQ(clip.Channels(), c.keptChannels);
    EXPECT_EQ(clip.SampleRate(), c.keptRate);
    EXPECT_EQ(clip.FrameCount(), c.keptFrames);
    // Exactly one line is expected per repair; the fatal check also guards the index below.
    ASSERT_EQ(capture->Lines().size(), 1u);
    EXPECT_EQ(capture->Lines()[0], c.logged);
}

// Six channels kept as mono turn all 12 samples into 12 frames, not 2. Five stereo samples make
// two whole frames, and the fifth is dropped.
INSTANTIATE_TEST_SUITE_P(
    BadInput, AudioClipRepair,
    testing::Values(
        RepairCase{"SixChannels", 12, 6, 44100, 1, 44100, 12, "audio: clip bad: 6 channels, only 1 or 2 are played; kept as mono"},
        RepairCase{"ZeroRate", 10, 1, 0, 1, 44100, 10, "audio: clip bad: sample rate 0 is not positive; using 44100"},
        RepairCase{"HalfFrame", 5, 2, 22050, 2, 22050, 2, "audio: clip bad: dropped a partial frame at the end"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace prowl
