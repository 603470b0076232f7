// Sampling keyframe tracks: the value of a channel at a time of its clip.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace prowl {

/// The time within one play of the clip for `seconds` since the state began: wrapped for a
/// looping clip, held at the ends otherwise.
inline float ClipLocalTime(const AnimationClip& clip, double seconds) {
    if (clip.length <= 0) return 0;
    if (clip.loop) {
        double t = std::fmod(seconds, static_cast<double>(clip.length));
        return static_cast<float>(t < 0 ? t + clip.length : t);
    }
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(clip.length)));
}

/// The key pair around `t` and the fraction between them. Before the first key and after
/// the last one the nearest key holds. `keys` is not empty and in time order.
template <typename T>
void FindKeys(const std::vector<Keyframe<T>>& keys, float t, const T*& a, const T*& b, float& u) {
    if (keys.size() == 1 || t <= keys.front().time) {
        a = b = &keys.front().value;
        u = 0;
        return;
    }
    if (t >= keys.back().time) {
        a = b = &keys.back().value;
        u = 0;
        return;
    }
    auto after = std::upper_bound(keys.begin() + 1, keys.end() - 1, t,
                                  [](float time, const Keyframe<T>& k) { return time < k.time; });
    const Keyframe<T>& k1 = *after;
    const Keyframe<T>& k0 = *(after - 1);
    float span = k1.time - k0.time;
    a = &k0.value;
    b = &k1.value;
    u = span > 0 ? (t - k0.time) / span : 1;
}

/// Linear between keys.
inline Vec3 SampleTrack(const std::vector<Keyframe<Vec3>>& keys, float t) {
    const Vec3 *a, *b;
    float u;
    FindKeys(keys, t, a, b, u);
    return Lerp(*a, *b, u);
}

/// Spherical between keys, the short way round.
inline Quat SampleTrack(const std::vector<Keyframe<Quat>>& keys, float t) {
    const Quat *a, *b;
    float u;
    FindKeys(keys, t, a, b, u);
    return u == 0 ? *a : Slerp(*a, *b, u);
}

}  // namespace prowl
