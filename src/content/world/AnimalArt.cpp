// The animal art cache.
#include "content/world/AnimalArt.h"

#include <array>
#include <mutex>

namespace prowl {

std::shared_ptr<const AnimationClip> AnimalArt::Clip(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

const AnimalArt& AnimalArtFor(AnimalKind kind) {
    static std::array<std::once_flag, AllAnimalKinds.size()> once;
    static std::array<std::unique_ptr<AnimalArt>, AllAnimalKinds.size()> art;
    size_t i = static_cast<size_t>(kind);
    std::call_once(once[i], [&] {
        auto a = std::make_unique<AnimalArt>();
        a->model = BuildAnimal(kind);
        for (AnimationClip& clip : BuildAnimalClips(kind)) {
            std::string name = clip.name;
            a->clips[name] = std::make_shared<const AnimationClip>(std::move(clip));
        }
        art[i] = std::move(a);
    });
    return *art[i];
}

}  // namespace prowl
