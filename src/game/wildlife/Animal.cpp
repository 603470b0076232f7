// Animal: the shared per-frame steps, the bite and the carcass.
#include "game/wildlife/Animal.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Items.h"
#include "game/player/Move.h"
#include "game/player/StatBars.h"

namespace prowl {

Animal::Animal(WildKind kind, int& dieExp) : Hp(TraitsOf(kind).hp), traits_(TraitsOf(kind)), dieExp_(&dieExp) {}

void Animal::Start() {
    *dieExp_ = traits_.expBase + Random::Range(0, traits_.expSpan);
    anm = Object().Get<Animator>();
    if (GameObject* manager = Find("GameManager")) it = manager->Get<Items>();
    box_ = Object().Get<BoxCollider>();
    body_ = Object().Get<Rigidbody>();
}

void Animal::Update() {
    float dt = Time::DeltaTime();
    GameObject& self = Object();

    // 1. The player and the distance to it.
    GameObject* target = FindWithTag("Player");
    player = target;
    float distance = target ? Distance(self.Position(), target->Position()) : std::numeric_limits<float>::infinity();

    // 2–3. The kind's own step.
    Flee(distance, dt);

    // 4. Biting only counts while the animation is in the state named "attack".
    Animator* animator = anm.Get();
    isplayatk = animator && animator->CurrentStateName(0) == "attack";

    // 5. A player 5 units away or more calms the animal.
    if (distance >= 5) SetFlag(AttackFlag, false);

    // 6. Approach.
    if (target && distance >= traits_.approachDistance && !isDie) {
        self.Translate({0, 0, fspeed * dt});
        FaceThePlayer();
        SetFlag(WalkFlag, true);
    } else {
        SetFlag(WalkFlag, false);
    }

    // 7. Fall-out: asked again every frame; the earliest destruction asked for stands.
    if (self.Position().y < traits_.fallOutHeight) RemoveAfter(traits_.fallOutDelay);

    // 8. Death.
    if (Hp <= 0) BecomeCarcass();

    // 9. Eaten: one finished meal removes every carcass in the scene.
    if (canBeEat) {
        if (Move* controller = PlayerController(); controller && controller->isEat) {
            StatBars::Add(StatBars::Find(StatBars::Hunger), 1);
            RemoveAfter(traits_.eatenDelay);
        }
    }

    // 10. The bite clock.
    BiteClock(dt);
}

void Animal::BecomeCarcass() {
    isDie = true;
    canBeEat = true;
    if (BoxCollider* box = box_.Get()) box->isTrigger = true;
    if (Rigidbody* body = body_.Get()) body->useGravity = false;
    if (!canplay) return;
    if (traits_.raiseTaskCounter) traits_.raiseTaskCounter(GetWorld());
    if (Animator* animator = anm.Get()) animator->SetTrigger("die");
    canplay = false;
}

void Animal::BiteClock(float dt) {
    s += dt;
    if (s < e) return;
    s = 0;
    if (isplayatk) StatBars::Add(StatBars::Find(StatBars::Health), -traits_.bite);
    if (Hp <= 0 && canAddPlayerExp) {
        if (Items* keeper = it.Get()) keeper->LevelUp(*dieExp_);
        else Debug::Log(std::string(Type().name) + " " + Object().Name() + " no Items on GameManager: experience lost");
        canAddPlayerExp = false;
    }
}

void Animal::Hurted(float hit) {
    if (isDie) return;
    Hp -= hit;
    FaceThePlayer();
    SetFlag(AttackFlag, true);
}

void Animal::FaceThePlayer() {
    if (GameObject* target = player.Get()) Object().LookAt(target->Position());
}

void Animal::RemoveAfter(float delay) {
    double due = Time::GameTime() + delay;
    if (due >= removeAt_) return;
    removeAt_ = due;
    Destroy(Object(), delay);
}

Move* Animal::PlayerController() {
    GameObject* owner = player.Get();
    if (!owner) return nullptr;
    // The controller is looked up again only when the player object changes.
    if (controllerOwner_.Get() != owner) {
        controllerOwner_ = owner;
        controller_ = owner->Get<Move>();
    }
    return controller_.Get();
}

void Animal::SetFlag(int which, bool value) {
    static constexpr std::string_view fixedNames[FlagCount] = {{}, "walk", "run"};
    int8_t v = value ? 1 : 0;
    Animator* animator = anm.Get();
    if (!animator || flags_[which] == v) return;
    flags_[which] = v;
    animator->SetBool(which == AttackFlag ? traits_.attackFlag : fixedNames[which], value);
}

void Animal::Bind(Binder& b) {
    b.Field("fspeed", &Animal::fspeed);
    b.Field("Hp", &Animal::Hp);
    b.Field("canplay", &Animal::canplay);
    b.Field("isDie", &Animal::isDie);
    b.Field("canBeEat", &Animal::canBeEat);
    b.Field("isplayatk", &Animal::isplayatk);
    b.Field("s", &Animal::s);
    b.Field("e", &Animal::e);
    b.Field("canAddPlayerExp", &Animal::canAddPlayerExp);
    b.Operation("Hurted", &Animal::Hurted);
}

}  // namespace prowl
