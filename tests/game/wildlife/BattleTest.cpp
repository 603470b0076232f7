// The bite: bites to kill each kind, the hit effect and the cries.
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/Battle.h"
#include "game/player/Hit.h"
#include "game/player/HitMove.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// Exercises biting by calling the trigger and hit methods directly, so no physics overlap has to
// be arranged. BiteWorld sets up the biting side, Prey builds the bitten animal, and a test hands
// the returned collider to OnTriggerEnter. Results are read back from the animal's Hp, from the
// effects parented to it and from the clips sounding on the silent audio device. Frames between
// the steps matter, since a lethal blow sets isDie only once the animal's next frame has run.
std::shared_ptr<const AudioClip> Silence(std::string name, float seconds) {
    return std::make_shared<const AudioClip>(std::move(name),
                                             std::vector<std::int16_t>(static_cast<size_t>(seconds * 1000)), 1, 1000);
}

/// The wild world plus the predator's hit-box with Battle and its cry source, and a hit
/// effect template "testHit" that counts as an object named "testHit".
struct BiteWorld : WildWorld {
    // These initialisers run in declaration order, after the WildWorld base: the hit-box needs
    // predator, and both components need the hit-box.
    GameObject& hitBox = w.Spawn("HitBox", &predator);
    // Play-on-awake is off so that the source is silent until a bite, which the checks on Voices
    // depend on.
    AudioSource& cries = hitBox.Add<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
    Battle& battle = hitBox.Add<Battle>([](Battle& b) {
        b.bear = Silence("cry_bear", 1);
        b.pig = Silence("cry_pig", 1);
        b.wolf = Silence("cry_wolf", 1);
        b.goat = Silence("cry_goat", 1);
        b.bull = Silence("cry_bull", 1);
        b.dear = Silence("cry_deer", 1);
    });

    BiteWorld() {
        Templates::Register({"testHit", [](GameObject&) {}});
        // Lets the hit-box's components go through a first frame before a test adds its prey.
        Frames(1);
    }

    /// An animal with its body volume and a HitMove making "testHit".
    template <typename T>
    BoxCollider& Prey(Vec3 at) {
        // The type of `a` depends on T, so the Add calls below need the `template` keyword to
        // parse.
        T& a = Animal<T>(at);
        a.Object().template Add<HitMove>([](HitMove& h) { h.hitPref = "testHit"; });
        return a.Object().template Add<BoxCollider>();
    }
    // Counts direct children only, and leaves out those already marked for destruction, which stay
    // in the list for a while.
    size_t Effects(GameObject& animal) const {
        size_t n = 0;
        for (GameObject* c : animal.Children()) n += c->Name() == "testHit" && !c->IsDestroying();
        return n;
    }
    std::vector<std::string> Voices() {
        std::vector<std::string> names;
        // The cast is to a reference, so a device of another type throws std::bad_cast instead of
        // yielding a null pointer.
        auto& device = dynamic_cast<SilentAudioDevice&>(w.Service<AudioSystem>().Device());
        for (auto& v : device.Voices()) names.push_back(v.clip->Name());
        return names;
    }
};

// The expected count is the kind's health divided by 20, rounded up. A bull has 250: twelve bites
// leave 10 and the thirteenth kills it.
struct BitesCase {
    const char* name;
    WildKind kind;
    int bites;
};

class BitesToKill : public testing::TestWithParam<BitesCase> {};

TEST_P(BitesToKill, AtTheDefaultBiteOf20) {
    BiteWorld t;
    const BitesCase& c = GetParam();
    BoxCollider* body = nullptr;
    switch (c.kind) {
        case WildKind::Deer: body = &t.Prey<Dear>({0, 0, 1}); break;
        case WildKind::Pig: body = &t.Prey<Pig>({0, 0, 1}); break;
        case WildKind::Goat: body = &t.Prey<Goat>({0, 0, 1}); break;
        case WildKind::Bull: body = &t.Prey<Bull>({0, 0, 1}); break;
        case WildKind::Wolf: body = &t.Prey<Wolf>({0, 0, 1}); break;
        case WildKind::Bear: body = &t.Prey<AnimalHP>({0, 0, 1}); break;
    }
    // Looked up by the base class, so the loop below needs no knowledge of the kind.
    Animal* animal = body->Object().Get<Animal>();
    t.Frames(1);
    int bites = 0;
    // The cap ends the loop if an animal never dies; the count would then be 100 and fail the
    // comparison.
    while (!animal->isDie && bites < 100) {
        t.battle.OnTriggerEnter(*body);
        ++bites;
        // Without this frame isDie would lag behind the health and the loop would count bites into
        // a dead animal.
        t.Frames(1);
    }
    EXPECT_EQ(bites, c.bites);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitesToKill,
                         testing::Values(BitesCase{"Deer", WildKind::Deer, 6}, BitesCase{"Pig", WildKind::Pig, 8},
                                         BitesCase{"Goat", WildKind::Goat, 8}, BitesCase{"Bull", WildKind::Bull, 13},
                                         BitesCase{"Wolf", WildKind::Wolf, 5}, BitesCase{"Bear", WildKind::Bear, 5}),
                         CaseName{});

TEST(Battle, ABiteShowsTheEffectAndCriesOnce) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Wolf>({0, 0, 1});
    t.Frames(1);
    // Both bites fall in the same frame, so the one-second cry from the first cannot have run out
    // by the second.
    t.battle.OnTriggerEnter(body);
    EXPECT_EQ(t.Effects(body.Object()), 1u);
    EXPECT_EQ(t.Voices(), std::vector<std::string>{"cry_wolf"});
    // The cry still plays: a second bite hurts and shows its effect, but starts no second cry.
    t.battle.OnTriggerEnter(body);
    // A wolf starts at 100, and 100 - 20 - 20 = 60.
    EXPECT_FLOAT_EQ(body.Object().Get<Wolf>()->Hp, 60);
    EXPECT_EQ(t.Effects(body.Object()), 2u);
    EXPECT_EQ(t.Voices(), std::vector<std::string>{"cry_wolf"});
}

TEST(Battle, TheKillingBiteStopsTheCryAndShowsNoEffect) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Pig>({0, 0, 1});
    t.Frames(1);
    // Exactly one bite's worth, so the bite brings the health to 0, which already counts as a
    // kill.
    body.Object().Get<Pig>()->Hp = 20;
    // A long cry of another kind is playing first. The empty list at the end then proves that it
    // was stopped and that the pig's own cry did not start.
    t.cries.PlayOneShot(Silence("cry_goat", 5));
    t.battle.OnTriggerEnter(body);
    EXPECT_EQ(t.Effects(body.Object()), 0u);
    EXPECT_TRUE(t.Voices().empty());
}

TEST(Battle, BitingACarcassChangesNothingButStopsTheCry) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Bull>({0, 0, 1});
    Bull& bull = *body.Object().Get<Bull>();
    // 250 - 300 = -50; the frame after it turns the bull into a carcass. A bite that still hurt
    // would leave -70.
    bull.Hurted(300);
    t.Frames(1);
    t.cries.PlayOneShot(Silence("cry_pig", 5));
    t.battle.OnTriggerEnter(body);
    EXPECT_FLOAT_EQ(bull.Hp, -50);
    EXPECT_EQ(t.Effects(body.Object()), 0u);
    EXPECT_TRUE(t.Voices().empty());
}

TEST(Battle, EachAcceptedAttackPressBitesWhatIsAlreadyInTheJawsOnce) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Wolf>({0, 0, 1});
    Wolf& wolf = *body.Object().Get<Wolf>();
    t.Frames(1);
    t.battle.OnTriggerEnter(body);   // walked in: one bite
    t.Frames(3);
    EXPECT_FLOAT_EQ(wolf.Hp, 80);
    // Presses the controller accepts (its count rises) bite again; staying alone does not.
    for (float left : {60.0f, 40.0f}) {
        // Raising the count stands in for an accepted press, and the bite follows within the next
        // frame.
        ++t.move.attacks;
        t.Frames(1);
        EXPECT_FLOAT_EQ(wolf.Hp, left);
        // The count stays the same for these frames, so a bite repeated by contact alone would
        // show up as lower health.
        t.Frames(30);
        EXPECT_FLOAT_EQ(wolf.Hp, left);
    }
    // One effect from walking in and two from the presses. They are all still there because the
    // "testHit" template adds nothing that would remove them.
    EXPECT_EQ(t.Effects(body.Object()), 3u);
    // Out of the jaws, a press bites nothing.
    t.battle.OnTriggerExit(body);
    ++t.move.attacks;
    t.Frames(1);
    EXPECT_FLOAT_EQ(wolf.Hp, 40);
}

TEST(Battle, OtherTagsAreIgnored) {
    BiteWorld t;
    GameObject& rock = t.Tagged("Rock", "Untagged");
    BoxCollider& box = rock.Add<BoxCollider>();
    t.battle.OnTriggerEnter(box);
    EXPECT_TRUE(t.Voices().empty());
    // An object with no animal tag is an ordinary thing to touch, so it must not produce a log
    // line either.
    EXPECT_TRUE(t.log->Lines().empty());
}

TEST(Battle, ATaggedObjectWithoutItsKindIsLogged) {
    BiteWorld t;
    // The tag chooses which component Battle looks for; here that component is absent, and the
    // bite must end in a message.
    BoxCollider& box = t.Tagged("Statue", "bear").Add<BoxCollider>();
    t.battle.OnTriggerEnter(box);
    EXPECT_TRUE(t.log->Contains("Battle Statue is tagged bear but has no AnimalHP"));
}

TEST(HitMove, TheEffectFollowsTheAnimal) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Goat>({4, 0, 1});
    t.Frames(1);
    body.Object().Get<HitMove>()->HitM();
    GameObject& effect = *body.Object().FindChild("testHit");
    EXPECT_EQ(effect.Parent(), &body.Object());
    // No frame runs after the move: the effect goes from x = 4 to x = 10 through its parent alone.
    body.Object().SetPosition({10, 0, 1});
    EXPECT_NEAR(effect.Position().x, 10, 1e-4f);
}

TEST(HitMove, ABiteInTheAnimalsFirstFrameShowsItsEffect) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Goat>({0, 0, 1});
    t.battle.OnTriggerEnter(body);   // before the goat's first Update
    EXPECT_EQ(t.Effects(body.Object()), 1u);
}

TEST(HitMove, TheModelFlashesBrieflyAndGetsItsColoursBack) {
    BiteWorld t;
    BoxCollider& body = t.Prey<Goat>({0, 0, 1});
    // The renderer sits on a child, so the flash has to reach below the object that carries
    // HitMove.
    GameObject& part = t.w.Spawn("Torso", &body.Object());
    MeshRenderer& r = part.Add<MeshRenderer>([](MeshRenderer& m) { m.SetMaterialColor(Color{0.5f, 0.4f, 0.3f, 1}); });
    HitMove& hit = *body.Object().Get<HitMove>();
    t.Frames(1);
    hit.HitM();
    EXPECT_TRUE(hit.IsFlashing());
    EXPECT_GT(r.MaterialColor().r, 0.5f);
    // If this call took the brightened colour for the original, the exact comparison at the end
    // would fail.
    hit.HitM();   // a second bite in the flash only makes it last
    t.Seconds(HitMove::FlashTime + 0.05f);
    EXPECT_FALSE(hit.IsFlashing());
    EXPECT_EQ(r.MaterialColor(), (Color{0.5f, 0.4f, 0.3f, 1}));
}

TEST(Hit, PlaysItsSoundOnceOnASourceItAdds) {
    WildWorld t;
    GameObject& effect = t.w.Spawn("Effect");
    Hit& hit = effect.Add<Hit>([](Hit& h) {
        h.haveSound = true;
        h.spawnSound = Silence("hit", 0.5f);
    });
    // The sound starts in the component's first frame, and half a second of clip is long enough to
    // be still playing afterwards.
    t.Frames(1);
    AudioSource* source = effect.Get<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(hit.soundSource.Get(), source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_EQ(source->ClipName(), "hit");
}

TEST(Hit, StaysSilentWithoutItsSound) {
    WildWorld t;
    GameObject& effect = t.w.Spawn("Effect");
    // The flag is set but no clip is given, and then not even a source is added.
    effect.Add<Hit>([](Hit& h) { h.haveSound = true; });
    t.Frames(1);
    EXPECT_EQ(effect.Get<AudioSource>(), nullptr);
}

}  // namespace
}  // namespace prowl::test
