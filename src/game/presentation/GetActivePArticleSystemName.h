// GetActivePArticleSystemName: the particle demo's caption: which effect shows, of how many.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class EffectSpawner;
class Text;

/// First frame: takes its own text (logging the error "Add a Text component to the game
/// object" without one) and logs the error "The field 'multiParticleSystemSpawner' is not
/// assigned" without a spawner. Every frame it writes the selected effect's number from 1,
/// " / ", the effect count, " \n", the effect's name and the demo's closing lines.
class GetActivePArticleSystemName : public Behaviour {
    PROWL_COMPONENT(GetActivePArticleSystemName, Behaviour)
public:
    Ref<EffectSpawner> multiParticleSystemSpawner;
    Ref<Text> textComponent;

    void Start() override;
    void Update() override;
    /// The caption for a spawner in that state.
    static std::string Caption(const EffectSpawner& spawner);
};

}  // namespace prowl
