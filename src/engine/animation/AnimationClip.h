// Keyframe clips: position, rotation and scale tracks on named child transforms.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace prowl {

template <typename T>
struct Keyframe {
    float time = 0;  ///< seconds from the clip's start
    T value{};
};

/// One animated part. `path` names a descendant of the animated object, "Body/Head"
/// for a grandchild; an empty path animates the object itself. Empty key lists leave
/// that channel alone.
struct TransformTrack {
    std::string path;
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Quat>> rotation;
    std::vector<Keyframe<Vec3>> scale;
};

struct AnimationClip {
    std::string name;
    float length = 1;  ///< seconds
    bool loop = true;
    std::vector<TransformTrack> tracks;
};

}  // namespace prowl
