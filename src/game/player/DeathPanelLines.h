// DeathPanelLines: what the death panel tells before a button is pressed: why the animal
// died, what the run is worth, and whether a revival coin is there to spend.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Button;
enum class DeathCause;
class Image;
class Items;
class Move;
class Text;

/// On a label: the cause of the player's death in this run, with what would have helped;
/// empty while the animal lives. Serves the free-roam death panel and the level's result panel.
class DeathReason : public Behaviour {
    PROWL_COMPONENT(DeathReason, Behaviour)
public:
    Ref<Move> player;

    /// The line for that cause; empty for none.
    static const char* TextOf(DeathCause cause);
    void Start() override;
    void Update() override;
    static void Bind(Binder&) {}

private:
    Ref<Text> label_;
};

/// On a label: "本局价值 N 金币", the gold that leaving the dead run will pay (Items::Payout of
/// the level reached), so the player sees it before the scene changes.
class RunWorth : public Behaviour {
    PROWL_COMPONENT(RunWorth, Behaviour)
public:
    Ref<Items> items;

    /// "本局价值 N 金币" for `gold`.
    static std::string Line(int gold);
    void Start() override;
    void Update() override;
    static void Bind(Binder&) {}

private:
    Ref<Text> label_;
};

/// On the revival button: without a revival coin ("FuHuoBi" 0 or less) it greys out, stops
/// taking clicks and its caption says a coin is needed; with one it reads "复活".
class ReviveButton : public Behaviour {
    PROWL_COMPONENT(ReviveButton, Behaviour)
public:
    Ref<Text> caption;

    void Start() override;
    void Update() override;
    static void Bind(Binder&) {}

private:
    Ref<Button> button_;
    Ref<Image> picture_;
    Color colour_;
};

}  // namespace prowl
