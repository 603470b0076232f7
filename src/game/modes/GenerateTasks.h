// GenerateTasks: keeps one free-roam task panel under its anchor, drawn at random.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
struct Template;

/// Every frame in which `sonPos` has no child, SS creates the next panel: n drawn from
/// 1..7, the template "task<n>" placed at the anchor, unturned, as its child. The same task
/// may come twice in a row; a panel destroyed this frame still counts until the frame ends.
class GenerateTasks : public Behaviour {
    PROWL_COMPONENT(GenerateTasks, Behaviour)
public:
    Ref<GameObject> sonPos;             ///< the anchor the current panel lives under
    const Template* taskR = nullptr;    ///< the template loaded last

    void Update() override;
    void SS();
    static void Bind(Binder& b);

private:
    std::string TaskRName() const;
    bool warnedNoAnchor_ = false;
    bool warnedNoTemplate_ = false;
};

}  // namespace prowl
