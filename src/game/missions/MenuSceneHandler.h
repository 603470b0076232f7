// MenuSceneHandler: the mission menu's panels, sliders, mission buttons, coin video and feedback mail.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AudioClip;
class GameObject;

/// Panels are shown and hidden by activating their objects. Every frame the two sliders are
/// copied into StaticClass and the music value sets the volume of this object's source,
/// the character screen's and the main camera's. On Android the back key steps back from
/// the main panel (to the exit dialog), the character screen or the level screen.
class MenuSceneHandler : public Behaviour {
    PROWL_COMPONENT(MenuSceneHandler, Behaviour)
public:
    static constexpr int RewardedVideoCoins = 100;

    Ref<GameObject> mainMenu;
    Ref<GameObject> exitScreen;
    Ref<GameObject> levelScreen;
    Ref<GameObject> loading;           ///< holds the LoadingHandler that loads "Game"
    Ref<GameObject> settings;
    Ref<GameObject> characterScreen;   ///< carries an audio source
    Ref<GameObject> sensitivitySlider;
    Ref<GameObject> musicSlider;
    std::shared_ptr<const AudioClip> buttonSound;
    Ref<GameObject> controlGuide;
    Ref<GameObject> WatchVideo;
    Ref<GameObject> characterPreview;
    /// Where the feedback mail goes.
    std::string supportAddress;
    /// The scene "Yes" of the exit dialog leaves for: the game's main menu.
    std::string exitScene = "Menu";

    void Update() override;

    /// The buttons of the panels, each passing its own name: "Play", "Settings", "Cross",
    /// "Reset", "ControlGuide", "ControlGuideOK", "Exit", "No", "Yes", "Kefu", "LevelBack",
    /// "LevelNext"; "RateUs", "MoreGames" and "Game1" .. "Game4" only click.
    void OnButton(std::string_view name);
    /// Starts mission `number` (1 to 10) through the loading panel.
    void OnLevelButton(int number);
    /// Asks the host for a rewarded video ("Reward").
    void RewardVideoFunction();
    /// Pays a watched rewarded video: 100 coins. The host calls it back by name.
    void RewardCoins();
    /// Opens a feedback mail to `supportAddress` with the device's model and system in it.
    void EmailUs();
    /// The text escaped for a mail link: as a URL query component, then every "+" (a space)
    /// as "%20"; a "+" of the text itself arrives escaped as "%2B".
    static std::string MyEscapeURL(std::string_view url);

    static void Bind(Binder& b);

private:
    void Click();
    void BackKey();
};

}  // namespace prowl
