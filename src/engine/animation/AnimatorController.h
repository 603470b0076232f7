// Animator controllers: parameters, layers of named states and the transitions between them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace prowl {

class AnimatorController;
class AnimatorLayer;

enum class AnimatorParameterType : uint8_t { Bool, Trigger, Float };

/// A named input of the state machine. Bools and triggers hold 0 or 1.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

/// What a condition asks of its parameter. A trigger condition is `True`: the trigger is set.
enum class AnimatorConditionMode : uint8_t { True, False, Greater, Less };

struct AnimatorCondition {
    int parameter = -1;  ///< index in the controller's parameters; -1 (a build error) never holds
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0;  ///< Greater / Less only
};

/// A move of one layer from a state (or from any state) to another. It is taken when every
/// condition holds and, with an exit time, once the source state's normalised time has
/// reached it (1 = the clip has played once); with an exit time and no condition it leaves
/// when the clip is over. Triggers named in its conditions are consumed when it is taken.
/// The builder calls return the transition so a line reads as a sentence:
/// `base.AddTransition("idle", "walk").When("walk", true).Blend(0.15f);`
class AnimatorTransition {
public:
    AnimatorTransition& When(std::string_view boolParameter, bool value);
    AnimatorTransition& WhenTrigger(std::string_view trigger);
    AnimatorTransition& WhenGreater(std::string_view floatParameter, float threshold);
    AnimatorTransition& WhenLess(std::string_view floatParameter, float threshold);
    /// Normalised time of the source state after which the transition may be taken.
    AnimatorTransition& ExitTime(float normalised);
    /// Cross-fade length in seconds; 0 switches at once.
    AnimatorTransition& Blend(float seconds);

    int source = -1;       ///< state index in its layer; -1 for a transition from any state
    int destination = -1;  ///< state index in its layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float blendTime = 0;

    AnimatorTransition(AnimatorLayer& layer, int from, int to) : source(from), destination(to), layer_(&layer) {}

private:
    AnimatorTransition& AddCondition(std::string_view parameter, AnimatorParameterType type,
                                     AnimatorConditionMode mode, float threshold);
    std::string Describe() const;

    AnimatorLayer* layer_;
};

/// A named state: a clip played at a speed, looping when the clip loops. A state without a
/// clip, or with a clip of no length, counts as one second long for its normalised time.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::deque<AnimatorTransition> transitions;  ///< tried in the order they were added

    AnimatorState& Speed(float s) { speed = s; return *this; }
    bool Loops() const { return !clip || clip->loop; }
    /// Seconds of one play of the clip.
    float Length() const { return clip && clip->length > 0 ? clip->length : 1.0f; }
};

/// One state machine of a controller. Layers are evaluated in order; where two layers
/// animate the same part channel, the later one wins.
class AnimatorLayer {
public:
    AnimatorLayer(AnimatorController& owner, std::string name) : owner_(&owner), name_(std::move(name)) {}
    AnimatorLayer(const AnimatorLayer&) = delete;
    AnimatorLayer& operator=(const AnimatorLayer&) = delete;

    /// Adds a state; the first state added is the default one. The clip may be null.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    void SetDefaultState(std::string_view name);
    /// Both states must have been added before.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    /// Tried before the current state's own transitions; never taken into the state the
    /// layer is already in.
    AnimatorTransition& AddAnyStateTransition(std::string_view to);

    const std::string& Name() const { return name_; }
    const std::deque<AnimatorState>& States() const { return states_; }
    const std::deque<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }
    int DefaultState() const { return default_; }
    /// Index of the named state, or -1.
    int FindState(std::string_view name) const;
    const AnimatorController& Controller() const { return *owner_; }

private:
    AnimatorTransition& Rejected();

    AnimatorController* owner_;
    std::string name_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> anyState_;
    std::deque<AnimatorTransition> rejected_;  // handed back for bad builder calls, never evaluated
    int default_ = -1;
};

/// The data of an animation state machine, shared by every animator that plays it (hold it
/// as shared_ptr<const AnimatorController>). Declare parameters first, then layers, their
/// states, then transitions: names are resolved as they are given, and a name that does not
/// resolve is logged and leaves a condition that never holds.
class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);
    void AddFloat(std::string name, float defaultValue = 0);
    AnimatorLayer& AddLayer(std::string name);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// Index of the named parameter, or -1.
    int FindParameter(std::string_view name) const;
    const std::deque<AnimatorLayer>& Layers() const { return layers_; }

private:
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorLayer> layers_;
};

std::string_view ParameterTypeName(AnimatorParameterType type);

}  // namespace prowl
