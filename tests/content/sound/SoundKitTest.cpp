// SoundKit: every clip has its length, stays below full scale, is audible, is the same on
// every build, and the ambient, music, town and menu loops join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/sound/SoundKit.h"
#include "engine/Log.h"

namespace prowl {
namespace {

// Checks the built-in sounds against a table of names and lengths. One shared kit supplies the
// clips, and each is measured for length, peak, loudness and repeatability, the last by building
// it a second time. The kit's list of names must match the table in content and order, so adding
// or moving a clip means changing both. The loops get a further test that lays the clip's end
// before its start and compares the seam with the sound around it.
struct ClipCase {
    const char* name;
    float seconds;
};

// The game asks for these clips at these lengths.
const ClipCase Requested[] = {
    {"footstep", 0.18f}, {"bite", 0.3f},     {"howl", 2.0f},      {"cry_deer", 0.5f},  {"cry_pig", 0.6f},
    {"cry_goat", 0.7f},  {"cry_bull", 1.3f}, {"cry_wolf", 0.8f},  {"cry_bear", 1.3f},  {"hit", 0.2f},
    {"explosion", 1.6f}, {"ui_click", 0.05f}, {"drink", 0.9f},    {"eat", 0.5f},       {"ambient", 6.0f},
    {"warning", 0.4f},   {"jump", 0.3f},     {"land", 0.3f},      {"death", 1.8f},     {"music", 20.0f},
    {"town", 16.0f},
    {"menu_music", 12.8f},
};

constexpr int FullScale = 32767;

// Built on first use and then shared by the tests, so the clips are not made again for every case.
const SoundKit& Kit() {
    static const SoundKit kit;
    return kit;
}

std::vector<int> SamplesOf(const AudioClip& clip) { return {clip.Samples().begin(), clip.Samples().end()}; }

class SoundKitClip : public testing::TestWithParam<ClipCase> {
protected:
    std::shared_ptr<const AudioClip> Clip() const {
        auto clip = Kit().Get(GetParam().name);
        // A fatal ASSERT cannot be used in a function that returns a value, so this only records
        // the failure and each test asserts again before using the pointer.
        EXPECT_NE(clip, nullptr) << GetParam().name;
        return clip;
    }
};

TEST_P(SoundKitClip, IsMonoAtItsRequestedLength) {
    auto clip = Clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), GetParam().name);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_TRUE(clip->SampleRate() == 22050 || clip->SampleRate() == 44100) << clip->SampleRate();
    double wanted = GetParam().seconds * clip->SampleRate();
    // One frame of slack covers rounding when seconds times rate is not a whole number.
    EXPECT_LE(std::abs(static_cast<double>(clip->FrameCount()) - wanted), 1.0);
}

TEST_P(SoundKitClip, PeaksAtMostNineTenthsOfFullScale) {
    auto clip = Clip();
    ASSERT_NE(clip, nullptr);
    int peak = 0;
    for (int s : SamplesOf(*clip)) peak = std::max(peak, std::abs(s));
    // The limit is 29490, from 0.9 * 32767 = 29490.3.
    EXPECT_LE(peak, static_cast<int>(std::lround(0.9 * FullScale)));
}

TEST_P(SoundKitClip, IsAudible) {
    auto clip = Clip();
    ASSERT_NE(clip, nullptr);
    double sum = 0;
    // Summed as double because one full-scale square is already about 1.07e9, and a few of them
    // would overflow an int.
    for (int s : SamplesOf(*clip)) sum += static_cast<double>(s) * s;
    // The threshold of 0.02 is about 655 in sample units, or roughly -34 dBFS.
    double rms = std::sqrt(sum / static_cast<double>(clip->Samples().size())) / FullScale;
    EXPECT_GT(rms, 0.02) << "-" << -20 * std::log10(rms) << " dBFS";
}

TEST_P(SoundKitClip, IsTheSameOnEveryBuild) {
    auto clip = Clip();
    auto again = SoundKit::Build(GetParam().name);
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(SamplesOf(*again), SamplesOf(*clip));
}

INSTANTIATE_TEST_SUITE_P(Clips, SoundKitClip, testing::ValuesIn(Requested),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(SoundKit, HoldsExactlyTheRequestedClipsInNameOrder) {
    std::vector<std::string_view> wanted;
    for (const ClipCase& c : Requested) wanted.push_back(c.name);
    // The order compared is the table's own, which is not alphabetical: footstep comes before
    // bite.
    EXPECT_EQ(SoundKit::Names(), wanted);
    ASSERT_EQ(Kit().Clips().size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(Kit().Clips()[i]->Name(), wanted[i]);
}

TEST(SoundKit, UnknownNameIsNullAndLogged) {
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    Debug::SetTerminal(false);
    EXPECT_EQ(Kit().Get("cry_dragon"), nullptr);
    EXPECT_EQ(SoundKit::Build(""), nullptr);
    Debug::SetTerminal(true);
    Debug::RemoveSink(capture);
    EXPECT_EQ(capture->Lines(), (std::vector<std::string>{"sound: no clip named cry_dragon", "sound: no clip named "}));
}

// The 99th percentile: how rough the sound is, ignoring a few extremes.
int Rough(std::vector<int> values) {
    // For 1000 values this is index 990. The list must not be empty, and it is taken by value
    // because nth_element reorders it.
    auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

class SoundKitLoop : public testing::TestWithParam<const char*> {};

TEST_P(SoundKitLoop, JoinsSmoothly) {
    auto clip = Kit().Get(GetParam());
    ASSERT_NE(clip, nullptr);
    std::vector<int> s = SamplesOf(*clip);
    // What a listener hears across the loop point: the last quarter second, then the first.
    std::size_t around = static_cast<std::size_t>(clip->SampleRate() / 4);
    // Keeps the two quarter seconds from overlapping, so the stretch before the seam and the one
    // after it are different parts of the clip.
    ASSERT_GT(s.size(), 2 * around);
    std::vector<int> played(s.end() - static_cast<std::ptrdiff_t>(around), s.end());
    played.insert(played.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(around));
    // Neither the value (a click) nor the slope (a kink) may change faster at the seam
    // than it does in the sound around it.
    std::vector<int> steps, bends;
    for (std::size_t i = 2; i < played.size(); ++i) {
        // Index `around` is the first sample after the seam. Its step and bend cross the join, and
        // the next index's bend still reaches back over it, so both are left out; otherwise the
        // seam would help set the limit it is judged by.
        if (i == around || i == around + 1) continue;
        steps.push_back(std::abs(played[i] - played[i - 1]));
        // The second difference is zero on a straight line: 10, 20, 30 gives 30 - 40 + 10 = 0. It
        // grows where the slope changes.
        bends.push_back(std::abs(played[i] - 2 * played[i - 1] + played[i - 2]));
    }
    int seamStep = std::abs(s.front() - s.back());
    // Two bends span the join, one centred on the last sample and one on the first; the worse one
    // counts.
    int seamBend = std::max(std::abs(s[0] - 2 * s.back() + s[s.size() - 2]), std::abs(s[1] - 2 * s[0] + s.back()));
    // A fixed cap of 819 beside the relative one, so that a rough sound cannot excuse a large
    // jump.
    EXPECT_LE(seamStep, FullScale / 40);
    EXPECT_LE(seamStep, Rough(steps));
    EXPECT_LE(seamBend, Rough(bends));
}

INSTANTIATE_TEST_SUITE_P(Loops, SoundKitLoop, testing::Values("ambient", "music", "town", "menu_music"),
                         [](const auto& c) { return std::string(c.param); });

}  // namespace
}  // namespace prowl
