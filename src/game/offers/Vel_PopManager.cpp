// Vel_PopManager: one pop-up per request, under the canvas it is given.
#include "game/offers/Vel_PopManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "game/offers/Quen_PopUI.h"

namespace prowl {

// Copies the pop-up template under the given canvas and hands the copy its message at once. An
// empty message makes the new pop-up close itself again.
void Vel_PopManager::ShowPop(std::string_view str, Canvas* canvas) {
    if (!pfPop) {
        Debug::Error(std::string(TAG) + "Prefabs have no basic scripts");
        return;
    }
    if (!canvas) return;
    GameObject& pop = Instantiate(*pfPop, {}, {}, &canvas->Object());
    Quen_PopUI* ui = pop.Get<Quen_PopUI>();
    if (!ui) {
        Debug::Error(std::string(TAG) + "Prefabs have no basic scripts");
        // Without its script the copy would have no message and nothing to close it.
        Destroy(pop);
        return;
    }
    ui->SetText(str);
}

}  // namespace prowl
