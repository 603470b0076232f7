// The game session: what it installs and puts back, the host inbox, suspension and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/GameSession.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "platform/ScriptedHost.h"

namespace prowl {
namespace {

/// Records the calls it gets with the frame they arrived in and whether Update had run yet.
class Inbox : public Behaviour {
    PROWL_COMPONENT(Inbox, Behaviour)
public:
    std::vector<std::string> got;
    std::vector<uint64_t> frames;
    bool updatedThisFrame = false;
    bool anyAfterUpdate = false;
    std::string hostFailure;

    void Update() override { updatedThisFrame = true; }
    void LateUpdate() override { updatedThisFrame = false; }
    void Take(std::string_view text) {
        got.emplace_back(text);
        frames.push_back(Time::FrameCount());
        anyAfterUpdate |= updatedThisFrame;
    }
    /// Calls the host; a failure reaches this operation, which notes and rethrows it.
    void AskHost() {
        try {
            Host::Activity().Call("qorToJava_msg", "100");
        } catch (const HostCallError& e) {
            hostFailure = e.what();
            throw;
        }
    }
    static void Bind(Binder& b) {
        b.Operation("Take", &Inbox::Take);
        b.Operation("AskHost", &Inbox::AskHost);
    }
};

SessionParts Quiet() {
    SessionParts parts;
    parts.prepareInline = true;
    return parts;
}

TEST(GameSession, CallsPostedFromAnotherThreadArriveInOrderInStepOneOfTheNextFrame) {
    GameSession session(Quiet());
    Inbox& inbox = session.GetWorld().Spawn("Bridge").Add<Inbox>();
    session.Tick(1.0f / 60);
    constexpr int Count = 200;
    std::thread host([&] {
        for (int i = 0; i < Count; ++i) session.PostHostCall("Bridge", "Take", std::to_string(i));
    });
    // Frames run while the host thread posts; each call lands in some later frame's step 1.
    while (inbox.got.size() < Count) session.Tick(1.0f / 60);
    host.join();
    for (int i = 0; i < Count; ++i) EXPECT_EQ(inbox.got[i], std::to_string(i));
    EXPECT_TRUE(std::is_sorted(inbox.frames.begin(), inbox.frames.end()));
    EXPECT_FALSE(inbox.anyAfterUpdate);
}

TEST(GameSession, AHostCallFailureReachesTheOperationAndTheFrameGoesOn) {
    auto sink = std::make_shared<CaptureSink>();
    Debug::AddSink(sink);
    auto host = std::make_unique<ScriptedHost>();
    host->FailOn("qorToJava_msg");
    SessionParts parts = Quiet();
    parts.host = std::move(host);
    {
        GameSession session(std::move(parts));
        Inbox& inbox = session.GetWorld().Spawn("Bridge").Add<Inbox>();
        session.PostHostCall("Bridge", "AskHost");
        session.PostHostCall("Bridge", "Take", "after");
        session.Tick(1.0f / 60);
        EXPECT_EQ(inbox.hostFailure, "host method qorToJava_msg failed");
        EXPECT_EQ(inbox.got, std::vector<std::string>{"after"});
        EXPECT_TRUE(sink->Contains("World: the call AskHost of Inbox on Bridge failed: host method qorToJava_msg failed"));
    }
    Debug::RemoveSink(sink);
}

TEST(GameSession, SessionsOneAfterAnotherSeeNothingOfEachOther) {
    Ref<GameObject> fromFirst;
    {
        SessionParts parts = Quiet();
        parts.clock = DateTime{2024, 5, 19, 10, 0, 0};
        GameSession first(std::move(parts));
        Prefs::SetInt("GameCredits", 500);
        Templates::Register({"OnlyInFirst", [](GameObject&) {}});
        SceneManager::Register({"FirstScene", [](Scene& s) { s.Spawn("Thing"); }, {}});
        ASSERT_TRUE(first.Start("FirstScene"));
        fromFirst = Find("Thing");
        first.Tick(0.5f);
        EXPECT_EQ(Clock::Now().ToString(), "2024-05-19 10:00:00");  // a frame moves the clock by less than a second
        Debug::SetEnabled(false);
    }
    GameSession second(Quiet());
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    EXPECT_FALSE(Templates::Has("OnlyInFirst"));
    EXPECT_FALSE(SceneManager::IsRegistered("FirstScene"));
    EXPECT_TRUE(SceneManager::IsRegistered("GameScene"));  // the game's own content is there again
    EXPECT_FALSE(Clock::IsSet());
    EXPECT_TRUE(Debug::Enabled());
    // The slot the first session's object used may be reused; its handle still names nothing.
    GameObject& fresh = second.GetWorld().Spawn("Fresh");
    EXPECT_FALSE(fromFirst);
    EXPECT_NE(fromFirst.Get(), &fresh);
    EXPECT_EQ(Time::FrameCount(), 0u);
}

TEST(GameSession, SuspendHoldsTimeAndSoundUntilResume) {
    GameSession session(Quiet());
    World& w = session.GetWorld();
    AudioSystem& audio = w.Service<AudioSystem>();
    session.Tick(0.1f);
    const double time = w.Time().time;
    session.Suspend();
    EXPECT_TRUE(audio.Paused());
    session.PostHostCall("Nobody", "Take", "x");
    session.Tick(0.1f);
    session.Tick(0.1f);
    EXPECT_EQ(w.Time().time, time);
    EXPECT_EQ(w.Time().frameCount, 1u);
    session.Resume();
    EXPECT_FALSE(audio.Paused());
    session.Tick(0.1f);
    EXPECT_GT(w.Time().time, time);

    // Sound the game had paused itself stays paused after a resume.
    audio.SetPaused(true);
    session.Suspend();
    session.Resume();
    EXPECT_TRUE(audio.Paused());
}

TEST(GameSession, TheControlLayoutIsApplied) {
    GameSession session(Quiet());
    Input& input = session.GetWorld().Service<Input>();
    input.PressKey(Key::Space);
    session.Tick(1.0f / 60);
    EXPECT_TRUE(ControlKit::GetButtonDown("jumpButton"));
}

}  // namespace
}  // namespace prowl
