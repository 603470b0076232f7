// SceneSweep: every registered scene built in a session of its own and run a few frames, for
// checks that must hold in each (every caption has a translation, every caption fits).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/SceneManager.h"
#include "platform/MemoryPreferences.h"

namespace prowl::test {

/// Calls `visit` with each registered scene, opened as the game's start would and run three
/// frames; the scenes that show the chosen level are visited once for each level.
inline void ForEachScene(const PlayerSettings& settings, const std::function<void(GameSession&, const std::string&)>& visit) {
    std::vector<std::string> scenes;
    {
        GameSession probe({});
        scenes = SceneManager::RegisteredNames();
    }
    const std::vector<std::string> levels{"kpig", "kbear", "kdear", "kbull", "kgoat", "kwolf"};
    for (const std::string& scene : scenes) {
        const bool perLevel = scene == "LevelMode" || scene == "LoadLvMode";
        for (size_t level = 0; level < (perLevel ? levels.size() : 1); ++level) {
            SessionParts parts;
            parts.prepareInline = true;
            parts.settings = settings;
            parts.prefs = std::make_unique<MemoryPreferences>();
            parts.prefs->SetString("LevelName", levels[level]);
            GameSession session(std::move(parts));
            if (!session.Start(scene)) {
                ADD_FAILURE() << "scene " << scene << " does not open";
                continue;
            }
            for (int i = 0; i < 3; ++i) session.Tick(1.0f / 60);
            visit(session, scene);
        }
    }
}

}  // namespace prowl::test
