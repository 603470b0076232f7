// The player's HUD template and its wiring to the controller and the experience keeper.
#include "content/player/PlayerHud.h"

#include <string>

#include "content/sound/SoundKit.h"
#include "content/ui/UiKit.h"

#include "engine/Log.h"
#include "engine/SceneAssets.h"
#include "engine/World.h"
#include "engine/input/ControlButton.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioSource.h"
#include "game/host/AdvertMoment.h"
#include "game/player/DeathPanelLines.h"
#include "game/player/DrinkHoldBar.h"
#include "game/player/DrinkListener.h"
#include "game/player/FHB.h"
#include "game/player/FollowCamera.h"
#include "game/player/HugThirsNotice.h"
#include "game/player/Items.h"
#include "game/player/KitClick.h"
#include "game/player/LevelUpNotice.h"
#include "game/player/Minimap.h"
#include "game/player/Move.h"
#include "game/player/NeedAlarm.h"

namespace prowl {
namespace {

// Builds the HUD as a tree of named objects, then ties it to a player in a second step.
// BuildPlayerHud needs no player: it lays out bars, warnings, controls, map and panels, and some
// builders look up bars that StatBars made before them. ConnectPlayerHud then finds objects by
// name, fills the fields of Move and Items and binds the buttons. Names are the contract between
// the two steps, so a renamed object must be renamed in its lookups too. ShowEatPrompt reveals the
// eat prompt, which is built hidden.
const Color Shade{0, 0, 0, 0.45f};
const Color Panel = Color::Rgb(40, 46, 58, 0.92f);
const Color Accent = Color::Rgb(232, 176, 64);

}  // namespace

// The clip is made on the first request and kept with the current scene's assets, so later calls
// there share it.
const HudSounds& HudSoundClips() {
    return SceneAssets::Current().GetOrMake<HudSounds>([] { return HudSounds{SoundKit::Build("warning")}; });
}

namespace {

// A round button with an icon ("atkButtonIcon"), fed to the control kit under its object's name.
GameObject& ControlCircle(GameObject& parent, std::string name, Vec2 position, float size, const char* icon) {
    // Anchored to the bottom right corner, so x runs negative: a 130 button at (-110, 110) leaves
    // 45 free to both edges.
    GameObject& o = UiElement(parent, name, {1, 0}, position, {size, size});
    UiPicture(o, "circle", Color{1, 1, 1, 0.35f});
    o.Add<ControlButton>();
    // The icon lets presses through to the disc under it. The name is moved from here, after its
    // last use for the disc.
    UiPicture(UiElement(o, std::move(name) + "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.55f, size * 0.55f}), icon).raycastTarget = false;
    return o;
}

// Unlike ControlCircle this makes an ordinary Button with the icon as its own picture; what a
// press does is bound in ConnectPlayerHud. The object is returned so that a caller can add to it,
// as the howl button does.
GameObject& IconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, float size, const char* icon) {
    GameObject& o = UiElement(parent, std::move(name), anchor, position, {size, size});
    UiPicture(o, icon);
    o.Add<Button>();
    return o;
}

// Must run before Warnings and DrinkButton, which find these bars by name and use them without a
// check.
void StatBars(GameObject& hud) {
    struct Need {
        const char* tag;
        const char* icon;
        Color color;
    };
    const Need needs[4] = {{"hp", "icon.heart", Color::Rgb(214, 64, 64)},
                           {"hug", "icon.eat", Color::Rgb(222, 150, 60)},
                           {"thr", "circle", Color::Rgb(70, 140, 230)},
                           {"ep", "icon.run", Color::Rgb(240, 210, 70)}};
    for (int i = 0; i < 4; ++i) {
        // The rows fall at y = -36, -70, -104 and -138. Warnings repeats the second and third of
        // these numbers, so the two places must change together.
        const float y = -36.0f - static_cast<float>(i) * 34.0f;
        GameObject& back = UiElement(hud, std::string(needs[i].tag) + "Back", {0, 1}, {190, y}, {240, 24});
        UiPicture(back, "bar", Shade);
        GameObject& bar = UiElement(back, needs[i].tag, {0.5f, 0.5f}, {0, 0}, {236, 20});
        bar.SetTag(needs[i].tag);
        // A filled image is cut to its share without a change of its rect, so the bar empties
        // while its dark back stays put.
        UiPicture(bar, "bar", needs[i].color).type = ImageType::Filled;
        UiPicture(UiElement(hud, std::string(needs[i].tag) + "Icon", {0, 1}, {44, y}, {28, 28}), needs[i].icon,
                needs[i].color);
    }
}

void Level(GameObject& hud) {
    UiLabel(UiElement(hud, "lvtext", {0.5f, 1}, {-170, -34}, {120, 36}), "LV.0", 28, TextAlign::MiddleRight);
    GameObject& exp = UiElement(hud, "exp", {0.5f, 1}, {20, -34}, {240, 16});
    UiPicture(exp, "bar", Shade);
    GameObject& fill = UiStretched(exp, "Fill");
    UiPicture(fill, "bar", Accent).raycastTarget = false;
    // A slider that takes no input, used as a plain progress bar: it drives the rect of the fill.
    exp.Add<Slider>([&](Slider& s) {
        s.interactable = false;
        s.fillRect = fill.Get<RectTransform>();
    });
}

// Above the animal, clear of the goal at the top and of the controls: a rise of level, for a
// moment. Under the pause and death panels, which cover it.
void LevelUpLine(GameObject& hud) {
    // The component's items link stays unset here; ConnectPlayerHud fills it once the keeper
    // exists.
    GameObject& notice = UiElement(hud, "LevelUpNotice", {0.5f, 0.5f}, {0, 150}, {300, 60});
    UiPicture(notice, "rounded", Color{0, 0, 0, 0.6f}).raycastTarget = false;
    UiLabel(UiStretched(notice, "LevelUpText"), LevelUpNotice::Line(1), 34, TextAlign::MiddleCenter,
            Color::Rgb(255, 214, 90));
    notice.Add<LevelUpNotice>();
}

// The tags sit just right of their bars, clear of the level goal in the middle of the top.
void Warnings(GameObject& hud) {
    GameObject& warnings = UiStretched(hud, "NeedWarnings");
    auto warning = [&](const std::string& name, float y, const char* text, Color color) -> GameObject& {
        // With its centre at 372 and a width of 96 the tag starts at 324, 14 past the end of the
        // bars' backs at 310.
        GameObject& o = UiElement(warnings, name, {0, 1}, {372, y}, {96, 28});
        UiPicture(o, "rounded", color).raycastTarget = false;
        UiLabel(UiStretched(o, name + "Text"), text, 20).raycastTarget = false;
        return o;
    };
    GameObject& hungry = warning("hugNotice", -70, "饥饿！", Color::Rgb(222, 150, 60, 0.85f));
    GameObject& thirsty = warning("thrstyNotice", -104, "口渴！", Color::Rgb(70, 140, 230, 0.85f));
    warnings.Add<HugThirsNotice>([&](HugThirsNotice& n) {
        // The fill images of the hunger and thirst bars are shared with their warnings, so both
        // read the same value that the player sees.
        n.hugBar = hud.FindInDescendants("hug")->Get<Image>();
        n.thrBar = hud.FindInDescendants("thr")->Get<Image>();
        n.hugNotice = hungry;
        n.thrstyNotice = thirsty;
    });
    // The needs that kill pulse as they run low, with a warning as they cross the marks.
    AudioSource& alarmSound = warnings.Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    warnings.Add<NeedAlarm>([&](NeedAlarm& alarm) {
        // Energy, tagged ep, is left out of the alarm.
        for (const char* tag : {"hp", "hug", "thr"}) alarm.bars.push_back(hud.FindInDescendants(tag)->Get<Image>());
        alarm.source = alarmSound;
        alarm.warning = HudSoundClips().warning;
    });
}

// The eat button, shown by its size at a carcass, with the eat bar as a ring round it that
// fills while the button is held (shown by scale with it), over a dark ring that shows the
// way round before it fills, and the hint above.
void EatPrompt(GameObject& hud) {
    // Built with size zero, so it is there to be found by name but has no area to see or press
    // until ShowEatPrompt or other code gives it one.
    GameObject& eat = UiElement(hud, "eatButton", {0.5f, 0}, {170, 150}, {0, 0});
    UiPicture(eat, "circle", Accent);
    eat.Add<ControlButton>();
    UiPicture(UiStretched(eat, "eatButtonIcon"), "icon.eat").raycastTarget = false;
    // Anchored beyond the button's edges, so it has the button's size: none while hidden.
    GameObject& track = UiStretched(eat, "EatTrack");
    // The anchors reach 0.2 past both sides, which makes the track 1.4 times the button: at 80 ×
    // 80 it is 112 × 112, just the size of the eat bar over it. A change to one of these numbers
    // needs the others changed as well.
    RectTransform& trackRect = *track.Get<RectTransform>();
    trackRect.anchorMin = {-0.2f, -0.2f};
    trackRect.anchorMax = {1.2f, 1.2f};
    UiPicture(track, "ring", Shade).raycastTarget = false;
    GameObject& eatBar = UiElement(hud, "eatprogress", {0.5f, 0}, {170, 150}, {112, 112});
    eatBar.SetTag("eatprogress");
    // Scale zero hides the ring together with its hint, which is a child of it.
    eatBar.SetLocalScale(0.0f);
    Image& ring = UiPicture(eatBar, "ring", Color::Rgb(255, 246, 210));
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial;
    ring.raycastTarget = false;
    UiLabel(UiElement(eatBar, "EatHint", {0.5f, 0.5f}, {0, 78}, {150, 30}), "按住进食", 22);
}

// The drink button, active in the water, with its hint above and one hold bar below: the
// wait's stretch (DrinkHoldBar), then the drink bar, each as long as its share of the hold,
// over a dark track, so the bar moves from the first moment to the moment thirst fills.
void DrinkButton(GameObject& hud) {
    GameObject& drink = UiElement(hud, "drinkPic", {0.5f, 0}, {-170, 150}, {90, 90});
    drink.SetTag("drinkbar");
    UiPicture(drink, "circle", Color::Rgb(70, 140, 230));
    UiLabel(UiStretched(drink, "drinkPicCaption"), "喝水", 22).raycastTarget = false;
    UiLabel(UiElement(drink, "DrinkHint", {0.5f, 0.5f}, {0, 70}, {150, 30}), "按住喝水", 22);
    // Added before the bar is laid out, because the lengths below are worked out from the
    // listener's own wait and speed.
    DrinkListener& listener = drink.Add<DrinkListener>([&](DrinkListener& d) {
        d.thrProgress = hud.FindInDescendants("thr")->Get<Image>();
    });

    constexpr float Width = 150, Height = 18, Inset = 3, Y = -66;
    UiPicture(UiElement(drink, "DrinkTrack", {0.5f, 0.5f}, {0, Y}, {Width, Height}), "bar", Shade).raycastTarget = false;
    const float inner = Width - 2 * Inset;
    // The wait takes e and the bar then needs 1 / speed to fill, so this is the wait's part of the
    // whole hold. With e = 1 and speed = 0.5 it is 1 / (1 + 2), a third: 48 of the 144 inside the
    // track, leaving 96 for drinking. The lengths are fixed here, so a later change of e or speed
    // would not move them.
    const float waitShare = listener.e / (listener.e + 1 / listener.speed);
    auto stretch = [&](const char* name, float from, float share, Color color) -> Image& {
        const float length = inner * share;
        // Positions are centres, so half the length is added to the left end. In the same example
        // the wait is centred at -72 + 24 = -48 and the drink bar at -72 + 48 + 48 = 24, and they
        // meet at -24 without a gap.
        GameObject& o = UiElement(drink, name, {0.5f, 0.5f}, {-inner / 2 + from + length / 2, Y}, {length, Height - 2 * Inset});
        Image& fill = UiPicture(o, "bar", color);
        fill.type = ImageType::Filled;
        fill.raycastTarget = false;
        return fill;
    };
    Image& wait = stretch("DrinkWait", 0, waitShare, Color::Rgb(160, 200, 240));
    listener.drinkBar = stretch("drinkBar", inner * waitShare, 1 - waitShare, Color::Rgb(120, 190, 255));
    // Two components share what looks like one bar: this one gets the wait's stretch, the listener
    // has the drink stretch.
    drink.Add<DrinkHoldBar>([&](DrinkHoldBar& b) {
        b.listener = listener;
        b.fill = wait;
    });
}

void Controls(GameObject& hud) {
    GameObject& stick = UiElement(hud, "Joystick", {0, 0}, {170, 170}, {220, 220});
    UiPicture(stick, "joystick", Color{1, 1, 1, 0.5f});
    GameObject& knob = UiElement(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {90, 90});
    UiPicture(knob, "knob", Color{1, 1, 1, 0.8f}).raycastTarget = false;
    // The joystick moves the knob through this rect; the knob lets presses through, so the larger
    // stick picture receives them.
    stick.Add<Joystick>([&](Joystick& j) { j.handle = knob.Get<RectTransform>(); });

    ControlCircle(hud, "atkButton", {-110, 110}, 130, "icon.bite");
    ControlCircle(hud, "runButton", {-260, 80}, 100, "icon.run");
    ControlCircle(hud, "jumpButton", {-110, 260}, 100, "icon.jump");
    ControlCircle(hud, "creepButton", {-250, 215}, 90, "icon.creep");
    // An ordinary button has no ControlButton, so KitClick carries the control kit's name for it.
    // ConnectPlayerHud also binds its press to Move's Howl.
    IconButton(hud, "HowlBt", {1, 0}, {-380, 75}, 80, "icon.howl").Add<KitClick>([](KitClick& k) { k.kitButton = "howlButton"; });

    EatPrompt(hud);
    DrinkButton(hud);

    IconButton(hud, "SoundBt", {1, 1}, {-130, -50}, 64, "icon.sound");
    IconButton(hud, "PauseBt", {1, 1}, {-50, -50}, 64, "icon.pause");
}

// Below the pause and sound buttons: the map, and a legend of the kinds' colours under it.
void Map(GameObject& hud) {
    // Opaque: trees behind a see-through map read as marks (at 0.9 they still showed).
    const Color back{0.04f, 0.08f, 0.05f, 1};
    GameObject& map = UiElement(hud, "Minimap", {1, 1}, {-105, -185}, {170, 170});
    UiPicture(map, "rounded", back).raycastTarget = false;
    // Cuts the marks off at the map's edge.
    map.Add<RectMask>();
    map.Add<Minimap>();
    UiPicture(UiStretched(map, "MapFrame"), "frame", Color{1, 1, 1, 0.35f}).raycastTarget = false;

    GameObject& legend = UiElement(hud, "MapLegend", {1, 1}, {-105, -296}, {170, 46});
    UiPicture(legend, "rounded", back).raycastTarget = false;
    for (size_t i = 0; i < Minimap::KindMarks.size(); ++i) {
        const Minimap::KindMark& kind = Minimap::KindMarks[i];
        // Three kinds to a row: the fifth, i = 4, goes to column 1 of the lower row at (0, -10).
        // There is room for six; a seventh would fall on the fourth.
        const Vec2 at{-57.0f + 57.0f * static_cast<float>(i % 3), i < 3 ? 10.0f : -10.0f};
        UiPicture(UiElement(legend, std::string("LegendDot.") + kind.tag, {0.5f, 0.5f}, at - Vec2{16, 0}, {10, 10}), "circle",
                  kind.colour)
            .raycastTarget = false;
        // The name starts 10 left of its cell's point and the dot ends 11 left of it, so they
        // stand 1 apart.
        UiLabel(UiElement(legend, std::string("LegendName.") + kind.tag, {0.5f, 0.5f}, at + Vec2{10, 0}, {40, 20}), kind.name,
                15, TextAlign::MiddleLeft);
    }
}

void PausePanel(GameObject& hud) {
    // ConnectPlayerHud hands this object's Image to Move as PauseBG and binds the two buttons by
    // the names given below.
    GameObject& panel = UiStretched(hud, "PauseBG");
    panel.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0.6f}; });
    panel.Add<AdvertMoment>();
    GameObject& box = UiElement(panel, "PauseBox", {0.5f, 0.5f}, {0, 0}, {420, 320});
    UiPicture(box, "rounded", Panel);
    UiLabel(UiElement(box, "PauseTitle", {0.5f, 0.5f}, {0, 110}, {380, 50}), "暂停", 40);
    UiCaptionButton(box, "ResumeBt", {0, 20}, {280, 70}, "继续", Accent, 30);
    UiCaptionButton(box, "PauseBackBt", {0, -80}, {280, 70}, "返回菜单", Accent, 30);
}

// Top to bottom: what happened and why, the revival, the ways out and what the run is worth.
void DeathPanel(GameObject& hud) {
    // Move receives this panel as an object, not as an Image like the pause panel, so the name
    // must stay on the root of the panel.
    GameObject& panel = UiStretched(hud, "diePic");
    panel.Add<Image>([](Image& im) { im.color = Color::Rgb(60, 8, 8, 0.65f); });
    panel.Add<AdvertMoment>();
    GameObject& box = UiElement(panel, "DeathBox", {0.5f, 0.5f}, {0, 0}, {600, 400});
    UiPicture(box, "rounded", Panel);
    UiLabel(UiElement(box, "DeathTitle", {0.5f, 0.5f}, {0, 150}, {540, 56}), "你死了", 44);
    // Starts empty; the DeathReason component sits on the label's own object, and ConnectPlayerHud
    // finds it by that object's name and gives it the player.
    UiLabel(UiElement(box, "DeathReason", {0.5f, 0.5f}, {0, 100}, {560, 36}), "", 24, TextAlign::MiddleCenter,
            Color::Rgb(255, 160, 140))
        .Object()
        .Add<DeathReason>();

    GameObject& revive = UiCaptionButton(box, "FuHuoBt", {0, 30}, {340, 76}, "复活", Accent, 30);
    // Relies on UiCaptionButton naming its label after the button with "Caption" added; the lookup
    // is used without a check.
    revive.Add<ReviveButton>([&](ReviveButton& r) { r.caption = revive.FindChild("FuHuoBtCaption")->Get<Text>(); });
    // Anchored to the button's right edge: on a width of 340 the count is centred at x = 130 and
    // ends 10 inside the edge.
    GameObject& coins = UiElement(revive, "FHB", {1, 0.5f}, {-40, 0}, {60, 40});
    UiLabel(coins, "0", 28, TextAlign::MiddleRight);
    coins.Add<FHB>();

    UiCaptionButton(box, "ReStartBt", {-140, -65}, {240, 70}, "重新开始", Accent, 30);
    UiCaptionButton(box, "BackMenuBt", {140, -65}, {240, 70}, "返回菜单", Accent, 30);

    UiLabel(UiElement(box, "RunWorth", {0.5f, 0.5f}, {0, -128}, {540, 36}), "", 26, TextAlign::MiddleCenter, Accent)
        .Object()
        .Add<RunWorth>();
    GameObject& credit = UiElement(box, "credittxt", {0.5f, 0.5f}, {20, -168}, {200, 50});
    UiLabel(credit, "0", 36, TextAlign::MiddleLeft).color = Accent;
    UiPicture(UiElement(credit, "GoldIcon", {0, 0.5f}, {-30, 0}, {40, 40}), "icon.gold", Accent);
    // The coin is a child of the number, so scale zero hides the two together.
    credit.SetLocalScale(0.0f);
}

// Finds a button by name and ties its press to the operation of that name on the target. A missing
// object or Button gives a warning and false, and since the callers ignore the result, the
// remaining buttons are still bound.
template <typename T>
bool Bind(GameObject& hud, const char* button, T& target, const char* operation) {
    GameObject* o = hud.FindInDescendants(button);
    Button* b = o ? o->Get<Button>() : nullptr;
    if (!b) {
        Debug::Warn(std::string("PlayerHud: no button ") + button);
        return false;
    }
    return b->BindOperation(target, operation);
}

}  // namespace

void BuildPlayerHud(GameObject& root) {
    root.Add<Canvas>([](Canvas& c) { c.sortingOrder = 10; });
    root.Add<RectTransform>().StretchToParent();
    // Made first so that it lies under the rest of the HUD: controls and panels get a press before
    // the camera drag does. The invisible image gives the drag area a surface over the whole
    // screen.
    GameObject& drag = UiStretched(root, "CameraDrag");
    drag.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0}; });
    drag.Add<CameraDragArea>();
    StatBars(root);
    Level(root);
    Warnings(root);
    Controls(root);
    Map(root);
    LevelUpLine(root);
    // The panels come last, so they cover the bars and controls.
    PausePanel(root);
    DeathPanel(root);
}

// Run once the HUD is built and both targets exist. Missing pictures are passed on as null, and a
// missing label or notice is skipped, but an object that is found must carry its component.
void ConnectPlayerHud(GameObject& hud, Move& move, Items& items) {
    auto image = [&](const char* name) -> Image* {
        GameObject* o = hud.FindInDescendants(name);
        return o ? o->Get<Image>() : nullptr;
    };
    move.PauseBG = image("PauseBG");
    move.diePic = hud.FindInDescendants("diePic");
    move.eatProgressBar = image("eatprogress");
    move.soundBTImage = image("SoundBt");
    // Both pictures are handed over so that Move can swap the one on the sound button; off is
    // shown as the close cross.
    move.soundOn = GeneratedSprite("icon.sound");
    move.soundOff = GeneratedSprite("icon.close");
    if (GameObject* credit = hud.FindInDescendants("credittxt")) items.credittxt = credit->Get<Text>();
    if (GameObject* reason = hud.FindInDescendants("DeathReason")) reason->Get<DeathReason>()->player = move;
    if (GameObject* worth = hud.FindInDescendants("RunWorth")) worth->Get<RunWorth>()->items = items;
    if (GameObject* levelUp = hud.FindInDescendants("LevelUpNotice")) levelUp->Get<LevelUpNotice>()->items = items;

    Bind(hud, "PauseBt", move, "Pause");
    Bind(hud, "ResumeBt", move, "Resume");
    Bind(hud, "PauseBackBt", move, "BackToMenu");
    Bind(hud, "FuHuoBt", move, "UseFHB");
    Bind(hud, "HowlBt", move, "Howl");
    Bind(hud, "SoundBt", move, "SoundControll");
    // The death panel's restart and way back go to Items, while the pause panel's way back goes to
    // Move, so the two menu buttons run different code.
    Bind(hud, "ReStartBt", items, "ReStart");
    Bind(hud, "BackMenuBt", items, "BackToMenu");
}

// Undoes the two ways of hiding used in EatPrompt: the button gets a size, which its icon and
// track follow, and the ring gets its scale back, which brings the hint with it.
void ShowEatPrompt(GameObject& hud) {
    if (GameObject* eat = hud.FindInDescendants("eatButton"))
        if (auto* rect = eat->Get<RectTransform>()) rect->sizeDelta = {80, 80};
    if (GameObject* bar = hud.FindInDescendants("eatprogress")) bar->SetLocalScale(1.0f);
}

}  // namespace prowl
