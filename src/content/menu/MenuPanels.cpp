// The title screen, the mode choice, the level list and the attribute-upgrade panel.
#include <array>
#include <string>

#include "content/flow/LevelTargets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/GoldCounter.h"
#include "game/modes/Menu.h"
#include "game/modes/MissionModeEntry.h"
#include "game/presentation/LoadExamples.h"

namespace prowl {
namespace {

using namespace MenuStyle;

// A large button of the mode choice: an icon over a caption and a line on what it is.
GameObject& ModeButton(GameObject& card, const char* name, Vec2 position, const char* icon, const char* caption,
                       const char* about, Color color) {
    // The parts are placed by their centres in a card reaching 135 units up and down: the icon
    // covers 105 to -5, the caption -15 to -65 and the line below it -70 to -110. A larger part
    // needs the others moved.
    GameObject& o = UiElement(card, name, {0.5f, 0.5f}, position, {330, 270});
    UiPicture(o, "rounded", color);
    o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
    UiIcon(o, std::string(name) + "Icon", icon, {0, 50}, 110);
    MenuText(o, std::string(name) + "Caption", caption, {0, -40}, {300, 50}, 38);
    MenuText(o, std::string(name) + "About", about, {0, -90}, {310, 40}, 22, Color{1, 1, 1, 0.85f});
    return o;
}

// Lays the levels out in rows of three. It walks Menu::DefaultValues but indexes levelPortraits,
// which has six places, so the two must grow together.
void LevelButtons(GameObject& card) {
    const MenuArt& art = GetMenuArt();
    for (size_t i = 0; i < Menu::DefaultValues.size(); ++i) {
        const std::string name = "lv" + std::to_string(i + 1);
        // The division by 3 is done on whole numbers before the cast, giving the row. For i = 4
        // the column is 1 and the row 1, so the button sits at x = 0, y = 60 - 220 = -160. Steps
        // of 320 and 220 leave 20 units between cards of 300 by 200.
        const Vec2 at{(static_cast<float>(i % 3) - 1) * 320, 60 - static_cast<float>(i / 3) * 220};
        GameObject& o = UiElement(card, name, {0.5f, 0.5f}, at, {300, 200});
        UiPicture(o, "rounded", Inset);
        o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
        // Three bands of the 200-unit card, top to bottom: the number, the picture, the caption.
        MenuText(o, name + "Number", "第" + std::to_string(i + 1) + "关", {-80, 78}, {120, 32}, 24, Accent,
                 TextAlign::MiddleLeft);
        GameObject& picture = UiElement(o, name + "Picture", {0.5f, 0.5f}, {0, 4}, {210, 112});
        // Keeping the aspect fits the 192 by 128 portrait to the height of the frame, 168 by 112
        // units. The picture takes no raycasts, so a press on it goes to the button beneath.
        picture.Add<Image>([&](Image& im) {
            im.sprite = art.levelPortraits[i];
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
        // Without a target the caption is the verb alone, and the portrait above is empty for the
        // same reason.
        const auto target = LevelTargetOf(Menu::DefaultValues[i]);
        MenuText(o, name + "Caption", std::string("猎杀") + (target ? target->name : ""), {0, -74}, {280, 36}, 28);
    }
}

// One row of the upgrade panel. The first three strings are object names as well as data:
// BuildMenuScene binds the button called `operation` to the Menu operation of that name, and
// JoinMenu fetches the price text by `priceLabel`. A name changed here alone leaves that join
// undone, with a warning in the log.
struct Attribute {
    const char* operation;
    const char* levelLabel;
    const char* priceLabel;
    const char* icon;
    const char* caption;
    const char* about;
    Color color;
};
const std::array<Attribute, 4> Attributes{{
    {"UpHp", "lvhp", "hpt", "icon.heart", "生命", "被咬时受伤更少", Color::Rgb(214, 64, 64)},
    {"UpHug", "lvhug", "hugt", "icon.eat", "饥饿", "饥饿得更慢", Color::Rgb(222, 150, 60)},
    {"UpThirsty", "lvthir", "tht", "icon.drop", "口渴", "口渴得更慢", Color::Rgb(70, 140, 230)},
    {"UpEp", "lvep", "ept", "icon.run", "体力", "奔跑时体力消耗更慢", Color::Rgb(240, 210, 70)},
}};

}  // namespace

// Puts its elements straight on the canvas and leaves most buttons unbound: BuildMenuScene joins
// them by name once Menu exists. The effects button is the exception and gets its operation here.
void BuildTitleScreen(GameObject& canvas) {
    GameObject& title = UiElement(canvas, "Title", {0, 1}, {300, -92}, {520, 110});
    UiLabel(title, "Prowl", 96, TextAlign::MiddleCenter, Accent);
    UiLabel(UiElement(canvas, "Tagline", {0, 1}, {300, -170}, {520, 40}), "荒野猎食者 · 狩猎、成长、称霸荒原", 26,
            TextAlign::MiddleCenter, Color{1, 1, 1, 0.9f});

    GameObject& purse = UiElement(canvas, "TitlePurse", {1, 1}, {-170, -56}, {260, 64});
    UiPicture(purse, "rounded", Color{0, 0, 0, 0.4f});
    Text& gold = MenuGoldCounter(purse, "TitleGold", {10, 0});
    // Hangs on the canvas rather than in the purse, 6 units below it: the purse ends at -88 and
    // this starts at -94. It begins empty, and GoldCounter receives it along with the gold text.
    Text& earned = UiLabel(UiElement(canvas, "GoldEarned", {1, 1}, {-170, -116}, {260, 44}), "", 30, TextAlign::MiddleCenter, Gold);
    purse.Add<GoldCounter>([&](GoldCounter& c) {
        c.gold = gold;
        c.earned = earned;
    });

    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
    };
    MenuButton(canvas, "StartGame", {0, 0.5f}, {210, 70}, {340, 96}, "开始游戏", "icon.play", Accent, 40);
    // Names are the operations the scene binds later. "MissionMode" must stay in this list,
    // because the FindChild below uses the button it creates and BuildMenuScene looks for
    // MissionModeEntry on it.
    const std::array<Entry, 4> entries{{{"PropertyRise", "属性升级", "icon.upgrade"},
                                        {"OnShop", "皮肤商店", "icon.skin"},
                                        {"MissionMode", "狂暴模式", "icon.target"},
                                        {"ExitGame", "退出游戏", "icon.exit"}}};
    // Centres fall at -40, -124, -208 and -292; steps of 84 leave 14 units between buttons 70
    // high. A fifth entry would land at -376.
    for (size_t i = 0; i < entries.size(); ++i)
        MenuButton(canvas, entries[i].name, {0, 0.5f}, {210, -40 - static_cast<float>(i) * 84.0f}, {300, 70},
                   entries[i].caption, entries[i].icon, Inset, 30);
    // The rampage mode's way in is a behaviour of its own; the menu has no operation for it.
    canvas.FindChild("MissionMode")->Add<MissionModeEntry>();
    // The particle demo, at the right above the host's banner, which reaches the corner.
    GameObject& effects = MenuButton(canvas, "LoadExample", {1, 0}, {-150, 210}, {260, 60}, "特效展示", "icon.star", Inset, 26);
    // Bound on the spot because "LoadExample" is in none of the scene's BindButtons lists;
    // "Effects" is passed as the operation's argument.
    effects.Get<Button>()->BindOperation(effects.Add<LoadExamples>(), "LoadExample", std::string("Effects"));
}

// The two backdrops are siblings on the canvas, not nested, so either can be shown while the other
// is hidden.
void BuildModeChoice(GameObject& canvas) {
    GameObject& choice = UiBackdrop(canvas, "selectLvBg", MenuStyle::Backdrop);
    GameObject& card = MenuCard(choice, "ModeCard", {0, 0}, {800, 440});
    MenuHeading(card, "ModeHeading", "选择模式");
    ModeButton(card, "freeModeBt", {-180, -30}, "icon.paw", "自由模式", "自由狩猎，完成随机任务", Green);
    ModeButton(card, "lvModeBt", {180, -30}, "icon.target", "关卡模式", "六个关卡，各猎一种动物", Accent);
    MenuCloseButton(card, "closeModeSelectBt");

    GameObject& levels = UiBackdrop(canvas, "LevelsBg", MenuStyle::Backdrop);
    // Sized for LevelButtons: three columns take 940 of the 1040 units, and the two rows reach
    // from 160 down to -260 in a card spanning 290 to -290, which leaves the top for the heading.
    GameObject& list = MenuCard(levels, "LevelCard", {0, 0}, {1040, 580});
    MenuHeading(list, "LevelHeading", "选择关卡");
    LevelButtons(list);
    MenuCloseButton(list, "CloseLvBgBt");
}

// Builds one row per entry of Attributes, in that order from the top. The gold text "lviupMoney"
// and the button "LvupGotoShop" become fields of Menu through JoinMenu, while the row buttons and
// "CloseLvUop" are bound as operations.
void BuildUpgradePanel(GameObject& canvas) {
    GameObject& panel = UiBackdrop(canvas, "LvUpBG", MenuStyle::Backdrop);
    GameObject& card = MenuCard(panel, "LvUpCard", {0, 0}, {900, 580});
    MenuHeading(card, "LvUpHeading", "属性升级");
    MenuGoldCounter(card, "lviupMoney", {-300, 232}, 28);
    MenuButton(card, "LvupGotoShop", {0.5f, 0.5f}, {250, 232}, {200, 52}, "获取金币", "icon.cart", Green, 24);

    for (size_t i = 0; i < Attributes.size(); ++i) {
        const Attribute& a = Attributes[i];
        // The suffix keeps the bare operation name free for the button, so a search for "UpHp"
        // reaches the Button and not the row around it.
        const std::string row = std::string(a.operation) + "Row";
        // Rows are centred at 130, 24, -82 and -188, with 14 units between cards 92 high. The last
        // ends at -234, so a fifth, ending at -340, would leave the card, whose lower edge is at
        // -290.
        GameObject& line = MenuCard(card, row, {0, 130 - static_cast<float>(i) * 106}, {820, 92}, Inset);
        UiIcon(line, row + "Icon", a.icon, {-360, 0}, 52, a.color);
        MenuText(line, row + "Caption", a.caption, {-250, 14}, {120, 40}, 32, Color::White(), TextAlign::MiddleLeft);
        MenuText(line, row + "About", a.about, {-170, -22}, {280, 30}, 20, Muted, TextAlign::MiddleLeft);
        MenuText(line, a.levelLabel, "LV.0", {30, 0}, {120, 44}, 32, Accent);
        // JoinMenu asks for a Text on the object of this name, which MenuGoldCounter supplies.
        MenuGoldCounter(line, a.priceLabel, {190, 0}, 28);
        MenuButton(line, a.operation, {0.5f, 0.5f}, {335, 0}, {130, 64}, "升级", nullptr, Green, 30);
    }
    // The spelling matches the operation name in BuildMenuScene's joins; changing it on one side
    // leaves the button without its operation.
    MenuCloseButton(card, "CloseLvUop");
}

}  // namespace prowl
