// LevelModeTarget: the level objective: the target line, the kill counters, the reward and the result.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Button;
class Image;
class Move;
class Text;

/// Reads the level value ("kpig", "kbear", "kdear", "kbull", "kgoat", "kwolf") from the
/// preferences key "LevelName" on its first frame. Every frame, for that level's row: writes
/// the objective line; pays 20 gold once the row's counter reaches 1 (once per run) and shows
/// the success; then Fail. A level value outside the table does nothing at all. On its
/// first frame it rings the target kind on the HUD's map.
class LevelModeTarget : public Behaviour {
    PROWL_COMPONENT(LevelModeTarget, Behaviour)
public:
    static constexpr int Reward = 20;

    /// Kills of each kind in this run, raised by AnimalDieLogic.
    int killBearAmount = 0;
    int killPigAmount = 0;
    int killDearAmount = 0;
    int killBullAmount = 0;
    int killGoatAmount = 0;
    int killWolfAmount = 0;
    std::string nowLevelName;
    bool canDo = true;     ///< the success has not been paid yet
    bool isPlay = false;   ///< the full-screen video was requested in this run
    Ref<Text> taskNotice;
    Ref<Text> taskStateTextOk;
    Ref<Text> taskStateTextFail;
    Ref<Text> taskOverGetText;
    Ref<Image> MissionState;
    Ref<Button> restartLvModeBt;
    Ref<Button> backLvModeMenu;
    Ref<Move> player;

    void Start() override;
    void Update() override;
    /// Adds `var` to "GameCredits"; the first of this and a failure asks for the video.
    void AddGold(int var);
    /// The failure check: while the player is dead (`isFirstDie`) without a kill of the
    /// target, hides the reward text, shows the failure, mutes all audio and asks for the
    /// video once per run.
    void Fail();
    static void Bind(Binder& b);

private:
    struct Level {
        const char* value;
        const char* tag;   ///< of the kind to kill, for the map
        const char* objective;
        int LevelModeTarget::*counter;
    };
    static const Level* LevelFor(const std::string& value);
    void RequestVideo();
};

}  // namespace prowl
