// Quen_NoticeHUD: the notice panel: its get button takes the gift, its close button leaves an icon.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/offers/CountDownTime.h"

namespace prowl {

class Button;
class Quen_NoticeBasi;

/// Made by the notice manager, which sets `type`. Either button removes the panel; closing
/// it is the only way an icon is made, and taking its gift ends the offer with the type's
/// icon (Vel_NoticeManager::GiftTaken). A panel without gift content (Quen_NoticeBasi on
/// its object) logs so when made, and its get button then does nothing.
class Quen_NoticeHUD : public Behaviour {
    PROWL_COMPONENT(Quen_NoticeHUD, Behaviour)
public:
    static constexpr std::string_view TAG = "NoticeBasiHUD";

    Ref<Button> btnBuy;
    Ref<Button> btnClose;
    /// How long the icon left by a dismissal counts down.
    CountDownTime countDownTime;
    /// The picture of that icon.
    SpriteHandle spNoticeIcon;
    int type = 0;
    Ref<Quen_NoticeBasi> noticeBasi;

    void Awake() override;
    void OnBuyClick();
    void OnCloseClick();
    void CloseNotice();

    static void Bind(Binder& b);
};

}  // namespace prowl
