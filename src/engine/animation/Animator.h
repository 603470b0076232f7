// Animator: plays an animator controller on an object and its named parts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/animation/AnimatorController.h"

namespace prowl {

class AnimationSystem;

/// Plays `controller` on this object. The AnimationSystem runs every live animator in
/// step 7 of the frame, after Update, scheduled calls and routines, before LateUpdate:
///  - each layer's states advance by the game frame time × `speed` × the state's speed;
///  - transitions are evaluated, at most one per layer and pass: any-state transitions
///    first, then the current state's, each in the order added; a cross-fade runs to its
///    end before the layer takes another transition;
///  - the clips are sampled, blended and written to the parts' local placement.
/// Timing: parameters set in Update of a frame are seen in that frame's pass. A state
/// becomes current in the pass that takes the transition into it, even while it still
/// fades in: CurrentStateName() answers with it from LateUpdate of that frame on (so in
/// Update it still names the state of the previous pass). A newly entered state starts at
/// time 0. Before the first pass each layer is in its default state.
/// While the frame time is 0 (time scale 0) nothing advances and no transition is taken
/// (an animator that has never run still shows its default state's first pose), unless
/// `unscaledTime` is set: then it plays on the real frame time (clamped like the game's to
/// 1/3 s), for menus and dialogs that move while the game is paused.
/// A disabled animator (or one on an inactive object) is not run: it holds its pose, state
/// and times, and plays on from there once enabled again.
/// Parts are bound on the first pass: every track path is looked up below this object
/// once (an empty path is the object itself); a path that is missing is logged once and
/// its track skipped. The part placements found then are the rest pose: a channel that the
/// state being left animated and the new one does not is blended (or set) back to it.
/// Channels no clip keys are never written, so code may move those parts freely.
/// Unknown parameter names are logged once per name and otherwise ignored.
class Animator : public Behaviour {
    PROWL_COMPONENT(Animator, Behaviour)
public:
    std::shared_ptr<const AnimatorController> controller;
    /// Multiplies the playback of every state and cross-fade; 0 holds the pose while
    /// transitions still run.
    float speed = 1;
    /// Plays on real time, ignoring the time scale: UI that must move while the game is paused.
    bool unscaledTime = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// The trigger stays set until a transition that names it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    int LayerCount() const;
    /// Name of the layer's current state; empty without a controller or such a layer.
    /// The reference lives as long as the controller.
    const std::string& CurrentStateName(int layer = 0) const;
    /// The layer is cross-fading into its current state.
    bool IsInTransition(int layer = 0) const;
    /// Play time of the current state in clip lengths: 0 on entry, 1 after the clip once,
    /// 2.5 halfway through a looping clip's third play.
    float NormalizedTime(int layer = 0) const;
    /// Looks the part paths up again on the next pass (after parts were added or renamed).
    void Rebind() { bound_ = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Inspection: enabled, speed, unscaledTime, currentState (layer 0), isInTransition, normalizedTime,
    /// parameters ("walk=true run=false speed=0.5"); operations SetBoolTrue, SetBoolFalse,
    /// SetTrigger, ResetTrigger taking a parameter name, SetFloat taking "name value".
    static void Bind(Binder& b);

private:
    friend class AnimationSystem;
    struct LayerRun {
        int state = -1;
        const std::string* stateName = nullptr;  // the current state's name, kept with `state`
        double time = 0;       // seconds into the current state, speeds applied
        int fading = -1;       // the state fading out during a cross-fade
        double fadingTime = 0;
        float fadeElapsed = 0, fadeLength = 0;
        int leftAtFadeEnd = -1;  // states left this pass whose unmatched channels return to rest
        int leftAtOnce = -1;
    };
    struct Part {
        Ref<GameObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };
    /// A blended value per part; `channels` flags which of the three are set.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        uint8_t channels = 0;
    };

    /// One pass, called by the AnimationSystem. `dt` is the game frame time.
    void Animate(float dt);
    bool Prepared() const { return prepared_ && prepared_ == controller; }
    void Prepare();
    void BindParts();
    int PartFor(const std::string& path, const std::string& clipName, const std::vector<Part>& previous);
    void Advance(int layer, float step);
    void Evaluate(int layer);
    bool Holds(const AnimatorTransition& t, int layer) const;
    void Take(const AnimatorTransition& t, LayerRun& run);
    void SampleState(int layer, int state, double time, std::vector<Pose>& out) const;
    void ResetChannelsOf(int layer, int state, std::vector<Pose>& out) const;
    void SampleLayer(int layer);
    void WritePose();
    double StateSeconds(int layer, int state) const;

    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    /// True the first time a kind of problem is met for `key`, so each is logged once.
    bool FirstReport(char kind, std::string_view key) const;
    const AnimatorLayer* LayerAt(int layer) const;

    std::string BaseStateName() const { return CurrentStateName(0); }
    bool BaseInTransition() const { return IsInTransition(0); }
    float BaseNormalizedTime() const { return NormalizedTime(0); }
    std::string ParametersText() const;
    void SetBoolTrue(std::string_view name) { SetBool(name, true); }
    void SetBoolFalse(std::string_view name) { SetBool(name, false); }
    void SetFloatFromText(std::string_view nameAndValue);

    std::shared_ptr<const AnimatorController> prepared_;  // the controller the state below belongs to
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    bool bound_ = false;
    bool sampled_ = false;
    std::vector<Part> parts_;
    std::vector<int> stateTracks_;  // per state of every layer: offset of its part indices in trackParts_
    std::vector<int> layerFirstState_;
    std::vector<int> trackParts_;   // part index per clip track, -1 when the path is missing
    std::vector<Pose> pose_, fadingPose_, layerPose_;
    mutable std::vector<std::string> reported_;
    int32_t systemSlot_ = -1;
};

}  // namespace prowl
