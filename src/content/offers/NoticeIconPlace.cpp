// NoticeIconPlace: moving, showing and hiding the notice icon strip.
#include "content/offers/NoticeIconPlace.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "game/offers/Vel_NoticeManager.h"

namespace prowl {
namespace {

// Puts the notice manager's icon strip where the current scene wants it, and hides it when that
// place goes away. Both handlers look the strip up afresh and do nothing when there is no manager
// or strip.
GameObject* Strip() {
    Vel_NoticeManager* notices = Vel_NoticeManager::Instance();
    return notices ? notices->iconNoticePlane.Get() : nullptr;
}

}  // namespace

void NoticeIconPlace::OnEnable() {
    GameObject* strip = Strip();
    RectTransform* rect = strip ? strip->Get<RectTransform>() : nullptr;
    if (!rect) return;
    const bool right = edge == IconEdge::Right;
    rect->anchorMin = rect->anchorMax = anchor;
    // The strip hangs from its top corner on the chosen side, so its width extends inward from
    // that edge.
    rect->pivot = {right ? 1.0f : 0.0f, 1};
    rect->SetAnchoredPosition(position);
    if (RowLayout* row = strip->Get<RowLayout>()) row->fromRight = right;
    strip->SetLocalScale(1.0f);
}

void NoticeIconPlace::OnDisable() {
    if (GameObject* strip = Strip()) strip->SetLocalScale(0.0f);
}

}  // namespace prowl
