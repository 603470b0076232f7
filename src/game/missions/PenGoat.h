// PenGoat: a goat of the pen that, once its animator says "run", runs out through the gate.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Animator;

/// Stands in the pen while its animator's bool "run" is false. Once it is true the goat
/// runs along `route` (world points on the ground: to the gate, through it, out to the
/// field) at `speed`, facing the way it goes, and stands at the last point, "run" false.
class PenGoat : public Behaviour {
    PROWL_COMPONENT(PenGoat, Behaviour)
public:
    std::vector<Vec3> route;
    float speed = 5;  ///< metres per second

    void Start() override;
    void Update() override;
    /// The route point it runs to next; route.size() once it has arrived.
    int NextPoint() const { return static_cast<int>(next_); }
    static void Bind(Binder& b);

private:
    Ref<Animator> animator_;
    size_t next_ = 0;
};

}  // namespace prowl
