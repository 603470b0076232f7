// Each animal's clips: gaits, idling, eating, attacking, dying and the predator's howl.
#include <array>
#include <cmath>

#include "content/art/AnimalBuild.h"
#include "content/art/Animals.h"
#include "content/art/ClipBuilder.h"

namespace prowl {
namespace {

const std::string Body{AnimalPart::Body};
const std::string Neck{AnimalPart::Neck};
const std::string Head{AnimalPart::Head};
const std::string Jaw{AnimalPart::Jaw};
const std::string Tail{AnimalPart::Tail};
const std::string TailTip{AnimalPart::TailTip};
const std::array<std::string, 4> Legs{std::string(AnimalPart::LegFL), std::string(AnimalPart::LegFR),
                                      std::string(AnimalPart::LegBL), std::string(AnimalPart::LegBR)};

/// The body turned nose-down by `degrees` about `pivot` (body space), as a shift and a turn
/// of the body node, so the pivot stays put.
Motion PitchAbout(Vec3 pivot, float degrees) {
    Vec3 turned = Quat::AngleAxis(degrees, Vec3::Right()) * pivot;
    return {pivot - turned, {degrees, 0, 0}};
}

/// How far a leg must swing from plumb for its foot to stay on the ground when its hip
/// sinks by `drop` metres.
float SplayForDrop(float drop, float legLength) {
    if (drop <= 0) return 0;
    return std::acos(std::clamp(1 - drop / legLength, -1.0f, 1.0f)) * Rad2Deg;
}

/// Height change of body point `p` when the body turns by `m`.
float HeightChange(const Motion& m, Vec3 p) {
    Vec3 moved = Quat::AngleAxis(m.euler.x, Vec3::Right()) * p + m.offset;
    return moved.y - p.y;
}

class AnimalClips {
public:
    explicit AnimalClips(AnimalKind kind) : s_(BuildFor(kind)), model_(BuildAnimal(kind)) {}

    std::vector<AnimationClip> All() {
        std::vector<AnimationClip> clips{Idle(), Walk(), Run(), Attack(), Die(), Eat()};
        if (s_.kind == AnimalKind::Predator) clips.push_back(Howl());
        return clips;
    }

private:
    void Tails(ClipBuilder& c, float period, float sway, float lift) const {
        c.Part(Tail, [=](float t) { return Motion{{}, {lift, sway * Wave(t, period), 0}}; });
        if (s_.tailTip)
            c.Part(TailTip, [=](float t) { return Motion{{}, {lift * 0.5f, sway * 1.3f * Wave(t, period, -0.12f), 0}}; });
    }

    AnimationClip Idle() const {
        ClipBuilder c(model_, "idle", 4, true);
        c.Part(Body, [](float t) { return Motion{{0, 0.006f * Wave(t, 2), 0}, {}}; });
        c.Part(Neck, [](float t) { return Motion{{}, {3 * Wave(t, 4, 0.25f), 8 * Wave(t, 4), 0}}; });
        c.Part(Head, [](float t) { return Motion{{}, {0, 8 * Wave(t, 4, -0.05f), 0}}; });
        Tails(c, 2, 10, 0);
        return c.Build();
    }

    /// A four-beat walk: hind left, fore left, hind right, fore right a quarter apart.
    AnimationClip Walk() const {
        float T = s_.walkPeriod, swing = s_.walkSwing, bob = 0.025f * s_.backLeg;
        ClipBuilder c(model_, "walk", T, true);
        const std::array<float, 4> phase{0.25f, 0.75f, 0, 0.5f};
        for (size_t i = 0; i < 4; ++i)
            c.Part(Legs[i], [=](float t) { return Motion{{}, {swing * Wave(t, T, phase[i]), 0, 0}}; });
        c.Part(Body, [=](float t) { return Motion{{0, bob * Wave(t, T * 0.5f, 0.25f), 0}, {0, 0, 2 * Wave(t, T)}}; });
        c.Part(Neck, [=](float t) { return Motion{{}, {4 * Wave(t, T * 0.5f), 3 * Wave(t, T), 0}}; });
        Tails(c, T, 8, 0);
        return c.Build();
    }

    /// A rotary gallop: the forelegs strike together, the hind legs half a stride later,
    /// the body rocking about its middle.
    AnimationClip Run() const {
        float T = s_.runPeriod, swing = s_.runSwing, bob = 0.05f * s_.backLeg;
        ClipBuilder c(model_, "run", T, true);
        const std::array<float, 4> phase{0, 0.1f, 0.5f, 0.6f};
        for (size_t i = 0; i < 4; ++i)
            c.Part(Legs[i], [=](float t) { return Motion{{}, {swing * Wave(t, T, phase[i]), 0, 0}}; });
        c.Part(Body, [=](float t) { return Motion{{0, bob * Wave(t, T, 0.1f), 0}, {6 * Wave(t, T, 0.3f), 0, 0}}; });
        c.Part(Neck, [=](float t) { return Motion{{}, {-6 * Wave(t, T, 0.3f), 0, 0}}; });
        if (s_.jaw) c.Part(Jaw, [](float) { return Motion{{}, {10, 0, 0}}; });
        Tails(c, T, 6, -15);
        return c.Build();
    }

    struct Grazing {
        float tip = 0, neck = 0, head = 0;  ///< body, neck and head pitch, degrees
    };

    /// The least forward tip of the body, then the least bend of the neck, that brings
    /// the mouth to the grass with the face turned down.
    Grazing SolveGrazing() const {
        Vec3 pivot = NeckPivot(s_), neckEnd = NeckEnd(s_), mouth = MouthPoint(s_), hip = HipPosition(s_, 2);
        auto rot = [](float degrees, Vec3 v) { return Quat::AngleAxis(degrees, Vec3::Right()) * v; };
        Grazing g;
        for (g.tip = 0; g.tip <= 12; g.tip += 1) {
            Motion body = PitchAbout(hip, g.tip);
            for (g.neck = 0; g.neck <= 130; g.neck += 1) {
                g.head = std::clamp(80 - s_.headTilt - g.neck - g.tip, -30.0f, 70.0f);
                Vec3 inBody = pivot + rot(g.neck, neckEnd + rot(g.head, mouth));
                if (s_.backLeg + (body.offset + rot(g.tip, inBody)).y <= 0.07f) return g;
            }
        }
        return {12, 130, std::clamp(80 - s_.headTilt - 142, -30.0f, 70.0f)};
    }

    /// Head to the ground and chewing; a neck too short to reach from standing gets there
    /// with the body tipped forward about the hips and the forelegs splayed.
    AnimationClip Eat() const {
        Grazing g = SolveGrazing();
        Motion body = PitchAbout(HipPosition(s_, 2), g.tip);
        float splay = SplayForDrop(-HeightChange(body, HipPosition(s_, 0)), s_.frontLeg);
        ClipBuilder c(model_, "eat", 2.4f, true);
        if (g.tip > 0) {
            c.Part(Body, [=](float) { return body; });
            for (size_t i = 0; i < 2; ++i) c.Part(Legs[i], [=](float) { return Motion{{}, {-g.tip - splay, 0, 0}}; });
            for (size_t i = 2; i < 4; ++i) c.Part(Legs[i], [=](float) { return Motion{{}, {-g.tip, 0, 0}}; });
        }
        c.Part(Neck, [=](float t) { return Motion{{}, {g.neck + 2 * Wave(t, 1.2f), 0, 0}}; });
        c.Part(Head, [=](float t) { return Motion{{}, {g.head + 3 * Wave(t, 0.6f), 0, 0}}; });
        if (s_.jaw) c.Part(Jaw, [](float t) { return Motion{{}, {7 + 7 * Wave(t, 0.6f), 0, 0}}; });
        Tails(c, 2.4f, 10, 0);
        return c.Build();
    }

    AnimationClip Attack() const {
        switch (s_.attack) {
            case AttackStyle::Bite: return Bite();
            case AttackStyle::Butt: return Butt();
            case AttackStyle::Swipe: return Swipe();
        }
        return Bite();
    }

    /// Crouch, spring forward with the forepaws reaching, jaws snapping shut.
    AnimationClip Bite() const {
        float reach = 0.22f * s_.torsoLength, low = 0.07f * s_.backLeg;
        ClipBuilder c(model_, "attack", 0.9f, false);
        c.Part(Body, [=](float t) {
            return Motion{{0, Curve({{0, 0}, {0.25f, -low}, {0.45f, 0.5f * low}, {0.9f, 0}}, t),
                           Curve({{0, 0}, {0.25f, -0.2f * reach}, {0.45f, reach}, {0.7f, 0.4f * reach}, {0.9f, 0}}, t)},
                          {Curve({{0, 0}, {0.25f, 4}, {0.45f, -6}, {0.6f, 3}, {0.9f, 0}}, t), 0, 0}};
        });
        for (size_t i = 0; i < 2; ++i) {
            float lag = static_cast<float>(i) * 0.03f;
            c.Part(Legs[i], [=](float t) {
                return Motion{{}, {Curve({{0, 0}, {0.25f + lag, 10}, {0.45f + lag, -45}, {0.65f, -10}, {0.9f, 0}}, t), 0, 0}};
            });
        }
        for (size_t i = 2; i < 4; ++i)
            c.Part(Legs[i], [](float t) { return Motion{{}, {Curve({{0, 0}, {0.25f, -12}, {0.45f, 25}, {0.9f, 0}}, t), 0, 0}}; });
        c.Part(Neck, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, -12}, {0.5f, 10}, {0.9f, 0}}, t), 0, 0}}; });
        c.Part(Head, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, -6}, {0.5f, 6}, {0.9f, 0}}, t), 0, 0}}; });
        if (s_.jaw) c.Part(Jaw, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, 32}, {0.47f, 32}, {0.55f, 0}, {0.9f, 0}}, t), 0, 0}}; });
        Tails(c, 0.9f, 5, -12);
        return c.Build();
    }

    /// Head lowered, a lunge, then an upward toss of the horns (or snout).
    AnimationClip Butt() const {
        float lunge = 0.2f * s_.torsoLength;
        ClipBuilder c(model_, "attack", 1.0f, false);
        c.Part(Neck, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, 22}, {0.5f, 16}, {0.62f, -10}, {1, 0}}, t), 0, 0}}; });
        c.Part(Head, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, 14}, {0.5f, 10}, {0.62f, -6}, {1, 0}}, t), 0, 0}}; });
        c.Part(Body, [=](float t) {
            return Motion{{0, 0, Curve({{0, 0}, {0.3f, -0.25f * lunge}, {0.58f, lunge}, {1, 0}}, t)},
                          {Curve({{0, 0}, {0.3f, 4}, {0.58f, 1}, {1, 0}}, t), 0, 0}};
        });
        for (size_t i = 0; i < 2; ++i)
            c.Part(Legs[i], [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, -14}, {0.58f, 22}, {1, 0}}, t), 0, 0}}; });
        for (size_t i = 2; i < 4; ++i)
            c.Part(Legs[i], [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, 8}, {0.58f, -20}, {1, 0}}, t), 0, 0}}; });
        Tails(c, 0.5f, 12, -10);
        return c.Build();
    }

    /// Rears up on the hind legs, swipes down with a forepaw, drops back onto all fours.
    AnimationClip Swipe() const {
        Vec3 hip = HipPosition(s_, 2);
        auto rear = [](float t) { return Curve({{0, 0}, {0.4f, -32}, {0.75f, -26}, {1.05f, 0}, {1.3f, 0}}, t); };
        ClipBuilder c(model_, "attack", 1.3f, false);
        c.Part(Body, [=](float t) { return PitchAbout(hip, rear(t)); });
        c.Part(Legs[0], [](float t) {
            return Motion{{}, {Curve({{0, 0}, {0.4f, -70}, {0.58f, -95}, {0.8f, -15}, {1.05f, 0}}, t), 0, 0}};
        });
        c.Part(Legs[1], [](float t) { return Motion{{}, {Curve({{0, 0}, {0.4f, -50}, {0.8f, -40}, {1.05f, 0}}, t), 0, 0}}; });
        for (size_t i = 2; i < 4; ++i) c.Part(Legs[i], [=](float t) { return Motion{{}, {-rear(t), 0, 0}}; });
        c.Part(Neck, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.4f, 10}, {0.7f, 24}, {1.05f, 0}}, t), 0, 0}}; });
        c.Part(Head, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.4f, -8}, {0.7f, 6}, {1.05f, 0}}, t), 0, 0}}; });
        if (s_.jaw) c.Part(Jaw, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.35f, 30}, {0.8f, 30}, {1.0f, 0}}, t), 0, 0}}; });
        Tails(c, 0.65f, 6, 0);
        return c.Build();
    }

    /// Staggers, rolls onto its side until the flank rests on the ground, and stays there.
    AnimationClip Die() const {
        float widest = 0;
        for (const TorsoPoint& p : s_.torso) widest = std::max(widest, p.width);
        float lying = s_.torsoWidth * widest - s_.backLeg, stagger = -0.04f * s_.backLeg;
        ClipBuilder c(model_, "die", 1.4f, false);
        c.Part(Body, [=](float t) {
            return Motion{{0, Curve({{0, 0}, {0.25f, stagger}, {0.9f, lying}, {1.0f, lying + 0.02f}, {1.1f, lying}}, t), 0},
                          {Curve({{0, 0}, {0.25f, 6}, {0.9f, 0}}, t), 0,
                           Curve({{0, 0}, {0.25f, 8}, {0.9f, 90}, {1.0f, 86}, {1.1f, 90}}, t)}};
        });
        for (size_t i = 0; i < 4; ++i) {
            float stretch = i < 2 ? -22.0f : 22.0f;
            c.Part(Legs[i], [=](float t) {
                return Motion{{}, {Curve({{0, 0}, {0.25f, -stretch * 0.3f}, {0.9f, stretch}}, t), 0, 0}};
            });
        }
        c.Part(Neck, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.3f, 20}, {0.9f, -5}}, t), 0, Curve({{0.3f, 0}, {1.0f, 10}}, t)}}; });
        c.Part(Head, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.9f, 10}}, t), 0, 0}}; });
        if (s_.jaw) c.Part(Jaw, [](float t) { return Motion{{}, {Curve({{0.6f, 0}, {1.2f, 12}}, t), 0, 0}}; });
        c.Part(Tail, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.9f, -15}}, t), 0, 0}}; });
        return c.Build();
    }

    /// Sits back on the haunches, raises the head and holds a long open-mouthed call.
    AnimationClip Howl() const {
        Vec3 shoulder = HipPosition(s_, 0), hip = HipPosition(s_, 2);
        auto sit = [](float t) { return Curve({{0, 0}, {0.5f, -12}, {2.1f, -12}, {2.6f, 0}}, t); };
        ClipBuilder c(model_, "howl", 2.6f, false);
        c.Part(Body, [=](float t) { return PitchAbout(shoulder, sit(t)); });
        for (size_t i = 0; i < 2; ++i) c.Part(Legs[i], [=](float t) { return Motion{{}, {-sit(t), 0, 0}}; });
        for (size_t i = 2; i < 4; ++i)
            c.Part(Legs[i], [=, this](float t) {
                float drop = -HeightChange(PitchAbout(shoulder, sit(t)), hip);
                return Motion{{}, {-SplayForDrop(drop, s_.backLeg) - sit(t), 0, 0}};
            });
        c.Part(Neck, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.5f, -30}, {2.1f, -32}, {2.6f, 0}}, t), 0, 0}}; });
        c.Part(Head, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.5f, -24}, {2.1f, -26}, {2.6f, 0}}, t), 0, 0}}; });
        c.Part(Jaw, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.6f, 0}, {0.85f, 28}, {1.9f, 24}, {2.25f, 0}}, t), 0, 0}}; });
        c.Part(Tail, [](float t) { return Motion{{}, {Curve({{0, 0}, {0.5f, -10}, {2.1f, -10}, {2.6f, 0}}, t), 0, 0}}; });
        return c.Build();
    }

    AnimalBuild s_;
    ModelNode model_;
};

}  // namespace

std::vector<AnimationClip> BuildAnimalClips(AnimalKind kind) { return AnimalClips(kind).All(); }

}  // namespace prowl
