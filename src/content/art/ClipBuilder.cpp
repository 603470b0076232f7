// Sampling of part motions into clips, and the easing curves the motions are made of.
#include "content/art/ClipBuilder.h"

#include <cmath>

namespace prowl {

// A length of zero or less becomes one second, so key times always span a real interval.
ClipBuilder::ClipBuilder(const ModelNode& model, std::string name, float length, bool loop, float keysPerSecond)
    : model_(model) {
    clip_.name = std::move(name);
    clip_.length = length > 0 ? length : 1;
    clip_.loop = loop;
    // At least two intervals, so even a very short clip has a middle key. A length of 0.9 at 30
    // keys per second gives 27.
    intervals_ = std::max(2, static_cast<int>(std::lround(clip_.length * keysPerSecond)));
}

// Samples the motion at both ends as well as between, so a looping motion must return to its start
// at the clip's length. The turn is multiplied after the rest rotation and so acts in the part's
// own axes.
ClipBuilder& ClipBuilder::Part(const std::string& path, const std::function<Motion(float t)>& motion) {
    const ModelNode* node = model_.Find(path);
    Vec3 restPosition = node ? node->position : Vec3{};
    Quat restRotation = node ? node->rotation : Quat{};
    TransformTrack track;
    track.path = path;
    bool moves = false, turns = false;
    for (int i = 0; i <= intervals_; ++i) {
        float t = clip_.length * static_cast<float>(i) / static_cast<float>(intervals_);
        Motion m = motion(t);
        moves = moves || m.offset.LengthSquared() > 1e-12f;
        turns = turns || m.euler.LengthSquared() > 1e-8f;
        track.position.push_back({t, restPosition + m.offset});
        track.rotation.push_back({t, (restRotation * Quat::Euler(m.euler.x, m.euler.y, m.euler.z)).Normalized()});
    }
    if (!moves) track.position.clear();
    if (!turns) track.rotation.clear();
    // A known part that never leaves its rest pose gets no track; an unknown path still gets one,
    // even with no keys.
    if (node && !moves && !turns) return *this;
    clip_.tracks.push_back(std::move(track));
    return *this;
}

// Points must be in rising x, and the end values hold outside them. Where two share a time, the
// value jumps just after it.
float Curve(std::initializer_list<Vec2> points, float t) {
    if (points.size() == 0) return 0;
    const Vec2* p = points.begin();
    if (t <= p[0].x) return p[0].y;
    for (size_t i = 1; i < points.size(); ++i) {
        if (t <= p[i].x) {
            float span = p[i].x - p[i - 1].x;
            float u = span > 0 ? (t - p[i - 1].x) / span : 1;
            // Smoothstep: speed is zero at every point, and a quarter of the way in time covers
            // about 0.16 of the change.
            u = u * u * (3 - 2 * u);
            return Lerp(p[i - 1].y, p[i].y, u);
        }
    }
    return p[points.size() - 1].y;
}

// Phase is in whole cycles, so 0.25 starts at the peak. A clip loops without a jump when its
// length is a whole number of periods.
float Wave(float t, float period, float phase) { return std::sin(2 * Pi * (t / period + phase)); }

}  // namespace prowl
