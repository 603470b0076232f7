// MenuSceneHandler: the button table, the per-frame sliders and volumes, the back key, coins and mail.
#include "game/missions/MenuSceneHandler.h"

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/flow/StaticClass.h"
#include "game/missions/HostMethods.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"

namespace prowl {
namespace {

// Runs the menu as a set of panels whose active flags are the only record of where the player is.
// OnButton and BackKey switch those flags, while Update copies the sliders into StaticClass and
// applies the music volume. Choosing a mission stores its number in StaticClass and shows the
// loading panel. Coins take two steps: one method asks the host for a video, and a separate one
// pays.
void Show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* o = panel.Get()) o->SetActive(shown);
}

// Reads the panel's own flag, not that of its parents; an empty reference counts as hidden.
bool IsShown(const Ref<GameObject>& panel) { return panel && panel->ActiveSelf(); }

Slider* SliderOf(const Ref<GameObject>& o) { return o ? o->Get<Slider>() : nullptr; }

// Accepts null, so a missing character screen or camera simply yields no source.
AudioSource* SourceOf(GameObject* o) { return o ? o->Get<AudioSource>() : nullptr; }

}  // namespace

void MenuSceneHandler::Update() {
    // The slider is the master copy: while it exists, a value set elsewhere in StaticClass is
    // overwritten on the next frame.
    if (Slider* s = SliderOf(sensitivitySlider)) StaticClass::sensitivity = s->Value();
    if (Slider* s = SliderOf(musicSlider)) StaticClass::music = s->Value();
    // Looked up afresh every frame, so no source pointer is kept beyond this call.
    const std::array<AudioSource*, 3> sources{SourceOf(&Object()), SourceOf(characterScreen.Get()),
                                              SourceOf(FindWithTag("MainCamera"))};
    for (AudioSource* source : sources)
        if (source) source->SetVolume(StaticClass::music);
    if (Device::IsAndroid() && Input::GetKeyDown(Key::Escape)) BackKey();
}

void MenuSceneHandler::BackKey() {
    // One step per press, first match wins. From the level screen the first press leads to the
    // character screen, the second to the main panel, and the third opens the exit dialog.
    if (IsShown(mainMenu)) {
        Show(exitScreen, true);
    } else if (IsShown(characterScreen)) {
        Show(characterScreen, false);
        Show(mainMenu, true);
    } else if (IsShown(levelScreen)) {
        Show(levelScreen, false);
        Show(characterScreen, true);
        Show(characterPreview, true);
    }
}

void MenuSceneHandler::Click() {
    if (AudioSource* source = Object().Get<AudioSource>()) source->PlayOneShot(buttonSound);
}

void MenuSceneHandler::OnButton(std::string_view name) {
    // Sounds before the name is compared, so names without a branch below still click.
    Click();
    if (name == "Play") {
        Show(characterScreen, true);
        Show(mainMenu, false);
        Show(WatchVideo, true);
        CallHostMethod("Move");
    } else if (name == "Settings") {
        Show(settings, true);
    } else if (name == "Cross") {
        Show(settings, false);
    } else if (name == "Reset") {
        // Moves only the sliders; the next Update carries 0.5 into StaticClass and from there to
        // the volumes.
        if (Slider* s = SliderOf(musicSlider)) s->SetValue(0.5f);
        if (Slider* s = SliderOf(sensitivitySlider)) s->SetValue(0.5f);
    } else if (name == "ControlGuide") {
        Show(controlGuide, true);
    } else if (name == "ControlGuideOK") {
        Show(controlGuide, false);
    } else if (name == "Exit") {
        Show(exitScreen, true);
        CallHostMethod("Move");
    } else if (name == "No") {
        Show(exitScreen, false);
    } else if (name == "Yes") {
        GetWorld().Scenes().LoadScene(exitScene);
    } else if (name == "Kefu") {
        CallHostMethod("Service");
    } else if (name == "LevelBack") {
        Show(characterPreview, true);
        Show(characterScreen, true);
        Show(levelScreen, false);
    } else if (name == "LevelNext") {
        // Leaves levelIndex as it is, unlike OnLevelButton, so the mission chosen last is the one
        // that loads.
        Show(loading, true);
        Show(levelScreen, false);
    }
}

void MenuSceneHandler::OnLevelButton(int number) {
    Debug::Log("关卡选择");
    Click();
    // Set before the loading panel shows, because LevelMasterHandler reads this number when "Game"
    // starts.
    StaticClass::levelIndex = number;
    Show(loading, true);
    CallHostMethod("Move");
}

void MenuSceneHandler::RewardVideoFunction() {
    // Only logs the balance and asks; no coins are added until RewardCoins is called.
    Debug::Log(std::to_string(Prefs::GetInt("CurrentCash")));
    CallHostMethod("Reward");
}

void MenuSceneHandler::RewardCoins() {
    // Starts from the stored balance, so 250 becomes 350.
    const int cash = SaturatedSum(Prefs::GetInt("CurrentCash"), RewardedVideoCoins);
    Prefs::SetInt("CurrentCash", cash);
    Debug::Log(std::to_string(cash));
}

void MenuSceneHandler::EmailUs() {
    const DeviceFacts& device = Device::Facts();
    const std::string subject = MyEscapeURL("FEEDBACK/SUGGESTION");
    // The line breaks are escaped along with the text, each "\n" turning into "%0A", so the layout
    // survives inside the link.
    const std::string body = MyEscapeURL("Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
                                         device.model + "\n\nOS: " + device.operatingSystem + "\n\n________");
    Urls::Open("mailto:" + supportAddress + "?subject=" + subject + "&body=" + body);
}

std::string MenuSceneHandler::MyEscapeURL(std::string_view url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Worst case, every byte becomes three characters, so the string need not grow in the loop.
    out.reserve(url.size() * 3);
    // Works on bytes, not characters: "é" in UTF-8 is C3 A9 and comes out as "%C3%A9". The
    // unsigned type keeps bytes above 127 from turning negative and indexing outside Hex.
    for (unsigned char c : url) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // a query component writes "+", and every "+" then becomes "%20"
        } else {
            out += '%';
            // High half first, then low: "/" is 47, 47 >> 4 is 2 and 47 & 15 is 15, giving "%2F".
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

void MenuSceneHandler::Bind(Binder& b) {
    b.Field("supportAddress", &MenuSceneHandler::supportAddress);
    b.Field("exitScene", &MenuSceneHandler::exitScene);
    b.Operation("OnButton", &MenuSceneHandler::OnButton);
    b.Operation("OnLevelButton", &MenuSceneHandler::OnLevelButton);
    b.Operation("RewardVideoFunction", &MenuSceneHandler::RewardVideoFunction);
    b.Operation("RewardCoins", &MenuSceneHandler::RewardCoins);
    b.Operation("EmailUs", &MenuSceneHandler::EmailUs);
}

}  // namespace prowl
