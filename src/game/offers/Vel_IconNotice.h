// Vel_IconNotice: the small icon a dismissed notice leaves, with its countdown; a tap reopens the notice.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/offers/CountDownTime.h"

namespace prowl {

class Button;
class Routine;
class Text;

/// Made by the notice manager under its icon strip. The countdown takes one whole second
/// off per second of game time (it stands while the game is paused) and shows
/// "HH:MM:SS"; an icon made with 60 seconds first shows 00:00:59 and shows 00:00:00 for a
/// second before it goes. Closing it, tapped or run out, clears its type's icon flag.
class Vel_IconNotice : public Behaviour {
    PROWL_COMPONENT(Vel_IconNotice, Behaviour)
public:
    Ref<Button> btnShowNotice;
    Ref<Text> txtCountDown;
    int type = 0;
    CountDownTime countDownTime;

    void Awake() override;
    /// Takes its type, its picture (the button's image; none keeps the template's) and its
    /// time, and starts counting. One icon per type is on screen, so the icon's name takes the
    /// type ("NoticeIcon" becomes "NoticeIcon2") and its parts take that name as a prefix
    /// ("NoticeIcon2_btnShowNotice"), which keeps them unique.
    void Init(int type, SpriteHandle sprite, CountDownTime countDownTime);
    /// The button: reopens the notice (past the daily cap, without counting) and closes the icon.
    void ShowNotice();
    void CloseIconNotice();
    /// Sets the time to `time` seconds and shows it.
    void SetTime(float time);

    static void Bind(Binder& b);

private:
    Routine CountDown();
};

}  // namespace prowl
