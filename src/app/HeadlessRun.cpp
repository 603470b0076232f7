// The headless run: a session driven at a fixed frame time, or by a scenario.
#include "app/HeadlessRun.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/scenario/ScenarioRunner.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "platform/ScriptedHost.h"

namespace prowl {

int RunHeadless(SessionParts parts, const Options& options) {
    std::optional<ScenarioScript> script;
    if (!options.scenario.empty()) {
        ScenarioParseResult parsed = LoadScenarioFile(options.scenario);
        if (!parsed.script) {
            std::cerr << parsed.error << "\n";
            return 2;
        }
        script = std::move(parsed.script);
    }

    auto host = std::make_unique<ScriptedHost>();
    ScriptedHost& hostRef = *host;
    parts.host = std::move(host);
    // Same seed, frame time and inputs give the same run: no preparation races a frame.
    parts.prepareInline = true;
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);

    int status = 0;
    {
        GameSession session(std::move(parts));
        std::string start = options.scene.empty() ? DefaultStartScene() : options.scene;
        if (!session.Start(start)) {
            std::cerr << "prowl: no scene named " << start << "\n";
            status = 2;
        } else if (script) {
            ScenarioRunner runner(session, hostRef, capture, std::cout);
            runner.SetFrameTime(options.dt);
            status = runner.Play(*script) > 0 ? 1 : 0;
            if (!std::cout.flush()) {
                std::cerr << "prowl: the scenario report could not be written\n";
                status = 2;
            }
        } else {
            for (int i = 0, n = options.frames.value_or(600); i < n; ++i) session.Tick(options.dt);
        }
    }
    Debug::RemoveSink(capture);
    return status;
}

}  // namespace prowl
