// Quen_LimitTime: the limited-time gift: a clock running down, a panel listing the gift, and its removal.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Button;
class GameObject;
class Text;

/// The clock counts down on game time from HourTimer:MinuteTimer:SecondTimer, so it
/// stands still while the game is paused, and starts again from the full duration each
/// time its scene opens: nothing is stored. When it reaches zero, or when the gift is
/// taken, the whole offer goes. The gift exists only as the text `GiftListStr`: taking it
/// credits nothing.
class Quen_LimitTime : public Behaviour {
    PROWL_COMPONENT(Quen_LimitTime, Behaviour)
public:
    Ref<Text> m_ClockText;
    Ref<Text> GiftListText;
    Ref<Button> GiftBtn;      ///< opens the panel
    Ref<Button> BuyGiftBtn;   ///< takes the gift
    Ref<Button> XBtn;         ///< closes the panel
    Ref<Button> WBtn;         ///< takes the gift when isOpenWClick is set, closes the panel otherwise
    Ref<GameObject> ShowGiftUI;
    std::string GiftListStr;
    float HourTimer = 0, MinuteTimer = 0, SecondTimer = 0;
    bool isOpenWClick = false;
    int m_Hour = 0, m_Minute = 0, m_Second = 0;
    float m_Timer = 0;        ///< seconds left
    std::string TAG = "Quen_LimitTime";

    void Start() override;
    void Update() override;

    void ShowGift();
    void HideGift();
    void BuyGift();
    void GetGift();
    void DestroyThis();
    void TimeCountDown();

    static void Bind(Binder& b);
};

}  // namespace prowl
