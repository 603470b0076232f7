// The headless run.
#include "app/HeadlessRun.h"

#include <iostream>

#include "app/scenario/ScenarioRunner.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/ScriptedHost.h"
#include "platform/UnsavedRetry.h"

namespace prowl {

int RunHeadless(const Options& options) {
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
    Host::Install(std::move(host));
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);

    int status = 0;
    {
        World world;
        world.Rng().Seed(options.seed);
        world.Service<UnsavedRetry>();
        // Same seed, frame time and inputs give the same run: no preparation races a frame.
        world.Scenes().SetPrepareInline(true);
        std::string start = options.scene.empty() ? DefaultStartScene() : options.scene;
        if (!world.Scenes().SwitchNow(start)) {
            std::cerr << "prowl: no scene named " << start << "\n";
            status = 2;
        } else if (script) {
            ScenarioRunner runner(world, hostRef, capture, std::cout);
            runner.SetFrameTime(options.dt);
            status = runner.Play(*script) > 0 ? 1 : 0;
            if (!std::cout.flush()) {
                std::cerr << "prowl: the scenario report could not be written\n";
                status = 2;
            }
        } else {
            for (int i = 0, n = options.frames.value_or(600); i < n; ++i) {
                world.Frame(options.dt);
                Clock::Advance(options.dt);
            }
        }
    }
    Debug::RemoveSink(capture);
    return status;
}

}  // namespace prowl
