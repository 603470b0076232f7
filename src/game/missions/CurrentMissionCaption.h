// CurrentMissionCaption: the level screen's "LevelNext" says which mission it opens.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Text;

/// On the "LevelNext" button, which opens the current mission `StaticClass::levelIndex`: 1
/// in a fresh process, else the one last chosen or reached by "Next". Each time the level
/// screen opens it writes that mission into the button's caption ("进入任务 3").
class CurrentMissionCaption : public Behaviour {
    PROWL_COMPONENT(CurrentMissionCaption, Behaviour)
public:
    Ref<Text> caption;

    void OnEnable() override;
    /// The caption for mission `number`.
    static std::string Line(int number);
    static void Bind(Binder&) {}
};

}  // namespace prowl
