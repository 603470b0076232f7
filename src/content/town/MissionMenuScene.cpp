// "MissionMenu": the panels of the rampage mode's menu, over a meadow, with the characters' preview.
#include "content/town/MissionMenuScene.h"

#include <array>
#include <string>
#include <vector>

#include "content/town/MissionCharacters.h"
#include "content/town/MissionUi.h"
#include "content/town/MissionSounds.h"
#include "content/town/MouseAsTouchRow.h"
#include "content/ui/UiKit.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingHandler.h"
#include "game/missions/BriefLine.h"
#include "game/missions/CharacterCard.h"
#include "game/missions/CharacterSelectionHandler.h"
#include "game/missions/CurrentMissionCaption.h"
#include "game/missions/LevelSelectionHandler.h"
#include "game/missions/MenuSceneHandler.h"
#include "game/presentation/UICompatibility.h"
#include "platform/PlayerSettings.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

using namespace MissionStyle;

// Lays out the rampage mode's menu: a meadow behind one canvas of panels, and a stage out of sight
// whose camera films the characters for a picture on that canvas. BuildMissionMenu spawns the
// MenuSceneHandler before the panels, since their buttons bind to it, and fills in its panel
// fields at the end, when the panels exist. Each helper builds one panel and returns its root. The
// order of the helpers counts twice: later panels need objects from earlier ones, and what is made
// later draws on top.
constexpr float MusicAtStart = 0.8f;  // StaticClass starts silent; the menu's slider brings the music in
const Vec2 Wide{280, 68};
// At -135 and 135 they cover 15 to 255 units either side of the middle, a gap of 30.
const Vec2 Half{240, 68};  // two side by side on a panel, with room between them

// The characters stand on a round stage far below the meadow, on a layer of their own; a
// camera draws them into a picture that the menu's image "characterPreview" shows.
constexpr int PreviewLayer = Layers::FirstPreview;
constexpr Vec3 StageAt{0, -500, 0};

// Fills `characters` with the plain deer at 0 and the spotted one at 1, the order that the
// selection handler and the name card are later given.
GameObject& Stage(Scene& s, GameObject& canvas, std::array<GameObject*, 2>& characters) {
    GameObject& stage = s.Spawn("PreviewStage");
    stage.SetPosition(StageAt);
    stage.SetLayer(PreviewLayer);  // every part spawned under it takes the layer
    GameObject& disc = s.Spawn("Pedestal", &stage);
    MeshBuilder b;
    // The top of this drum is at 0.15 + 0.15 = 0.3, the height at which the models are placed
    // below. Change one and the deer float or sink.
    b.Cylinder(1.6f, 1.7f, 0.3f, 24, Color::Rgb(120, 150, 90), Mat4::Translation({0, 0.15f, 0}));
    b.Cylinder(1.75f, 1.8f, 0.1f, 24, Color::Rgb(90, 80, 70), Mat4::Translation({0, 0.05f, 0}));
    disc.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = Share(b.Build()); });
    for (size_t i = 0; i < 2; ++i) {
        const MissionCharacter which = i == 0 ? MissionCharacter::Deer : MissionCharacter::SpottedDeer;
        GameObject& model = s.Spawn(std::string(MissionCharacterName(which)), &stage);
        model.SetLocalPosition({0, 0.3f, 0});
        // Unturned, a model faces +z, away from the preview camera at z = -4.4. Half a turn would
        // face it head on; 140 degrees stops 40 short for a three-quarter view.
        model.SetLocalRotation(Quat::AngleAxis(-140, Vec3::Up()));
        BuildCharacterPreview(model, which);
        characters[i] = &model;
    }
    // Just the first is on show at the start, which matches the name and status the card is built
    // with.
    characters[1]->SetActive(false);

    // Square like the 600 by 600 image that shows it, so the picture is not stretched.
    const SpriteHandle view = Sprite::RenderTarget("missionCharacterPreview", 640, 640);
    GameObject& camera = s.Spawn("PreviewCamera", &stage);
    camera.SetLocalPosition({0, 1.6f, -4.4f});
    // Looking 12 degrees down from 1.6 high and 4.4 away, the view's centre meets the stage's axis
    // at about 1.6 - 0.94 = 0.66, the height of the deer's body.
    camera.SetLocalRotation(Quat::Euler(12, 0, 0));
    camera.Add<Camera>([&](Camera& c) {
        c.targetTexture = view;
        c.cullingMask = Layers::Only(PreviewLayer);
        // Clears to transparent, so the menu's own background shows around the deer.
        c.clearColor = Color{0, 0, 0, 0};
    });
    GameObject& image = UiElement(canvas, "characterPreview", {0.5f, 0.5f}, {270, 20}, {600, 600});
    image.Add<RawImage>([&](RawImage& r) {
        r.texture = view;
        // The picture covers x from -30 to 570, where the arrow buttons at 40 and 500 also lie; it
        // must not take their presses.
        r.raycastTarget = false;
    });
    // Returns the picture on the canvas, not the stage in the world. Whoever hides what the
    // callers name `stage` hides the picture, while the models and their camera stay as they are.
    return image;
}

GameObject& MainPanel(GameObject& canvas, MenuSceneHandler& menu) {
    // Given to the panel and again to each child: positions inside a panel count from the middle
    // of the screen, not from the card.
    constexpr float X = -360;
    GameObject& main = MissionPanel(canvas, "mainMenu", {440, 660}, false, {X, 0});
    main.Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    MissionText(main, "Title", {X, 265}, {420, 70}, "狂暴任务", 56, Accent);
    MissionText(main, "Subtitle", {X, 212}, {420, 36}, "小鹿大闹小镇", 26, Color{1, 1, 1, 0.75f});
    // The first of each pair is the name the button sends to the menu, the second is what the
    // player reads. Captions may change freely; names may not.
    const std::array<std::pair<const char*, const char*>, 5> rows{
        {{"Play", "开始游戏"}, {"Settings", "设置"}, {"ControlGuide", "操作说明"}, {"Kefu", "联系客服"}, {"Exit", "退出"}}};
    // Rows 68 high every 78 units leave 10 between them. The five run from 130 down to -182, and
    // the loop leaves y at -260 for the feedback button below.
    float y = 130;
    for (const auto& [name, caption] : rows) {
        // The std::string makes this compare text; two plain char pointers would compare
        // addresses.
        NameButton(main, name, {X, y}, Wide, caption, std::string(name) == "Play" ? Accent : Calm, menu);
        y -= 78;
    }
    // Calls an operation of its own instead of going through OnButton with its name, as the rows
    // above do.
    MissionButton(main, "EmailUs", {X, y}, Wide, "意见反馈", Calm, 26).Get<Button>()->BindOperation(menu, "EmailUs");
    return main;
}

// The panel is the return value, so the two sliders come back through the pointer references;
// BuildMissionMenu passes them on to the menu handler.
GameObject& SettingsPanel(GameObject& canvas, MenuSceneHandler& menu, GameObject*& music, GameObject*& sensitivity) {
    GameObject& settings = MissionPanel(canvas, "settings", {600, 380});
    MissionText(settings, "SettingsTitle", {0, 140}, {500, 50}, "设置", 40, Accent);
    music = &MissionSlider(settings, "musicSlider", {0, 70}, "音乐", MusicAtStart);
    sensitivity = &MissionSlider(settings, "sensitivitySlider", {0, 20}, "镜头灵敏度", 0.5f);
    UICompatibility& mouse = MouseAsTouchRow(settings, {0, -30});
    // The defaults are the mouse's too: it works the on-screen controls again.
    NameButton(settings, "Reset", {-135, -110}, Half, "恢复默认", Calm, menu).Get<Button>()->AddListener([&mouse] {
        mouse.SetCompatibility(true);
    });
    NameButton(settings, "Cross", {135, -110}, Half, "关闭", Accent, menu);
    settings.SetActive(false);
    return settings;
}

GameObject& GuidePanel(GameObject& canvas, MenuSceneHandler& menu) {
    GameObject& guide = MissionPanel(canvas, "controlGuide", {720, 530});
    MissionText(guide, "GuideTitle", {0, 210}, {600, 50}, "操作说明", 40, Accent);
    // The size has to match the number of strings: with fewer, the remaining entries would be null
    // pointers handed to MissionText.
    const std::array<const char*, 7> lines{"摇杆或 WASD：移动（方向随镜头）", "奔跑按钮或 Shift：奔跑", "跳跃按钮或空格：跳跃",
                                           "攻击按钮或 G：攻击，4 秒内撞倒行人、树木",  "碰到汽车会让它爆炸",
                                           "任务按钮或 E：捡起、放置、投掷、引爆炸弹", "拖动画面：转动镜头；Esc：暂停"};
    float y = 140;
    for (size_t i = 0; i < lines.size(); ++i, y -= 44)
        MissionText(guide, "GuideLine" + std::to_string(i + 1), {0, y}, {660, 40}, lines[i], 24);
    NameButton(guide, "ControlGuideOK", {0, -210}, Wide, "知道了", Accent, menu);
    guide.SetActive(false);
    return guide;
}

GameObject& ExitDialog(GameObject& canvas, MenuSceneHandler& menu) {
    GameObject& exit = MissionPanel(canvas, "exitScreen", {560, 300});
    MissionText(exit, "ExitQuestion", {0, 60}, {500, 50}, "离开狂暴任务，回到主菜单？", 30);
    NameButton(exit, "Yes", {-130, -60}, {220, 68}, "确定", Danger, menu);
    NameButton(exit, "No", {130, -60}, {220, 68}, "取消", Calm, menu);
    exit.SetActive(false);
    return exit;
}

// What BuildMissionMenu still needs from the character screen. The video button sits inside the
// screen but is handed out as well, because the menu handler holds it separately.
struct CharacterParts {
    GameObject* screen = nullptr;
    GameObject* watchVideo = nullptr;
};

// A short line on `parent` that shows when told and goes by itself.
BriefLine& Brief(GameObject& parent, std::string name, Vec2 at, const char* line) {
    GameObject& shown = UiElement(parent, std::move(name), {0.5f, 0.5f}, at, {500, 52});
    UiPicture(shown, "rounded", Color{0, 0, 0, 0.7f}).raycastTarget = false;
    // Reads the name back from the object, since `name` was moved from two lines up.
    UiLabel(UiElement(shown, shown.Name() + "Text", {0.5f, 0.5f}, {0, 0}, {480, 46}), line, 26, TextAlign::MiddleCenter, Accent);
    BriefLine& brief = shown.Add<BriefLine>();
    // Hidden only after the component is on it. The returned reference is what callers use to show
    // the line.
    shown.SetActive(false);
    return brief;
}

// Needs the characters and picture from Stage and the main panel, so both come first. The screen
// is returned still active; BuildMissionMenu finishes its wiring and then hides it.
CharacterParts CharacterScreen(GameObject& canvas, MenuSceneHandler& menu, std::array<GameObject*, 2> characters,
                               GameObject& stage, GameObject& main) {
    GameObject& screen = UiStretched(canvas, "characterScreen");
    screen.Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    MissionText(screen, "CharacterTitle", {-360, 290}, {440, 56}, "选择角色", 44, Accent);

    GameObject& purse = UiElement(screen, "Purse", {1, 1}, {-200, -50}, {320, 56});
    UiPicture(purse, "rounded", Color{0, 0, 0, 0.5f}).raycastTarget = false;
    UiPicture(UiElement(purse, "CoinIcon", {0, 0.5f}, {32, 0}, {40, 40}), "icon.gold", MissionCoin).raycastTarget = false;
    GameObject& coins = UiElement(purse, "coins", {0.5f, 0.5f}, {-40, 0}, {100, 44});
    UiLabel(coins, "0", 30, TextAlign::MiddleLeft, MissionCoin);
    UiLabel(UiElement(purse, "CoinName", {1, 0.5f}, {-74, 0}, {136, 40}), "任务币", 20, TextAlign::MiddleRight, MissionCoin);
    GameObject& video = MissionButton(screen, "WatchVideo", {520, 230}, {200, 60}, "看视频 +100", Calm, 24);
    // The video reward belongs to the menu handler, while the arrows, "Next" and "Back" below go
    // to this screen's own handler.
    video.Get<Button>()->BindOperation(menu, "RewardVideoFunction");

    // Added before its buttons so they have something to bind to. Its fields follow at the end of
    // this function, except `levelScreen` and `buttonSound`, which BuildMissionMenu sets.
    auto& handler = screen.Add<CharacterSelectionHandler>();
    // The arrows sit at 40 and 500, each 230 from the preview's centre at 270.
    NameButton(screen, "PreviousCharacter", {40, -10}, {90, 90}, "<", Calm, handler);
    NameButton(screen, "NextCharacter", {500, -10}, {90, 90}, ">", Calm, handler);
    GameObject& next = NameButton(screen, "Next", {270, -290}, Wide, "选择", Accent, handler);
    NameButton(screen, "Back", {-360, -290}, Wide, "返回", Calm, handler);

    // The card names the character on display; the offer under it shows only for the second
    // while it is still to buy.
    GameObject& card = UiElement(screen, "NameCard", {0.5f, 0.5f}, {-360, 175}, {320, 110});
    UiPicture(card, "rounded", Card);
    Text& name = UiLabel(UiElement(card, "characterName", {0.5f, 0.5f}, {0, 20}, {300, 44}), CharacterCard::Names[0], 34,
                         TextAlign::MiddleCenter, Accent);
    Text& status = UiLabel(UiElement(card, "characterStatus", {0.5f, 0.5f}, {0, -26}, {300, 32}), CharacterCard::FreeLine,
                           22, TextAlign::MiddleCenter, Color{1, 1, 1, 0.75f});
    GameObject& offer = UiStretched(screen, "offer");
    GameObject& properties = UiElement(offer, "characterProperties", {0.5f, 0.5f}, {-360, 40}, {320, 130});
    UiPicture(properties, "rounded", Card);
    UiPicture(UiElement(properties, "PriceIcon", {0.5f, 0.5f}, {-52, 32}, {34, 34}), "icon.gold", MissionCoin).raycastTarget = false;
    UiLabel(UiElement(properties, "Price", {0.5f, 0.5f}, {30, 32}, {120, 40}), "500", 30, TextAlign::MiddleLeft, MissionCoin);
    Button& buy = *MissionButton(properties, "OnBuy", {0, -28}, {200, 56}, "购买", Accent, 26).Get<Button>();
    buy.BindOperation(handler, "OnBuy");
    // After the purchase's own step: a press that bought nothing says why.
    BriefLine& shortLine = Brief(screen, "ShortOfCoinsLine", {-360, -170}, "任务币不足");
    buy.AddListener([&shortLine] {
        // Whether the purchase went through is read back from the saved preference: 1 means the
        // second character is owned, and anything else shows the line.
        if (Prefs::GetInt("Chara123") != 1) shortLine.Show();
    });
    GameObject& low = MissionText(offer, "lowCoins", {-360, -50}, {360, 36}, "梅花鹿需要 500 任务币解锁", 22, Color{1, 1, 1, 0.75f});
    GameObject& look = MissionButton(offer, "lookMai", {-360, -115}, {320, 60}, "任务币不够？看视频", Calm, 22);
    look.Get<Button>()->BindOperation(handler, "LookReward");
    // Hidden because the first character, which is free, is the one on display at the start.
    offer.SetActive(false);
    screen.Add<CharacterCard>([&](CharacterCard& c) {
        c.characters = {characters[0], characters[1]};
        c.characterName = name;
        c.characterStatus = status;
        c.offer = offer;
    });

    // The same two objects in the same order as the card's, so an index means the same character
    // to both.
    handler.characters = {characters[0], characters[1]};
    handler.nextButton = next;
    handler.lowCoins = low;
    handler.coins = coins;
    handler.characterProperties = properties;
    handler.mainMenu = main;
    // The picture on the canvas, which the menu handler is also given; both can switch it.
    handler.characterPreview = stage;
    handler.lookMai = look;
    return {&screen, &video};
}

GameObject& LevelScreen(GameObject& canvas, MenuSceneHandler& menu) {
    GameObject& screen = MissionPanel(canvas, "levelScreen", {900, 560});
    MissionText(screen, "LevelTitle", {0, 220}, {600, 56}, "选择任务", 44, Accent);
    auto& handler = screen.Add<LevelSelectionHandler>();
    std::vector<Button*> locks;
    for (int i = 1; i <= 10; ++i) {
        // Two rows of five, 160 apart. Mission 1 is at (0 - 2) * 160 = -320 on the upper row;
        // mission 7 is at (1 - 2) * 160 = -160 on the lower.
        const float x = static_cast<float>((i - 1) % 5 - 2) * 160, y = (i <= 5 ? 90.0f : -60.0f);
        const std::string name = "Level" + std::to_string(i);
        GameObject& button = MissionButton(screen, name, {x, y}, {130, 130}, std::to_string(i), Accent, 48);
        // The mission's number travels as text, counted from 1, and is the menu's only clue to
        // which tile was pressed.
        button.Get<Button>()->BindOperation(menu, "OnLevelButton", std::to_string(i));
        // The second child covers the button until the mission is unlocked: opaque, and a unit
        // wider each way so no edge of it shows, so nothing of the number shows through. A press
        // goes to the nearest handler above what it hits, so the lock holds a button of its own
        // that does nothing: otherwise the press would reach the mission's button through it.
        GameObject& lock = UiElement(button, name + "Lock", {0.5f, 0.5f}, {0, 0}, {132, 132});
        UiPicture(lock, "rounded", Color::Rgb(58, 62, 76));
        // Collected now and given their listener after the loop, because the line they show does
        // not exist yet.
        locks.push_back(&lock.Add<Button>());
        UiPicture(UiElement(lock, name + "LockIcon", {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon.lock").raycastTarget = false;
        if (i == 1) lock.SetActive(false);  // the first mission is always open
        // Pushed in mission order, so levels[0] is mission 1.
        handler.levels.push_back(button);
    }
    // Made after the tiles, so it draws over the row it may cover.
    BriefLine& lockedLine = Brief(screen, "LockedLine", {0, -130}, "完成上一个任务即可解锁");
    // Capturing the reference by reference refers to the BriefLine itself, not to the local name,
    // so the listeners stay valid after this function returns for as long as the line exists.
    for (Button* lock : locks) lock->AddListener([&lockedLine] { lockedLine.Show(); });
    NameButton(screen, "LevelBack", {-150, -210}, Wide, "返回", Calm, menu);
    GameObject& current = NameButton(screen, "LevelNext", {150, -210}, Wide, CurrentMissionCaption::Line(1), Accent, menu);
    // Relies on the button's caption child being called after the button with "Caption" added. The
    // result is used at once, so a change to either name has to be made in both places.
    current.Add<CurrentMissionCaption>([&](CurrentMissionCaption& c) { c.caption = *current.FindChild("LevelNextCaption")->Get<Text>(); });
    screen.SetActive(false);
    return screen;
}

GameObject& LoadingPanel(GameObject& canvas) {
    GameObject& loading = MissionPanel(canvas, "loading", {520, 220});
    MissionText(loading, "LoadingText", {0, 20}, {460, 60}, "正在进入小镇……", 36, Accent);
    MissionText(loading, "LoadingHint", {0, -45}, {460, 36}, "攻击行人、树木和汽车，完成任务！", 22, Color{1, 1, 1, 0.75f});
    loading.Add<LoadingHandler>();
    loading.SetActive(false);
    return loading;
}

}  // namespace

// Taken from the player settings, so the address can change without touching the menu.
std::string SupportAddress() { return Settings::Player().supportMail; }

// Expects an empty scene. Everything is wired by the time it returns, with the main panel and the
// character picture left showing and the other panels hidden.
void BuildMissionMenu(Scene& s) {
    World& w = s.GetWorld();
    const MissionSounds& sounds = MissionSoundClips();
    GameObject& camera = s.Spawn("Main Camera");
    camera.SetTag(Camera::MainTag);
    camera.SetPosition({0, 1.6f, 0});
    // From 1.6 up, 8 degrees down, the middle of the view meets the ground about 11 m ahead.
    camera.SetRotation(Quat::Euler(8, 0, 0));
    // The counterpart of the preview camera's mask: this one leaves out the preview layers, that
    // one draws nothing else.
    camera.Add<Camera>([](Camera& c) { c.cullingMask = Layers::AllBut(Layers::Previews); });
    // The one source in this scene whose play-on-awake is not switched off. The other three are
    // given no clip here.
    camera.Add<AudioSource>([&](AudioSource& a) {
        a.SetClip(sounds.music);
        a.SetLoop(true);
        a.SetMusic(true);
    });
    GameObject& sun = s.Spawn("Sun");
    sun.SetRotation(Quat::Euler(40, -30, 0));
    sun.Add<Light>([](Light& l) { l.type = LightType::Directional; });
    s.Spawn("Sky").Add<SkySettings>();
    GameObject& field = s.Spawn("Meadow");
    field.Add<MeshRenderer>([](MeshRenderer& r) {
        MeshBuilder b;
        b.Quad({400, 400}, Color::Rgb(96, 150, 70));
        r.mesh = Share(b.Build());
        r.castShadows = false;
    });

    // Written by Stage and read by CharacterScreen, so Stage has to run first.
    std::array<GameObject*, 2> characters{};

    GameObject& menuObject = s.Spawn("MenuSceneHandler");
    menuObject.Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    // Created with no panels yet; the buttons need only the handler itself to bind to.
    MenuSceneHandler& menu = menuObject.Add<MenuSceneHandler>([&](MenuSceneHandler& m) {
        m.buttonSound = sounds.click;
        m.supportAddress = SupportAddress();
    });

    GameObject& canvas = UiCanvas(w, "MissionMenuCanvas", 0);
    // First on the canvas, so the picture lies beneath the panels and the arrow buttons.
    GameObject& stage = Stage(s, canvas, characters);
    GameObject& main = MainPanel(canvas, menu);
    GameObject *music = nullptr, *sensitivity = nullptr;
    GameObject& settings = SettingsPanel(canvas, menu, music, sensitivity);
    GameObject& guide = GuidePanel(canvas, menu);
    const CharacterParts characterScreen = CharacterScreen(canvas, menu, characters, stage, main);
    GameObject& levels = LevelScreen(canvas, menu);
    GameObject& loading = LoadingPanel(canvas);
    // Made last so the question draws over whichever panel is open.
    GameObject& exit = ExitDialog(canvas, menu);
    // Set here because the level screen is built after the character screen.
    characterScreen.screen->Get<CharacterSelectionHandler>()->levelScreen = levels;
    characterScreen.screen->Get<CharacterSelectionHandler>()->buttonSound = sounds.click;
    characterScreen.screen->SetActive(false);
    // Switched off by itself as well as with its screen, so opening the screen does not bring the
    // button up; that is left to the menu handler through `WatchVideo`.
    characterScreen.watchVideo->SetActive(false);

    // A panel that is added to the canvas must be handed over here too, since the handler is given
    // its panels nowhere else.
    menu.mainMenu = main;
    menu.exitScreen = exit;
    menu.levelScreen = levels;
    menu.loading = loading;
    menu.settings = settings;
    menu.characterScreen = *characterScreen.screen;
    menu.sensitivitySlider = sensitivity;
    menu.musicSlider = music;
    menu.controlGuide = guide;
    menu.WatchVideo = *characterScreen.watchVideo;
    menu.characterPreview = stage;
}

// The menu's heavy art is the two characters on its stage, and its music and click come from the
// same mission sounds, so preparing the characters covers both.
void PrepareMissionMenu() { PrepareMissionCharacters(); }

}  // namespace prowl
