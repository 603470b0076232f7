// Scene assets: made by a scene's preparation, held while the scene lives, freed after the switch.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/Scene.h"
#include "engine/SceneAssets.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace prowl::test {
namespace {

// A piece of art the way content keeps it: a shared mesh inside an asset made once per scene.
struct Terrain {
    std::shared_ptr<const Mesh> mesh;
};
std::atomic<int> terrainsMade{0};

const Terrain& TerrainArt() {
    SceneAssets& assets = SceneAssets::Current();
    return assets.GetOrMake<Terrain>([&] {
        ++terrainsMade;
        Terrain t{std::make_shared<const Mesh>(MeshBuilder().Box({1, 1, 1}, Color::White()).Build())};
        assets.Upload(t.mesh);
        return t;
    });
}

/// Counts what the scene manager hands the services; takes `framesToPreload` frames to preload.
struct UploadService : WorldService {
    explicit UploadService(World&) {}
    int framesToPreload = 0, preloadCalls = 0, built = 0;
    size_t meshesSeen = 0;
    bool Preload(World&, const SceneAssets& assets) override {
        ++preloadCalls;
        meshesSeen = assets.MeshesToUpload().size();
        return preloadCalls >= framesToPreload;
    }
    void SceneBuilt(World&) override { ++built; }
};

struct SceneAssetsTest : testing::Test {
    World world;
    const Terrain* built = nullptr;  // what the last build of "Field" read
    void SetUp() override {
        terrainsMade = 0;
        SceneManager::Register({"Field", [this](Scene&) { built = &TerrainArt(); }, [](LoadProgress&) { TerrainArt(); }});
        SceneManager::Register({"Town", [](Scene& s) { s.Spawn("Street"); }, {}});
    }
};

TEST_F(SceneAssetsTest, TheBuildReadsWhatThePreparationMadeAndTheSwitchAwayFreesIt) {
    world.Scenes().SwitchNow("Field");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(terrainsMade, 1);
    EXPECT_EQ(&TerrainArt(), built);  // later reads, templates' included, see the same piece
    std::weak_ptr<const Mesh> mesh = built->mesh;

    world.Scenes().SwitchNow("Field");  // a restart takes the piece over instead of making it again
    EXPECT_EQ(terrainsMade, 1);
    EXPECT_EQ(built->mesh, mesh.lock());

    world.Scenes().SwitchNow("Town");
    EXPECT_TRUE(mesh.expired());
    EXPECT_EQ(world.Scenes().Assets().Count(), 0u);
    TerrainArt();  // asked for in a scene that did not prepare it: made there, and kept with it
    EXPECT_EQ(terrainsMade, 2);
    EXPECT_TRUE(world.Scenes().Assets().Has<Terrain>());
}

TEST_F(SceneAssetsTest, AnAsyncLoadPreparesItsOwnAssetsOffThreadAndSwitchesOncePreloaded) {
    world.Scenes().SwitchNow("Town");
    UploadService& uploads = world.Service<UploadService>();
    uploads.framesToPreload = 3;
    auto op = world.Scenes().LoadSceneAsync("Field");
    ASSERT_NE(op, nullptr);
    while (op->Progress() < 0.9f) std::this_thread::yield();
    EXPECT_FALSE(world.Scenes().Assets().Has<Terrain>());  // the active scene's assets are untouched
    world.RunFrames(2);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Town");
    EXPECT_EQ(uploads.meshesSeen, 1u);
    EXPECT_EQ(uploads.built, 0);
    world.RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Field");
    EXPECT_EQ(uploads.built, 1);
    EXPECT_EQ(terrainsMade, 1);
    EXPECT_EQ(&TerrainArt(), built);
}

}  // namespace
}  // namespace prowl::test
