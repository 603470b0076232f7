// DesktopHost: the start-up answers, the exit, the rate-limited house advert, the mission
// menu's videos and its customer service.
#include "platform/DesktopHost.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "platform/AdvertService.h"
#include "platform/HouseAdverts.h"
#include "platform/PlatformToast.h"
#include "platform/PlayerSettings.h"

namespace prowl {

DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {}

void DesktopHost::Call(std::string_view method, std::optional<std::string_view> arg) {
    if (!started_) started_ = now_();
    if (method == "qorToJava_initQuest") AnswerStartUp();
    else if (method == "qorToJava_exit" && link_.quit) link_.quit();
    else if (method == "qorToJava_msg" && arg == "100") MaybeShowAdvert();
    else if (method == "Reward" || method == "Reward3") ShowMissionVideo();
    else if (method == "Service") ShowSupportAddress();
}

void DesktopHost::ShowSupportAddress() {
    // A call made outside a running game has no screen to show it on.
    World* world = World::CurrentOrNull();
    if (!world) return;
    world->Service<PlatformToast>().Put(ServiceLine(prowl::Settings::Player().supportMail), PlatformToast::NoteSeconds);
}

std::string DesktopHost::ServiceLine(std::string_view supportAddress) {
    return fmt::format("联系客服请写信至 {}", supportAddress);
}

void DesktopHost::ShowMissionVideo() {
    auto* house = dynamic_cast<HouseAdverts*>(&Adverts::Service());
    if (!house || !link_.post) return;
    // Watched to its end, the video pays the mission menu's coins.
    house->ShowRewardedVideoFor([post = link_.post] { post("MenuSceneHandler", "RewardCoins", std::nullopt); });
}

void DesktopHost::AnswerStartUp() {
    if (!link_.post) return;
    auto post = [&](const char* method, std::optional<std::string> arg) {
        link_.post(std::string(BridgeObjectName), method, std::move(arg));
    };
    post("javaToQor_isShowShop", settings_.isShowShop);
    post("javaToQor_isShowNotice", settings_.isShowNotice);
    post("javaToQor_isShowAD", settings_.isShowAD);
    post("javaToQor_isShowLog", settings_.isShowLog);
    if (!settings_.bannerUrls.empty()) post("javaToQor_setUrl", fmt::format("{}", fmt::join(settings_.bannerUrls, "|")));
    post("javaToQor_InitEnd", std::nullopt);
}

void DesktopHost::MaybeShowAdvert() {
    if (!settings_.houseAdverts) return;
    const Clock::time_point now = now_();
    const Clock::time_point since = lastAdvert_.value_or(*started_);
    if (now - since < std::chrono::duration<double>(settings_.advertIntervalSeconds)) return;
    AdvertService& adverts = Adverts::Service();
    // A cue over play (a run's first frame) shows nothing, so it spends none of the interval.
    if (const auto* house = dynamic_cast<const HouseAdverts*>(&adverts); house && !house->AtMoment()) return;
    lastAdvert_ = now;
    adverts.LoadFullScreenVideo();
    adverts.ShowFullScreenVideo();
}

}  // namespace prowl
