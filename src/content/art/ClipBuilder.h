// Samples procedural motions of a model's parts into keyframe clips.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "content/art/ModelNode.h"
#include "engine/animation/AnimationClip.h"

namespace prowl {

/// A part's pose relative to its rest pose: a shift in the parent's space (metres) and a
/// turn after the rest rotation (degrees: pitch about x, yaw about y, roll about z).
struct Motion {
    Vec3 offset;
    Vec3 euler;
};

/// Builds one clip for a model: each part's motion is a function of time in seconds,
/// sampled at a fixed rate; keys hold absolute local values (rest plus motion). A looping
/// clip's last key falls on its length, so periodic motions join up seamlessly.
class ClipBuilder {
public:
    ClipBuilder(const ModelNode& model, std::string name, float length, bool loop, float keysPerSecond = 20);

    /// Animates the part at `path` (relative to the model's root). Channels the motion never
    /// moves are left out, so other clips and layers keep them. A path the model lacks still
    /// gets its track, resting at the origin, so checks of the clip can see the mistake.
    ClipBuilder& Part(const std::string& path, const std::function<Motion(float t)>& motion);

    AnimationClip Build() const { return clip_; }

private:
    const ModelNode& model_;
    AnimationClip clip_;
    int intervals_;
};

/// A curve through points (x = time, y = value), eased between neighbours, flat
/// outside the first and last point.
float Curve(std::initializer_list<Vec2> points, float t);

/// sin(2 pi (t / period + phase)).
float Wave(float t, float period, float phase = 0);

}  // namespace prowl
