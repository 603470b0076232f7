// GetActivePArticleSystemName: the caption written from the spawner every frame.
#include "game/presentation/GetActivePArticleSystemName.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/presentation/EffectSpawner.h"

namespace prowl {

// Writes a caption describing the spawner's current selection into this object's own text. Start
// looks up the text and only logs what is absent; Update tests both references again each frame,
// so with either one missing nothing is written, and a spawner assigned later is picked up.
void GetActivePArticleSystemName::Start() {
    textComponent = Object().Get<Text>();
    if (!textComponent) Debug::Error("Add a Text component to the game object");
    if (!multiParticleSystemSpawner) Debug::Error("The field 'multiParticleSystemSpawner' is not assigned");
}

void GetActivePArticleSystemName::Update() {
    Text* text = textComponent.Get();
    const EffectSpawner* spawner = multiParticleSystemSpawner.Get();
    if (text && spawner) text->text = Caption(*spawner);
}

std::string GetActivePArticleSystemName::Caption(const EffectSpawner& spawner) {
    const std::string count = std::to_string(spawner.EffectCount());
    // The index counts from 0 and the caption from 1: index 2 of 12 reads "3 / 12".
    return std::to_string(spawner.SelectedIndex() + 1) + " / " + count + " \n" + spawner.SelectedName() +
           "\n\nThe totale effects number is 15, it's higher than " + count + ".\nI Only putted " + count +
           " effects\nto be Spawned by Click in this Demo.";
}

}  // namespace prowl
