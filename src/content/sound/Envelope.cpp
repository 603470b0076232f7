// ADSR envelopes and breakpoint curves.
#include "content/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace prowl::sound {
namespace {

// Level while the note is held.
float HeldLevel(const Adsr& e, float t) {
    // With a zero attack this test fails for every t from 0 up, so the division never sees a zero;
    // the decay test works the same way.
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    // With the defaults, t = 0.06 is halfway through the decay: 1 - 0.3 * 0.5 = 0.85.
    if (t < e.decay) return 1.0f + (e.sustain - 1.0f) * (t / e.decay);
    return e.sustain;
}

}  // namespace

float Adsr::At(float t, float held) const {
    if (t < 0) return 0;
    if (t < held) return HeldLevel(*this, t);
    float after = t - held;
    // This also catches a zero release before the division below.
    if (after >= release) return 0;
    return HeldLevel(*this, held) * (1.0f - after / release);
}

Curve::Curve(std::initializer_list<Point> points, bool exponential)
    : points_(points), exponential_(exponential) {
    // The stable sort keeps points of equal time in the order given, so such a pair makes a step.
    std::stable_sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.t < b.t; });
}

float Curve::At(float t) const {
    if (points_.empty()) return 0;
    if (t <= points_.front().t) return points_.front().value;
    if (t >= points_.back().t) return points_.back().value;
    // Here t lies strictly between the first and last times, so next has a neighbour before it and
    // b.t > a.t.
    auto next = std::upper_bound(points_.begin(), points_.end(), t,
                                 [](float time, const Point& p) { return time < p.t; });
    const Point& b = *next;
    const Point& a = *(next - 1);
    float u = (t - a.t) / (b.t - a.t);
    // From 100 to 400, halfway gives 200 here and 250 on the straight line.
    if (exponential_) return a.value * std::pow(b.value / a.value, u);
    return a.value + (b.value - a.value) * u;
}

}  // namespace prowl::sound
