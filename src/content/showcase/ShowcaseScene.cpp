// "Showcase": the landscape, the seven animals playing their clips, particles and a HUD.
#include "content/showcase/ShowcaseScene.h"

#include "content/ModelObjects.h"
#include "content/effects/Spray.h"
#include "content/showcase/ShowcaseBehaviours.h"
#include "content/ui/SpriteArt.h"
#include "content/ui/UiKit.h"
#include "content/world/AnimalArt.h"
#include "content/world/Landscape.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace prowl {
namespace {

// Plays every clip of the kind in turn, each twice (the death once), then starts over.
std::shared_ptr<const AnimatorController> CyclingController(AnimalKind kind) {
    const AnimalArt& art = AnimalArtFor(kind);
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = c->AddLayer("Base");
    // "howl" joins only for kinds that have the clip, and "die" stays last so that the cycle
    // restarts from "idle" after it.
    std::vector<std::string> order{"idle", "walk", "run", "attack", "eat"};
    if (art.Clip("howl")) order.push_back("howl");
    order.push_back("die");
    // All states are added before any transition, since a transition may name a state later in the
    // list and the last one names the first.
    for (auto& name : order) layer.AddState(name, art.Clip(name));
    for (size_t i = 0; i < order.size(); ++i) {
        // The modulo closes the ring: with six names, index 5 ("die") leads to 6 % 6 = 0 ("idle").
        const std::string& next = order[(i + 1) % order.size()];
        // Exit times count in clip lengths: 2.0 is two plays, and 1.5 carries the death half a
        // length past its single play before it blends on.
        layer.AddTransition(order[i], next).ExitTime(order[i] == "die" ? 1.5f : 2.0f).Blend(0.2f);
    }
    return c;
}

void BuildHud(Scene& s, SkyCycler& cycler) {
    GameObject& canvas = s.Spawn("HUD");
    canvas.Add<Canvas>([](Canvas& c) { c.sortingOrder = 10; });
    canvas.Add<RectTransform>().StretchToParent();

    // One row per stat bar. The name serves as object name, as tag and as the stem for the "Back"
    // and "Icon" objects, so it must be unique.
    struct Bar { const char* name; const char* icon; Color color; float fill; };
    const Bar bars[4] = {{"hp", "icon.heart", Color::Rgb(214, 64, 64), 0.9f},
                         {"hug", "icon.paw", Color::Rgb(222, 150, 60), 0.7f},
                         {"thr", "icon.glow", Color::Rgb(70, 140, 230), 0.55f},
                         {"ep", "icon.run", Color::Rgb(240, 210, 70), 0.35f}};
    for (int i = 0; i < 4; ++i) {
        // Rows step down by 36 from the top edge: -40, -76, -112, -148.
        float y = -40.0f - i * 36.0f;
        GameObject& back = UiElement(canvas, std::string(bars[i].name) + "Back", {0, 1}, {190, y}, {240, 24});
        back.Add<Image>([](Image& im) {
            im.sprite = PaintedSprite("rounded", 64, 16);
            im.color = Color{0, 0, 0, 0.45f};
        });
        // The bar is 4 smaller than its back in both directions, which leaves a dark rim of 2 on
        // each side.
        GameObject& bar = UiElement(back, bars[i].name, {0.5f, 0.5f}, {0, 0}, {236, 20});
        bar.SetTag(bars[i].name);
        // Add returns the new Image, so the fill is set after the lambda has made it a Filled
        // image.
        bar.Add<Image>([&](Image& im) {
            im.sprite = PaintedSprite("rounded", 64, 16);
            im.color = bars[i].color;
            im.type = ImageType::Filled;
            im.fillMethod = FillMethod::Horizontal;
        }).SetFillAmount(bars[i].fill);
        UiElement(canvas, std::string(bars[i].name) + "Icon", {0, 1}, {44, y}, {28, 28})
            .Add<Image>([&](Image& im) { im.sprite = PaintedSprite(bars[i].icon); });
    }
    UiElement(canvas, "lvtext", {1, 1}, {-110, -36}, {180, 40}).Add<Text>([](Text& t) {
        t.text = "LV.3  猎豹";
        t.fontSize = 28;
        t.alignment = TextAlign::MiddleRight;
    });
    GameObject& exp = UiElement(canvas, "exp", {1, 1}, {-130, -72}, {220, 14});
    exp.Add<Image>([](Image& im) {
        im.sprite = PaintedSprite("rounded", 64, 16);
        im.color = Color{0.1f, 0.1f, 0.1f, 0.6f};
    });
    exp.Add<Slider>().SetValue(0.6f);

    // Anchor {1, 0} is the lower right corner, so a negative x and a positive y move the button
    // inward.
    GameObject& sky = UiElement(canvas, "SkyBt", {1, 0}, {-90, 70}, {120, 120});
    sky.Add<Image>([](Image& im) {
        im.sprite = PaintedSprite("circle");
        im.color = Color{0.12f, 0.16f, 0.26f, 0.75f};
    });
    Button& skyButton = sky.Add<Button>([](Button& b) {
        b.spriteState.pressedSprite = PaintedSprite("ring");
    });
    UiElement(sky, "SkyIcon", {0.5f, 0.5f}, {0, 0}, {64, 64})
        .Add<Image>([](Image& im) { im.sprite = PaintedSprite("icon.moon"); });
    // "Toggle" must match the name that SkyCycler::Bind gives the operation.
    skyButton.BindOperation(cycler, "Toggle");

    GameObject& radial = UiElement(canvas, "Cooldown", {1, 0}, {-230, 60}, {90, 90});
    radial.Add<Image>([](Image& im) {
        im.sprite = PaintedSprite("circle");
        im.color = Color::Rgb(250, 250, 250, 0.8f);
        im.type = ImageType::Filled;
        im.fillMethod = FillMethod::Radial;
    }).SetFillAmount(0.65f);

    // Four bytes per pixel, red, green, blue and alpha, row after row: 32 * 32 * 4 = 4096 bytes.
    std::vector<uint8_t> pixels(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = &pixels[(y * 32 + x) * 4];
            // Squares of 8 pixels alternate. At x = 8, y = 0 the sum is 1 + 0, odd, which gives
            // the yellow; at x = 8, y = 8 it is 2, which gives the blue.
            bool check = ((x / 8) + (y / 8)) % 2;
            p[0] = check ? 240 : 60;
            p[1] = check ? 200 : 90;
            p[2] = check ? 80 : 160;
            p[3] = 255;
        }
    UiElement(canvas, "Banner", {0.5f, 1}, {0, -50}, {220, 70}).Add<RawImage>([&](RawImage& r) {
        // The buffer is moved out here, so pixels must not be read after this.
        r.texture = Sprite::FromPixels("banner", 32, 32, std::move(pixels));
    });
    UiElement(canvas, "Caption", {0.5f, 0}, {0, 30}, {900, 36}).Add<Text>([](Text& t) {
        t.text = "Prowl 展示：方向键绕动镜头，圆形按钮切换天空";
        t.fontSize = 20;
        t.alignment = TextAlign::MiddleCenter;
    });
}

void BuildShowcase(Scene& s) {
    const LandscapeArt& land = GameLandscape();
    SpawnLandscape(s, land);
    // Made before the HUD, because BuildHud binds its sky button to this object.
    SkyCycler& cycler = s.Spawn("SkyCycler").Add<SkyCycler>();

    // The whole show is arranged around the first spawn point, so the landscape must have at least
    // one.
    Vec3 centre = land.spawnPoints[0];
    GameObject& herd = s.Spawn("Animals");
    for (size_t i = 0; i < AllAnimalKinds.size(); ++i) {
        AnimalKind kind = AllAnimalKinds[i];
        // The 3 is the middle index of seven animals, which centres the row: index 0 stands at
        // -9.6, 3 at 0 and 6 at 9.6. Another number of kinds needs another middle.
        float x = (static_cast<float>(i) - 3.0f) * 3.2f;
        float z = 2.0f;
        GameObject& animal = s.Spawn(std::string(AnimalName(kind)), &herd);
        // The height is sampled at the animal's own spot and not at the centre, so each one stands
        // on the ground where the terrain slopes.
        animal.SetPosition({centre.x + x, land.field.HeightAt(centre.x + x, centre.z + z), centre.z + z});
        // The row fans out from 135 degrees for the first animal through 180 to 225 for the last.
        animal.SetRotation(Quat::AngleAxis(180 + 15.0f * (static_cast<float>(i) - 3.0f), Vec3::Up()));
        SpawnModel(AnimalArtFor(kind).model, animal);
        // Each animal gets its own controller, since the clips and the presence of "howl" depend
        // on the kind.
        animal.Add<Animator>([&](Animator& a) { a.controller = CyclingController(kind); });
    }

    GameObject& cam = s.Spawn("Main Camera");
    cam.SetTag("MainCamera");
    cam.Add<Camera>();
    cam.Add<ShowcaseCamera>([&](ShowcaseCamera& c) { c.centre = centre; });

    GameObject& fire = s.Spawn("Embers");
    fire.SetPosition(centre + Vec3{-9, 0.2f, -4});
    // At 30 particles a second living 1.6 seconds, about 48 embers are alive at once. The end
    // colour has zero alpha, so they fade out instead of vanishing.
    AddSpray(fire, {.rate = 30, .lifetime = 1.6f, .speed = 1.5f, .spread = 15, .size = 0.35f, .endSize = 0.05f,
                    .start = Color::Rgb(255, 170, 60), .end = {1, 0.2f, 0.05f, 0}, .additive = true});
    GameObject& splash = s.Spawn("Splash");
    splash.SetPosition(centre + Vec3{9, 0.5f, -4});
    // Rate 0 means the emitter gives off nothing by itself; the Burster added below supplies the
    // drops. With its default period of 2 seconds, a burst living 1.2 seconds is gone before the
    // next.
    AddSpray(splash, {.rate = 0, .lifetime = 1.2f, .speed = 4, .spread = 35, .gravity = 9, .size = 0.2f, .endSize = 0.1f,
                      .start = Color::Rgb(200, 230, 255), .end = {0.7f, 0.85f, 1, 0}});
    splash.Add<Burster>();

    BuildHud(s, cycler);
}

}  // namespace

void RegisterShowcase() {
    SceneManager::Register({"Showcase", BuildShowcase, [](LoadProgress& p) {
                                GameLandscape();
                                p.Set(0.6f);
                                // The returned art is dropped; the loop runs the art step for
                                // every kind during loading, and BuildShowcase asks for the same
                                // art again.
                                for (AnimalKind kind : AllAnimalKinds) AnimalArtFor(kind);
                                p.Set(1);
                            }});
}

}  // namespace prowl
