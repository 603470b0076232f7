// Move: the player animal's controller: controls, animation, sounds, the four needs, death and revival.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace prowl {

class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Routine;

/// Which need ran out and ended the run (health before thirst before hunger, when several did
/// in one frame).
enum class DeathCause { None, Wounds, Thirst, Hunger };

/// On the object tagged "Player". Reads the control kit's "Vertical" and "Horizontal" axes
/// and the buttons "runButton", "jumpButton", "creepButton", "atkButton" and "eatButton";
/// drives the animator's bools "Idle", "walk", "run", "jump", "creep", "atk", "eat" and the
/// trigger "howl"; drains and refills the stat bars "hp", "hug", "thr", "ep".
///
/// Every frame, in this order: drain rates from the saved levels; hunger and thirst drain;
/// the death test (the panel once per death; its offer a moment later); "Idle"; footsteps; the run flag; "walk";
/// "jump"; "creep"; the attack; eating; the eat bar reset on release; running forward at
/// 7 units/s, or 2 units/s net when out of energy. The attack clock runs in the physics step.
/// Eating counts the eat button only while the eat prompt shows (its bar at scale 1), so
/// the key bound to it does nothing away from a carcass.
/// Walking and turning are left to PlayerWalk.
class Move : public Behaviour {
    PROWL_COMPONENT(Move, Behaviour)
public:
    /// Spawn points; one of the first three is drawn on the first frame.
    std::vector<Ref<GameObject>> StartPos;
    float atkInterval = 1;   ///< seconds between ticks of the attack clock
    bool canAtk = true;
    /// Attack presses accepted so far; the bite re-arms on each (Battle).
    int attacks = 0;
    float atkS = 0;          ///< seconds since the attack clock's last tick
    Ref<AudioSource> ad;     ///< footsteps; the animal's own source, taken on the first frame
    Ref<AudioSource> ad1;    ///< attack sound
    Ref<AudioSource> ad3;    ///< howl
    std::shared_ptr<const AudioClip> walk;
    std::shared_ptr<const AudioClip> atkclip;
    float hpAddAmount = 0.1f;
    /// An eat has completed and the eat button is still held (every animal reads it).
    bool isEat = false;
    Ref<Animator> anm;
    float margin = 0.5f;     ///< length of the ground ray, metres
    Ref<GameObject> drinkPic;
    /// Set by the experience keeper when a dead run is left; triggers the payout.
    bool isDie = false;
    bool isCreep = false;
    float HugReduceAmount = 0;      ///< hunger lost per second
    float foodAmount = 0.2f;
    float EpReduceAmount = 0;       ///< energy lost per second of running
    float EpAddAmount = 0.1f;       ///< energy gained per second otherwise
    float thirstyReduceAmount = 0;  ///< thirst lost per second
    Ref<Image> hpBar;
    Ref<Image> eatProgressBar;
    SpriteHandle soundOn;
    SpriteHandle soundOff;
    Ref<Image> soundBTImage;
    bool isSoundOn = true;
    /// The death panel may still be shown (once per death).
    bool canOutPut = true;
    bool isRun = false;
    Ref<Image> PauseBG;
    /// The animal is dead in this run.
    bool isFirstDie = false;
    Ref<GameObject> diePic;
    /// The level mode's result panel, shown instead of `diePic` when the scene has one.
    Ref<Image> MissionState;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    /// In water (an object named "wc1" or "wc2") the drink button shows; leaving hides it.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Pause();
    void Resume();
    /// Leaves for the menu without a payout.
    void BackToMenu();
    /// Revives with a revival coin ("FuHuoBi"); does nothing without one.
    void UseFHB();
    void Howl();
    void SoundControll();
    void EatFood();
    void HPAdd();
    /// Health loses hitAmount × 50 / (level sum of health + 50).
    void BeHited(float hitAmount);
    /// Real seconds between a death panel showing and its gift offer: the death reads first.
    static constexpr float OfferDelayAfterDeath = 1.5f;
    /// Why the animal is dead in this run: set by the death test, cleared by a revival.
    DeathCause CauseOfDeath() const { return cause_; }

    static void Bind(Binder& b);

private:
    void ComputeDrainRates();
    DeathCause EmptyNeed() const;
    bool IsGrounded() const;
    void HugHit(float dt);
    void ThirstyReduce(float dt);
    void RunReduce(float dt, bool runHeld, float vertical);
    void Jump();
    void Creep();
    void Atk();
    void Eat(float dt);
    bool EatPromptShown() const;
    void ShowGiftAndAD();
    /// The offer of a death, `OfferDelayAfterDeath` seconds of real time after its panel
    /// shows, and only while that death's panel is still up.
    Routine OfferAfterDeath(int death);
    void SetBool(std::string_view name, bool value);

    DeathCause cause_ = DeathCause::None;
    int deaths_ = 0;   ///< deaths in this scene, so an offer knows whether its death still stands
};

}  // namespace prowl
