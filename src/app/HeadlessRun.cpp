// The headless run: a session driven at a fixed frame time, or by a scenario.
#include "app/HeadlessRun.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/scenario/ScenarioRunner.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "platform/ScriptedAdverts.h"
#include "platform/ScriptedHost.h"
#include "platform/ScriptedPictures.h"

namespace prowl {
namespace {

template <typename T, typename Base>
T& Install(std::unique_ptr<Base>& slot) {
    auto made = std::make_unique<T>();
    T& ref = *made;
    slot = std::move(made);
    return ref;
}

}  // namespace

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

    // A scenario talks to the scripted host, advert service and picture downloader; a plain
    // run keeps the desktop host, which answers the start-up at once, and the network.
    ScriptedHost* host = nullptr;
    ScriptedAdverts* adverts = nullptr;
    if (script) {
        host = &Install<ScriptedHost>(parts.host);
        adverts = &Install<ScriptedAdverts>(parts.adverts);
        Install<ScriptedPictures>(parts.pictures);
    }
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
            ScenarioRunner runner(session, *host, *adverts, capture, std::cout);
            runner.SetFrameTime(options.dt);
            status = runner.Play(*script) > 0 ? 1 : 0;
            if (!std::cout.flush()) {
                std::cerr << "prowl: the scenario report could not be written\n";
                status = 2;
            }
        } else {
            for (int i = 0, n = options.frames.value_or(600); i < n && !session.QuitRequested(); ++i) session.Tick(options.dt);
        }
    }
    Debug::RemoveSink(capture);
    return status;
}

}  // namespace prowl
