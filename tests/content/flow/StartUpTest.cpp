// The game's start: a scene opened directly gets the persistent pieces and the host's answers
// before it is built; "Boot" makes the pieces itself.
#include "content/flow/StartUp.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/flow/Quen_GameManager.h"
#include "game/host/ADManager.h"
#include "game/host/OrvaPay.h"
#include "platform/DesktopHost.h"

namespace prowl::test {
namespace {

/// A desktop host whose answers go into the world's inbox, as a session connects it.
struct DesktopWorld {
    World w;
    explicit DesktopWorld(DesktopHostSettings settings) {
        Host::Install(std::make_unique<DesktopHost>(std::move(settings)));
        Host::Activity().Connect({[this](std::string o, std::string m, std::optional<std::string> a) {
                                      w.QueueCall(std::move(o), std::move(m), std::move(a));
                                  },
                                  {}});
    }
    ~DesktopWorld() { Host::Install(nullptr); }
};

TEST(OpenScene, ADirectStartReadsTheHostsSwitchesWhileTheSceneIsBuilt) {
    DesktopHostSettings settings;
    settings.isShowShop = "1";
    DesktopWorld t(settings);
    std::string shopSeenByTheBuild = "no bridge";
    bool initSeenByTheBuild = false;
    SceneManager::Register({"Probe", [&](Scene&) {
                                if (OrvaPay* bridge = OrvaPay::Instance.Get()) {
                                    shopSeenByTheBuild = bridge->isShowShop;
                                    initSeenByTheBuild = bridge->isInit();
                                }
                            }, {}});
    ASSERT_TRUE(OpenScene(t.w, "Probe"));
    EXPECT_EQ(shopSeenByTheBuild, "1");
    EXPECT_TRUE(initSeenByTheBuild);
    EXPECT_EQ(OrvaPay::Instance->isShowNT, "1");
    ASSERT_NE(ADManager::instacne.Get(), nullptr);
    EXPECT_NE(ADManager::instacne->example.Get(), nullptr);
    EXPECT_NE(Quen_GameManager::Instance.Get(), nullptr);

    // The pieces are made once: opening another scene keeps them.
    OrvaPay* bridge = OrvaPay::Instance.Get();
    SceneManager::Register({"Other", [](Scene&) {}, {}});
    ASSERT_TRUE(OpenScene(t.w, "Other"));
    EXPECT_EQ(OrvaPay::Instance.Get(), bridge);
    EXPECT_EQ(t.w.FindAllOfType<OrvaPay>().size(), 1u);
}

TEST(OpenScene, AnUnknownSceneMakesNothing) {
    DesktopWorld t({});
    EXPECT_FALSE(OpenScene(t.w, "Nowhere"));
    EXPECT_EQ(OrvaPay::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace prowl::test
