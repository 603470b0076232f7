// OffersFixture: a world with the game's gift notices, their managers and a log capture, on a set day.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "content/offers/OfferContent.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/LogCapture.h"
#include "game/offers/Quen_NoticeHUD.h"
#include "game/offers/Quen_PopUI.h"
#include "game/offers/Vel_IconNotice.h"
#include "game/offers/Vel_NoticeManager.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace prowl::test {

/// A fresh store, the clock at 2024-05-19 10:00:00, and the notice and pop-up managers as
/// the game makes them, past their first frame (so the cooldown is free). Frames are a
/// quarter of a second, so waits of whole seconds take four.
struct NoticeWorld {
    static constexpr float Frame = 0.25f;

    NoticeWorld() {
        Prefs::Install(nullptr);
        Clock::Set(DateTime{2024, 5, 19, 10, 0, 0});
        RegisterOfferTemplates();
        SpawnNoticeManagers(w);
        w.RunFrames(1, Frame);
    }
    ~NoticeWorld() { Clock::UseSystem(); }
    NoticeWorld(const NoticeWorld&) = delete;
    NoticeWorld& operator=(const NoticeWorld&) = delete;

    Vel_NoticeManager& Notices() const { return *Vel_NoticeManager::Instance(); }
    void Seconds(double s) { w.RunFrames(static_cast<int>(s / Frame + 0.5), Frame); }

    std::vector<Quen_NoticeHUD*> Panels() const { return w.FindAllOfType<Quen_NoticeHUD>(); }
    /// Every notice on screen goes (at the end of the next frame), as a close button does
    /// without its icon: an open notice holds game time, and so the cooldown and the icons.
    void CloseNotices() const {
        for (Quen_NoticeHUD* p : Panels()) p->CloseNotice();
    }
    std::vector<Vel_IconNotice*> Icons() const { return w.FindAllOfType<Vel_IconNotice>(); }
    std::vector<Quen_PopUI*> Pops() const { return w.FindAllOfType<Quen_PopUI>(); }
    /// Clicks the button on the active object `name`; false when there is none.
    bool Click(std::string_view name) {
        GameObject* o = w.Find(name);
        Button* b = o ? o->Get<Button>() : nullptr;
        if (b) b->Click();
        return b != nullptr;
    }
    size_t LinesWith(std::string_view text) const {
        const auto& lines = log->Lines();
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    LogCapture log;
    World w;
};

}  // namespace prowl::test
