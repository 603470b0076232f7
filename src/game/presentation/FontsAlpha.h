// FontsAlpha: a text that pulses in and out ("tap to start" hints), on game time.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Text;

/// On its first frame it takes its own text. Every frame it keeps the text's red, green and
/// blue and sets its alpha to a triangle wave of the game time: 0 at 0 s, 1 at 1 s, 0 at
/// 2 s, again every 2 s. A paused game holds it where it is.
class FontsAlpha : public Behaviour {
    PROWL_COMPONENT(FontsAlpha, Behaviour)
public:
    Ref<Text> t;

    void Start() override;
    void Update() override;
    /// The wave's value at `seconds` of game time, 0 to 1.
    static float AlphaAt(double seconds);
};

}  // namespace prowl
