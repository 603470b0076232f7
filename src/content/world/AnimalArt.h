// The seven animals' models and clips, made once per scene that shows them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/art/Animals.h"
#include "content/art/ModelNode.h"
#include "engine/animation/AnimationClip.h"

namespace prowl {

class SceneAssets;

struct AnimalArt {
    ModelNode model;
    /// "idle", "walk", "run", "attack", "die", "eat" (and "howl" for the predator).
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    /// The named clip, or null.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
};

/// From SceneAssets::Current(): scene preparation may call it off the main thread, and the
/// reference lives as long as the scene.
const AnimalArt& AnimalArtFor(AnimalKind kind);
/// Marks every mesh of the model for upload before the scene shows.
void UploadModel(SceneAssets& assets, const ModelNode& model);

}  // namespace prowl
