// NeedAlarm: the lethal needs' bars pulse once they run low, and a warning sounds as they do.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class AudioClip;
class AudioSource;
class GameObject;
class Image;

/// On the HUD. Each bar in `bars` (health, hunger, thirst: the needs that kill) pulses while
/// it is at or below `low`: its colour flashes toward white and its backing (the bar's
/// parent) swells, faster the emptier it gets. Crossing `low`, and again `critical`, plays
/// `warning` once on `source`; a mark is armed again once the bar has risen clear of it.
/// The pulse runs in real time, so it still shows behind the pause panel.
class NeedAlarm : public Behaviour {
    PROWL_COMPONENT(NeedAlarm, Behaviour)
public:
    std::vector<Ref<Image>> bars;
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> warning;
    float low = 0.3f;
    float critical = 0.1f;

    void Start() override;
    void Update() override;
    static void Bind(Binder& b);

private:
    struct Watch {
        Ref<Image> bar;
        Color colour;
        bool lowArmed = true;
        bool criticalArmed = true;
    };
    bool Cross(float fill, float mark, bool& armed) const;
    void Pulse(Watch& w, float fill);

    std::vector<Watch> watches_;
};

}  // namespace prowl
