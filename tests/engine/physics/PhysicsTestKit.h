// Small scenes and a contact recorder shared by the physics tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace prowl::test {

/// Records every contact report its object receives as "enter Other", "stay Other",
/// "exit Other" or "hit Other", with the physics step it came in.
class ContactLog : public Behaviour {
    PROWL_COMPONENT(ContactLog, Behaviour)
public:
    struct Entry {
        std::string what;
        int step;
    };
    std::vector<Entry> entries;
    std::vector<Collision> hits;
    int step = 0;

    void FixedUpdate() override { ++step; }
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerStay(Collider& other) override { Add("stay", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Add("hit", *c.collider);
        hits.push_back(c);
    }
    int Count(std::string_view what) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what;
        return n;
    }
    /// The steps at which `what` came, in order.
    std::vector<int> Steps(std::string_view what) const {
        std::vector<int> out;
        for (auto& e : entries)
            if (e.what == what) out.push_back(e.step);
        return out;
    }

private:
    void Add(const char* kind, Collider& other) { entries.push_back({std::string(kind) + " " + other.Object().Name(), step}); }
};

/// Names a parameterised case after its `name` field.
struct CaseName {
    template <typename T>
    std::string operator()(const testing::TestParamInfo<T>& i) const { return i.param.name; }
};

/// Runs exactly `steps` physics steps, one per frame.
inline void Step(World& w, int steps = 1) {
    for (int i = 0; i < steps; ++i) w.Frame(TimeState::FixedDeltaTime);
}

/// A flat static floor whose top is at y = `top`, 100 m wide, centred on x = z = 0.
inline GameObject& Floor(World& w, float top = 0) {
    auto& floor = w.Spawn("Floor");
    floor.SetPosition({0, top - 0.5f, 0});
    floor.Add<BoxCollider>([](BoxCollider& b) { b.size = {100, 1, 100}; });
    return floor;
}

/// A dynamic unit box at `at`.
inline GameObject& Crate(World& w, std::string name, Vec3 at, bool gravity = true) {
    auto& o = w.Spawn(std::move(name));
    o.SetPosition(at);
    o.Add<BoxCollider>();
    o.Add<Rigidbody>([&](Rigidbody& rb) { rb.useGravity = gravity; });
    return o;
}

}  // namespace prowl::test
