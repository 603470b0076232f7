// Quen_Lottery: the lottery dialog: item pictures flicker, slowing down, then one item is drawn.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace prowl {

class Button;
class GameObject;
class Image;
class Text;

/// An item is known by its index in `ItemSprite`; what it grants is not the dialog's
/// business (the dialog only hands over `GetItemId`; LotteryPrize pays it in the menu).
///
/// A spin shows random pictures with a wait of showItem[0], then [1] once the spin clock
/// passes a third of `ChangeAllTime`, then [2] past three fifths. The clock advances by one
/// frame's time per picture, not by the wait, so a spin's real length depends on the frame
/// rate; it starts at 0 with the dialog and is never reset, so a second spin shows one
/// picture and goes straight to its result. Every tap starts a spin, even during one: both
/// routines advance the same clock and each shows a result, the later overwriting.
class Quen_Lottery : public Behaviour {
    PROWL_COMPONENT(Quen_Lottery, Behaviour)
public:
    Ref<Button> LotteryBtn;
    Ref<Image> ItemIma;
    Ref<Text> ExplainText;
    Ref<Button> BackBtn;     ///< closes the dialog, except during a spin
    Ref<GameObject> HintUI;  ///< the result panel
    Ref<Button> HintBtn;     ///< takes the item and closes the dialog
    Ref<Text> HintText;
    std::vector<SpriteHandle> ItemSprite;
    std::string ExplainStr;
    std::string HintStr;
    float ChangeAllTime = 0;
    std::array<float, 3> showItem{0.05f, 0.1f, 0.3f};
    bool isBegin = false;
    float nowTime = 0;
    std::string TAG = "Quen_Lottery: ";
    int GetItemId = 0;

    void Start() override;

    void BeginLotteryBtnClick();
    void GetItem();
    void Close();

    static void Bind(Binder& b);

private:
    Routine ShowItem();
};

}  // namespace prowl
