// The call inbox under a native thread: calls posted while frames run arrive whole, in order,
// in step 1 of a later frame (also built under ThreadSanitizer).
#include <gtest/gtest.h>

#include <thread>

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace prowl {
namespace {

class Mailbox : public Behaviour {
    PROWL_COMPONENT(Mailbox, Behaviour)
public:
    std::vector<std::string> got;
    bool updated = false, lateArrival = false;
    void Update() override { updated = true; }
    void LateUpdate() override { updated = false; }
    void Take(std::string_view text) {
        got.emplace_back(text);
        lateArrival |= updated;
    }
    static void Bind(Binder& b) { b.Operation("Take", &Mailbox::Take); }
};

TEST(CallInbox, CallsFromTwoNativeThreadsArriveInTheirOrderBeforeUpdate) {
    World w;
    Mailbox& box = w.Spawn("Bridge").Add<Mailbox>();
    constexpr int PerThread = 300;
    auto post = [&w](char who) {
        for (int i = 0; i < PerThread; ++i) w.QueueCall("Bridge", "Take", std::string(1, who) + std::to_string(i));
    };
    std::thread a(post, 'a'), b(post, 'b');
    while (box.got.size() < 2 * PerThread) w.Frame(1.0f / 60);
    a.join();
    b.join();
    // Each thread's calls keep their order among themselves.
    int nextA = 0, nextB = 0;
    for (const std::string& g : box.got) {
        int& next = g[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(g.substr(1), std::to_string(next++));
    }
    EXPECT_EQ(nextA, PerThread);
    EXPECT_EQ(nextB, PerThread);
    EXPECT_FALSE(box.lateArrival);
}

}  // namespace
}  // namespace prowl
