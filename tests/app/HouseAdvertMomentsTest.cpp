// The desktop game's own adverts come only at moments a player can take them: a pause, the
// death panel, the menu; never over a run that has just begun or a run being entered.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/modes/Menu.h"
#include "game/offers/Quen_NoticeHUD.h"
#include "game/player/Move.h"
#include "game/player/StatBars.h"
#include "platform/DesktopHost.h"
#include "platform/HouseAdverts.h"

namespace prowl {
namespace {

/// A desktop session whose host shows a house advert on every cue (no interval), past the
/// house service's first minutes of play, so every request it gets could show one.
struct DesktopAdverts {
    HouseAdverts* house = nullptr;
    GameSession session{Parts(house)};

    explicit DesktopAdverts(const char* scene) {
        house->Tick(HouseAdverts::FullScreenEvery);
        EXPECT_TRUE(session.Start(scene));
    }
    static SessionParts Parts(HouseAdverts*& house) {
        SessionParts parts;
        parts.prepareInline = true;
        DesktopHostSettings settings;
        settings.advertIntervalSeconds = 0;
        parts.host = std::make_unique<DesktopHost>(settings);
        auto adverts = std::make_unique<HouseAdverts>();
        house = adverts.get();
        parts.adverts = std::move(adverts);
        return parts;
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) session.Tick(1.0f / 60);
    }
    bool Showing() const { return house->Current().has_value(); }
    /// Lets a shown advert run out, and the service's interval pass again.
    void EndAdvert() {
        house->Tick(HouseAdverts::FullScreenSeconds);
        house->Tick(HouseAdverts::FullScreenEvery);
        ASSERT_FALSE(Showing());
    }
    World& W() { return session.GetWorld(); }
};

TEST(HouseAdvertMoments, NoneOverARunsStartThenOnePausedAndOneAtDeathOnceThePanelShows) {
    DesktopAdverts t("GameScene");
    t.Seconds(3);
    EXPECT_FALSE(t.Showing()) << "the run's first frame asks, but the run is on";

    Move* player = t.W().FindOfType<Move>();
    ASSERT_NE(player, nullptr);
    player->Pause();
    t.Seconds(0.5);
    EXPECT_FALSE(t.Showing()) << "the pause panel shows first";
    t.Seconds(1);
    EXPECT_TRUE(t.Showing());
    t.EndAdvert();
    player->Resume();
    t.Seconds(1);

    StatBars::Find(StatBars::Health)->SetFillAmount(0);
    t.Seconds(0.5);
    ASSERT_TRUE(player->isFirstDie);
    EXPECT_FALSE(t.Showing()) << "the death panel shows first";
    t.Seconds(1.5);
    EXPECT_FALSE(t.Showing()) << "the death's offer comes 1.5 s after its panel, the advert a moment after";
    t.Seconds(1);
    EXPECT_TRUE(t.Showing());
}

TEST(HouseAdvertMoments, NoneAsTheMenuIsLeftForARun) {
    DesktopAdverts t("Menu");
    t.Seconds(2);   // the menu's own cue may show one
    if (t.Showing()) t.EndAdvert();
    else t.house->Tick(HouseAdverts::FullScreenEvery);
    // The menu's gift notice is answered first, as a player must (it holds the game meanwhile).
    for (Quen_NoticeHUD* notice : t.W().FindAllOfType<Quen_NoticeHUD>()) notice->OnCloseClick();
    Menu* menu = t.W().FindOfType<Menu>();
    ASSERT_NE(menu, nullptr);
    menu->StartGameFreeKill();
    t.Seconds(1.5);
    EXPECT_EQ(t.W().Scenes().ActiveSceneName(), "Loading");
    EXPECT_FALSE(t.Showing());
    t.Seconds(4);
    EXPECT_EQ(t.W().Scenes().ActiveSceneName(), "GameScene");
    EXPECT_FALSE(t.Showing());
}

}  // namespace
}  // namespace prowl
