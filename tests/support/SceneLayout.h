// SceneLayout: a scene opened as the game's start would, for checks on where its UI lies on
// the reference screen (1280 x 720), with the rectangle tests those checks use.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "platform/MemoryPreferences.h"

namespace prowl::test {

struct SceneLayout {
    GameSession session;
    /// Opens `scene` on a fresh store (the chosen level `levelName`) and runs one frame.
    explicit SceneLayout(const char* scene, const std::string& levelName = "kbear") : session(Parts(levelName)) {
        EXPECT_TRUE(session.Start(scene));
        session.Tick(1.0f / 60);
    }
    static SessionParts Parts(const std::string& levelName) {
        SessionParts parts;
        parts.prepareInline = true;
        parts.prefs = std::make_unique<MemoryPreferences>();
        parts.prefs->SetString("LevelName", levelName);
        return parts;
    }
    World& W() { return session.GetWorld(); }
    /// Where `o` lies on the screen, shown or hidden.
    ScreenRect Rect(const GameObject& o) {
        auto rect = W().Service<UISystem>().ScreenRectOf(o);
        EXPECT_TRUE(rect.has_value()) << o.Name();
        return rect.value_or(ScreenRect{});
    }
};

/// The two overlap, or come closer than `gap` pixels.
inline bool Overlap(const ScreenRect& a, const ScreenRect& b, float gap = 0) {
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}
inline bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

}  // namespace prowl::test
