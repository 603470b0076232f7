// Presentation behaviours: self-removal, spinning, facing, the pulse, the mission sky, the
// particle demo's caption and spawner, scene loads, and the floating numbers over animals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkySettings.h"
#include "engine/ui/Text.h"
#include "game/CaseName.h"
#include "game/flow/StaticClass.h"
#include "game/presentation/Billboad.h"
#include "game/presentation/EffectSpawner.h"
#include "game/presentation/FloatingNumbers.h"
#include "game/presentation/FontsAlpha.h"
#include "game/presentation/GetActivePArticleSystemName.h"
#include "game/presentation/LoadExamples.h"
#include "game/presentation/LookAt.h"
#include "game/presentation/Rotators.h"
#include "game/presentation/SC_Billboard.h"
#include "game/presentation/SelfRemoval.h"
#include "game/presentation/skyboxchanger.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// Runs each presentation behaviour in a small world of its own for a set number of frames, then
// reads back transforms, colours, texts or the log. Time moves only through RunFrames, so expected
// values follow from speed times simulated seconds. Mission, scene and template settings are kept
// in static state outside the world, while the demo world adds and removes its own log sink.
constexpr float Dt = 1.0f / 60.0f;

// Rounds to the nearest whole frame, since truncating could lose one when the quotient lands just
// under an integer: 0.9 s at 1/144 s is 129.6 and runs 130 frames.
void RunSeconds(World& w, float seconds, float dt = Dt) { w.RunFrames(static_cast<int>(std::lround(seconds / dt)), dt); }

/// Degrees between two rotations.
float AngleBetween(Quat a, Quat b) { return 2 * std::acos(std::min(1.0f, std::fabs(Dot(a, b)))) * Rad2Deg; }

GameObject& MainCamera(World& w, Vec3 at) {
    GameObject& camera = w.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    camera.SetPosition(at);
    camera.Add<Camera>();
    return camera;
}

struct RemovalCase {
    const char* name;
    // Adds the component under test, so one test body serves every kind.
    std::function<void(GameObject&)> add;
    float kept, gone;  ///< seconds after which it still exists, and after which it is gone
};
class SelfRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(SelfRemoval, GoesWhenItsTimeIsUp) {
    World w;
    GameObject& effect = w.Spawn("Effect");
    GetParam().add(effect);
    // A kept time of 0 runs no frames, so this check then sees the object before its first frame.
    RunSeconds(w, GetParam().kept);
    EXPECT_NE(w.Find("Effect"), nullptr);
    // Runs only the remainder, since the world has already advanced by the kept time: 1.95 s is
    // 117 frames and the other 0.1 s is 6, either side of the 120 that make 2 s.
    RunSeconds(w, GetParam().gone - GetParam().kept);
    EXPECT_EQ(w.Find("Effect"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SelfRemoval,
    testing::Values(RemovalCase{"LifeTimeByDefault", [](GameObject& o) { o.Add<LifeTime>(); }, 1.95f, 2.05f},
                    RemovalCase{"LifeTimeSet", [](GameObject& o) { o.Add<LifeTime>([](LifeTime& l) { l.lifeTime = 0.5f; }); }, 0.45f, 0.55f},
                    RemovalCase{"SpellDurationZeroEndsWithTheFirstFrame", [](GameObject& o) { o.Add<SC_SpellDuration>(); }, 0, Dt},
                    RemovalCase{"DestroySelf", [](GameObject& o) { o.Add<DestroySelf>(); }, 1.95f, 2.05f}),
    CaseName());

class RotatorRate : public testing::TestWithParam<float> {};

// At 100° a second, 0.9 s gives 90°. That is 27 frames at 1/30 s, 54 at 1/60 s and 130 at 1/144 s,
// where rounding to whole frames gives about 90.3°, still within the half degree allowed.
TEST_P(RotatorRate, TurnsOneHundredDegreesASecondAtAnyFrameRate) {
    World w;
    GameObject& yawing = w.Spawn("Pickup");
    yawing.Add<RotatorY>();
    GameObject& rolling = w.Spawn("Wheel");
    rolling.Add<RotatorZ>();
    w.RunFrames(1, GetParam());  // the first frame starts the behaviours
    // Measured from here, so whatever the starting frame turned does not count.
    const Quat yaw0 = yawing.Rotation(), roll0 = rolling.Rotation();
    RunSeconds(w, 0.9f, GetParam());
    EXPECT_NEAR(AngleBetween(yaw0, yawing.Rotation()), 90, 0.5f);
    EXPECT_NEAR(std::fabs(yawing.Up().y), 1, 1e-4f) << "about its own up";
    EXPECT_NEAR(AngleBetween(roll0, rolling.Rotation()), 90, 0.5f);
    EXPECT_NEAR(rolling.Forward().z, 1, 1e-4f) << "about its own forward";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, RotatorRate, testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144));

TEST(LookAt, FacesItsTargetAndWithoutOneStaysAsItIs) {
    World w;
    GameObject& arrow = w.Spawn("GuideArrow");
    // A heading other than zero, so that a reset to the identity rotation would show.
    arrow.SetRotation(Quat::AngleAxis(30, Vec3::Up()));
    LookAt& look = arrow.Add<LookAt>();
    w.RunFrames(3, Dt);
    EXPECT_NEAR(arrow.Rotation().Yaw(), 30, 1e-3f);

    GameObject& goal = w.Spawn("Goal");
    goal.SetPosition({-10, 0, 0});
    // Assigned while the behaviour is already running: the next frame must pick it up and turn the
    // arrow from 30° to the goal on −x.
    look.lookAt = goal;
    w.RunFrames(1, Dt);
    EXPECT_NEAR(arrow.Forward().x, -1, 1e-4f);
}

TEST(Billboad, RisesTwoUnitsASecondFacingTheCameraAndGoesTwoSecondsAfterItsFirstFrame) {
    World w;
    GameObject& camera = MainCamera(w, {0, 5, -10});
    camera.SetRotation(Quat::Euler(20, 15, 0));
    GameObject& label = w.Spawn("FloatingLabel");
    label.Add<Billboad>();
    RunSeconds(w, 1);
    // The tolerance covers one frame of rising, 2 / 60 ≈ 0.033 units, because the first frame may
    // only start the behaviour.
    EXPECT_NEAR(label.Position().y, 2, 0.05f);
    EXPECT_NEAR(AngleBetween(label.Rotation(), camera.Rotation()), 0, 1e-2f);
    // Total time is now 1.9 s, and 2.1 s after the next run, so the removal has to fall between
    // the two checks.
    RunSeconds(w, 0.9f);
    EXPECT_NE(w.Find("FloatingLabel"), nullptr);
    RunSeconds(w, 0.2f);
    EXPECT_EQ(w.Find("FloatingLabel"), nullptr);
}

TEST(SC_Billboard, TurnsItsForwardAxisToTheCameraAfterEveryFrame) {
    World w;
    MainCamera(w, {0, 0, -10});
    GameObject& sign = w.Spawn("Rune");
    // Level with the camera and 10 units to its right, so facing it means looking along −x. Unlike
    // Billboad, which takes on the camera's rotation, this one aims at the camera's position.
    sign.SetPosition({10, 0, -10});
    sign.Add<SC_Billboard>();
    w.RunFrames(1, Dt);
    EXPECT_NEAR(sign.Forward().x, -1, 1e-4f);
}

TEST(FontsAlpha, PulsesWithGameTimeKeepingTheColour) {
    // The alpha is a triangle wave with a period of 2 s: it rises for one second and falls for the
    // next. At 3.25 s the phase is 1.25, which gives 1 − 0.25 = 0.75.
    for (auto [at, alpha] : {std::pair{0.0, 0.0f}, std::pair{0.5, 0.5f}, std::pair{1.0, 1.0f}, std::pair{1.5, 0.5f},
                             std::pair{2.0, 0.0f}, std::pair{3.25, 0.75f}})
        EXPECT_NEAR(FontsAlpha::AlphaAt(at), alpha, 1e-5f) << at;
    World w;
    Text& hint = w.Spawn("ClickHint").Add<Text>([](Text& t) { t.color = Color{0.2f, 0.4f, 0.6f, 1}; });
    hint.Object().Add<FontsAlpha>();
    RunSeconds(w, 0.5f);
    // Compared at the current game time rather than with a fixed number; the 0.3 floor below then
    // fails a text left fully transparent.
    EXPECT_NEAR(hint.color.a, FontsAlpha::AlphaAt(Time::GameTime()), 1e-5f);
    EXPECT_GT(hint.color.a, 0.3f);
    EXPECT_EQ(hint.color.r, 0.2f);
    EXPECT_EQ(hint.color.b, 0.6f);
}

struct SkyCase {
    const char* name;
    int mission;
    bool night;
    // Expected intensities of the first and second light in dlights.
    float sun, fill;
};
class MissionSky : public testing::TestWithParam<SkyCase> {};

TEST_P(MissionSky, IsNightInFourSevenEightAndNine) {
    World w;
    // Static state that the sky changer reads and that outlives this world, hence the Reset at the
    // end.
    StaticClass::levelIndex = GetParam().mission;
    SkySettings& day = w.Spawn("DaySky").Add<SkySettings>();
    SkySettings& night = w.Spawn("NightSky").Add<SkySettings>([](SkySettings& s) { s.night = true; });
    GameObject& sun = w.Spawn("Sun");
    sun.Add<Light>();
    GameObject& fill = w.Spawn("FillLight");
    fill.Add<Light>();
    w.Spawn("skyboxchanger").Add<skyboxchanger>([&](skyboxchanger& c) {
        c.dayskybox = day;
        c.nightskybox = night;
        // Order matters: the first light gets 2 by day and 0.5 by night, the second 0.5 and 0.
        c.dlights = {sun, fill};
    });
    w.RunFrames(1, Dt);
    EXPECT_EQ(night.IsEnabled(), GetParam().night);
    EXPECT_EQ(day.IsEnabled(), !GetParam().night);
    EXPECT_EQ(sun.Get<Light>()->intensity, GetParam().sun);
    EXPECT_EQ(fill.Get<Light>()->intensity, GetParam().fill);
    StaticClass::Reset();
}

// Five and Ten come right after the night missions four and nine, so a bound off by one would
// show. Mission 0 falls back to day.
INSTANTIATE_TEST_SUITE_P(Missions, MissionSky,
                         testing::Values(SkyCase{"Five", 5, false, 2, 0.5f}, SkyCase{"Eight", 8, true, 0.5f, 0},
                                         SkyCase{"Four", 4, true, 0.5f, 0}, SkyCase{"Nine", 9, true, 0.5f, 0},
                                         SkyCase{"Ten", 10, false, 2, 0.5f}, SkyCase{"OutOfRange", 0, false, 2, 0.5f}),
                         CaseName());

struct DemoWorld {
    World w;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    EffectSpawner& spawner = w.Spawn("multiParticleSystemSpawner").Add<EffectSpawner>([](EffectSpawner& e) {
        e.effects = {{"EffectFire", "火焰"}, {"EffectSmoke", "浓烟"}, {"EffectRain", "下雨"}};
    });
    // The spawner member is built before this body runs, so it exists before its templates are
    // registered. That works because it makes its first effect only once a frame runs.
    DemoWorld() {
        Debug::AddSink(log);
        for (const char* name : {"EffectFire", "EffectSmoke", "EffectRain"})
            Templates::Register({name, [](GameObject& o) { o.Add<SC_SpellDuration>(); }});
    }
    // The sink is registered with the global log, not the world, and would go on collecting other
    // tests' lines if left there.
    ~DemoWorld() { Debug::RemoveSink(log); }
};

TEST(EffectSpawner, SelectsRoundTheListAndMakesTheSelectedEffect) {
    DemoWorld t;
    t.w.RunFrames(1, Dt);
    EXPECT_NE(t.w.Find("EffectFire"), nullptr);
    // Previous wraps from index 0 to 2 and makes the effect at once, with no frame in between. The
    // two Next calls then go 2 → 0 → 1.
    t.spawner.Previous();
    EXPECT_EQ(t.spawner.SelectedIndex(), 2);
    EXPECT_EQ(t.spawner.SelectedName(), "下雨");
    EXPECT_NE(t.w.Find("EffectRain"), nullptr);
    t.spawner.Next();
    t.spawner.Next();
    EXPECT_EQ(t.spawner.SelectedIndex(), 1);
}

TEST(GetActivePArticleSystemName, WritesTheSelectedEffectAndTheCountEveryFrame) {
    DemoWorld t;
    Text& caption = t.w.Spawn("Caption").Add<Text>();
    caption.Object().Add<GetActivePArticleSystemName>([&](GetActivePArticleSystemName& g) {
        g.multiParticleSystemSpawner = t.spawner;
    });
    t.w.RunFrames(1, Dt);
    t.spawner.Next();
    t.w.RunFrames(1, Dt);
    // The caption counts from one, so index 1 of three effects reads "2 / 3".
    EXPECT_EQ(caption.text,
              "2 / 3 \n浓烟\n\nThe totale effects number is 15, it's higher than 3.\nI Only putted 3 effects\nto be "
              "Spawned by Click in this Demo.");
    EXPECT_TRUE(t.log->Lines().empty());
}

TEST(GetActivePArticleSystemName, SaysWhatItLacks) {
    DemoWorld t;
    t.w.Spawn("Caption").Add<GetActivePArticleSystemName>();
    // Two frames but one line for each missing piece: the complaints are not repeated every frame.
    t.w.RunFrames(2, Dt);
    EXPECT_EQ(t.log->Lines(), (std::vector<std::string>{"Add a Text component to the game object",
                                                         "The field 'multiParticleSystemSpawner' is not assigned"}));
}

TEST(LoadExamples, LoadsTheSceneNamedAtTheEndOfTheFrame) {
    World w;
    // With the scene prepared inline, the single frame below is enough to make it active.
    w.Scenes().SetPrepareInline(true);
    SceneManager::Register({"Effects", [](Scene& s) { s.Spawn("Stage"); }, nullptr});
    w.Spawn("LoadExamples").Add<LoadExamples>().LoadExample("Effects");
    w.RunFrames(1, Dt);
    EXPECT_EQ(w.Scenes().ActiveSceneName(), "Effects");
    EXPECT_NE(w.Find("Stage"), nullptr);
}

TEST(FloatingNumbers, FloatTheHealthLostAndTheExperiencePaidOverTheAnimal) {
    WildWorld t;
    // The text sits on a child of the label, so the height check below has to read the text's
    // parent.
    Templates::Register({"FloatingLabel", [](GameObject& o) { o.GetWorld().Spawn("Label", &o).Add<Text>(); }});
    Pig& pig = t.Animal<Pig>({0, 0, 20});
    t.w.Spawn("FloatingNumbers").Add<FloatingNumbers>();
    t.w.RunFrames(2, Frame);
    // The number drops its fraction: 12.4 lost shows as "-12".
    pig.Hurted(12.4f);
    t.w.RunFrames(1, Frame);
    ASSERT_EQ(t.w.FindAllOfType<Text>().size(), 1u);
    const Text& damage = *t.w.FindAllOfType<Text>()[0];
    EXPECT_EQ(damage.text, "-12");
    EXPECT_EQ(damage.color, FloatingNumbers::DamageColor);
    EXPECT_NEAR(damage.Object().Parent()->Position().y, 1.8f, 1e-4f);

    pig.Hurted(1000);
    // The experience is paid some time after the death, so the run must be long enough to reach it
    // yet short enough for its label still to be there.
    RunSeconds(t.w, 2, Frame);
    bool paid = false;
    // Damage labels may be floating as well, so every text is searched. The reward is drawn per
    // animal, so the expected string comes from DieExp(): a draw of 12 gives "+12 经验".
    for (const Text* text : t.w.FindAllOfType<Text>()) paid = paid || text->text == "+" + std::to_string(pig.DieExp()) + " 经验";
    EXPECT_TRUE(paid);
}

}  // namespace
}  // namespace prowl::test
