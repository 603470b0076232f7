// Quen_PopUI: shows its message; the button or an empty message removes it.
#include "game/offers/Quen_PopUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace prowl {

// Puts a message into a label and destroys its own object on the button press or on an empty
// message. SetText uses nothing that Start prepares, so it can run before the first frame.
void Quen_PopUI::Start() {
    Object().SetActive(true);
    if (Button* ok = okBtn.Get()) ok->AddListener([this] { Close(); });
}

void Quen_PopUI::SetText(std::string_view str) {
    if (str.empty()) {
        Debug::Warn(std::string(TAG) + " 传入了空字符串");
        Close();
        return;
    }
    Debug::Log(std::string(TAG) + " 传入了 " + std::string(str));
    // Without a label the message reaches only the log.
    if (Text* label = text.Get()) label->text = str;
}

void Quen_PopUI::Close() { Destroy(Object()); }

void Quen_PopUI::Bind(Binder& b) { b.Operation("Close", &Quen_PopUI::Close); }

}  // namespace prowl
