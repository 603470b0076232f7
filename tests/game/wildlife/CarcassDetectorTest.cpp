// The eat prompt: hidden at start, shown while the player stays at a carcass, hidden on leaving.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/wildlife/CarcassDetector.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// Checks when the eat prompt appears by calling the detectors' stay and exit methods with chosen
// colliders, so positions and zone sizes play no part. PromptWorld provides one button and one
// bar, shared by all detectors in a test. The prompt is shown or hidden through the button's size
// and the bar's scale, not by switching objects off. A frame must run first to start the
// detectors, and another after a lethal blow before the animal counts as dead.
struct PromptWorld : WildWorld {
    GameObject& button = w.Spawn("eatButton");
    RectTransform& buttonRect = button.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {80, 80}; });
    Image& buttonImage = button.Add<Image>();
    GameObject& bar = Tagged("EatBar", "eatprogress");
    Image& barImage = bar.Add<Image>();
    BoxCollider& playerBody = predator.Add<BoxCollider>();

    /// An animal of kind T with its detector on a child, as the templates make them.
    template <typename T, typename D>
    std::pair<T*, D*> WithDetector(Vec3 at) {
        T& a = Animal<T>(at);
        GameObject& zone = w.Spawn("Detector", &a.Object());
        // The zone is a child of the animal, which is how a detector is tied to the animal it
        // tests.
        return {&a, &zone.Add<D>()};
    }
    bool Shown() const {
        return buttonRect.sizeDelta == Vec2{80, 80} && bar.LocalScale() == Vec3{1, 1, 1};
    }
    // Not the negation of Shown: if only the button or only the bar changed, both would be false,
    // so a half-done switch fails either check.
    bool Hidden() const { return buttonRect.sizeDelta == Vec2{0, 0} && bar.LocalScale() == Vec3{0, 0, 0}; }
};

TEST(CarcassDetector, StartingASceneHidesThePrompt) {
    PromptWorld t;
    t.WithDetector<Pig, DetPig>({0, 0, 1});
    // The button starts at 80 by 80, so being hidden here is the work of the detector's first
    // frame; no trigger method has been called.
    t.Frames(1);
    EXPECT_TRUE(t.Hidden());
}

TEST(CarcassDetector, ShowsOnlyAtADeadAnimal) {
    PromptWorld t;
    auto [deer, detector] = t.WithDetector<Dear, DectDear>({0, 0, 1});
    t.Frames(1);
    detector->OnTriggerStay(t.playerBody);
    EXPECT_TRUE(t.Hidden());
    // More than the deer's whole health, so a single blow is enough.
    deer->Hurted(500);
    detector->OnTriggerStay(t.playerBody);
    EXPECT_TRUE(t.Hidden());   // dead only once its next frame has run
    t.Frames(1);
    detector->OnTriggerStay(t.playerBody);
    EXPECT_TRUE(t.Shown());
}

TEST(CarcassDetector, OnlyThePlayerCounts) {
    PromptWorld t;
    auto [wolf, detector] = t.WithDetector<Wolf, DectWolf>({0, 0, 1});
    // The wolf is dead by the time of the call, so the only thing keeping the prompt hidden is
    // that this collider is not the player's.
    BoxCollider& other = t.Tagged("Stranger", "pig").Add<BoxCollider>();
    wolf->Hurted(500);
    t.Frames(1);
    detector->OnTriggerStay(other);
    EXPECT_TRUE(t.Hidden());
}

TEST(CarcassDetector, LeavingALivingAnimalHidesANeighboursPrompt) {
    PromptWorld t;
    auto [bull, carcassZone] = t.WithDetector<Bull, DectBull>({0, 0, 1});
    auto [goat, livingZone] = t.WithDetector<Goat, DectGoat>({2, 0, 0});
    (void)goat;
    bull->Hurted(500);
    t.Frames(1);
    carcassZone->OnTriggerStay(t.playerBody);
    EXPECT_TRUE(t.Shown());
    // The exit hides the shared prompt without asking whether its own animal is dead or which
    // detector showed it.
    livingZone->OnTriggerExit(t.playerBody);
    EXPECT_TRUE(t.Hidden());
}

TEST(CarcassDetector, TheBearsDetectorTestsTheBear) {
    PromptWorld t;
    // AnimalHP is the bear's class, and Detect is the detector that goes with it.
    auto [bear, detector] = t.WithDetector<AnimalHP, Detect>({0, 0, 1});
    bear->Hurted(500);
    t.Frames(1);
    detector->OnTriggerStay(t.playerBody);
    EXPECT_TRUE(t.Shown());
}

}  // namespace
}  // namespace prowl::test
