// MissionModeEntry: into the rampage mode, or a short notice that it is coming.
#include "game/modes/MissionModeEntry.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace prowl {

void MissionModeEntry::MissionMode() {
    if (SceneManager::IsRegistered(MissionMenu)) {
        World::Current().Scenes().LoadScene(MissionMenu);
        return;
    }
    GameObject* notice = comingSoon.Get();
    if (!notice) return;
    notice->SetActive(true);
    CancelInvoke("HideNotice");
    Invoke("HideNotice", NoticeSeconds);
}

void MissionModeEntry::HideNotice() {
    if (GameObject* notice = comingSoon.Get()) notice->SetActive(false);
}

void MissionModeEntry::Bind(Binder& b) {
    b.Operation("MissionMode", &MissionModeEntry::MissionMode);
    b.Operation("HideNotice", &MissionModeEntry::HideNotice);
}

}  // namespace prowl
