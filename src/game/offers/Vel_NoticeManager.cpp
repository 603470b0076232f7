// Vel_NoticeManager: the cooldown, the daily cap, the choice of template and the icons.
#include "game/offers/Vel_NoticeManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "game/offers/CountDownTime.h"
#include "game/offers/OfferRandom.h"
#include "game/offers/Quen_NoticeHUD.h"
#include "game/offers/Vel_IconNotice.h"

namespace prowl {

namespace {
// Decides whether a gift notice may open, makes its panel, and keeps track of the icons that
// dismissed notices leave. Init frees the cooldown, and until then isCanShow refuses. ShowNotice
// with a type then starts the cooldown routine and makes the panel, AddIconNotice makes an icon
// and sets its type's flag, and GiftTaken clears away what is left of an offer. The routine and
// ShowNotice share `_isShowNotice`, and the icons clear their own flags when they close.
std::string Tagged(std::string_view message) { return std::string(Vel_NoticeManager::TAG) + std::string(message); }
}  // namespace

void Vel_NoticeManager::Awake() {
    Vel_Instance::Awake();
    rng_ = OfferRandom();
}

void Vel_NoticeManager::Start() {
    // A duplicate manager has already asked for its own removal in Awake; skipping Init leaves its
    // cooldown flag false.
    if (IsInstance()) Init();
}

void Vel_NoticeManager::Init() {
    if (pfNotices.empty()) {
        Debug::Error(Tagged(" 没有任何礼包，请添加！"));
        Destroy(Object());
    }
    isShowIconNotice.insert(isShowIconNotice.end(), pfNotices.size(), false);
    _isShowNotice = true;
    today = Clock::Now().Date();
    // On the first Init `beforDay` is still the first day of year 1, so the count is reset. A
    // further Init on the same day keeps the count.
    if (!IsOneDay(today, beforDay)) {
        _todayCount = 0;
        beforDay = today;
    }
}

bool Vel_NoticeManager::ShowNotice(int type, bool isIcon) {
    // A notice reopened from its icon during a cooldown finds the flag false and starts no second
    // routine. The flag has to be false by the routine's first test after its wait, or the loop
    // would end after a single tick.
    if (_isShowNotice) {
        StartRoutine(ShowNotice());
        _isShowNotice = false;
    }
    const int count = static_cast<int>(pfNotices.size());
    if (count == 0) {
        Debug::Error(Tagged(" 没有任何礼包，请添加！"));
        return false;
    }
    // With three templates, 7 becomes 2, while -1 passes this test and is drawn at random below.
    if (type >= count) {
        Debug::Warn(Tagged("传入礼包角标超出"));
        type = count - 1;
    }
    if (type < 0) type = rng_.Range(0, count);
    // With a `TodayCount` of 3 the fourth notice of the day is refused; with the default 0 only
    // notices reopened from an icon get past.
    if (!isIcon && _todayCount >= TodayCount) {
        Debug::Log(Tagged("今日显示礼包次数达到上限"));
        return false;
    }
    Canvas* canvas = pfNoticeCanvas.Get();
    const Template* notice = pfNotices[static_cast<size_t>(type)];
    if (!canvas || !notice) {
        Debug::Warn(Tagged("礼包预制体为空"));
        return false;
    }
    Debug::Log(Tagged("显示了 " + std::to_string(type) + " 号礼包"));
    // Counted only once the canvas and the template are known to exist, so a refused request uses
    // up none of the day's notices.
    if (!isIcon) ++_todayCount;
    GameObject& panel = Instantiate(*notice, {}, {}, &canvas->Object());
    // GiftTaken finds the panels of an offer by this type, so it must be set on each panel made.
    if (Quen_NoticeHUD* hud = panel.Get<Quen_NoticeHUD>()) hud->type = type;
    return true;
}

Routine Vel_NoticeManager::ShowNotice() {
    Debug::Log(Tagged(" 开始礼包倒计时"));
    for (;;) {
        // With a `ShowNoticeCD` of 30, the first thirty passes raise the counter from 0 to 30, and
        // the thirty-first resets it and frees the cooldown. The reset here lets the next cooldown
        // start from 0.
        if (ShowNoticeCD <= _showNoticeCD) {
            _showNoticeCD = 0;
            _isShowNotice = true;
        } else {
            _showNoticeCD += 1;
        }
        co_await WaitSeconds(1);
        if (_isShowNotice) break;
    }
    Debug::Log(Tagged(" 停止礼包倒计时"));
    co_await NextFrame();
}

void Vel_NoticeManager::AddIconNotice(int noticeType, SpriteHandle sprite, float time) {
    // A negative type is as wrong as one past the end: neither names a template.
    // (the flags exist once Init has run).
    if (noticeType < 0 || noticeType >= static_cast<int>(pfNotices.size()) ||
        static_cast<size_t>(noticeType) >= isShowIconNotice.size() || !sprite) {
        Debug::Warn(Tagged(" 显示小礼包传入参数错误"));
        return;
    }
    GameObject* plane = iconNoticePlane.Get();
    if (!plane) return;
    if (isShowIconNotice[static_cast<size_t>(noticeType)]) {
        Debug::Log(Tagged("已经显示了此小礼包，不重复显示"));
        return;
    }
    if (!pfIconNotice) {
        Debug::Warn(Tagged(" has no icon template"));
        return;
    }
    Debug::Log(Tagged("增加了 " + std::to_string(noticeType) + " 号小礼包"));
    const CountDownTime countDownTime(time);
    GameObject& icon = Instantiate(*pfIconNotice, {}, {}, plane);
    Vel_IconNotice* notice = icon.Get<Vel_IconNotice>();
    if (!notice) {
        // Without its behaviour the icon could never close, and its flag would stay set.
        Debug::Warn(Tagged(" has an icon template without Vel_IconNotice"));
        Destroy(icon);
        return;
    }
    // Set only now that the icon is known to carry its behaviour. From here on a second icon of
    // the type is refused until Vel_IconNotice::CloseIconNotice clears the flag.
    isShowIconNotice[static_cast<size_t>(noticeType)] = true;
    notice->Init(noticeType, std::move(sprite), countDownTime);
}

// Icons and panels are searched among the direct children of the two objects they were made under.
// The icon is closed through its own method rather than destroyed here, so that its flag is
// cleared and a later notice of the type can leave an icon again. The panel `taken` is told apart
// by its address and left out.
void Vel_NoticeManager::GiftTaken(int type, const GameObject& taken) {
    if (GameObject* plane = iconNoticePlane.Get())
        for (GameObject* child : plane->Children())
            if (Vel_IconNotice* icon = child->Get<Vel_IconNotice>(); icon && icon->type == type) icon->CloseIconNotice();
    if (Canvas* canvas = pfNoticeCanvas.Get())
        for (GameObject* child : canvas->Object().Children())
            if (Quen_NoticeHUD* panel = child->Get<Quen_NoticeHUD>(); panel && panel->type == type && child != &taken)
                panel->CloseNotice();
}

void Vel_NoticeManager::Bind(Binder& b) {
    b.Field("TodayCount", &Vel_NoticeManager::TodayCount);
    b.Field("_todayCount", &Vel_NoticeManager::_todayCount);
    b.Field("ShowNoticeCD", &Vel_NoticeManager::ShowNoticeCD);
    b.Field("_showNoticeCD", &Vel_NoticeManager::_showNoticeCD);
    b.Field("_isShowNotice", &Vel_NoticeManager::_isShowNotice);
}

}  // namespace prowl
