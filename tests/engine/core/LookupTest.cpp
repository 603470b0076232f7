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

// During its update it adds an object of the traced type, hides one and destroys another.
class Churn : public Behaviour {
    PROWL_COMPONENT(Churn, Behaviour)
public:
    Trace* trace = nullptr;
    GameObject* hide = nullptr;
    GameObject* drop = nullptr;
    size_t after = 0;   // traced behaviours found once it has done so
    void Update() override {
        Traced(GetWorld().Spawn("Late"), *trace);
        hide->SetActive(false);
        Destroy(*drop);
        after = GetWorld().FindAllOfType<TraceBehaviour>().size();
    }
    static void Bind(Binder&) {}
};

TEST(Lookup, ByTypeFollowsAFrameThatAddsHidesAndDestroysAndStartsEmptyInTheNextWorld) {
    Trace trace;
    {
        World world;
        auto& kept = Traced(world.Spawn("Kept"), trace);
        auto& hidden = world.Spawn("Hidden");
        Traced(hidden, trace);
        auto& dropped = world.Spawn("Dropped");
        Traced(dropped, trace);
        auto& churn = world.Spawn("Churn").Add<Churn>([&](Churn& c) {
            c.trace = &trace;
            c.hide = &hidden;
            c.drop = &dropped;
        });
        world.RunFrames(1);
        EXPECT_EQ(churn.after, 3u) << "the new one counts at once, the destroyed one until it is gone";
        auto all = world.FindAllOfType<TraceBehaviour>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0], &kept);
        EXPECT_EQ(all[1]->Object().Name(), "Late");
        hidden.SetActive(true);
        all = world.FindAllOfType<TraceBehaviour>();
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[1]->Object().Name(), "Hidden") << "back in its place, not at the end";
    }
    World next;
    EXPECT_TRUE(next.FindAllOfType<TraceBehaviour>().empty());
    EXPECT_EQ(next.FindOfType<Churn>(), nullptr);
    auto& fresh = Traced(next.Spawn("Fresh"), trace);
    EXPECT_EQ(next.FindOfType<TraceBehaviour>(), &fresh);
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
