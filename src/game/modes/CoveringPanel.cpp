// CoveringPanel: the covered objects and the panel's own follow its scale.
#include "game/modes/CoveringPanel.h"

#include "engine/GameObject.h"

namespace prowl {
namespace {

void SetAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& o : objects)
        if (GameObject* target = o.Get(); target && target->ActiveSelf() != active) target->SetActive(active);
}

}  // namespace

void CoveringPanel::LateUpdate() {
    const bool shown = Object().LocalScale().x != 0;
    SetAll(covered, !shown);
    SetAll(withPanel, shown);
}

}  // namespace prowl
