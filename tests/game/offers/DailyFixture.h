// DailyFixture: a fresh store, the game's clock at a set time, a log capture, a world, and buttons for it.
#pragma once

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/LogCapture.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace prowl::test {

inline constexpr float DailyFrame = 1.0f / 60.0f;

struct DailyWorld {
    struct Fresh {
        Fresh() { Prefs::Install(nullptr); }
        ~Fresh() {
            Prefs::Install(nullptr);
            Clock::UseSystem();
        }
    } fresh;
    LogCapture log;
    World w;

    /// Sets the clock to `text` ("YYYY-MM-DD HH:MM:SS").
    static void At(const char* text) { ASSERT_TRUE(Clock::Set(text)) << text; }
    void Frames(int n) { w.RunFrames(n, DailyFrame); }
    void Seconds(float s) { w.RunFrames(static_cast<int>(s / DailyFrame + 0.5f), DailyFrame); }
};

/// A button with its picture, under `parent`.
inline Button& Clickable(World& w, const char* name, GameObject& parent) {
    GameObject& o = w.Spawn(name, &parent);
    o.Add<Image>();
    return o.Add<Button>();
}

}  // namespace prowl::test
