// CharacterSelectionHandler: the character screen: switching the two characters and buying the second.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AudioClip;
class GameObject;

/// On the character screen itself. The first character is always playable, the second once
/// bought for 500 coins ("Chara123" 1). "lu" remembers the one on display for the mission
/// scene: it is 1 whenever the second character has been shown, so going back to the first
/// always shows `nextButton`. Every frame the coins are shown, the purchase panel stays
/// hidden once bought, and the video button shows while the coins are below the price.
class CharacterSelectionHandler : public Behaviour {
    PROWL_COMPONENT(CharacterSelectionHandler, Behaviour)
public:
    static constexpr int SecondCharacterPrice = 500;

    std::vector<Ref<GameObject>> characters;  ///< the first and the second character's model
    Ref<GameObject> levelScreen;
    Ref<GameObject> nextButton;               ///< accepts the character on display ("Next")
    Ref<GameObject> lowCoins;                 ///< the low-coins notice; hidden by a purchase
    Ref<GameObject> coins;                    ///< the text that shows the coins
    Ref<GameObject> characterProperties;      ///< the second character's purchase panel
    std::shared_ptr<const AudioClip> buttonSound;
    Ref<GameObject> mainMenu;
    Ref<GameObject> characterPreview;
    Ref<GameObject> lookMai;                  ///< watch a video for coins
    bool c1 = true;  ///< the first character is on display
    bool c2 = false; ///< the second character is on display

    void OnEnable() override;
    void Update() override;
    /// "NextCharacter" and "PreviousCharacter" switch to the other character, "Next" goes on
    /// to the level screen, "Back" returns to the main panel.
    void OnButton(std::string_view name);
    /// Buys the second character with 500 coins; with fewer only logs "Low Cash".
    void OnBuy();
    /// Asks the host for a rewarded video ("Reward3").
    void LookReward();
    static void Bind(Binder& b);

private:
    void Click();
    void ShowCharacter(size_t index, bool shown);
};

}  // namespace prowl
