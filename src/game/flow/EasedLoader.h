// EasedLoader: the loading-screen step the three eased loaders share, and LoadScene and LoadLvMode.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace prowl {

/// A loading screen whose bar eases toward the load's progress and whose label shows the bar
/// in whole percent. Every frame once a load exists: the target is the progress (1 from 0.9
/// on, since a held load stops there); the bar closes frame time × `loadSpeed` of its gap
/// (all of it when that is 1 or more) and snaps onto the target within 0.01; the label reads
/// the bar × 100 truncated, then "%"; at 100 the switch is released. The bar thus reads 100
/// only once the data is in.
class EasedLoader : public Behaviour {
    PROWL_COMPONENT(EasedLoader, Behaviour)
public:
    Ref<Slider> progressBar;      ///< the bar, 0 to 1
    Ref<Text> progressAmount;     ///< the percent label
    std::shared_ptr<AsyncOperation> asOp;  ///< the pending load; empty until it starts
    float loadSpeed = 1;
    float targetValue = 0;

    void Update() override;
    static void Bind(Binder& b);

protected:
    /// Sets the bar to 0, then starts loading `target` if the active scene is `home`.
    void Begin(std::string_view home, std::string_view target);
    /// Starts the held load of `scene` and waits until the switch has happened.
    Routine AsyncLoad(std::string scene);
    void SetBar(float value);

private:
    float Bar() const;

    float bar_ = 0;  // the bar's value when the scene gives no slider
};

/// The loading screen "Loading": loads free roam, "GameScene". Its bar and label are the
/// scene objects "rogressbar" (a slider) and "progresstext" (a text).
class LoadScene : public EasedLoader {
    PROWL_COMPONENT(LoadScene, EasedLoader)
public:
    void Start() override;
};

/// The loading screen "LoadLvMode": loads the level scene "LevelMode"; found like LoadScene.
class LoadLvMode : public EasedLoader {
    PROWL_COMPONENT(LoadLvMode, EasedLoader)
public:
    void Start() override;
};

}  // namespace prowl
