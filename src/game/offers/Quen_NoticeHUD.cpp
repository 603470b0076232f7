// Quen_NoticeHUD: taking or dismissing a gift notice.
#include "game/offers/Quen_NoticeHUD.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/offers/Quen_NoticeBasi.h"
#include "game/offers/Vel_NoticeManager.h"

namespace prowl {

void Quen_NoticeHUD::Awake() {
    Object().SetActive(true);
    if (Quen_NoticeBasi* basi = Object().Get<Quen_NoticeBasi>()) noticeBasi = basi;
    else Debug::Error(std::string(TAG) + " 未添加基本逻辑脚本");
    if (Button* buy = btnBuy.Get()) buy->AddListener([this] { OnBuyClick(); });
    if (Button* close = btnClose.Get()) close->AddListener([this] { OnCloseClick(); });
}

void Quen_NoticeHUD::OnBuyClick() {
    // A panel is gone once one of its buttons has been pressed: a second press in the same
    // frame must not grant the gift again.
    if (Object().IsDestroying()) return;
    Quen_NoticeBasi* basi = noticeBasi.Get();
    if (!basi) return;
    basi->SuccessCallBack();
    if (Vel_NoticeManager* notices = Vel_NoticeManager::Instance()) notices->GiftTaken(type, Object());
    CloseNotice();
}

void Quen_NoticeHUD::OnCloseClick() {
    if (Object().IsDestroying()) return;
    if (Vel_NoticeManager* notices = Vel_NoticeManager::Instance())
        notices->AddIconNotice(type, spNoticeIcon, countDownTime.Timer());
    CloseNotice();
}

void Quen_NoticeHUD::CloseNotice() { Destroy(Object()); }

void Quen_NoticeHUD::Bind(Binder& b) {
    b.Field("type", &Quen_NoticeHUD::type);
    b.Operation("OnBuyClick", &Quen_NoticeHUD::OnBuyClick);
    b.Operation("OnCloseClick", &Quen_NoticeHUD::OnCloseClick);
}

}  // namespace prowl
