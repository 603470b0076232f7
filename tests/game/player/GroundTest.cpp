// Ground: the terrain under a point follows the terrain when it is moved, carried or replaced.
#include "game/player/Ground.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/physics/TerrainCollider.h"

namespace prowl {
namespace {

/// A 20 × 20 m terrain rising `slope` metres per metre along its x, from `height` at x = 0.
TerrainCollider& Terrain(GameObject& o, float height, float slope) {
    return o.Add<TerrainCollider>([&](TerrainCollider& t) {
        std::vector<float> h;
        for (int i = 0; i < 9; ++i) h.push_back(height + slope * 10 * static_cast<float>(i % 3));
        t.SetHeights(3, 3, 10, std::move(h));
    });
}

TEST(Ground, FollowsTheTerrainAfterItWasRead) {
    World w;
    GameObject& holder = w.Spawn("Holder");
    GameObject& terrain = w.Spawn("Terrain", &holder);
    Terrain(terrain, 0, 0.1f);
    Vec3 at{5, 0, 5};
    EXPECT_FLOAT_EQ(Ground::HeightAt(at).value(), 0.5f);

    terrain.SetLocalPosition({0, 2, 0});   // moved
    EXPECT_FLOAT_EQ(Ground::HeightAt(at).value(), 2.5f);
    holder.SetPosition({-10, 1, 0});       // carried by its parent: 15 m along the slope now
    EXPECT_FLOAT_EQ(Ground::HeightAt(at).value(), 4.5f);
    EXPECT_FLOAT_EQ(Ground::ClampToArea({15, 0, 5}).x, 10);
    holder.SetLocalScale(2);               // scaled with it
    EXPECT_FLOAT_EQ(Ground::HeightAt(at).value(), 6.5f);

    GameObject& other = w.Spawn("Other");  // a second terrain counts once the first is gone
    Terrain(other, -3, 0);
    EXPECT_FLOAT_EQ(Ground::HeightAt(at).value(), 6.5f);
    terrain.SetActive(false);
    EXPECT_FLOAT_EQ(Ground::HeightAt(at).value(), -3);
    other.SetActive(false);
    EXPECT_FALSE(Ground::HeightAt(at).has_value());
}

}  // namespace
}  // namespace prowl
