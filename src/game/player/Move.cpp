// Move: the per-frame controller steps, the attack clock, water, revival and the panel operations.
#include "game/player/Move.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ControlKit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/host/ADManager.h"
#include "game/host/OrvaPay.h"
#include "game/offers/Vel_Manager.h"
#include "game/player/StatBars.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// L(x): the animal's level plus one attribute level, added as integers, then made a float.
float LevelSum(std::string_view attributeKey) {
    return static_cast<float>(Prefs::GetInt("PlayerLevel") + Prefs::GetInt(attributeKey));
}

// Both trigger callbacks use this one test, so what shows the drink button is also what hides it.
bool IsWater(const Collider& other) {
    const std::string& name = other.Object().Name();
    return name == "wc1" || name == "wc2";
}

}  // namespace

void Move::Start() {
    // The volume is set on the listener as a whole, not on this object, so it is put at 1 to agree
    // with isSoundOn, which starts true.
    AudioListener::SetVolume(1);
    if (Image* pause = PauseBG.Get()) pause->Object().SetLocalScale(0.0f);
    if (StartPos.size() >= 3) {
        // Draws index 0, 1 or 2, hence the size check above; entries after the third are not used.
        if (GameObject* spawn = StartPos[static_cast<size_t>(Random::Range(0, 3))].Get())
            Object().SetPosition(spawn->Position());
    } else {
        Debug::Warn("Move: the scene gives " + std::to_string(StartPos.size()) + " start points, three are needed");
    }
    if (Image* bar = eatProgressBar.Get()) bar->SetFillAmount(0);
    ComputeDrainRates();
    ad = Object().Get<AudioSource>();
    anm = Object().GetInChildren<Animator>();
    if (GameObject* drink = FindWithTag("drinkbar")) {
        // The handle is kept before the object is switched off, so the water triggers can switch
        // it on again without a lookup.
        drinkPic = drink;
        drink->SetActive(false);
    }
    hpBar = StatBars::Find(StatBars::Health);
    if (GameObject* mission = Find("MissionState")) {
        MissionState = mission->Get<Image>();
        mission->SetLocalScale(0.0f);
    }
    ShowGiftAndAD();
    if (GameObject* panel = diePic.Get()) panel->SetActive(false);
}

void Move::Update() {
    const float dt = Time::DeltaTime();
    // Worked out again each frame, so an attribute level saved during a run takes effect on the
    // next frame.
    ComputeDrainRates();
    HugHit(dt);
    ThirstyReduce(dt);

    // Energy never kills; the controls keep working after death.
    if (const DeathCause cause = EmptyNeed(); cause != DeathCause::None) {
        // Only the first cause is kept: other needs go on draining after death and may run out
        // too, but must not change why the animal died.
        if (!isFirstDie) cause_ = cause;
        isFirstDie = true;
    }
    // isFirstDie stays set while the animal is dead, so canOutPut is what limits the panel and its
    // offer to one showing per death; UseFHB sets it again.
    if (isFirstDie && canOutPut) {
        if (Image* mission = MissionState.Get())
            mission->Object().SetLocalScale(1.0f);
        else if (GameObject* panel = diePic.Get())
            panel->SetActive(true);
        // The new count is this death's number, which the routine compares with deaths_ when it
        // wakes.
        StartRoutine(OfferAfterDeath(++deaths_));
        canOutPut = false;
    }

    const ControlKit& kit = ControlKit::Current();
    const float vertical = kit.Axis("Vertical");
    const bool steering = vertical != 0 || kit.Axis("Horizontal") != 0;
    const bool runHeld = kit.ButtonHeld("runButton");
    AudioSource* feet = ad.Get();

    if (vertical != 0 && IsGrounded()) SetBool("Idle", true);

    // Starts the clip only when the source is silent, so steps do not pile up on each other. While
    // the run button is held no new clip starts here.
    if (steering && !runHeld && feet && !feet->IsPlaying()) {
        feet->PlayOneShot(walk);
        feet->SetPitch(0.6f);
    }

    // isRun needs at least 1% energy and sets the pitch of the steps. RunReduce is given the raw
    // button instead, because it deals with exhaustion itself.
    isRun = runHeld && StatBars::Fill(StatBars::Find(StatBars::Energy)) >= 0.01f;
    if (feet) feet->SetPitch(isRun ? 1.6f : 0.6f);

    SetBool("walk", steering);
    if (!steering && feet) feet->Stop();

    Jump();
    Creep();
    Atk();
    Eat(dt);
    if (kit.ButtonReleased("eatButton"))
        if (Image* bar = eatProgressBar.Get()) bar->SetFillAmount(0);
    RunReduce(dt, runHeld, vertical);
}

void Move::FixedUpdate() {
    // The attack clock runs freely: a bite does not restart it, so the next bite waits for the tick.
    atkS += Time::DeltaTime();
    // With the default interval of 1, a bite taken at 0.9 s on the clock can be followed after 0.1
    // s, one taken at 0.1 s only after 0.9 s. The reset to 0 drops any overshoot.
    if (atkS >= atkInterval) {
        canAtk = true;
        atkS = 0;
    }
}

void Move::OnTriggerStay(Collider& other) {
    if (!IsWater(other)) return;
    if (GameObject* drink = drinkPic.Get()) drink->SetActive(true);
}

void Move::OnTriggerExit(Collider& other) {
    if (!IsWater(other)) return;
    if (GameObject* drink = drinkPic.Get()) drink->SetActive(false);
}

// Higher levels slow the drain. At level sum 0 hunger and thirst lose 0.5 / 50 = 0.01 a second,
// emptying a full bar in 100 s; at sum 50 the loss halves and the bar lasts 200 s. Energy at sum 0
// loses 0.2 a second, so 5 s of running.
void Move::ComputeDrainRates() {
    HugReduceAmount = 0.5f / (LevelSum("PlayerHugLv") + 50);
    thirstyReduceAmount = 0.5f / (LevelSum("PlayerThirstyLv") + 50);
    EpReduceAmount = 10.0f / (LevelSum("PlayerEpLv") + 50);
}

// The order of the tests decides the cause when several bars are empty at once. Energy is left out
// on purpose of the rule that it never kills.
DeathCause Move::EmptyNeed() const {
    if (StatBars::IsEmpty(hpBar.Get())) return DeathCause::Wounds;
    if (StatBars::IsEmpty(StatBars::Find(StatBars::Thirst))) return DeathCause::Thirst;
    if (StatBars::IsEmpty(StatBars::Find(StatBars::Hunger))) return DeathCause::Hunger;
    return DeathCause::None;
}

bool Move::IsGrounded() const {
    // The ray starts at the object's own position, so the animal counts as grounded only while
    // that point is within `margin` of something below it.
    return Physics::Raycast(Object().Position(), Vec3{0, -1, 0}, margin);
}

// The hunger bar measures how fed the animal is: it drains toward 0, and empty means starved.
void Move::HugHit(float dt) { StatBars::Add(StatBars::Find(StatBars::Hunger), -HugReduceAmount * dt); }

void Move::ThirstyReduce(float dt) { StatBars::Add(StatBars::Find(StatBars::Thirst), -thirstyReduceAmount * dt); }

void Move::RunReduce(float dt, bool runHeld, float vertical) {
    Image* energy = StatBars::Find(StatBars::Energy);
    const bool forward = runHeld && vertical > 0;
    if (forward) {
        SetBool("run", true);
        Object().Translate({0, 0, 7 * dt});
        // Drained before the exhaustion test below, so the frame that empties the bar is already
        // slowed.
        StatBars::Add(energy, -EpReduceAmount * dt);
    } else {
        SetBool("run", false);
        // Energy also returns while the run button is held without moving forward. At the default
        // 0.1 a second an empty bar takes 10 s to fill.
        StatBars::Add(energy, EpAddAmount * dt);
    }
    // Out of energy the animal falls back 5 units/s of the 7 it ran: 2 units/s net, no run pose.
    if (forward && StatBars::Fill(energy) <= 0) {
        Object().Translate({0, 0, -5 * dt});
        SetBool("run", false);
    }
}

// The press lasts one frame, so "jump" is true for that frame and cleared on the next.
void Move::Jump() { SetBool("jump", ControlKit::Current().ButtonPressed("jumpButton")); }

void Move::Creep() {
    isCreep = ControlKit::Current().ButtonHeld("creepButton");
    SetBool("creep", isCreep);
}

// A bite needs the press, a tenth of the energy bar and an armed clock, all in the same frame. The
// press is not remembered: one made too early is lost, and the player must press again.
void Move::Atk() {
    Image* energy = StatBars::Find(StatBars::Energy);
    if (ControlKit::Current().ButtonPressed("atkButton") && StatBars::Fill(energy) >= 0.1f && canAtk) {
        SetBool("atk", true);
        StatBars::Add(energy, -0.1f);
        // Stays false until FixedUpdate's next tick, whatever the player presses.
        canAtk = false;
        ++attacks;
        // The sound is optional: a bite counts even when its source is missing or still playing.
        if (AudioSource* bite = ad1.Get(); bite && !bite->IsPlaying()) bite->PlayOneShot(atkclip);
    } else {
        SetBool("atk", false);
    }
}

// The prompt is shown and hidden by scale, so the scale is what tells whether it is up; without a
// bar it counts as hidden.
bool Move::EatPromptShown() const {
    const Image* bar = eatProgressBar.Get();
    return bar && bar->Object().LocalScale().x > 0;
}

void Move::Eat(float dt) {
    // The on-screen button can only be touched while the prompt shows it; a key or a pad
    // button holding it elsewhere must not feed the animal from thin air.
    if (!ControlKit::Current().ButtonHeld("eatButton") || !EatPromptShown()) {
        SetBool("eat", false);
        isEat = false;
        return;
    }
    SetBool("eat", true);
    if (Image* bar = eatProgressBar.Get()) {
        // At 1.1 a second an empty bar fills in about 0.91 s of holding.
        bar->SetFillAmount(bar->FillAmount() + 1.1f * dt);
        if (bar->FillAmount() >= 1) {
            // A whole bar of health. The fill is not reset here, so this branch repeats and isEat
            // stays true until the button is released or the prompt goes; Update clears the bar on
            // release.
            StatBars::Add(hpBar.Get(), 1);
            isEat = true;
        }
    }
}

void Move::ShowGiftAndAD() {
    Vel_Manager::ShowNotice(-1);
    if (OrvaPay* bridge = OrvaPay::Instance.Get()) bridge->qorToJava_msg("100");
}

// `death` is the number this death had when its panel opened. If the animal dies (1), is revived
// and dies again (2) within the delay, the first routine wakes with 1 against 2 and does nothing,
// and only the second makes its offer.
Routine Move::OfferAfterDeath(int death) {
    // Real seconds: the panel is read in real time, whatever holds the game's clock.
    co_await WaitUnscaledSeconds(OfferDelayAfterDeath);
    // A revival (or a revival and a new death) has taken this death's panel away; leaving the
    // scene ends the routine with the animal.
    if (isFirstDie && death == deaths_) ShowGiftAndAD();
}

void Move::SetBool(std::string_view name, bool value) {
    if (Animator* animator = anm.Get()) animator->SetBool(name, value);
}

void Move::Pause() {
    if (Image* pause = PauseBG.Get()) pause->Object().SetLocalScale(1.0f);
    Time::SetScale(0);
    ShowGiftAndAD();
    if (ADManager* adverts = ADManager::instacne.Get()) adverts->ShowLoadNativeAd();
}

void Move::Resume() {
    if (Image* pause = PauseBG.Get()) pause->Object().SetLocalScale(0.0f);
    Time::SetScale(1);
}

void Move::BackToMenu() {
    // The menu button may be pressed while Pause holds the scale at 0, and the menu must not start
    // frozen.
    Time::SetScale(1);
    World::Current().Scenes().LoadScene("Menu");
}

// The bars are refilled along with the flags: clearing isFirstDie over an empty bar would let the
// next Update declare the animal dead again.
void Move::UseFHB() {
    const int coins = Prefs::GetInt("FuHuoBi");
    if (coins <= 0) return;
    for (std::string_view tag : {StatBars::Thirst, StatBars::Hunger, StatBars::Energy, StatBars::Health})
        StatBars::Set(StatBars::Find(tag), 1);
    Prefs::SetInt("FuHuoBi", coins - 1);
    if (GameObject* panel = diePic.Get()) panel->SetActive(false);
    // Also silences an offer still waiting in OfferAfterDeath. deaths_ is left alone, so that the
    // next death gets a new number.
    isFirstDie = false;
    cause_ = DeathCause::None;
    canOutPut = true;
}

void Move::Howl() {
    if (Animator* animator = anm.Get()) animator->SetTrigger("howl");
    // The animation is triggered on each call, but a howl still sounding is left to finish rather
    // than restarted.
    if (AudioSource* voice = ad3.Get(); voice && !voice->IsPlaying()) voice->Play();
}

void Move::SoundControll() {
    isSoundOn = !isSoundOn;
    if (Image* button = soundBTImage.Get()) button->sprite = isSoundOn ? soundOn : soundOff;
    AudioListener::SetVolume(isSoundOn ? 1.0f : 0.0f);
}

void Move::EatFood() { StatBars::Add(StatBars::Find(StatBars::Hunger), foodAmount); }

// hpAddAmount is a rate per second, unlike foodAmount, which EatFood adds whole. Called every
// frame at the default 0.1, this fills an empty bar in 10 s.
void Move::HPAdd() { StatBars::Add(hpBar.Get(), hpAddAmount * Time::DeltaTime()); }

// At level sum 0 a hit of 0.2 takes the full 0.2; at sum 50 it takes 0.2 × 50 / 100 = 0.1. Death
// is not decided here: the next Update finds the empty bar.
void Move::BeHited(float hitAmount) {
    StatBars::Add(hpBar.Get(), -(hitAmount * 50.0f / (LevelSum("PlayerHpLv") + 50)));
}

// The strings stand apart from the members they repeat, so renaming a member does not change the
// name given to the binder.
void Move::Bind(Binder& b) {
    b.Field("atkInterval", &Move::atkInterval);
    b.Field("canAtk", &Move::canAtk);
    b.Field("attacks", &Move::attacks);
    b.Field("atkS", &Move::atkS);
    b.Field("hpAddAmount", &Move::hpAddAmount);
    b.Field("isEat", &Move::isEat);
    b.Field("margin", &Move::margin);
    b.Field("isDie", &Move::isDie);
    b.Field("isCreep", &Move::isCreep);
    b.Field("HugReduceAmount", &Move::HugReduceAmount);
    b.Field("foodAmount", &Move::foodAmount);
    b.Field("EpReduceAmount", &Move::EpReduceAmount);
    b.Field("EpAddAmount", &Move::EpAddAmount);
    b.Field("thirstyReduceAmount", &Move::thirstyReduceAmount);
    b.Field("isSoundOn", &Move::isSoundOn);
    b.Field("canOutPut", &Move::canOutPut);
    b.Field("isRun", &Move::isRun);
    b.Field("isFirstDie", &Move::isFirstDie);
    b.Operation("Pause", &Move::Pause);
    b.Operation("Resume", &Move::Resume);
    b.Operation("BackToMenu", &Move::BackToMenu);
    b.Operation("UseFHB", &Move::UseFHB);
    b.Operation("Howl", &Move::Howl);
    b.Operation("SoundControll", &Move::SoundControll);
    b.Operation("EatFood", &Move::EatFood);
    b.Operation("HPAdd", &Move::HPAdd);
    b.Operation("BeHited", &Move::BeHited);
}

}  // namespace prowl
