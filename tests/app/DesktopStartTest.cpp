// The desktop game's start: the desktop host answers at once, so "Boot" never hangs; the
// host's exit ends the session.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "game/host/OrvaPay.h"
#include "platform/DesktopHost.h"

namespace prowl {
namespace {

TEST(DesktopStart, BootReachesTheMenuWithTheSettingsSwitchesAndExitEndsTheSession) {
    DesktopHostSettings settings;
    settings.isShowShop = "1";
    SessionParts parts;
    parts.prepareInline = true;
    parts.host = std::make_unique<DesktopHost>(settings);
    GameSession session(std::move(parts));
    ASSERT_TRUE(session.Start("Boot"));
    World& world = session.GetWorld();
    // The host-gated counter needs its 100 frames, the splash its 2 seconds and the bar.
    for (int i = 0; i < 900 && world.Scenes().ActiveSceneName() != "Menu"; ++i) session.Tick(1.0f / 60);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Menu");
    ASSERT_NE(OrvaPay::Instance.Get(), nullptr);
    EXPECT_EQ(OrvaPay::Instance->isShowShop, "1");
    EXPECT_TRUE(OrvaPay::Instance->isInit());

    EXPECT_FALSE(session.QuitRequested());
    OrvaPay::Instance->qorToJava_exit();
    EXPECT_TRUE(session.QuitRequested());
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Menu") << "the bridge itself ends nothing";
}

}  // namespace
}  // namespace prowl
