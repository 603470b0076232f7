// WorldLabel: the anchor's screen point in canvas units, and the fade.
#include "game/presentation/WorldLabel.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Start settles the anchor and records the text's own alpha; each LateUpdate then ages the label,
// fades the text from that alpha and moves it to the anchor's screen point.
void WorldLabel::Start() {
    if (!anchor)
        if (Canvas* canvas = Object().GetInParent<Canvas>()) anchor = canvas->Object();
    text_ = Object().Get<Text>();
    if (Text* t = text_.Get()) baseAlpha_ = t->color.a;
}

void WorldLabel::LateUpdate() {
    age_ += Time::DeltaTime();
    // With both times at 1, age 1.5 leaves half the starting alpha; the clamp holds it full before
    // the fade and at zero after.
    if (Text* t = text_.Get()) t->color.a = baseAlpha_ * std::clamp(1 - (age_ - holdTime) / fadeTime, 0.0f, 1.0f);
    RectTransform* rect = Object().Get<RectTransform>();
    const Camera* camera = Camera::Main();
    const GameObject* point = anchor.Get();
    const Canvas* canvas = Object().GetInParent<Canvas>();
    if (!rect || !canvas) return;
    const Vec2 screen = UISystem::Current().ScreenSize();
    const auto seen = camera && point ? camera->WorldToScreenPoint(point->Position(), screen) : std::nullopt;
    // Scale hides it without deactivating the object, so this method keeps running and can show it
    // again.
    rect->SetLocalScale(seen ? Vec3::One() : Vec3::Zero());
    if (!seen) return;
    rect->anchorMin = rect->anchorMax = {0, 0};
    const float scale = canvas->ScaleFactor(screen);
    // A point 300 pixels across at scale factor 2 lands at 150 canvas units.
    rect->SetAnchoredPosition({seen->x / scale, seen->y / scale});
}

void WorldLabel::Bind(Binder& b) {
    b.Field("holdTime", &WorldLabel::holdTime);
    b.Field("fadeTime", &WorldLabel::fadeTime);
}

}  // namespace prowl
