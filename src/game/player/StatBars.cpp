// StatBars: lookup by tag and clamped reads and writes of the need bars.
#include "game/player/StatBars.h"

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace prowl {

Image* StatBars::Find(std::string_view tag) {
    GameObject* o = FindWithTag(tag);
    return o ? o->Get<Image>() : nullptr;
}

void StatBars::Add(Image* bar, float amount) {
    if (bar) bar->SetFillAmount(bar->FillAmount() + amount);
}

void StatBars::Set(Image* bar, float value) {
    if (bar) bar->SetFillAmount(value);
}

float StatBars::Fill(const Image* bar) { return bar ? bar->FillAmount() : 0.0f; }

bool StatBars::IsEmpty(const Image* bar) { return bar && bar->FillAmount() <= 0; }

}  // namespace prowl
