// Vel_NoticeManager: whether a gift notice may show now, which one, and the icons of dismissed ones.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/ui/Sprite.h"
#include "game/offers/Vel_Instance.h"
#include "platform/Clock.h"

namespace prowl {

class Canvas;
class Routine;
struct Template;

/// The one notice manager (see Vel_Instance). A notice type is an index into `pfNotices`.
/// Between two notices runs a cooldown of `ShowNoticeCD` one-second ticks of game time
/// (held while the game is paused, or a notice on screen holds it), and at most `TodayCount` notices show per day; a notice
/// reopened from its icon ignores the cap and does not count. Nothing here is stored: the
/// count and the cooldown start afresh with every manager, and only Init resets the count,
/// so a manager that lives past midnight keeps counting.
class Vel_NoticeManager : public Vel_Instance<Vel_NoticeManager> {
    PROWL_COMPONENT(Vel_NoticeManager, Vel_Instance<Vel_NoticeManager>)
public:
    static constexpr std::string_view TAG = "NoticeManager";

    DateTime today;
    /// The day the count was last reset; the earliest date until the first Init.
    DateTime beforDay{1, 1, 1};
    int TodayCount = 0;
    int _todayCount = 0;
    float ShowNoticeCD = 30;
    float _showNoticeCD = 0;
    /// Notice panels are made under this canvas.
    Ref<Canvas> pfNoticeCanvas;
    /// Icons are made under this object.
    Ref<GameObject> iconNoticePlane;
    /// The icon template; it carries a Vel_IconNotice.
    const Template* pfIconNotice = nullptr;
    std::vector<const Template*> pfNotices;
    /// Per notice type: an icon of that type is on screen.
    std::vector<bool> isShowIconNotice;
    /// True while no cooldown runs; false until Init.
    bool _isShowNotice = false;

    /// True while no cooldown runs.
    bool isCanShow() const { return _isShowNotice; }

    void Awake() override;
    void Start() override;
    /// Prepares the icon flags, frees the cooldown and resets the count on a new day. A
    /// manager without templates logs an error and removes itself.
    void Init();
    /// Makes notice `type` (past the end: the last; negative: a random one) under the
    /// notice canvas. Starts the cooldown first when it is free, even when the notice is then
    /// refused for the daily cap or a missing canvas. `isIcon`: reopened from its icon.
    bool ShowNotice(int type, bool isIcon);
    /// Leaves an icon of `noticeType` counting down `time` seconds, unless one is on screen.
    void AddIconNotice(int noticeType, SpriteHandle sprite, float time);
    /// The gift of `type` was taken from the panel `taken`: that offer is over, so its icon
    /// and any other panel of the type still open go too, and none of them pays it again.
    /// (A later notice of the type is a new offer.)
    void GiftTaken(int type, const GameObject& taken);
    /// Same year, month and day.
    static bool IsOneDay(const DateTime& t1, const DateTime& t2) { return t1.SameDay(t2); }

    static void Bind(Binder& b);

private:
    /// The cooldown: one tick a second until `ShowNoticeCD` ticks have passed.
    Routine ShowNotice();

    RandomSource rng_;   // draws random notices (see OfferRandom)
};

}  // namespace prowl
