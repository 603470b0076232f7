// GenerateTasks: the random draw of the next task panel.
#include "game/modes/GenerateTasks.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace prowl {

void GenerateTasks::Update() {
    GameObject* anchor = sonPos.Get();
    if (!anchor) {
        if (!warnedNoAnchor_) Debug::Log("GenerateTasks " + Object().Name() + " has no sonPos");
        warnedNoAnchor_ = true;
        return;
    }
    warnedNoAnchor_ = false;
    if (anchor->ChildCount() == 0) SS();
}

void GenerateTasks::SS() {
    GameObject* anchor = sonPos.Get();
    if (!anchor) return;
    std::string name = "task" + std::to_string(Random::Range(1, 8));
    // Checked first so that a missing template is reported once, not every frame.
    if (!Templates::Has(name)) {
        if (!warnedNoTemplate_) Debug::Log("GenerateTasks no template " + name);
        warnedNoTemplate_ = true;
        return;
    }
    taskR = Templates::Load(name);
    Instantiate(*taskR, anchor->Position(), Quat::Identity(), anchor);
}

std::string GenerateTasks::TaskRName() const { return taskR ? taskR->name : std::string(); }

void GenerateTasks::Bind(Binder& b) {
    b.Operation("SS", &GenerateTasks::SS);
    b.ReadOnly("taskR", &GenerateTasks::TaskRName);
}

}  // namespace prowl
