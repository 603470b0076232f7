// Playing scenarios: each step, its report line, and the closing count.
#include "app/scenario/ScenarioRunner.h"

#include "app/GameSession.h"
#include "app/scenario/ScenarioCommands.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ScriptedHost.h"

namespace prowl {

// Plays a parsed scenario against a live session, writing results to the given stream. Play hands
// each command to PlayScenarioCommand together with this runner, and the commands call back into
// it to find objects or advance frames. The pass and fail counts are members that Play never
// resets, so a second call adds to them.
ScenarioRunner::ScenarioRunner(GameSession& session, ScriptedHost& host, ScriptedAdverts& adverts,
                               std::shared_ptr<CaptureSink> log, std::ostream& out)
    : session_(session), host_(host), adverts_(adverts), log_(std::move(log)), out_(out) {}

World& ScenarioRunner::GetWorld() { return session_.GetWorld(); }

void ScenarioRunner::StepFrame() { session_.Tick(dt_); }

GameObject* ScenarioRunner::Resolve(const std::string& selector, bool includeInactive) {
    // A prefixed selector is settled here: a miss returns null without trying the text as a name,
    // and includeInactive has no effect.
    if (selector.rfind("tag:", 0) == 0) return GetWorld().FindWithTag(std::string_view(selector).substr(4));
    if (selector.rfind("type:", 0) == 0) return FindWithBehaviour(std::string_view(selector).substr(5));
    if (GameObject* o = GetWorld().Find(selector)) return o;
    if (!includeInactive) return nullptr;
    // For "Menu/Play" the first part is "Menu" and "Play" goes to FindChild. Without a slash,
    // substr(0, npos) keeps the whole selector.
    size_t slash = selector.find('/');
    std::string_view first = std::string_view(selector).substr(0, slash);
    for (GameObject* o : GetWorld().AllObjects()) {
        if (o->Name() != first || o->IsDestroying()) continue;
        if (slash == std::string::npos) return o;
        // A parent lacking the child doesn't end the search, as a later object may share its name.
        if (GameObject* child = o->FindChild(std::string_view(selector).substr(slash + 1))) return child;
    }
    return nullptr;
}

GameObject* ScenarioRunner::FindWithBehaviour(std::string_view typeName) {
    for (GameObject* o : GetWorld().AllObjects()) {
        if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
        // The cast gives null both for a missing component and for one that is not a Behaviour.
        if (dynamic_cast<Behaviour*>(o->GetByTypeName(typeName))) return o;
    }
    return nullptr;
}

int ScenarioRunner::Play(const ScenarioScript& script) {
    for (const ScenarioCommand& cmd : script.commands) {
        // A failed step doesn't stop the run; later commands still play.
        StepResult r = PlayScenarioCommand(*this, cmd.words);
        if (r.ok) {
            if (r.expectation) {
                ++passed_;
                out_ << "ok " << cmd.line << ": " << r.what << "\n";
            }
        } else {
            ++failed_;
            out_ << "FAIL " << cmd.line << ": " << r.what << " (got " << r.got << ")\n";
        }
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    out_.flush();
    return failed_;
}

}  // namespace prowl
