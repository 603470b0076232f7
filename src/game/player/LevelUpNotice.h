// LevelUpNotice: a short line on the HUD each time the animal's level rises.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Items;
class Text;

/// On a HUD element, shown by scale, with a label among its children. Each frame it compares
/// the experience keeper's level with the last frame's: when it has risen (one gain may climb
/// several levels) it shows "升级！LV.N" for `seconds` of play, then hides again; a rise while
/// shown starts it over at the new level. It takes no presses, so play goes on beneath it.
class LevelUpNotice : public Behaviour {
    PROWL_COMPONENT(LevelUpNotice, Behaviour)
public:
    Ref<Items> items;
    float seconds = 2;

    /// "升级！LV.N" for `level`.
    static std::string Line(int level);
    void Start() override;
    void Update() override;
    static void Bind(Binder& b);

private:
    Ref<Text> label_;
    int seen_ = -1;     // the level at the last frame; -1 before the first look
    float left_ = 0;    // seconds the line still shows
};

}  // namespace prowl
