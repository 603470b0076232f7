// Time curves for synthesis: the ADSR amplitude envelope and breakpoint curves for pitch sweeps.
#pragma once

#include <initializer_list>
#include <vector>

namespace prowl::sound {

/// Attack, decay, sustain, release. Times in seconds, sustain a level in [0, 1].
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;

    /// Level in [0, 1] at `t` seconds of a note released at `held` seconds; zero before
    /// the note and once the release is over. A release during attack or decay starts
    /// from the level reached, so it never jumps.
    float At(float t, float held) const;
    /// When the note falls silent.
    float End(float held) const { return held + release; }
};

/// A value over time through breakpoints, held flat before the first and after the last.
/// Exponential curves glide in ratio rather than difference, which is how a pitch sweep
/// sounds even; their values must be positive.
class Curve {
public:
    struct Point {
        float t;  ///< seconds
        float value;
    };

    Curve(std::initializer_list<Point> points, bool exponential = false);
    float At(float t) const;

private:
    std::vector<Point> points_;
    bool exponential_;
};

}  // namespace prowl::sound
