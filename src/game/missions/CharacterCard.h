// CharacterCard: the character screen's card on the character on display, and its purchase offer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class Text;

/// Beside the preview on the character screen. Every frame it names the character whose model
/// is shown, says whether it is free, owned or still to buy, and shows `offer` (the price, the
/// buy button, the low-coins line and the video button) only for the second character while
/// it is not bought ("Chara123" not 1). It reads the models rather than the selection
/// handler's flags: reopening the screen resets those but leaves the models as they were.
class CharacterCard : public Behaviour {
    PROWL_COMPONENT(CharacterCard, Behaviour)
public:
    static constexpr std::array<const char*, 2> Names{"小鹿", "梅花鹿"};
    static constexpr const char* FreeLine = "免费角色";
    static constexpr const char* OwnedLine = "已拥有";
    static constexpr const char* LockedLine = "未解锁";

    std::vector<Ref<GameObject>> characters;  ///< the first and the second character's model
    Ref<Text> characterName;
    Ref<Text> characterStatus;
    Ref<GameObject> offer;

    void Update() override;
    static void Bind(Binder&) {}
};

}  // namespace prowl
