// NeedAlarm: pulsing low bars and the warning when a need crosses its marks.
#include "game/player/NeedAlarm.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace prowl {
namespace {

// Rising this far above a mark arms it again, so a bar hovering at the mark does not chatter.
constexpr float Rearm = 0.05f;

}  // namespace

void NeedAlarm::Start() {
    watches_.clear();
    for (const Ref<Image>& bar : bars)
        if (const Image* image = bar.Get()) watches_.push_back({bar, image->color});
}

void NeedAlarm::Update() {
    bool sound = false;
    for (Watch& w : watches_) {
        const Image* bar = w.bar.Get();
        if (!bar) continue;
        const float fill = bar->FillAmount();
        sound = Cross(fill, low, w.lowArmed) || sound;
        sound = Cross(fill, critical, w.criticalArmed) || sound;
        Pulse(w, fill);
    }
    if (AudioSource* out = source.Get(); sound && out) out->PlayOneShot(warning);
}

bool NeedAlarm::Cross(float fill, float mark, bool& armed) const {
    if (fill > mark + Rearm) armed = true;
    if (!armed || fill > mark) return false;
    armed = false;
    return true;
}

void NeedAlarm::Pulse(Watch& w, float fill) {
    Image& bar = *w.bar.Get();
    GameObject* back = bar.Object().Parent();
    if (fill > low || low <= 0) {
        bar.color = w.colour;
        if (back) back->SetLocalScale(1.0f);
        return;
    }
    // From 1.2 pulses a second at the mark to 4 at empty.
    const float hz = 1.2f + 2.8f * (1 - fill / low);
    const float phase = static_cast<float>(std::fmod(Time::UnscaledTime() * hz, 1.0));
    const float beat = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    bar.color = Lerp(w.colour, Color::White(), 0.65f * beat);
    if (back) back->SetLocalScale(1.0f + 0.08f * beat);
}

void NeedAlarm::Bind(Binder& b) {
    b.Field("low", &NeedAlarm::low);
    b.Field("critical", &NeedAlarm::critical);
}

}  // namespace prowl
