// WASD: keyboard movement along the object's own axes.
#include "game/player/WASD.h"

#include <array>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

namespace prowl {

// Each frame, adds one separate move for every held key, scaled by the frame time so speed does
// not depend on frame rate. The sum is not normalised: W and D together at speed 5 give about
// 7.07.
void WASD::Update() {
    static constexpr std::array<std::pair<Key, Vec3>, 6> Moves{{
        {Key::D, {1, 0, 0}},
        {Key::A, {-1, 0, 0}},
        {Key::E, {0, -1, 0}},
        {Key::Q, {0, 1, 0}},
        {Key::S, {0, 0, -1}},
        {Key::W, {0, 0, 1}},
    }};
    const float step = speed * Time::DeltaTime();
    for (const auto& [key, direction] : Moves)
        if (Input::GetKey(key)) Object().Translate(direction * step);
}

void WASD::Bind(Binder& b) { b.Field("speed", &WASD::speed); }

}  // namespace prowl
