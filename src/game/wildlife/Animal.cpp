// Animal: the shared per-frame steps, the bite and the carcass.
#include "game/wildlife/Animal.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Ground.h"
#include "game/player/Items.h"
#include "game/player/Move.h"
#include "game/player/StatBars.h"
#include "game/wildlife/PlayerLookup.h"
#include "game/wildlife/Water.h"

namespace prowl {

Animal::Animal(WildKind kind, int& dieExp) : Hp(TraitsOf(kind).hp), traits_(TraitsOf(kind)), dieExp_(&dieExp) {}

void Animal::Start() {
    *dieExp_ = traits_.expBase + Random::Range(0, traits_.expSpan);
    anm = Object().Get<Animator>();
    if (GameObject* manager = Find("GameManager")) it = manager->Get<Items>();
    box_ = Object().Get<BoxCollider>();
    body_ = Object().Get<Rigidbody>();
    if (const BoxCollider* box = box_.Get()) {
        size_.halfWidth = box->size.x * 0.5f;
        size_.halfLength = box->size.z * 0.5f;
        size_.height = box->size.y;
    }
    size_.wadeDepth = wadeDepth;
    lookup_ = &GetWorld().Service<PlayerLookup>();
}

void Animal::Update() {
    float dt = Time::DeltaTime();
    GameObject& self = Object();

    // 1. The player and the distance to it.
    GameObject* target = lookup_->Player();
    player = target;
    Vec3 position = self.Position();
    Vec3 targetPosition = target ? target->Position() : Vec3{};
    float distance = target ? Distance(position, targetPosition) : std::numeric_limits<float>::infinity();

    // 2–3. The kind's own step (it may move the animal).
    if (Flee(distance, dt)) position = self.Position();

    // 4. Biting only counts while the animation is in the state named "attack".
    Animator* animator = anm.Get();
    isplayatk = animator && InAttackState(*animator);

    // 5. A player 5 units away or more calms the animal.
    if (distance >= 5) SetFlag(animator, AttackFlag, false);

    // 6. Approach: forward along its facing, then face the way toward the player. Deep water
    // is kept out: one pushed into it is held at the edge it was pushed from, and one that
    // finds itself in it all the same walks out whatever the distance.
    float depth = isDie ? 0 : Water::DepthAt(position);
    if (depth > wadeDepth && dryKnown_ && Vec2{position.x - lastDry_.x, position.z - lastDry_.z}.Length() < 3) {
        position = lastDry_;
        self.SetPosition(position);
        if (Rigidbody* body = body_.Get()) body->SetVelocity({0, body->Velocity().y, 0});
        depth = 0;
    } else if (depth <= wadeDepth) {
        lastDry_ = position;
        dryKnown_ = true;
    }
    bool walks = false;
    if (target && !isDie && (distance >= traits_.approachDistance || depth > wadeDepth)) {
        if (Vec3 way = steering_.Toward(self, size_, targetPosition, Time::GameTime()); way != Vec3{}) {
            position = Stride(position, self.Rotation() * Vec3{0, 0, fspeed * dt});
            self.SetPosition(position);
            self.SetRotation(Quat::LookRotation(way, Vec3::Up()));
            walks = true;
        }
    }
    SetFlag(animator, WalkFlag, walks);

    // 7. Fall-out: asked again every frame; the earliest destruction asked for stands.
    if (position.y < traits_.fallOutHeight) RemoveAfter(traits_.fallOutDelay);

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

bool Animal::InAttackState(const Animator& animator) {
    // The state's name is compared by address: the controller keeps one string per state.
    if (animator.controller != attackController_) {
        attackController_ = animator.controller;
        attackName_ = nullptr;
        if (animator.controller && !animator.controller->Layers().empty()) {
            const AnimatorLayer& layer = animator.controller->Layers().front();
            if (int i = layer.FindState("attack"); i >= 0) attackName_ = &layer.States()[static_cast<size_t>(i)].name;
        }
    }
    return attackName_ && &animator.CurrentStateName(0) == attackName_;
}

Vec3 Animal::Stride(Vec3 from, Vec3 step) const {
    Vec3 to = from + step;
    auto groundHere = Ground::HeightAt(from);
    if (!groundHere) return to;
    auto groundThere = Ground::HeightAt(to);
    if (!groundThere) return to;
    // On the ground (not falling), it keeps the height it rests at over the ground: it walks
    // up and down slopes instead of pushing into them or stepping off into the air.
    float clearance = from.y - *groundHere;
    if (clearance > -0.25f && clearance < 0.3f) to.y = *groundThere + std::max(clearance, 0.0f);
    return to;
}

void Animal::BecomeCarcass() {
    isDie = true;
    canBeEat = true;
    if (BoxCollider* box = box_.Get()) box->isTrigger = true;
    // The carcass stays where it fell: a body still sliding or pushed keeps no speed.
    if (Rigidbody* body = body_.Get(); body && !body->isKinematic) {
        body->useGravity = false;
        body->SetVelocity({});
        body->isKinematic = true;
    }
    if (!canplay) return;
    if (traits_.raiseTaskCounter) traits_.raiseTaskCounter(GetWorld());
    if (Animator* animator = anm.Get()) animator->SetTrigger("die");
    canplay = false;
}

void Animal::BiteClock(float dt) {
    s += dt;
    if (s < e) return;
    s = 0;
    // The bite goes through the player's controller, so the health level bought in the menu
    // softens it; without a running controller it falls on the bar in full.
    if (isplayatk) {
        if (Move* controller = PlayerController(); controller && controller->IsActiveAndEnabled())
            controller->BeHited(traits_.bite);
        else StatBars::Add(StatBars::Find(StatBars::Health), -traits_.bite);
    }
    if (Hp <= 0 && canAddPlayerExp) {
        if (Items* keeper = it.Get()) keeper->LevelUp(*dieExp_);
        else Debug::Log(std::string(Type().name) + " " + Object().Name() + " no Items on GameManager: experience lost");
        canAddPlayerExp = false;
    }
}

void Animal::Hurted(float hit) {
    if (isDie) return;
    Hp -= hit;
    if (GameObject* target = player.Get()) Object().LookAt(target->Position());
    SetFlag(anm.Get(), AttackFlag, true);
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

void Animal::SetFlag(Animator* animator, int which, bool value) {
    static constexpr std::string_view fixedNames[FlagCount] = {{}, "walk", "run"};
    int8_t v = value ? 1 : 0;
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
    b.Field("wadeDepth", &Animal::wadeDepth);
    b.Operation("Hurted", &Animal::Hurted);
}

}  // namespace prowl
