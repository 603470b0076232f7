// Ball: a marker the park's football carries; it has no data and does nothing.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Marks a ball among the props; no fields, no operations, no hooks.
class Ball : public Behaviour {
    PROWL_COMPONENT(Ball, Behaviour)
};

}  // namespace prowl
