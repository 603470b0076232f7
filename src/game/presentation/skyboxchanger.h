// skyboxchanger: the rampage missions' day or night: the sky shown and the strength of two lights.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class SkySettings;

/// First frame, by the current mission StaticClass::levelIndex: missions 4, 7, 8 and 9 are
/// at night (the night sky, light 0 at intensity 0.5 and light 1 at 0), every other mission
/// by day (the day sky, light 0 at 2 and light 1 at 0.5). A sky is shown by enabling its
/// settings and disabling the other's.
class skyboxchanger : public Behaviour {
    PROWL_COMPONENT(skyboxchanger, Behaviour)
public:
    Ref<SkySettings> nightskybox;
    Ref<SkySettings> dayskybox;
    std::vector<Ref<GameObject>> dlights;  ///< at least two objects with a Light

    static bool IsNight(int mission) { return mission == 4 || mission == 7 || mission == 8 || mission == 9; }

    void Start() override;
};

}  // namespace prowl
