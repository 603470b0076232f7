// FontsAlpha: the triangle wave of the text's alpha.
#include "game/presentation/FontsAlpha.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace prowl {

void FontsAlpha::Start() { t = Object().Get<Text>(); }

void FontsAlpha::Update() {
    if (Text* text = t.Get()) text->color.a = AlphaAt(Time::GameTime());
}

float FontsAlpha::AlphaAt(double seconds) {
    const double phase = std::fmod(std::fabs(seconds), 2.0);
    return static_cast<float>(phase <= 1 ? phase : 2 - phase);
}

}  // namespace prowl
