// EffectSpawner: the particle demo's spawner: a list of effects, the one selected, and its spawning.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// Holds effect templates by name with the caption to show for each. The selected one is
/// made at `spawnPoint` when selected and again every `interval` seconds while it stays
/// selected (each effect removes itself). `Next` and `Previous` (bound to buttons, and a
/// click on the stage) change the selection, wrapping round; `Spawn` makes the selected one
/// once more.
class EffectSpawner : public Behaviour {
    PROWL_COMPONENT(EffectSpawner, Behaviour)
public:
    struct Effect {
        std::string templateName;
        std::string caption;
    };
    std::vector<Effect> effects;
    Ref<GameObject> spawnPoint;   ///< where effects are made; this object without one
    float interval = 2.5f;        ///< seconds between repeats of the selected effect

    int SelectedIndex() const { return selected_; }
    int EffectCount() const { return static_cast<int>(effects.size()); }
    /// The selected effect's caption; empty without effects.
    std::string SelectedName() const;

    void Start() override;
    void Update() override;
    void Next();
    void Previous();
    void Spawn();
    static void Bind(Binder& b);

private:
    void Select(int index);

    int selected_ = 0;
    float sinceSpawn_ = 0;
};

}  // namespace prowl
