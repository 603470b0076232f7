// Lookup by name, tag and type: active objects only, oldest first, indexed.
#include <gtest/gtest.h>

#include "Trace.h"

namespace prowl::test {
namespace {

TEST(Lookup, SeesActiveObjectsOnlyInCreationOrder) {
    World world;
    auto& a = world.Spawn("Deer");
    auto& b = world.Spawn("Deer");
    a.SetTag("dear");
    b.SetTag("dear");
    EXPECT_EQ(Find("Deer"), &a);
    EXPECT_EQ(FindWithTag("dear"), &a);
    a.SetActive(false);
    EXPECT_EQ(Find("Deer"), &b);
    EXPECT_EQ(world.CountWithTag("dear"), 1u);
    a.SetActive(true);
    EXPECT_EQ(FindWithTag("dear"), &a);  // back in its place, not at the end
    EXPECT_EQ(world.CountWithTag("dear"), 2u);
}

TEST(Lookup, FollowsRenamesRetagsAndDestruction) {
    World world;
    auto& o = world.Spawn("Old");
    o.SetTag("pig");
    o.SetName("New");
    o.SetTag("goat");
    EXPECT_EQ(Find("Old"), nullptr);
    EXPECT_EQ(Find("New"), &o);
    EXPECT_EQ(world.CountWithTag("pig"), 0u);
    EXPECT_EQ(world.CountWithTag("goat"), 1u);
    Destroy(o);
    EXPECT_EQ(world.CountWithTag("goat"), 1u);  // counted until it is gone
    world.RunFrames(1);
    EXPECT_EQ(world.CountWithTag("goat"), 0u);
}

TEST(Lookup, PathsAndInactiveChildren) {
    World world;
    auto& panel = world.Spawn("Panel");
    auto& label = world.Spawn("Label", &panel);
    EXPECT_EQ(Find("Panel/Label"), &label);
    label.SetActive(false);
    EXPECT_EQ(Find("Panel/Label"), nullptr);
    EXPECT_EQ(panel.FindChild("Label"), &label);  // a parent still reaches its inactive child
}

TEST(Lookup, ByBehaviourTypeOnActiveObjects) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& a = world.Spawn("A");
    auto& ta = Traced(a, trace);
    auto& tb = Traced(world.Spawn("B"), trace);
    EXPECT_EQ(world.FindOfType<TraceBehaviour>(), &ta);
    EXPECT_EQ(world.FindAllOfType<TraceBehaviour>().size(), 2u);
    a.SetActive(false);
    EXPECT_EQ(world.FindOfType<TraceBehaviour>(), &tb);
    EXPECT_EQ(world.FindAllOfType<TraceBehaviour>().size(), 1u);
}

TEST(Lookup, HandlesNeverDangle) {
    Trace trace;
    World world;
    Ref<GameObject> ref;
    Ref<TraceBehaviour> comp;
    {
        auto& o = world.Spawn("Short");
        comp = &Traced(o, trace);
        ref = &o;
        Destroy(o);
    }
    world.RunFrames(1);
    // The slot is reused by a newer object; the old handles still read empty.
    auto& again = world.Spawn("Again");
    Traced(again, trace);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace prowl::test
