// The lottery dialog: the flickering picture, the prize list, the spin button and the result panel.
#include <string>

#include "content/offers/DailyOffers.h"
#include "content/offers/OfferStyle.h"
#include "content/offers/PrizeArt.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/offers/LotteryPrize.h"
#include "game/offers/Quen_Lottery.h"

namespace prowl {
namespace {

using namespace OfferStyle;

// The prizes in two columns, each with its picture, number and caption, so the number in the
// result line finds its prize.
void PrizeList(GameObject& card, const std::vector<LotteryPrize::Prize>& prizes, const std::vector<SpriteHandle>& pictures) {
    // The pictures are read by the prize's index without a check, so both lists must have the same
    // length and order.
    for (size_t i = 0; i < prizes.size(); ++i) {
        const std::string name = "Prize" + std::to_string(i);
        // Even indices go left and odd ones right, and the integer division moves down one row
        // after every two. Prize 3 lands at x 340, y -30. The steps of 250 and 100 leave gaps of
        // 14 and 12 between the rows' boxes.
        const Vec2 at{90 + static_cast<float>(i % 2) * 250, 70 - static_cast<float>(i / 2) * 100};
        GameObject& row = UiElement(card, name, {0.5f, 0.5f}, at, {236, 88});
        UiPicture(row, "rounded", Inset).raycastTarget = false;
        GameObject& picture = UiElement(row, name + "Picture", {0.5f, 0.5f}, {-84, 0}, {64, 64});
        picture.Add<Image>([&](Image& im) {
            im.sprite = pictures[i];
            im.raycastTarget = false;
        });
        // The number shown is the bare index, counted from 0.
        OfferText(row, name + "Number", "奖品 " + std::to_string(i), {34, 18}, {160, 30}, 20, Color{1, 1, 1, 0.7f});
        OfferText(row, name + "Caption", prizes[i].caption, {34, -14}, {164, 34}, 22, Light);
    }
}

// Fills an empty root with the dialog. The visible pieces come first and the two game components
// last, because those are handed references to the labels, buttons and pictures made before them.
void BuildLotteryDialog(GameObject& root) {
    root.Add<RectTransform>().StretchToParent();
    root.Add<Canvas>([](Canvas& c) { c.sortingOrder = DailyDialogSortingOrder; });
    UiBackdrop(root, "Quen_LotteryBackdrop", OfferStyle::Backdrop);
    GameObject& card = OfferCard(root, "LotteryCard", {1000, 580}, "幸运抽奖");
    Text& explain = OfferText(card, "ExplainText", "", {0, 200}, {900, 36}, 24, Color{1, 1, 1, 0.85f});

    // One prize list feeds the pictures, the rows on the card and both components, so an index
    // means the same prize everywhere. Asking for separate lists or reordering one of them would
    // break that match.
    const std::vector<LotteryPrize::Prize> prizes = LotteryPrize::DefaultPrizes();
    const std::vector<SpriteHandle> pictures = PrizePictures(prizes);
    GameObject& window = UiElement(card, "ItemWindow", {0.5f, 0.5f}, {-250, 30}, {250, 250});
    UiPicture(window, "rounded", Dark).raycastTarget = false;
    UiPicture(UiStretched(window, "ItemWindowTrim"), "frame", Trim).raycastTarget = false;
    Image& item = UiPicture(UiElement(window, "ItemIma", {0.5f, 0.5f}, {0, 0}, {210, 210}), "white");
    // Shows the first prize before any spin. This needs at least one prize, since front() on an
    // empty vector is undefined.
    item.sprite = pictures.front();
    item.raycastTarget = false;
    Button& spin = OfferButton(card, "LotteryBtn", {-250, -190}, {260, 76}, "抽奖", Green);
    PrizeList(card, prizes, pictures);
    Button& back = OfferCloseButton(card, "BackBtn");

    // The result panel covers the whole screen, so taking the prize is the one way on from it.
    GameObject& result = UiStretched(root, "HintUI");
    // This image stays open to presses, unlike the trim and cards around it. Being added after the
    // main card, it lies over it and catches presses meant for the spin and close buttons.
    result.Add<Image>([](Image& im) { im.color = Color{0.02f, 0.02f, 0.04f, 0.7f}; });
    GameObject& hintCard = UiElement(result, "HintCard", {0.5f, 0.5f}, {0, 0}, {640, 440});
    UiPicture(hintCard, "rounded", Dark).raycastTarget = false;
    UiPicture(UiStretched(hintCard, "HintCardTrim"), "frame", Trim).raycastTarget = false;
    GameObject& won = UiElement(hintCard, "WonPicture", {0.5f, 0.5f}, {0, 80}, {170, 170});
    // Has no sprite yet; the image is handed to LotteryPrize below as the place for the won
    // prize's picture.
    Image& wonPicture = won.Add<Image>([](Image& im) { im.raycastTarget = false; });
    // Room for two lines: an owned skin's line says what it pays instead.
    Text& hint = OfferText(hintCard, "HintText", "", {0, -62}, {600, 84}, 30, Gold);
    Button& take = OfferButton(hintCard, "HintBtn", {0, -160}, {280, 76}, "领取", Green);

    root.Add<Quen_Lottery>([&](Quen_Lottery& l) {
        l.LotteryBtn = spin;
        l.ItemIma = item;
        l.ExplainText = explain;
        l.BackBtn = back;
        l.HintUI = &result;
        l.HintBtn = take;
        l.HintText = hint;
        // The same pictures, in the same order, as in the list on the card.
        l.ItemSprite = pictures;
        l.ExplainStr = "每天可以抽一次奖：点「抽奖」，图片停下后点「领取」收下抽中的奖品";
        l.HintStr = "抽中奖品";
        l.ChangeAllTime = 0.6f;
        l.showItem = {0.05f, 0.1f, 0.25f};
    });
    root.Add<LotteryPrize>([&](LotteryPrize& p) {
        p.prizes = prizes;
        p.wonPicture = wonPicture;
    });
}

}  // namespace

// Only stores the builder under its name. It has to run before the lottery button is placed,
// because LotteryButton loads the template by that name while it sets up its entry.
void RegisterDailyOfferTemplates() { Templates::Register({DailyTemplates::Lottery, BuildLotteryDialog}); }

}  // namespace prowl
