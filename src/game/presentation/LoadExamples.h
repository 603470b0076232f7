// LoadExamples: a button's way from a demo scene to another scene (and back to the menu).
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace prowl {

/// `LoadExample(level)` loads the scene named `level`, at the end of the frame. Bound to
/// buttons; nothing calls it otherwise.
class LoadExamples : public Behaviour {
    PROWL_COMPONENT(LoadExamples, Behaviour)
public:
    void LoadExample(std::string_view level);
    static void Bind(Binder& b);
};

}  // namespace prowl
