// The cheat-sheet of Prowl.h, walked line by line: every call it lists is made once, in its order.
// Read it beside the sheet. A call renamed, removed or reshaped breaks this file, so the sheet
// cannot drift from the engine; only the sheet's own includes are used, as a behaviour's are.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Prowl.h"
#include "platform/Preferences.h"
#include "platform/PlatformToast.h"
#include "platform/ScriptedAdverts.h"
#include "platform/ScriptedHost.h"

namespace prowl::test {
namespace {

// ---- a behaviour --------------------------------------------------------------------------------
class Move : public Behaviour {
    PROWL_COMPONENT(Move, Behaviour)
public:
    // Written in two ways below: by the initialiser passed to Add, and by SendMessage through
    // SetInterval.
    float atkInterval = 1;
    int pauses = 0, ticks = 0;
    // Set by the last statement of Blink and ShowCloseButton, so the test can tell from outside
    // whether a routine ran to its end.
    bool blinked = false, closed = false;
    std::shared_ptr<PendingOperation> asyncOperation;

    void Pause() { ++pauses; }
    void Tick() { ++ticks; }
    void SetInterval(float seconds) { atkInterval = seconds; }
    // The strings here are the names by which the test reaches these methods: Invoke asks for
    // "Tick", SendMessage for "SetInterval" and the button for "Pause". Renaming one here means
    // renaming it there.
    static void Bind(Binder& b) {
        b.Field("atkInterval", &Move::atkInterval);
        b.Operation("Pause", &Move::Pause);
        b.Operation("Tick", &Move::Tick);
        b.Operation("SetInterval", &Move::SetInterval);
    }

    // Every hook the sheet names, in the shape it gives them (`override` holds them to it).
    void Awake() override {}
    void OnEnable() override {}
    void Start() override {}
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    // The casts to void use the argument without doing anything, so each accessor has to exist for
    // the file to compile.
    void OnTriggerEnter(Collider& other) override { (void)other.Object(); }
    void OnTriggerStay(Collider& other) override { (void)other.Object(); }
    void OnTriggerExit(Collider& other) override { (void)other.Object(); }
    void OnCollisionEnter(const Collision& collision) override { (void)collision.object; }
    void OnPointerDown(const PointerEvent& e) override { (void)e.pointerId; }
    void OnPointerUp(const PointerEvent& e) override { (void)e.isClick; }

    // Goes through the waits one after another. The first counts game time, so while the time
    // scale is 0 the routine does not get past it.
    Routine Blink() {
        co_await WaitSeconds(0.5);
        co_await NextFrame();
        co_await EndOfFrame();
        co_await NextPhysicsStep();
        // The member is read when the routine arrives here, not when it is started, so it must
        // still be set by then.
        co_await WaitFor(asyncOperation);
        blinked = true;
    }
    // Counts real time, so it finishes even while the game is paused.
    Routine ShowCloseButton() {
        co_await WaitUnscaledSeconds(2);
        closed = true;
    }
};

/// What a routine waits for in WaitFor: here one that is already over.
struct Finished : PendingOperation {
    bool IsDone() const override { return true; }
};

/// Stands for the game's heavy scene art.
struct LandscapeArt {
    // The default differs from the 3 that the test's maker function returns, which shows where the
    // value came from.
    int detail = 0;
};

/// idle -> walk on the bool "walk"; a "howl" trigger and a "speed" float besides.
std::shared_ptr<const AnimatorController> WolfController() {
    // Every call builds a new controller, so the animators in the test share none.
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("walk");
    c->AddTrigger("howl");
    c->AddFloat("speed");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("idle");
    base.AddState("walk");
    base.AddTransition("idle", "walk").When("walk", true);
    return c;
}

TEST(ProwlCheatSheet, EveryListedCallIsMadeInTheSheetsOrder) {
    // Declared first, so it outlives every reference taken below. The free calls further down,
    // such as Spawn and Find, name no world and act on this one.
    World world;
    // A scene with nothing in it: after a switch to it, what remains is what was kept on purpose.
    SceneManager::Register({"Menu", {}, {}});
    // The tag set here is what lets FindAllWithTag find the instantiated copy further down.
    Templates::Register({"task1", [](GameObject& root) { root.SetTag("pig"); }});
    Move& move = world.Spawn("Manager").Add<Move>();
    GameObject& panel = world.Spawn("Panel");
    GameObject& label = world.Spawn("Label", &panel);

    // ---- objects
    GameObject& o = move.Object();
    EXPECT_EQ(o.Name(), "Manager");
    o.SetName("GameManager");
    EXPECT_EQ(o.Tag(), "Untagged");
    o.SetTag("hp");
    EXPECT_TRUE(o.CompareTag("hp"));

    EXPECT_TRUE(label.ActiveSelf() && label.ActiveInHierarchy());
    // Hiding the parent changes the label's state in the hierarchy. The panel is shown again at
    // once because later lookups go through it.
    panel.SetActive(false);
    EXPECT_FALSE(label.ActiveInHierarchy());
    panel.SetActive(true);

    EXPECT_EQ(label.Parent(), &panel);
    // The icon becomes a grandchild of the panel, which is why the panel's child count stays at 1.
    world.Spawn("Icon").SetParent(&label, false);
    EXPECT_EQ(panel.ChildCount(), 1u);
    EXPECT_EQ(&panel.Child(0), &label);
    EXPECT_EQ(panel.FindChild("Label/Icon"), panel.FindInDescendants("Icon"));

    EXPECT_EQ(o.Position(), Vec3{});
    o.SetPosition({0, 0, -2});
    EXPECT_EQ(o.Rotation(), Quat{});
    o.SetRotation(Quat::Euler(0, 45, 0));
    EXPECT_EQ(o.LocalScale(), Vec3::One());
    o.SetLocalScale({2, 2, 2});

    o.Translate({0, 0, 1});
    o.RotateYaw(-45);
    // The target is given relative to the object's own position, so it ends up facing +z whatever
    // the moves and turns above left behind. The scale of 2 does not lengthen the axes checked
    // next.
    o.LookAt(o.Position() + Vec3{0, 0, 10});
    // Facing +z, the engine's +x is on the right and +y up.
    EXPECT_NEAR(o.Forward().z, 1, 1e-5f);
    EXPECT_NEAR(o.Right().x, 1, 1e-5f);
    EXPECT_NEAR(o.Up().y, 1, 1e-5f);

    Move& labelMove = label.Add<Move>([](Move& m) { m.atkInterval = 2; });
    EXPECT_EQ(label.Get<Move>(), &labelMove);
    EXPECT_EQ(label.GetAll<Move>().size(), 1u);
    // Panel and Icon carry no Move themselves. The label between them does, so one search must go
    // down and the other up to reach the same component.
    EXPECT_EQ(panel.GetInChildren<Move>(), &labelMove);
    EXPECT_EQ(label.FindChild("Icon")->GetInParent<Move>(), &labelMove);

    GameObject& pig = Spawn("Pig", &panel);
    pig.SetTag("pig");
    GameObject& task = Instantiate(*Templates::Load("task1"), {1, 0, 0}, Quat{}, &panel);
    EXPECT_EQ(task.Parent(), &panel);

    GameObject& carcass = Spawn("Carcass");
    // The object lives on until the end of the frame, so the Ref made from it a few lines below
    // still starts from a live object.
    Destroy(carcass);
    Destroy(Spawn("Bones"), 5);
    // Removes the component alone; the pig itself has to survive, as the checks after the frame
    // show.
    Destroy(pig.Add<Move>());
    DontDestroyOnLoad(o);   // the manager lives on through the scene switches below
    // A Ref turns false once its object is destroyed. The plain reference carcass has no such
    // check and must not be used after the frame.
    Ref<GameObject> gone(carcass);
    Ref<GameObject> kept(pig);
    world.RunFrames(1);     // destructions happen at the end of the frame
    EXPECT_FALSE(gone);
    if (kept) kept->SetName("Piglet");
    EXPECT_EQ(pig.Name(), "Piglet");
    EXPECT_EQ(pig.Get<Move>(), nullptr);

    // ---- lookup
    EXPECT_EQ(Find("GameManager"), &o);
    EXPECT_EQ(Find("Panel/Label"), &label);
    EXPECT_EQ(FindWithTag("hp"), &o);
    // The order matters in this comparison: the spawned pig comes before the instantiated task.
    EXPECT_EQ(FindAllWithTag("pig"), (std::vector<GameObject*>{&pig, &task}));
    EXPECT_EQ(FindOfType<Move>(), &move);
    // The manager's and the label's. The one added to the pig was destroyed above and no longer
    // counts.
    EXPECT_EQ(FindAllOfType<Move>().size(), 2u);
    // The argument travels as text and arrives in SetInterval as the float 0.5. The result of 1
    // matches the one Move on the object.
    EXPECT_EQ(SendMessage(o, "SetInterval", "0.5"), 1);
    EXPECT_EQ(move.atkInterval, 0.5f);

    // ---- time
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
    // Taken before the pause, to show that three frames at scale 0 add to the frame count but not
    // to the game time.
    const double gameTime = Time::GameTime();
    const uint64_t frames = Time::FrameCount();
    EXPECT_EQ(Time::Scale(), 1);
    Time::SetScale(0);
    world.RunFrames(3);
    EXPECT_EQ(Time::GameTime(), gameTime);
    EXPECT_EQ(Time::FrameCount(), frames + 3);
    GameObject& cover = Spawn("Cover");
    cover.Add<HoldsGameTime>();
    EXPECT_TRUE(Time::Held());
    Destroy(cover);
    // The hold lasts as long as the component, and destruction waits for the end of the frame, so
    // Held changes after this frame and not at Destroy.
    world.RunFrames(1);
    EXPECT_FALSE(Time::Held());

    // ---- scheduled calls and routines (still paused: scheduled calls and timed waits hold)
    move.Invoke("Tick", 0.5f);
    move.CancelInvoke("Tick");
    EXPECT_FALSE(move.IsInvoking("Tick"));

    // Must be set before Blink gets to its last wait. Being finished already, it does not hold the
    // routine up.
    move.asyncOperation = std::make_shared<Finished>();
    move.StartRoutine(move.Blink());
    move.StartRoutine(move.ShowCloseButton());
    // At 60 frames a second 2 s are 120 frames, which leaves 10 to spare. Blink is still in its
    // first wait, as no game time passes.
    world.RunFrames(130);   // a little over 2 s of real time
    EXPECT_FALSE(move.blinked);
    EXPECT_TRUE(move.closed);
    Time::SetScale(1);
    // 40 frames are about 0.67 s: 30 for Blink's half second, the rest for its frame, physics and
    // operation waits.
    world.RunFrames(40);
    EXPECT_TRUE(move.blinked);
    move.StopAllRoutines();
    Animator& popIn = Spawn("Dialog").Add<Animator>([](Animator& a) { a.controller = WolfController(); });
    popIn.unscaledTime = true;

    // ---- scenes
    World::Current().Scenes().LoadScene("Menu");
    // The switch destroys panel, label, pig and task, so their references must not be used from
    // here on. The manager was kept, so o and move stay valid.
    world.RunFrames(1);
    auto op = World::Current().Scenes().LoadSceneAsync("Menu");
    // With activation held back, loading stops at 0.9 and the operation does not count as done,
    // however many frames run.
    op->SetAllowSceneActivation(false);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(World::Current().Scenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(Find("Panel"), nullptr);
    EXPECT_EQ(Find("GameManager"), &o);
    const LandscapeArt& art = SceneAssets::Current().GetOrMake<LandscapeArt>([] { return LandscapeArt{3}; });
    EXPECT_EQ(art.detail, 3);
    SceneAssets::Current().Upload(std::make_shared<const Mesh>());

    // ---- physics
    GameObject& ground = Spawn("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at height 0 and it reaches 10 m from
    // the origin along x and z. The character and both queries below rely on that.
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>([](BoxCollider& b) { b.size = {20, 1, 20}; });
    BoxCollider& collider = Spawn("Pond").Add<BoxCollider>();
    collider.isTrigger = true;
    collider.sensesTag = "Player";
    collider.SetEnabled(false);

    Rigidbody& body = Spawn("Rock").Add<Rigidbody>();
    body.useGravity = false;
    Spawn("Gate").Add<Rigidbody>().isKinematic = true;
    body.mass = 2;
    EXPECT_EQ(body.Velocity(), Vec3{});
    body.SetVelocity({0, 0, 1});
    body.AddForce({0, 0, 10});
    // All the pushes point along +z. On a mass of 2 this impulse alone adds 10 / 2 = 5 to the
    // speed of 1 set above, and the blast 1 m behind the rock pushes the same way.
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    body.AddExplosionForce(100, {0, 0, -1}, 5, 0);
    world.RunFrames(1);
    EXPECT_GT(body.Velocity().z, 1);

    CharacterController& controller = Spawn("Player").Add<CharacterController>();
    controller.Object().SetPosition({5, 1.01f, 0});
    // Moving down into the ground's top is what makes the controller grounded; it starts just
    // above it.
    controller.Move({0, -0.5f, 0});
    controller.SimpleMove({1, 0, 0});
    EXPECT_TRUE(controller.IsGrounded());

    RaycastHit hit;
    // The spot lies within the ground's edges and away from the player at x = 5 and the objects
    // left at the origin, so the ground is the one collider both queries should report.
    EXPECT_TRUE(Physics::Raycast({-5, 0, 5}, Vec3{0, -1, 0}, 0.5f, &hit));   // from a point on the ground
    EXPECT_EQ(hit.object, &ground);
    EXPECT_EQ(Physics::OverlapSphere({-5, 0, 5}, 0.5f), std::vector<Collider*>{ground.Get<BoxCollider>()});

    // ---- UI
    GameObject& canvas = Spawn("Canvas");
    canvas.Add<Canvas>();
    Image& image = Spawn("HpBar", &canvas).Add<Image>([](Image& i) { i.type = ImageType::Filled; });
    // Fill amounts above 1 are clamped, so 1.5 reads back as 1.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    Text& text = Spawn("Level", &canvas).Add<Text>();
    text.text = "LV.3";
    Slider& slider = Spawn("Volume", &canvas).Add<Slider>();
    slider.SetValue(0.5f);
    GameObject& pause = Spawn("PauseButton", &canvas);
    // No position is given: the button sits at the canvas's centre, where the tap below is aimed.
    RectTransform& rect = pause.Add<RectTransform>();
    rect.sizeDelta = {80, 80};
    pause.Add<Image>();
    Button& button = pause.Add<Button>();
    int clicks = 0;
    // Two listeners of different kinds, a lambda and an operation bound by name. One tap must run
    // each of them once. The lambda holds clicks by reference, so that variable has to live as
    // long as taps can arrive.
    button.AddListener([&clicks] { ++clicks; });
    button.BindOperation(move, "Pause");
    EXPECT_TRUE(button.interactable);
    const Vec2 middle{640, 360};   // the canvas's centre on the default 1280 × 720 screen
    UISystem::Current().Tap(middle);
    // The tap is handled during the frame, so the counters are read after it.
    world.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(move.pauses, 1);
    EXPECT_EQ(UISystem::Current().HitTest(middle), &pause);
    EXPECT_TRUE(UISystem::Current().IsHittable(&pause));
    EXPECT_EQ(UISystem::Current().ScreenCenterOf(pause), middle);
    GameObject& window = Spawn("SkinWindow", &canvas);
    window.Add<RectMask>();
    GameObject& strip = Spawn("SkinStrip", &window);
    strip.Add<DragStrip>();

    // ---- rendering: a camera drawing into a picture, layers
    auto view = Sprite::RenderTarget("skinPreview", 512, 512);
    Camera& cam = Spawn("PreviewCamera").Add<Camera>();
    cam.targetTexture = view;
    cam.cullingMask = Layers::Only(Layers::FirstPreview);
    EXPECT_TRUE(cam.DrawsToTexture());
    RawImage& rawImage = Spawn("Preview", &canvas).Add<RawImage>();
    rawImage.texture = view;
    GameObject& model = Spawn("Model");
    Spawn("Leg", &model);
    // The second argument carries the layer to children that exist already, here Leg. Tail,
    // spawned afterwards, takes the layer from its parent.
    model.SetLayer(Layers::FirstPreview, true);
    EXPECT_EQ(model.Child(0).Layer(), Layers::FirstPreview);
    EXPECT_EQ(Spawn("Tail", &model).Layer(), Layers::FirstPreview);
    Camera& mainCam = Spawn("MainCamera").Add<Camera>();
    // The counterpart of the preview camera's mask: the main camera leaves out the preview layers,
    // so the model shows up in the picture but not in the main view.
    mainCam.cullingMask = Layers::AllBut(Layers::Previews);
    EXPECT_FALSE(mainCam.Sees(Layers::FirstPreview));

    // ---- input
    ControlKit::Current().Hold("runButton");
    // A held button shows up in the queries after a frame has run, and the same goes for the key
    // pressed below.
    world.RunFrames(1);
    EXPECT_EQ(ControlKit::GetAxis("Vertical"), 0);
    EXPECT_TRUE(ControlKit::GetButton("runButton"));
    EXPECT_FALSE(ControlKit::GetButtonDown("jumpButton"));
    EXPECT_FALSE(ControlKit::GetButtonUp("eatButton"));
    Input::Current().PressKey(Key::W);
    world.RunFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));

    // ---- animation
    Animator& anim = Spawn("Wolf").Add<Animator>([](Animator& a) { a.controller = WolfController(); });
    anim.SetBool("walk", true);
    EXPECT_TRUE(anim.GetBool("walk"));
    anim.SetTrigger("howl");
    anim.ResetTrigger("howl");
    anim.SetFloat("speed", 2);
    // One frame is enough to go from idle to walk, and the transition is over within it, so the
    // animator is in no blend afterwards.
    world.RunFrames(1);
    EXPECT_EQ(anim.CurrentStateName(0), "walk");
    EXPECT_FALSE(anim.IsInTransition(0));
    EXPECT_GE(anim.NormalizedTime(0), 0);

    // ---- audio
    auto clip = AudioClip::FromFloats("growl", std::vector<float>(4410, 0.5f));
    AudioSource& source = Spawn("Voice").Add<AudioSource>([&](AudioSource& s) { s.SetClip(clip); });
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.SetPitch(0.6f);
    source.SetVolume(1);
    source.SetLoop(false);
    source.SetClip(clip);
    AudioListener::SetVolume(0);
    EXPECT_EQ(AudioListener::Volume(), 0);

    // ---- log and random
    const std::string TAG = "Wolf:";
    // Listens from just before the three messages to just after them, since the comparison below
    // demands exactly these lines. The text arrives without any mark of its level.
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    Debug::Log(TAG + " message");
    Debug::Warn(TAG + " warning");
    Debug::Error(TAG + " error");
    Debug::RemoveSink(capture);
    EXPECT_EQ(capture->Lines(), (std::vector<std::string>{"Wolf: message", "Wolf: warning", "Wolf: error"}));
    // The integer range leaves out its upper end, giving 0, 1 or 2, while the float range below
    // may return it.
    const int pick = Random::Range(0, 3);
    EXPECT_TRUE(pick >= 0 && pick < 3);
    const float share = Random::Range(0.0f, 1.0f);
    EXPECT_TRUE(share >= 0 && share <= 1);
    const Quat turn = Random::Rotation();
    // A rotation must have length 1, and the dot product with itself is the squared length.
    EXPECT_NEAR(Dot(turn, turn), 1, 1e-4f);

    // ---- preferences (a fresh store, and another after, so nothing reaches other tests)
    Prefs::Install(nullptr);
    // A key that was never set reads as 0, or as an empty text for strings, so HasKey is what
    // tells a missing key from a stored default.
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    Prefs::SetInt("GameCredits", 40);
    EXPECT_EQ(Prefs::GetString("SignData"), "");
    Prefs::SetString("SignData", "2026-03-02");
    EXPECT_TRUE(Prefs::HasKey("SignData"));
    Prefs::DeleteKey("SignData");
    const int gold = Prefs::GetInt("GameCredits"), pay = INT32_MAX;
    // One call sets two keys and deletes a third, which need not exist. Adding 40 to INT32_MAX
    // would overflow an int, so SaturatedSum stops at the limit; the check on INT32_MIN covers the
    // lower end.
    Prefs::Write({{"GameCredits", SaturatedSum(gold, pay)}, {"PlayerLevel", 0}, {"SignNum", Prefs::Deleted}});
    EXPECT_EQ(Prefs::GetInt("GameCredits"), INT32_MAX);
    EXPECT_EQ(SaturatedSum(INT32_MIN, -1), INT32_MIN);
    Prefs::Install(nullptr);

    // ---- host, adverts, toast (the scripted doubles, put back after)
    auto host = std::make_unique<ScriptedHost>();
    // Taken before ownership moves into Install, as the pointer is empty afterwards. Use it only
    // until Install(nullptr) puts the default back.
    ScriptedHost& called = *host;
    Host::Install(std::move(host));
    Host::Activity().Call("Reward", std::nullopt);
    EXPECT_TRUE(called.Called("Reward"));
    Host::Install(nullptr);
    auto adverts = std::make_unique<ScriptedAdverts>();
    ScriptedAdverts& requested = *adverts;
    Adverts::Install(std::move(adverts));
    Adverts::Service().LoadFullScreenVideo();
    Adverts::Service().ShowFullScreenVideo();
    Adverts::Service().LoadRewardedVideo();
    Adverts::Service().ShowRewardedVideo();
    Adverts::Service().LoadSplash();
    // One request for each of the five calls above, counted while the scripted double is still
    // installed.
    EXPECT_EQ(requested.Requests().size(), 5u);
    Adverts::Install(nullptr);
    PlatformToast::Show("This is a Toast");
    // The static Show ends up in the world's own toast service, where the text can be read back.
    EXPECT_EQ(world.Service<PlatformToast>().Current()->text, "This is a Toast");
}

}  // namespace
}  // namespace prowl::test
