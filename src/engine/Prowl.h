// Prowl.h: every call a behaviour may make, one line each. Include it and read it first.
// tests/engine/ProwlCheatSheetTest.cpp makes each call once, in this order: a line added here
// gets its call there, so the sheet never names a call that does not exist.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/HoldsGameTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneAssets.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ControlKit.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragStrip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

// ---- a behaviour ------------------------------------------------------------------------------
// class Move : public Behaviour { PROWL_COMPONENT(Move, Behaviour) ... static void Bind(Binder& b); };
// b.Field("atkInterval", &Move::atkInterval);          // a field readable and writable by name
// b.Operation("Pause", &Move::Pause);                  // an operation for buttons, messages, the host
// Hooks: Awake OnEnable Start FixedUpdate Update LateUpdate OnDisable OnDestroy
//        OnTriggerEnter/Stay/Exit(Collider&) OnCollisionEnter(const Collision&) OnPointerDown/Up(const PointerEvent&)
//
// ---- objects ----------------------------------------------------------------------------------
// Object()                                  // the behaviour's scene object
// o.Name() o.SetName(n) o.Tag() o.SetTag(t) o.CompareTag(t)
// o.ActiveSelf() o.ActiveInHierarchy() o.SetActive(on)
// o.Parent() o.SetParent(p, keepWorld) o.ChildCount() o.Child(i) o.FindChild("A/B") o.FindInDescendants(n)
// o.Position() o.SetPosition(p) o.Rotation() o.SetRotation(q) o.LocalScale() o.SetLocalScale(s)
// o.Translate(localDelta) o.RotateYaw(deg) o.LookAt(point) o.Forward() o.Right() o.Up()
// o.Add<T>([](T& t){ t.field = ...; }) o.Get<T>() o.GetAll<T>() o.GetInChildren<T>() o.GetInParent<T>()
// Spawn(name, parent)                       // a new active object
// Instantiate(*Templates::Load("task1"), position, rotation, parent)
// Destroy(object) Destroy(object, seconds) Destroy(component)   // at the end of the frame
// DontDestroyOnLoad(object)                 // survives scene switches
// Ref<T> r(obj); if (r) r->...              // weak handle: empty once the target is destroyed
//
// ---- lookup (active objects only, oldest first) -------------------------------------------------
// Find("GameManager") Find("Panel/Label") FindWithTag("hp") FindAllWithTag("pig")
// FindOfType<LevelModeTarget>() FindAllOfType<Task1>()
// SendMessage(object, "Operation", "argument")
//
// ---- time -------------------------------------------------------------------------------------
// Time::DeltaTime() Time::UnscaledDeltaTime() Time::FixedDeltaTime() Time::GameTime() Time::FrameCount()
// Time::Scale() Time::SetScale(0)            // 0 pauses game time, physics, scheduled calls, timed waits
// panel.Add<HoldsGameTime>() Time::Held()    // time stands while a covering panel is up, then runs at the scale set
//
// ---- scheduled calls and routines -------------------------------------------------------------------
// Invoke("Tick", seconds) CancelInvoke("Tick") IsInvoking("Tick")
// Routine Blink() { co_await WaitSeconds(0.5); co_await NextFrame(); co_await EndOfFrame();
//                   co_await NextPhysicsStep(); co_await WaitFor(asyncOperation); }
// StartRoutine(Blink()) StopAllRoutines()   // routines end with their object
// co_await WaitUnscaledSeconds(2)           // real time, runs on while paused: menus and dialogs only
// anim.unscaledTime = true                  // an animator that plays while paused (a dialog's pop-in)
//
// ---- scenes -----------------------------------------------------------------------------------
// World::Current().Scenes().LoadScene("Menu")           // switches at the end of the frame
// auto op = World::Current().Scenes().LoadSceneAsync("Menu"); op->SetAllowSceneActivation(false);
// op->Progress() op->IsDone()                            // progress holds at 0.9 while held back
// World::Current().Scenes().ActiveSceneName()
// SceneAssets::Current().GetOrMake<LandscapeArt>([] { return LandscapeArt(settings); })   // heavy art kept with its scene
// SceneAssets::Current().Upload(mesh)       // uploaded to the GPU while the loading screen shows
//
// ---- physics (reports come after each 0.02 s step, to the behaviours of both objects) ----------
// collider.isTrigger = true; collider.SetEnabled(false)   // switchable at run time; disabling reports exit
// collider.sensesTag = "Player"             // a trigger that meets only objects tagged so (the rest cost nothing)
// body.useGravity = false; body.isKinematic = true; body.mass; body.Velocity() body.SetVelocity(v)
// body.AddForce(f)                          // ForceMode::Force by default: continuous over one step
// body.AddForce(f, ForceMode::Impulse)      // also Acceleration, VelocityChange
// body.AddExplosionForce(force, point, radius, upwards)
// controller.Move(displacement) controller.SimpleMove(speed) controller.IsGrounded()
// RaycastHit hit; Physics::Raycast(origin, Vec3{0, -1, 0}, 0.5f, &hit)   // nearest solid hit
// Physics::OverlapSphere(centre, radius)    // every collider in the sphere
//
// ---- UI -----------------------------------------------------------------------------------------
// image.SetFillAmount(x) image.FillAmount()  // clamped to 0..1
// text.text = "LV.3"; slider.SetValue(v); rect.sizeDelta = {80, 80};
// button.AddListener([]{...}) button.BindOperation(target, "Pause") button.interactable button.Click()
// UISystem::Current().Tap(point) HitTest(point) IsHittable(object) ScreenCenterOf(object)
// window.Add<RectMask>()                    // its children show and take taps only inside its rectangle
// strip.Add<DragStrip>()                    // a held pointer slides the strip (inside a masked window: a scroll list)
// row.Add<RowLayout>([](RowLayout& r) { r.spacing = 12; })   // its children side by side from its left edge
//
// ---- rendering: a camera drawing into a picture, layers, skins -----------------------------------
// auto view = Sprite::RenderTarget("skinPreview", 512, 512)   // a picture a camera draws into
// cam.targetTexture = view; cam.cullingMask = Layers::Only(Layers::FirstPreview)   // draws only that layer
// rawImage.texture = view                   // a UI image shows what the camera sees
// model.SetLayer(Layers::FirstPreview, true) o.Layer()   // with its parts; new children take their parent's layer
// mainCam.cullingMask = Layers::AllBut(Layers::Previews)  // the world's camera leaves preview models out
// smr.SetSharedMaterial(look) smr.SharedMaterial()   // a model of parts worn in one look (a skin)
//
// ---- input ----------------------------------------------------------------------------------------
// ControlKit::GetAxis("Vertical") GetButton("runButton") GetButtonDown("jumpButton") GetButtonUp("eatButton")
// Input::GetKey(Key::W) Input::GetKeyDown(Key::Escape)
//
// ---- animation ----------------------------------------------------------------------------------
// anim.SetBool("walk", true) anim.GetBool("walk") anim.SetTrigger("howl") anim.ResetTrigger("howl")
// anim.SetFloat("speed", x) anim.CurrentStateName(0) anim.IsInTransition(0) anim.NormalizedTime(0)
//
// ---- audio ------------------------------------------------------------------------------------------
// source.Play() source.PlayOneShot(clip, volume) source.Stop() source.IsPlaying()
// source.SetPitch(0.6f) source.SetVolume(1) source.SetLoop(false) source.SetClip(clip)
// AudioListener::SetVolume(0)               // the global volume
//
// ---- log and random ---------------------------------------------------------------------------------
// Debug::Log(TAG + " message") Debug::Warn(...) Debug::Error(...)   // written exactly as given
// Random::Range(0, 3)                       // integers: 0, 1 or 2 (upper bound excluded)
// Random::Range(0.0f, 1.0f)                 // floats: both ends included
// Random::Rotation()
//
// ---- preferences (platform/Preferences.h) --------------------------------------------------------
// Prefs::GetInt("GameCredits") Prefs::SetInt(k, v) Prefs::GetString(k) Prefs::SetString(k, v)
// Prefs::HasKey(k) Prefs::DeleteKey(k)       // missing integers read 0, missing texts read ""
// Prefs::Write({{"GameCredits", g}, {"PlayerLevel", 0}, {"SignNum", Prefs::Deleted}})   // one step, one commit
// SaturatedSum(gold, pay)                    // sums of stored integers stop at the 32-bit limits
//
// ---- host, adverts, toast (platform/HostActivity.h, AdvertService.h, PlatformToast.h) --------------
// Host::Activity().Call("Reward", std::nullopt)   // a host method by name; throws HostCallError when it fails
// Adverts::Service().LoadFullScreenVideo() ShowFullScreenVideo() LoadRewardedVideo() ShowRewardedVideo() LoadSplash()
// PlatformToast::Show("This is a Toast")    // a short message over the game, about 2 s
