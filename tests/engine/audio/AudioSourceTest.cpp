// Audio sources on the silent device: how long they play, one-shots, stopping, settings, inspection.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/TypeInfo.h"
#include "AudioFixture.h"

namespace prowl::test {
namespace {

// Each test builds a fresh world around the silent device, acts on a source, then steps the world
// by frames of 1/60 s and checks what both the source and the device report. Timing tests step to
// one frame short of the expected end and then one frame more, so an end that comes too early or
// too late fails. The device is checked as well as the source because a source could report
// silence while its voices still run. Parameterised suites take small case structs whose name
// field becomes the suffix of the test's name.
struct LengthCase {
    const char* name;
    float length;
    float pitch;
    float timeScale;
    int frames;  // of 1/60 s until the clip has ended
};

class PlayLength : public testing::TestWithParam<LengthCase> {};

TEST_P(PlayLength, PlaysForLengthOverPitchInRealTime) {
    const LengthCase& c = GetParam();
    AudioWorld w;
    // The scale slows or stops game time only. A 0.5 s clip has to end after 30 frames at scale 0
    // and at 0.25 alike.
    Time::SetScale(c.timeScale);
    auto& s = w.Source(ClipOf("clip", c.length));
    s.SetPitch(c.pitch);
    s.Play();
    w.world.RunFrames(c.frames - 1);
    EXPECT_TRUE(s.IsPlaying());
    w.world.RunFrames(1);
    EXPECT_FALSE(s.IsPlaying());
    // The ended clip must also give its voice back, not just be reported as finished.
    EXPECT_EQ(w.Device().ActiveVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayLength,
                         testing::Values(LengthCase{"PitchOne", 1.0f, 1.0f, 1.0f, 60},
                                         LengthCase{"WalkPitch", 1.2f, 0.6f, 1.0f, 120},
                                         LengthCase{"RunPitch", 1.2f, 1.6f, 1.0f, 45},
                                         LengthCase{"GamePaused", 0.5f, 1.0f, 0.0f, 30},
                                         LengthCase{"SlowMotion", 0.5f, 1.0f, 0.25f, 30}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct PitchChange {
    const char* name;
    float newPitch;
    int framesLeft;
};

class PitchMidPlay : public testing::TestWithParam<PitchChange> {};

TEST_P(PitchMidPlay, RescalesTheTimeLeft) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("clip", 1.0f));
    s.Play();
    w.world.RunFrames(30);  // half the clip
    s.SetPitch(GetParam().newPitch);
    w.world.RunFrames(GetParam().framesLeft - 1);
    EXPECT_TRUE(s.IsPlaying());
    w.world.RunFrames(1);
    EXPECT_FALSE(s.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, PitchMidPlay,
                         testing::Values(PitchChange{"Faster", 2.0f, 15}, PitchChange{"Slower", 0.5f, 60}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(AudioSource, LoopPlaysUntilStopped) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("ambient", 0.1f));
    s.SetLoop(true);
    s.Play();
    // 600 frames are 10 s, a hundred laps of the 0.1 s clip.
    w.world.RunFrames(600);
    EXPECT_TRUE(s.IsPlaying());
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(w.Device().ActiveVoices(), 0);
}

TEST(AudioSource, LoopSwitchedOffEndsAtTheClipsEnd) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("ambient", 1.0f));
    s.SetLoop(true);
    s.Play();
    w.world.RunFrames(90);  // one lap and a half
    s.SetLoop(false);
    // The voice is half way through its second lap, so 30 frames remain: still playing after 29,
    // ended after one more. Clearing the loop must neither cut the lap short nor count the laps
    // already played against the clip's length.
    w.world.RunFrames(29);
    EXPECT_TRUE(s.IsPlaying());
    w.world.RunFrames(1);
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioSource, OneShotCountsAsPlayingAndLeavesTheClip) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 2.0f));
    s.SetVolume(0.8f);
    s.SetPitch(0.6f);
    // The last argument scales the source's volume, so the voice gets 0.8 * 0.5 = 0.4, while the
    // pitch is the source's own.
    s.PlayOneShot(ClipOf("step", 0.3f), 0.5f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.ClipName(), "own");
    ASSERT_EQ(w.Device().Voices().size(), 1u);
    const auto& v = w.Device().Voices()[0];
    EXPECT_EQ(v.clip->Name(), "step");
    EXPECT_FLOAT_EQ(v.volume, 0.4f);
    EXPECT_FLOAT_EQ(v.pitch, 0.6f);
    EXPECT_FALSE(v.loop);
    s.SetVolume(0.5f);  // the source's volume still governs its one-shots
    // 0.5 * 0.5 = 0.25: the one-shot's scale is kept apart from the source's volume, so a later
    // change multiplies with it again instead of replacing it.
    EXPECT_FLOAT_EQ(w.Device().Voices()[0].volume, 0.25f);
    // At pitch 0.6 the 0.3 s clip takes 0.3 / 0.6 = 0.5 s.
    w.world.RunFrames(FramesFor(0.3f / 0.6f));
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioSource, OneShotsOverlapTheClip) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 0.5f));
    s.Play();
    s.PlayOneShot(ClipOf("bite", 1.0f));
    w.world.RunFrames(FramesFor(0.5f));
    EXPECT_TRUE(s.IsPlaying());  // the clip has ended, the one-shot has not
    w.world.RunFrames(FramesFor(0.5f));
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioSource, StopEndsTheClipAndEveryOneShot) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 1.0f));
    s.SetLoop(true);
    s.Play();
    s.PlayOneShot(ClipOf("a", 1.0f));
    s.PlayOneShot(ClipOf("b", 1.0f));
    // One voice for the looping clip and one for each one-shot.
    EXPECT_EQ(w.Device().ActiveVoices(), 3);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(w.Device().ActiveVoices(), 0);
}

TEST(AudioSource, PlayRestartsTheClip) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 1.0f));
    s.Play();
    w.world.RunFrames(45);
    s.Play();
    // The second Play has to replace the clip's voice; a second one beside it would double the
    // sound.
    EXPECT_EQ(w.Device().ActiveVoices(), 1);
    // This reaches frame 104, well past frame 60 where the first Play would have ended, so the
    // source can only still be playing if the restart went back to the clip's beginning.
    w.world.RunFrames(59);
    EXPECT_TRUE(s.IsPlaying());
}

TEST(AudioSource, PauseHoldsEverythingUntilUnPause) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 0.5f));
    s.Play();
    s.PlayOneShot(ClipOf("step", 0.5f));
    s.Pause();
    // Two seconds, four times the length of either clip, so a pause that let time run on would
    // lose both voices.
    w.world.RunFrames(120);
    // A paused source reports that it is not playing although its two voices are still held, so
    // IsPlaying alone does not tell paused from ended.
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(w.Device().ActiveVoices(), 2);
    s.UnPause();
    // None of the paused frames count: the full 30 frames of the 0.5 s clips are still to come.
    w.world.RunFrames(29);
    EXPECT_TRUE(s.IsPlaying());
    w.world.RunFrames(1);
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioSource, ChangingTheClipStopsTheOldOne) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("old", 1.0f));
    s.Play();
    s.SetClip(ClipOf("new", 1.0f));
    // SetClip ends the old sound but does not start the new one; that takes another Play.
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.ClipName(), "new");
}

struct AwakeCase {
    const char* name;
    bool playOnAwake;
    bool hasClip;
    bool playing;
};

class PlayOnAwake : public testing::TestWithParam<AwakeCase> {};

TEST_P(PlayOnAwake, PlaysWhenEnabledOnlyIfAskedAndHasAClip) {
    const AwakeCase& c = GetParam();
    AudioWorld w;
    auto& s = w.Source(c.hasClip ? ClipOf("own", 1.0f) : nullptr, c.playOnAwake);
    EXPECT_EQ(s.IsPlaying(), c.playing);
    s.SetEnabled(false);
    EXPECT_FALSE(s.IsPlaying());
    s.SetEnabled(true);
    // Play on awake applies each time the source is enabled, not just the first time.
    EXPECT_EQ(s.IsPlaying(), c.playing);
    // A source asked to play on awake without a clip stays quiet in the log too, unlike an
    // explicit Play without one, which the Misuse cases expect to be logged.
    EXPECT_TRUE(w.log->Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayOnAwake,
                         testing::Values(AwakeCase{"On", true, true, true}, AwakeCase{"Off", false, true, false},
                                         AwakeCase{"NoClip", true, false, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(AudioSource, PlayOnAwakeWaitsForTheBuildToFinish) {
    AudioWorld w;
    w.world.BeginBuild();
    // The initialiser sets only the clip, so this also relies on play on awake being on by
    // default.
    auto& s = w.world.Spawn("A").Add<AudioSource>([](AudioSource& a) { a.SetClip(ClipOf("own", 1.0f)); });
    EXPECT_FALSE(s.IsPlaying());
    w.world.EndBuild();
    EXPECT_TRUE(s.IsPlaying());
}

enum class Silence { DestroyObject, DestroyComponent, Deactivate, Disable };

struct SilenceCase {
    const char* name;
    Silence how;
};

class Silencing : public testing::TestWithParam<SilenceCase> {};

TEST_P(Silencing, EndsEveryVoiceOfTheSource) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 1.0f));
    s.SetLoop(true);
    s.Play();
    s.PlayOneShot(ClipOf("step", 1.0f));
    switch (GetParam().how) {
        case Silence::DestroyObject: w.world.Destroy(s.Object()); break;
        case Silence::DestroyComponent: w.world.Destroy(s); break;
        case Silence::Deactivate: s.Object().SetActive(false); break;
        case Silence::Disable: s.SetEnabled(false); break;
    }
    // Destroy takes effect at the end of a frame, so one frame has to run before the counts are
    // checked.
    w.world.RunFrames(1);
    EXPECT_EQ(w.Device().ActiveVoices(), 0);
    // The audio system must also drop the source from its count, even when it is merely disabled
    // or its object inactive.
    EXPECT_EQ(w.Audio().SourceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Silencing,
                         testing::Values(SilenceCase{"DestroyObject", Silence::DestroyObject},
                                         SilenceCase{"DestroyComponent", Silence::DestroyComponent},
                                         SilenceCase{"Deactivate", Silence::Deactivate},
                                         SilenceCase{"Disable", Silence::Disable}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A hit effect plays its sound once on its own source, adding one when it has none.
class HitSound : public Behaviour {
    PROWL_COMPONENT(HitSound, Behaviour)
public:
    // Has to be set before Start runs, as the initialiser passed to Add does; Start is the only
    // place that reads it.
    std::shared_ptr<const AudioClip> spawnSound;
    void Start() override {
        AudioSource* s = Object().Get<AudioSource>();
        if (!s) s = &Object().Add<AudioSource>();
        // A source found on the object may be looping another clip, so it is silenced before its
        // settings are replaced.
        s->Stop();
        // Left on, it would play the clip again whenever the source is re-enabled.
        s->SetPlayOnAwake(false);
        s->SetLoop(false);
        s->SetClip(spawnSound);
        // The sound runs as a one-shot; SetClip above only makes the source name the right clip,
        // so there is one voice and not two.
        s->PlayOneShot(spawnSound, 1);
    }
};

class AddedAtRunTime : public testing::TestWithParam<bool> {};

TEST_P(AddedAtRunTime, PlaysTheHitOnceOnAFoundOrAddedSource) {
    AudioWorld w;
    auto hit = ClipOf("hit", 0.25f);
    auto& effect = w.world.Spawn("Effect");
    if (GetParam()) {
        // Play on awake starts this source looping "old" before HitSound's Start runs. The single
        // voice expected below shows that the old sound was stopped and not merely joined.
        effect.Add<AudioSource>([](AudioSource& s) {
            s.SetClip(ClipOf("old", 1.0f));
            s.SetLoop(true);
            s.SetVolume(0.3f);
        });
    }
    effect.Add<HitSound>([&](HitSound& h) { h.spawnSound = hit; });
    w.world.RunFrames(1);
    auto* s = effect.Get<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->ClipName(), "hit");
    EXPECT_FALSE(s->Loop());
    ASSERT_EQ(w.Device().Voices().size(), 1u);
    // Compares the pointers: the voice plays the very clip object handed to HitSound.
    EXPECT_EQ(w.Device().Voices()[0].clip, hit);
    w.world.RunFrames(FramesFor(0.25f));
    EXPECT_FALSE(s->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, AddedAtRunTime, testing::Values(false, true),
                         [](const auto& tc) { return tc.param ? "HadASource" : "NoSource"; });

TEST(AudioSource, ClampsVolumeAndPitchAndRefusesNonFiniteValues) {
    AudioWorld w;
    auto& s = w.Source();
    s.SetVolume(1.5f);
    EXPECT_EQ(s.Volume(), 1.0f);
    s.SetVolume(-1);
    EXPECT_EQ(s.Volume(), 0.0f);
    s.SetPitch(0);
    EXPECT_EQ(s.Pitch(), AudioSource::MinPitch);
    s.SetPitch(100);
    EXPECT_EQ(s.Pitch(), AudioSource::MaxPitch);
    s.SetVolume(0.5f);
    // NaN is refused, not clamped: the last good volume stays and one line is logged. The clamped
    // values above log no such line, which is why the count below is 1.
    s.SetVolume(std::nanf(""));
    EXPECT_EQ(s.Volume(), 0.5f);
    EXPECT_EQ(w.LinesWith("audio: source volume"), 1);
}

TEST(AudioSource, InspectsItsFieldsByName) {
    AudioWorld w;
    auto& s = w.Source(ClipOf("own", 1.0f));
    const TypeInfo& t = TypeOf<AudioSource>();
    // FindField returns null for an unknown name, so these two helpers work only with fields that
    // exist.
    auto read = [&](const char* field) { return t.FindField(field)->read(s); };
    auto write = [&](const char* field, const char* text) { return t.FindField(field)->write(s, text); };
    EXPECT_TRUE(write("volume", "0.25"));
    EXPECT_EQ(s.Volume(), 0.25f);
    // The write goes through the same limit as SetPitch: "9" is accepted, yet the pitch reads back
    // as 4. A true result means the text was taken, not that the value was kept as given.
    EXPECT_TRUE(write("pitch", "9"));
    EXPECT_EQ(read("pitch"), "4");
    EXPECT_TRUE(write("loop", "true"));
    EXPECT_TRUE(s.Loop());
    EXPECT_EQ(read("clip"), "own");
    EXPECT_EQ(read("isPlaying"), "false");
    t.FindOperation("Play")->call(s, {});
    EXPECT_EQ(read("isPlaying"), "true");
    // isPlaying and clip can be read but not written, and a refused write leaves the source
    // playing.
    EXPECT_FALSE(write("isPlaying", "false"));
    EXPECT_FALSE(write("clip", "other"));
    EXPECT_TRUE(s.IsPlaying());
}

struct MisuseCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything.
    void (*act)(AudioSource&);
    const char* line;
};

class Misuse : public testing::TestWithParam<MisuseCase> {};

TEST_P(Misuse, SaysSoOnceAndPlaysNothing) {
    AudioWorld w;
    auto& s = w.Source();
    GetParam().act(s);
    // The misuse is repeated on purpose: the log must still hold exactly one line, so a call made
    // every frame cannot flood it.
    GetParam().act(s);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(w.Device().ActiveVoices(), 0);
    ASSERT_EQ(w.log->Lines().size(), 1u);
    EXPECT_EQ(w.log->Lines()[0], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Misuse,
    testing::Values(MisuseCase{"PlayWithoutClip", [](AudioSource& s) { s.Play(); }, "audio: A: Play without a clip"},
                    MisuseCase{"OneShotWithoutClip", [](AudioSource& s) { s.PlayOneShot(nullptr); },
                               "audio: A: PlayOneShot without a clip"},
                    MisuseCase{"PlayWhileDisabled",
                               [](AudioSource& s) {
                                   s.SetEnabled(false);
                                   s.PlayOneShot(ClipOf("bite", 1.0f));
                               },
                               "audio: cannot play bite on a disabled or inactive source"}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace prowl::test
