// Plays a scenario against a running world and reports every expectation.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/scenario/ScenarioScript.h"
#include "platform/HostActivity.h"

namespace prowl {

class World;
class GameSession;
class CaptureSink;
class ScriptedHost;
class ScriptedAdverts;
class GameObject;

class ScenarioRunner {
public:
    /// Drives `session`; `host` and `adverts` are the scripted host and advert service it
    /// talks to; `log` captures every log line.
    ScenarioRunner(GameSession& session, ScriptedHost& host, ScriptedAdverts& adverts, std::shared_ptr<CaptureSink> log,
                   std::ostream& out);

    /// Plays every command; returns the number of failed steps.
    int Play(const ScenarioScript& script);
    int Passed() const { return passed_; }
    int Failed() const { return failed_; }

    // Used by the command table.
    World& GetWorld();
    GameSession& Session() { return session_; }
    ScriptedHost& Host() { return host_; }
    ScriptedAdverts& Adverts() { return adverts_; }
    CaptureSink& Log() { return *log_; }
    float FrameTime() const { return dt_; }
    void SetFrameTime(float dt) { dt_ = dt; }
    /// One frame of the session with the scenario's frame time.
    void StepFrame();
    /// SEL: a name, `tag:TAG`, `type:Class` (an object carrying a behaviour of that class)
    /// or a path `Parent/Child`; the first active match. With `includeInactive`, an inactive
    /// object of that name or path is found too.
    GameObject* Resolve(const std::string& selector, bool includeInactive = false);
    /// The name of the host bridge's scene object, to which `host` calls go.
    std::string bridgeObject{BridgeObjectName};

private:
    GameObject* FindWithBehaviour(std::string_view typeName);

    GameSession& session_;
    ScriptedHost& host_;
    ScriptedAdverts& adverts_;
    std::shared_ptr<CaptureSink> log_;
    std::ostream& out_;
    float dt_ = 1.0f / 60.0f;
    int passed_ = 0, failed_ = 0;
};

}  // namespace prowl
