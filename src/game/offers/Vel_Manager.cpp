// Vel_Manager: the gift-notice facade, the choice of the topmost canvas and the pop-ups.
#include "game/offers/Vel_Manager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "game/host/OrvaPay.h"
#include "game/offers/Vel_NoticeManager.h"
#include "game/offers/Vel_PopManager.h"

namespace prowl {

// Stands between the game and the two managers: it checks whether a request can be served at all,
// then passes it on. The host switch and the cooldown are checked here, the daily cap in the
// notice manager. An icon that reopens its notice calls that manager directly and so passes
// neither check here.
bool Vel_Manager::ShowNotice(int type) {
    // Only the exact text "0" switches notices off; another value, or no bridge, lets the request
    // through.
    if (OrvaPay* bridge = OrvaPay::Instance.Get(); bridge && bridge->isShowNotice == "0") {
        Debug::Log("礼包参数为 0，不显示礼包");
        return false;
    }
    Vel_NoticeManager* notices = Vel_NoticeManager::Instance();
    if (!notices) {
        Debug::Warn(std::string(TAG) + "no notice manager in the game");
        return false;
    }
    // The canvas search is just a condition here: the panel is made under the notice manager's own
    // `pfNoticeCanvas`, not under MainCanvas.
    if (GetMainCanvas() && notices->isCanShow()) return notices->ShowNotice(type, false);
    return false;
}

void Vel_Manager::ShowPop(std::string_view str) {
    if (!GetMainCanvas()) return;
    if (Vel_PopManager* pops = Vel_PopManager::Instance()) pops->ShowPop(str, MainCanvas.Get());
    else Debug::Warn(std::string(TAG) + "no pop-up manager in the game");
}

bool Vel_Manager::GetMainCanvas() {
    // Searched anew for each request, so canvases that came or went since the last one are taken
    // into account.
    const std::vector<Canvas*> canvases = FindAllOfType<Canvas>();
    if (canvases.empty()) {
        Debug::Warn(std::string(TAG) + " There is no canvas in the scene, please add the canvas");
        return false;
    }
    Canvas* main = canvases.front();
    for (Canvas* c : canvases)
        if (c->IsEnabled() && c->sortingOrder > main->sortingOrder) main = c;
    MainCanvas = main;
    Debug::Log(std::string(TAG) + " MainCanvas name is " + main->Object().Name() +
               " And sortingOrder = " + std::to_string(main->sortingOrder));
    return true;
}

void Vel_Manager::InitManager() {
    if (Vel_NoticeManager* notices = Vel_NoticeManager::Instance()) notices->Init();
    if (Vel_PopManager* pops = Vel_PopManager::Instance()) pops->Init();
}

}  // namespace prowl
