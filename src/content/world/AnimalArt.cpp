// The animal art cache.
#include "content/world/AnimalArt.h"

#include "engine/SceneAssets.h"

namespace prowl {

// A missing name gives null, so callers that dereference the result must ask for a clip the kind
// has.
std::shared_ptr<const AnimationClip> AnimalArt::Clip(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

void UploadModel(SceneAssets& assets, const ModelNode& model) {
    model.Visit([&](const ModelNode& node, const std::string&, const Mat4&) { assets.Upload(node.mesh); });
}

const AnimalArt& AnimalArtFor(AnimalKind kind) {
    SceneAssets& assets = SceneAssets::Current();
    return assets.GetOrMake<AnimalArt>(
        [&] {
            AnimalArt a;
            a.model = BuildAnimal(kind);
            for (AnimationClip& clip : BuildAnimalClips(kind)) {
                // Copied before the clip is moved: the right side of the assignment runs first, so
                // `clip.name` could already be emptied when used as the key.
                std::string name = clip.name;
                a.clips[name] = std::make_shared<const AnimationClip>(std::move(clip));
            }
            UploadModel(assets, a.model);
            return a;
        },
        static_cast<int>(kind));
}

}  // namespace prowl
