// CarcassDetector: showing and hiding the eat prompt from a trigger volume.
#include "game/wildlife/CarcassDetector.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace prowl {
namespace {

// Looks up the shared eat button and bar once in Start; the trigger callbacks then switch both
// through ShowPrompt, which skips an image that was not found.
std::string NameOf(const Ref<Image>& image) {
    const Image* i = image.Get();
    return i ? i->Object().Name() : std::string();
}

}  // namespace

void CarcassDetector::Start() {
    if (GameObject* button = Find("eatButton")) eatBt = button->Get<Image>();
    if (GameObject* bar = FindWithTag("eatprogress")) eatBar = bar->Get<Image>();
    ShowPrompt(false);
}

// Runs for as long as the player stays, so an animal killed with the player already inside still
// brings up the prompt; a living one changes nothing.
void CarcassDetector::OnTriggerStay(Collider& other) {
    if (!other.Object().CompareTag("Player")) return;
    const Animal* animal = Parent();
    if (animal && animal->isDie) ShowPrompt(true);
}

void CarcassDetector::OnTriggerExit(Collider& other) {
    if (other.Object().CompareTag("Player")) ShowPrompt(false);
}

// Size and scale hide the images while their objects stay active; each is tested separately, so
// one missing does not stop the other.
void CarcassDetector::ShowPrompt(bool shown) {
    if (Image* bar = eatBar.Get()) bar->Object().SetLocalScale(shown ? 1.0f : 0.0f);
    if (Image* button = eatBt.Get())
        if (auto* rect = button->Object().Get<RectTransform>()) rect->sizeDelta = shown ? Vec2{ShownSize, ShownSize} : Vec2{};
}

std::string CarcassDetector::EatBtName() const { return NameOf(eatBt); }
std::string CarcassDetector::EatBarName() const { return NameOf(eatBar); }

void CarcassDetector::Bind(Binder& b) {
    b.ReadOnly("eatBt", &CarcassDetector::EatBtName);
    b.ReadOnly("eatBar", &CarcassDetector::EatBarName);
}

}  // namespace prowl
