// The disclaimer panels: cards, texts and the buttons of the answer table.
#include "content/flow/DisclaimerPanels.h"

#include <string>

#include "content/ui/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/flow/DisclaimerHandler.h"

namespace prowl {
namespace {

// Above the sign-in calendar and the gift notices, which open on the menu's first frame too.
constexpr int SortingOrder = 100;
const Color CardColor = Color::Rgb(30, 34, 42);
const Color Yes = Color::Rgb(96, 170, 90);
const Color No = Color::Rgb(150, 82, 72);
const Color Plain = Color::Rgb(88, 96, 112);
const Color Heading = Color::Rgb(255, 226, 170);

struct Panel {
    GameObject& root;
    GameObject& card;
};

Panel Card(GameObject& canvas, const std::string& name, std::string title, std::string body) {
    GameObject& root = UiStretched(canvas, name);
    // The shade takes every press that misses the card, so the menu waits for the answer.
    root.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0.6f}; });
    GameObject& card = UiElement(root, name + "Card", {0.5f, 0.5f}, {0, 0}, {760, 470});
    UiPicture(card, "rounded", CardColor);
    UiLabel(UiElement(card, name + "Title", {0.5f, 1}, {0, -48}, {700, 56}), std::move(title), 38, TextAlign::MiddleCenter,
            Heading);
    Text& text = UiLabel(UiElement(card, name + "Body", {0.5f, 0.5f}, {0, 22}, {680, 270}), std::move(body), 25,
                         TextAlign::UpperLeft);
    text.wrap = true;
    text.lineSpacing = 1.25f;
    root.SetActive(false);
    return {root, card};
}

Button& Answer(DisclaimerHandler& handler, GameObject& card, const char* name, float x, const char* caption, Color color) {
    Button& button = *UiCaptionButton(card, name, {x, -180}, {200, 64}, caption, color).Get<Button>();
    button.BindOperation(handler, "OnButton", name);
    return button;
}

// Besides what it is bound to, a click on `button` shows or hides `panel`.
void ClickShows(Button& button, GameObject& panel, bool shown) {
    button.AddListener([target = Ref<GameObject>(panel), shown] {
        if (GameObject* o = target.Get()) o->SetActive(shown);
    });
}

}  // namespace

DisclaimerHandler& BuildDisclaimer(Scene& s) {
    GameObject& canvas = UiCanvas(s.GetWorld(), "DisclaimerCanvas", SortingOrder);
    GameObject& self = s.Spawn("DisclaimerHandler");
    DisclaimerHandler& handler = self.Add<DisclaimerHandler>();

    // Made first, so an open panel's shade covers it: it opens the disclaimer only when
    // none is open.
    UiCaptionButton(canvas, "Showdisclaimer", {560, -320}, {130, 44}, "免责声明", Plain, 20)
        .Get<Button>()
        ->BindOperation(handler, "OnButton", "Showdisclaimer");

    Panel first = Card(canvas, "disclaimer", "免责声明",
                       "本游戏是虚构作品：动物的习性和狩猎情节都是为了游戏乐趣而设计，并不代表真实的野生动物。"
                       "请勿在现实中模仿游戏里的行为。\n\n游戏进度只保存在这台设备上。");
    Answer(handler, first.card, "Agree", -230, "同意", Yes);
    Button& details = Answer(handler, first.card, "disclaimer2", 0, "查看详情", Plain);
    Button& privacy = *UiCaptionButton(first.card, "privacypolicy", {230, -180}, {200, 64}, "隐私政策", Plain).Get<Button>();
    privacy.BindOperation(handler, "privacypolicy");

    Panel second = Card(canvas, "DisclaimerHandler_disclaimer2", "详细声明",
                        "1. 游戏内容仅供娱乐。\n2. 游戏进度保存在这台设备上，不会上传。\n"
                        "3. 游戏中的广告来自游戏本身或运行它的应用。\n4. 请合理安排游戏时间，注意休息。");
    Answer(handler, second.card, "disclaimer2Agree", -130, "同意", Yes);
    Answer(handler, second.card, "disclaimer2Notagree", 130, "不同意", No);
    // The details take the first panel's place: an answer there ends the disclaimer.
    ClickShows(details, first.root, false);

    Panel warning = Card(canvas, "warning", "提示",
                         "你还没有同意免责声明。\n\n选择「同意」继续游戏；选择「仍不同意」，这份声明以后启动时不会再出现，"
                         "你也可以随时从主菜单退出游戏。");
    Answer(handler, warning.card, "warningAgree", -130, "同意", Yes);
    Answer(handler, warning.card, "warningNotagree", 130, "仍不同意", No);

    // Read over the first panel and closed back to it: reading it answers nothing.
    Panel policy = Card(canvas, "PrivacyPolicy", "隐私政策",
                        "本游戏不需要账号，游戏进度只保存在这台设备上。\n"
                        "· 横幅图片从运行本游戏的应用给出的地址下载。\n"
                        "· 广告来自游戏或运行它的应用，以该应用的隐私政策为准。\n"
                        "· 反馈邮件由你的邮件程序发出，附有设备型号和系统版本。");
    Button& closePolicy = *UiCaptionButton(policy.card, "PrivacyPolicyClose", {0, -180}, {200, 64}, "关闭", Plain).Get<Button>();
    ClickShows(closePolicy, policy.root, false);
    ClickShows(privacy, policy.root, true);

    handler.disclaimer = first.root;
    handler.disclaimer2 = second.root;
    handler.warning = warning.root;
    return handler;
}

}  // namespace prowl
