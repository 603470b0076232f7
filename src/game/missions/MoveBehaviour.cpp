// MoveBehaviour: camera-relative walking, running and jumping, and the attack window.
#include "game/missions/MoveBehaviour.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ControlKit.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/player/Ground.h"

namespace prowl {
namespace {

// Turns `from` toward `to` (degrees about y) by at most `step`, the short way round.
float TurnToward(float from, float to, float step) {
    // The remainder lies between -180 and 180, which picks the short way: from 350 to 10 the
    // difference -340 becomes 20, so a step of 5 gives 355. A result may pass 360, which as a
    // rotation is the same angle.
    float diff = std::remainder(to - from, 360.0f);
    return std::fabs(diff) <= step ? to : from + std::copysign(step, diff);
}

}  // namespace

void MoveBehaviour::Start() {
    controller_ = Object().Get<CharacterController>();
    animator_ = Object().Get<Animator>();
    // Steer then returns at once each frame, but attacks still work.
    if (!controller_) Debug::Warn("MoveBehaviour: " + Object().Name() + " has no character controller; it cannot move");
    // The sphere starts switched off; Attack1 switches it on and AttackWait off again.
    if (SphereCollider* sphere = AttackSphere()) sphere->SetEnabled(false);
}

void MoveBehaviour::Update() {
    // While time is stopped, neither steering nor the attack button is handled.
    if (Time::Scale() == 0) return;
    Steer(Time::DeltaTime());
    if (ControlKit::GetButtonDown("g")) Attack();
}

void MoveBehaviour::Steer(float dt) {
    CharacterController* body = controller_.Get();
    if (!body) return;
    const ControlKit& kit = ControlKit::Current();
    Vec3 input{kit.Axis("Horizontal"), 0, kit.Axis("Vertical")};
    // Full tilt on both axes has length 1.41 and is cut to 1, so diagonals are no faster; a half
    // tilt stays half.
    if (input.LengthSquared() > 1) input = input.Normalized();
    // Forward is away from the camera, on the ground plane.
    const Camera* camera = Camera::Main();
    // With no main camera the yaw is 0 and input follows the world axes.
    const float viewYaw = camera ? camera->Object().Rotation().Yaw() : 0.0f;
    const Vec3 direction = Quat::AngleAxis(viewYaw, Vec3::Up()) * input;
    // Compares squared lengths: 0.01 means a tilt of 0.1, below which the character neither turns
    // nor plays its walk.
    const bool moving = input.LengthSquared() > 0.01f;
    const bool running = moving && kit.ButtonHeld("runButton");
    const float speed = running ? runSpeed : walkSpeed;

    if (moving) {
        // With x first and z second, 0 degrees points along +z and +x is 90, the angle about y
        // that AngleAxis takes.
        const float heading = std::atan2(direction.x, direction.z) * Rad2Deg;
        const float yaw = TurnToward(Object().Rotation().Yaw(), heading, turnSpeed * dt);
        Object().SetRotation(Quat::AngleAxis(yaw, Vec3::Up()));
    }
    const bool grounded = body->IsGrounded();
    if (grounded && kit.ButtonPressed("jumpButton")) {
        // fallSpeed_ counts downward as positive, so a jump starts negative and gravity brings it
        // back through 0. With a jump speed of 8, gravity of 20 and a frame of 0.02 s, it goes
        // from -8 to -7.6.
        fallSpeed_ = -jumpSpeed;
    } else if (grounded && fallSpeed_ > 0) {
        fallSpeed_ = 1;  // a small push down keeps the capsule on slopes and steps
    } else {
        fallSpeed_ += gravity * dt;
    }
    // Move gets a distance for this frame, hence dt on both parts; the minus turns the downward
    // speed into a y offset.
    body->Move(direction * (speed * dt) + Vec3{0, -fallSpeed_ * dt, 0});
    const Vec3 kept = Ground::ClampToArea(Object().Position());
    // Written only if the clamp changed something, so inside the area the controller's own result
    // stands.
    if (!(kept == Object().Position())) Object().SetPosition(kept);

    if (Animator* anim = animator_.Get()) {
        anim->SetBool("walk", moving && !running);
        anim->SetBool("run", running);
        // Asked again after Move, since `grounded` above describes the state before this step.
        anim->SetBool("jump", !body->IsGrounded());
    }
}

SphereCollider* MoveBehaviour::AttackSphere() const {
    SphereCollider* sphere = Object().Get<SphereCollider>();
    if (!sphere) Debug::Warn("MoveBehaviour: " + Object().Name() + " has no attack sphere");
    return sphere;
}

void MoveBehaviour::Attack() {
    Debug::Log("按下");
    Attack1();
}

void MoveBehaviour::Attack1() {
    // Set before the sphere is enabled, so contacts the sphere causes already find the attack
    // window open.
    pantherattack = true;
    if (Animator* anim = animator_.Get()) anim->SetTrigger("Attatck");
    if (SphereCollider* sphere = AttackSphere()) sphere->SetEnabled(true);
    // The effect is optional: without an attack point or a loadable template the attack goes on
    // without it.
    if (GameObject* point = attackPoint.Get())
        if (const Template* effect = Templates::Load(attackParticles))
            Instantiate(*effect, point->Position(), point->Rotation());
    // Ends the window after AttackWindow by calling AttackWait by name, so a renamed method needs
    // this string changed too.
    Invoke("AttackWait", AttackWindow);
    if (AudioSource* source = Object().Get<AudioSource>()) source->PlayOneShot(attacksound);
}

void MoveBehaviour::AttackWait() {
    // Flag and sphere go off together, closing what Attack1 opened.
    pantherattack = false;
    if (SphereCollider* sphere = AttackSphere()) sphere->SetEnabled(false);
}

void MoveBehaviour::Bind(Binder& b) {
    // Read-only to the outside: the value changes through Attack1 and AttackWait, which keep it in
    // step with the sphere.
    b.ReadOnly("pantherattack", &MoveBehaviour::PantherAttack);
    b.Field("attackParticles", &MoveBehaviour::attackParticles);
    b.Field("walkSpeed", &MoveBehaviour::walkSpeed);
    b.Field("runSpeed", &MoveBehaviour::runSpeed);
    b.Field("turnSpeed", &MoveBehaviour::turnSpeed);
    b.Field("jumpSpeed", &MoveBehaviour::jumpSpeed);
    b.Field("gravity", &MoveBehaviour::gravity);
    b.Operation("Attack", &MoveBehaviour::Attack);
    b.Operation("Attack1", &MoveBehaviour::Attack1);
    b.Operation("AttackWait", &MoveBehaviour::AttackWait);
}

}  // namespace prowl
