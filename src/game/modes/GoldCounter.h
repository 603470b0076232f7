// GoldCounter: the title's gold, and "+N 金币" for the gold a run paid since the menu was left.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Text;

/// On the menu. `gold` shows the gold every frame. When the menu closes the counter keeps
/// the gold in memory (never in the store); when the menu opens again with more, `earned`
/// shows "+N 金币" for a few seconds. The first menu of a launch shows no gain.
class GoldCounter : public Behaviour {
    PROWL_COMPONENT(GoldCounter, Behaviour)
public:
    static constexpr float EarnedSeconds = 3;

    Ref<Text> gold;
    Ref<Text> earned;   ///< shown by scale while the gain shows

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void HideEarned();

    /// The gold when a menu was last left during this launch.
    static std::optional<int> GoldWhenLeft() { return goldWhenLeft_; }
    static void Forget() { goldWhenLeft_.reset(); }

    static void Bind(Binder& b);

private:
    static inline std::optional<int> goldWhenLeft_;
};

}  // namespace prowl
