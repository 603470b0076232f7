// skyboxchanger: the sky and the two light strengths chosen by the mission number.
#include "game/presentation/skyboxchanger.h"

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Light.h"
#include "engine/render/SkySettings.h"
#include "game/flow/StaticClass.h"

namespace prowl {

// Runs once: the mission number picks day or night, which sets the sky and the first two lights; a
// missing sky is passed over.
void skyboxchanger::Start() {
    const bool night = IsNight(StaticClass::levelIndex);
    SkySettings* shown = (night ? nightskybox : dayskybox).Get();
    SkySettings* other = (night ? dayskybox : nightskybox).Get();
    if (other && other != shown) other->SetEnabled(false);
    if (shown) shown->SetEnabled(true);
    const std::array<float, 2> intensity = night ? std::array{0.5f, 0.0f} : std::array{2.0f, 0.5f};
    for (size_t i = 0; i < intensity.size(); ++i) {
        // A list that is too short, an empty entry and an object without a Light all end as null,
        // so the loop warns and still sets the other light.
        Light* light = i < dlights.size() && dlights[i] ? dlights[i]->Get<Light>() : nullptr;
        if (!light) {
            Debug::Warn("skyboxchanger: no light " + std::to_string(i));
            continue;
        }
        light->intensity = intensity[i];
    }
}

}  // namespace prowl
