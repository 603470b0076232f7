// The gold-shortage panel, its anchor, the short notices and the templates the menu makes.
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/GoldNotices.h"

namespace prowl {
namespace {

using namespace MenuStyle;

// A pill with a line of text, `width` units wide.
GameObject& Pill(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, float width, std::string text, Color color) {
    GameObject& o = UiElement(parent, name, anchor, position, {width, 60});
    UiPicture(o, "rounded", color).raycastTarget = false;
    MenuText(o, name + "Text", std::move(text), {0, 0}, {width - 30, 60}, 26);
    return o;
}

void BuildBuyOk(GameObject& root) {
    root.Add<Canvas>([](Canvas& c) { c.sortingOrder = 40; });
    root.Add<RectTransform>().StretchToParent();
    // Low on the screen, clear of the gold shop's heading; the packs are taken, not bought.
    GameObject& card = Pill(root, "buyOkCard", {0.5f, 0}, {0, 60}, 300, "   领取成功！", Green);
    UiIcon(card, "buyOkCheck", "icon.check", {-100, 0}, 34);
}

void BuildLackGolds(GameObject& root) {
    root.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {300, 60}; });
    UiPicture(root, "rounded", Warning).raycastTarget = false;
    MenuText(root, "LackGoldsText", "金币不足！", {0, 0}, {280, 60}, 28);
    root.Add<LackGoldsNotice>();
}

}  // namespace

void RegisterMenuTemplates() {
    Templates::Register({MenuBuyOkTemplate, BuildBuyOk});
    Templates::Register({MenuLackGoldsTemplate, BuildLackGolds});
}

void BuildMenuNotices(GameObject& canvas) {
    GameObject& panel = MenuCard(canvas, "MsgPanel", {0, 30}, {580, 340}, Color::Rgb(64, 42, 34));
    MenuHeading(panel, "MsgPanelHeading", "金币不足");
    // The close button shows a moment after the panel; the last line says so.
    GameObject& body = UiElement(panel, "MsgPanelText", {0.5f, 0.5f}, {0, 26}, {520, 120});
    UiLabel(body, "金币不够啦！\n看一段视频，免费领取 200 金币。\n不想看的话，稍等片刻就能关闭。", 26, TextAlign::MiddleCenter,
            Muted)
        .wrap = true;
    MenuButton(panel, "GetVideo", {0.5f, 0.5f}, {0, -100}, {280, 72}, "看视频 +200", "icon.video", Green, 28);
    MenuCloseButton(panel, "CloseBtn").SetActive(false);
    panel.SetActive(false);
    // Under the shortage panel, which is up whenever a short notice comes: clear of the
    // headings and buttons of the panels it opens over.
    UiElement(canvas, "lackPos", {0.5f, 0.5f}, {0, -185}, {300, 60});

    GameObject& tip = Pill(canvas, "lowCashTip", {0.5f, 0}, {0, 60}, 560, "打猎、完成任务和通关都能赚取金币", Color{0, 0, 0, 0.7f});
    tip.Add<LowCashHandler>();
    tip.SetActive(false);
}

}  // namespace prowl
