// Calls by operation name: messages to one object, queued calls delivered between frames.
#include <gtest/gtest.h>

#include "Trace.h"
#include "engine/Log.h"

namespace prowl::test {
namespace {

// Covers the ways to reach a behaviour by name: SendMessage calls at once and returns how many
// behaviours took the call, QueueCall waits for the next frame, and type information reads and
// writes fields as text. Traced behaviours append each hook and call to a shared text; Take
// returns that text and empties it, so each check sees only what happened since the last one.
TEST(Calls, MessageReachesEveryBehaviourExposingTheOperation) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& o = world.Spawn("O");
    Traced(o, trace);
    Traced(o, trace);
    trace.Take();
    EXPECT_EQ(SendMessage(o, "Poke"), 2);
    EXPECT_EQ(trace.Take(), "O.Poke O.Poke ");
    EXPECT_EQ(SendMessage(o, "Say", "hi"), 2);
    EXPECT_EQ(trace.Take(), "O.Say(hi) O.Say(hi) ");
    // An operation nobody exposes is no error, just a count of 0.
    EXPECT_EQ(SendMessage(o, "Nothing"), 0);
}

TEST(Calls, QueuedCallsArriveInStepOneOfTheNextFrame) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    Traced(world.Spawn("Bridge"), trace);
    // Gets Awake, OnEnable and Start out of the way, so the next trace can begin with the queued
    // calls.
    world.RunFrames(1);
    trace.Take();
    world.QueueCall("Bridge", "Say", "url");
    world.QueueCall("Bridge", "SetValue", "42");
    EXPECT_EQ(trace.Take(), "");
    world.RunFrames(1);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(trace.Take().rfind("Bridge.Say(url) Bridge.", 0), 0u);  // before any hook of the frame
    EXPECT_EQ(Find("Bridge")->Get<TraceBehaviour>()->value, 42);
}

TEST(Calls, CallToAMissingObjectIsLoggedAndDropped) {
    World world;
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    // nullopt stands for a call without an argument.
    world.QueueCall("Nobody", "Poke", std::nullopt);
    world.RunFrames(1);
    Debug::RemoveSink(capture);
    EXPECT_TRUE(capture->Contains("no active object Nobody"));
}

TEST(Inspection, FieldsReadAndWriteByName) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& b = Traced(world.Spawn("O"), trace);
    const TypeInfo& t = b.Type();
    EXPECT_EQ(t.name, "TraceBehaviour");
    const FieldInfo* f = t.FindField("value");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->write(b, "17"));
    EXPECT_EQ(b.value, 17);
    EXPECT_EQ(f->read(b), "17");
    // Text that does not parse is refused and the old value stays.
    EXPECT_FALSE(f->write(b, "seventeen"));
    EXPECT_EQ(b.value, 17);
    EXPECT_EQ(t.FindField("missing"), nullptr);
    EXPECT_TRUE(t.IsA(TypeOf<Behaviour>()));
    // Looking up by a base type's name finds the derived behaviour.
    EXPECT_EQ(world.Find("O")->GetByTypeName("Behaviour"), &b);
}

TEST(Inspection, ValueTextForms) {
    struct Case { std::string text; bool good; };
    float f = 0;
    // The whole text must be a number: "1x" fails although it starts with one.
    for (auto [text, good] : {Case{"0.25", true}, Case{"-3", true}, Case{"1e2", true}, Case{"", false}, Case{"1x", false}})
        EXPECT_EQ(FieldCodec<float>::Read(text, f), good) << text;
    Vec3 v;
    EXPECT_TRUE(FieldCodec<Vec3>::Read("1 2.5 -3", v));
    EXPECT_EQ(v, (Vec3{1, 2.5f, -3}));
    EXPECT_EQ(FieldCodec<Vec3>::Write(v), "1 2.5 -3");
    // Written in short form, not as the longer decimal expansion of the nearest float.
    EXPECT_EQ(FieldCodec<float>::Write(0.1f), "0.1");
    bool flag = false;
    EXPECT_TRUE(FieldCodec<bool>::Read("true", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(FieldCodec<bool>::Read("True", flag));
}

}  // namespace
}  // namespace prowl::test
