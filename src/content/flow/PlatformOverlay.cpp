// PlatformOverlay: the house advert card, its countdown and close button, and the toast.
#include "content/flow/PlatformOverlay.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "content/ui/UiKit.h"
#include "engine/HoldsGameTime.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/host/AdvertMoment.h"
#include "platform/HouseAdverts.h"
#include "platform/PlatformToast.h"

namespace prowl {
namespace {

// Shows the house advert and the platform's toast on one canvas that outlives scene changes.
// SpawnPlatformOverlay builds the parts hidden and hands them to a PlatformOverlay, whose Update
// asks both services for their state each frame and copies it into the parts. The services decide
// what is on: the close button only tells the advert service, and the card goes once that service
// reports no advert.
constexpr int SortingOrder = 1000;

// The game's own adverts: its modes and its skins.
struct Card {
    const char* icon;
    const char* title;
    const char* body;
};
// The advert service picks a card by number, so the order here decides which one a number shows.
constexpr std::array<Card, 3> Cards{{
    {"icon.skin", "皮肤商店：十种毛色", "斑点、条纹、雪原白、暗夜黑……在主菜单的皮肤商店里给你的猎食者换上新皮毛。"},
    {"icon.target", "关卡模式", "六个关卡，六种猎物：抢在倒下之前击杀目标动物，赢取金币。"},
    {"icon.paw", "自由模式", "在荒野中自由狩猎，完成随机任务，升到更高的等级。"},
}};

// Null when the installed service is not a HouseAdverts, so each caller checks. It is looked up at
// each use and not kept.
HouseAdverts* HouseService() { return dynamic_cast<HouseAdverts*>(&Adverts::Service()); }

}  // namespace

void PlatformOverlay::Awake() {
    if (HouseAdverts* service = HouseService()) service->SetMomentCheck(&AdvertMoment::Now);
}

// Takes back the check set in Awake, so the service stops asking the scenes' marks once the
// overlay is gone.
void PlatformOverlay::OnDestroy() {
    if (HouseAdverts* service = HouseService()) service->SetMomentCheck(nullptr);
}

void PlatformOverlay::Update() {
    ShowAdvert();
    ShowToast();
}

// Ticks the service before reading it, so an advert that ends in this tick is hidden in the same
// frame.
void PlatformOverlay::ShowAdvert() {
    HouseAdverts* service = HouseService();
    if (service) service->Tick(Time::UnscaledDeltaTime());
    // Two things can be absent, the service (null pointer) and the advert (empty optional); `on`
    // needs both, which makes the double dereference below valid.
    const std::optional<HouseAdverts::Showing>* showing = service ? &service->Current() : nullptr;
    const bool on = showing && showing->has_value();
    if (GameObject* root = advert.Get(); root && root->ActiveSelf() != on) root->SetActive(on);
    if (!on) {
        // Forgets the card, so the next advert fills in the icon and texts again even if it brings
        // the same number.
        shownCard_ = -1;
        return;
    }
    const HouseAdverts::Showing& s = **showing;
    if (s.card != shownCard_) {
        shownCard_ = s.card;
        // The remainder keeps any number inside the table: card 4 shows entry 1, the level mode.
        const Card& card = Cards[static_cast<size_t>(s.card) % Cards.size()];
        if (Image* icon = advertIcon.Get()) icon->sprite = GeneratedSprite(card.icon);
        if (Text* title = advertTitle.Get()) title->text = card.title;
        if (Text* body = advertBody.Get()) body->text = card.body;
    }
    if (Text* countdown = advertCountdown.Get()) countdown->text = CountdownLine(s);
    if (Button* close = advertClose.Get(); close && close->Object().ActiveSelf() != s.closable)
        close->Object().SetActive(s.closable);
}

std::string PlatformOverlay::CountdownLine(const HouseAdverts::Showing& s) {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is up; a negative
    // rest counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, s.secondsLeft)));
    if (s.kind != HouseAdverts::Kind::RewardedVideo) return fmt::format("广告 · {} 秒", seconds);
    if (s.rewarded) return "奖励已发放";
    return fmt::format("看完广告领取奖励 · 还剩 {} 秒", seconds);
}

// Built from the same table and the same CountdownLine as the display, so the list follows changes
// to either: six card texts and three countdown lines.
std::vector<std::string> PlatformOverlay::Captions() {
    std::vector<std::string> out;
    for (const Card& card : Cards) out.insert(out.end(), {card.title, card.body});
    for (bool rewarded : {false, true})
        out.push_back(CountdownLine({HouseAdverts::Kind::RewardedVideo, 0, 5, false, rewarded}));
    out.push_back(CountdownLine({HouseAdverts::Kind::FullScreenVideo, 0, 5, false, false}));
    return out;
}

void PlatformOverlay::ShowToast() {
    const std::optional<PlatformToast::Message>& message = GetWorld().Service<PlatformToast>().Current();
    if (GameObject* root = toast.Get(); root && root->ActiveSelf() != message.has_value()) root->SetActive(message.has_value());
    if (!message) return;
    if (Text* text = toastText.Get()) {
        // Only the text fades, to half its opacity at 0.15 seconds left; the panel behind it stays
        // as it is until the toast is hidden.
        text->text = message->text;
        // The last third of a second fades it out.
        text->color.a = std::clamp(message->secondsLeft / 0.3f, 0.0f, 1.0f);
    }
}

void SpawnPlatformOverlay(World& world) {
    GameObject& canvas = UiCanvas(world, "PlatformOverlay", SortingOrder);
    world.DontDestroyOnLoad(canvas);

    GameObject& advert = UiStretched(canvas, "HouseAdvert");
    advert.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0.88f}; });
    advert.Add<HoldsGameTime>();   // the game holds still under an advert
    GameObject& card = UiElement(advert, "HouseAdvert_Card", {0.5f, 0.5f}, {0, 0}, {900, 520});
    UiPicture(card, "rounded", Color::Rgb(34, 40, 52));
    Image& icon = UiPicture(UiElement(card, "HouseAdvert_Icon", {0.5f, 0.5f}, {0, 90}, {180, 180}), "icon.paw",
                            Color::Rgb(236, 170, 60));
    Text& title = UiLabel(UiElement(card, "HouseAdvert_Title", {0.5f, 0.5f}, {0, -40}, {820, 60}), "", 44,
                          TextAlign::MiddleCenter, Color::Rgb(255, 230, 180));
    Text& body = UiLabel(UiElement(card, "HouseAdvert_Body", {0.5f, 0.5f}, {0, -130}, {760, 100}), "", 28,
                         TextAlign::UpperCenter);
    body.wrap = true;
    Text& countdown = UiLabel(UiElement(card, "HouseAdvert_Countdown", {0, 1}, {200, -34}, {380, 40}), "", 24,
                              TextAlign::MiddleLeft, Color::Rgb(200, 200, 200));
    GameObject& close = UiCaptionButton(card, "HouseAdvert_Close", {380, 220}, {120, 50}, "关闭", Color::Rgb(88, 96, 112), 24);
    // Captures nothing and looks the service up at the click; ShowAdvert hides the card
    // afterwards.
    close.Get<Button>()->AddListener([] {
        if (HouseAdverts* service = HouseService()) service->Close();
    });
    // Hidden from the start, so that neither the shade nor its hold on game time lasts until the
    // first Update.
    advert.SetActive(false);

    // Room for two lines: a toast may carry an address to write to.
    GameObject& toast = UiElement(canvas, "PlatformToast", {0.5f, 0}, {0, 110}, {800, 88});
    // The panel lets presses through, so a toast does not block the buttons beneath it.
    UiPicture(toast, "rounded", Color::Rgb(20, 22, 28, 0.85f)).raycastTarget = false;
    Text& toastText = UiLabel(UiElement(toast, "PlatformToast_Text", {0.5f, 0.5f}, {0, 0}, {760, 80}), "", 26);
    toastText.wrap = true;
    toast.SetActive(false);

    // Sits under the canvas and not under the advert or the toast, which it switches off itself:
    // it has to go on updating while both are hidden.
    world.Spawn("PlatformOverlayDriver", &canvas).Add<PlatformOverlay>([&](PlatformOverlay& o) {
        o.advert = advert;
        o.advertIcon = icon;
        o.advertTitle = title;
        o.advertBody = body;
        o.advertCountdown = countdown;
        o.advertClose = *close.Get<Button>();
        o.toast = toast;
        o.toastText = toastText;
    });
}

}  // namespace prowl
