// The seven animals' models and clips, made once per process and shared by every scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/art/Animals.h"
#include "content/art/ModelNode.h"
#include "engine/animation/AnimationClip.h"

namespace prowl {

struct AnimalArt {
    ModelNode model;
    /// "idle", "walk", "run", "attack", "die", "eat" (and "howl" for the predator).
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    /// The named clip, or null.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
};

/// Thread-safe: scene preparation may call it off the main thread.
const AnimalArt& AnimalArtFor(AnimalKind kind);

}  // namespace prowl
