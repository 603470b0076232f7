// Items: the experience keeper: levels from experience, the level label and bar, the death payout.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Move;
class Slider;
class Text;

/// On "GameManager". Level and experience are stored under "PlayerLevel" and "PlayerExp"
/// after every gain, so they carry over between runs; leaving a run in which the animal died
/// pays trunc((level × 0.25 + 0.8) × level) gold into "GameCredits" (single precision) and
/// starts the animal over at level 0, at most once per scene.
class Items : public Behaviour {
    PROWL_COMPONENT(Items, Behaviour)
public:
    int lv = 0;
    int exp = 0;
    /// Experience the next level costs: lv × 5 + 20.
    int lvUpNeedExp = 0;
    int PlayerCredits = 0;
    Ref<Text> lvText;      ///< the label named "lvtext": "LV." and the level
    Ref<Slider> expbar;    ///< the slider named "exp": progress toward the next level
    Ref<Move> player;      ///< looked up on the object tagged "Player" every frame
    bool canAddCredits = true;
    Ref<Text> credittxt;   ///< shows the payout; shown by scale when it is made

    void Start() override;
    void Update() override;
    /// Adds experience; one gain may climb several levels.
    void LevelUp(int addexp);
    /// End the run: the time scale goes back to 1 (the run may be paused), a dead animal is
    /// paid out this frame, then "GameScene" or "Menu" loads.
    void ReStart();
    void BackToMenu();
    /// The payout step, run every frame.
    void GameOverAddCredit();
    /// Gold a death at `level` pays: trunc((level × 0.25 + 0.8) × level), in single precision.
    static int Payout(int level);

    static void Bind(Binder& b);

private:
    void ShowProgress();
    void ShowLevel(int level);
    void LeaveFor(const char* scene);
};

}  // namespace prowl
