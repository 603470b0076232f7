// DisclaimerHandler: the first-frame check and the answer table.
#include "game/flow/DisclaimerHandler.h"

#include "platform/Preferences.h"

namespace prowl {
namespace {

// Turns button names into panel switches and stored answers. Start opens the first panel while no
// answer is on record; from there OnButton moves between the panels, and only an agreeing button
// or the warning's refusal reaches Answer. A panel the scene leaves unset is skipped, yet its
// button still stores the answer.
void Show(const Ref<GameObject>& panel, bool on) {
    if (GameObject* o = panel.Get()) o->SetActive(on);
}

// One answer is one step: the three keys are kept together or not at all.
void Answer(bool yes) {
    // Both answers set "disclaimerdone" to 1, so a refusal also keeps the panel from opening at
    // the next start; the other two keys stay opposites, whichever answer came before.
    if (yes) Prefs::Write({{"disclaimerdone", 1}, {"disclaimeryes", 1}, {"disclaimerno", 0}});
    else Prefs::Write({{"disclaimerdone", 1}, {"disclaimerno", 1}, {"disclaimeryes", 0}});
}

}  // namespace

void DisclaimerHandler::Start() {
    if (Prefs::GetInt("disclaimerdone") != 1) activatedisclaimer();
}

void DisclaimerHandler::activatedisclaimer() { Show(disclaimer, true); }

void DisclaimerHandler::OnButton(std::string_view name) {
    if (name == "Showdisclaimer") {
        // Opens the panel whatever answer is stored, and leaves that answer as it is.
        Show(disclaimer, true);
    } else if (name == "Agree") {
        Show(disclaimer, false);
        Answer(true);
    } else if (name == "disclaimer2") {
        Show(disclaimer2, true);
    } else if (name == "disclaimer2Agree") {
        Show(disclaimer2, false);
        Answer(true);
    } else if (name == "disclaimer2Notagree") {
        Show(disclaimer2, false);
        Show(warning, true);
    } else if (name == "warningAgree") {
        Show(warning, false);
        Answer(true);
    } else if (name == "warningNotagree") {
        Show(warning, false);
        Answer(false);
    }
}

void DisclaimerHandler::privacypolicy() {}

void DisclaimerHandler::Bind(Binder& b) {
    b.Operation("activatedisclaimer", &DisclaimerHandler::activatedisclaimer);
    b.Operation("OnButton", &DisclaimerHandler::OnButton);
    b.Operation("privacypolicy", &DisclaimerHandler::privacypolicy);
}

}  // namespace prowl
