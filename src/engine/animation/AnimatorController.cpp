// Building animator controllers: name resolution and the checks that catch content mistakes.
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/Log.h"

namespace prowl {

namespace {

// Builds the data of an animation state machine and resolves each parameter and state name to an
// index as the call is made, so a name must be declared before a call refers to it. Problems are
// logged and the builder call still completes: a duplicate state gives back the existing one, a
// transition with an unknown state goes to a separate list, and a condition with a bad parameter
// gets index -1. Chained calls therefore have a real object to work on. Transitions keep a pointer
// to their layer and the layer one to its controller, which is how a condition finds its
// parameter.
std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The comparison is strict, so two keys at the same time count as ordered, and an empty channel
// passes.
template <typename T>
bool KeysInOrder(const std::vector<Keyframe<T>>& keys) {
    return std::is_sorted(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace

std::string_view ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Float: return "float";
    }
    return "?";
}

// --- transitions ------------------------------------------------------------------------------

AnimatorTransition& AnimatorTransition::When(std::string_view boolParameter, bool value) {
    return AddCondition(boolParameter, AnimatorParameterType::Bool,
                        value ? AnimatorConditionMode::True : AnimatorConditionMode::False, 0);
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string_view trigger) {
    return AddCondition(trigger, AnimatorParameterType::Trigger, AnimatorConditionMode::True, 0);
}

AnimatorTransition& AnimatorTransition::WhenGreater(std::string_view floatParameter, float threshold) {
    return AddCondition(floatParameter, AnimatorParameterType::Float, AnimatorConditionMode::Greater, threshold);
}

AnimatorTransition& AnimatorTransition::WhenLess(std::string_view floatParameter, float threshold) {
    return AddCondition(floatParameter, AnimatorParameterType::Float, AnimatorConditionMode::Less, threshold);
}

// Negative values become 0. The flag is separate, so ExitTime(0) still counts as having an exit
// time.
AnimatorTransition& AnimatorTransition::ExitTime(float normalised) {
    hasExitTime = true;
    exitTime = std::max(0.0f, normalised);
    return *this;
}

AnimatorTransition& AnimatorTransition::Blend(float seconds) {
    blendTime = std::max(0.0f, seconds);
    return *this;
}

// The condition is appended even when the parameter is unknown or of another type. Dropping it
// would loosen the transition: When("wlak", true) with only "walk" declared stores {-1, True, 0},
// which keeps the transition from being taken, while an empty list would let it through.
AnimatorTransition& AnimatorTransition::AddCondition(std::string_view parameter, AnimatorParameterType type,
                                                     AnimatorConditionMode mode, float threshold) {
    const AnimatorController& c = layer_->Controller();
    int index = c.FindParameter(parameter);
    if (index < 0) {
        Debug::Error("AnimatorController: no parameter " + Quoted(parameter) + " for " + Describe());
    } else if (c.Parameters()[index].type != type) {
        Debug::Error("AnimatorController: " + Quoted(parameter) + " is a " +
                     std::string(ParameterTypeName(c.Parameters()[index].type)) + ", not a " +
                     std::string(ParameterTypeName(type)) + ", in " + Describe());
        index = -1;
    }
    conditions.push_back({index, mode, threshold});
    return *this;
}

std::string AnimatorTransition::Describe() const {
    // The range check matters for rejected transitions, whose indices are both -1: they read as
    // "any state -> ?".
    auto stateName = [&](int i) -> std::string {
        const auto& states = layer_->States();
        return i >= 0 && i < static_cast<int>(states.size()) ? states[i].name : "?";
    };
    return "layer " + Quoted(layer_->Name()) + " transition " + (source < 0 ? std::string("any state") : stateName(source)) +
           " -> " + stateName(destination);
}

// --- layers -----------------------------------------------------------------------------------

AnimatorState& AnimatorLayer::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // The clip passed with a duplicate name is dropped, and calls chained on the result change the
    // first state.
    if (int existing = FindState(name); existing >= 0) {
        Debug::Error("AnimatorController: layer " + Quoted(name_) + " has two states named " + Quoted(name));
        return states_[existing];
    }
    // Out-of-order keys are only reported, at most once per track; the state is still added with
    // this clip.
    if (clip) {
        for (const TransformTrack& t : clip->tracks)
            if (!KeysInOrder(t.position) || !KeysInOrder(t.rotation) || !KeysInOrder(t.scale))
                Debug::Error("AnimatorController: clip " + Quoted(clip->name) + " track " + Quoted(t.path) +
                             " has keys out of time order");
    }
    // A deque keeps references to its elements valid when it grows at the end, so states returned
    // earlier stay usable.
    AnimatorState& s = states_.emplace_back();
    s.name = std::move(name);
    s.clip = std::move(clip);
    if (default_ < 0) default_ = 0;
    return s;
}

void AnimatorLayer::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) {
        Debug::Error("AnimatorController: layer " + Quoted(name_) + " has no state " + Quoted(name) + " to start in");
        return;
    }
    default_ = index;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string_view from, std::string_view to) {
    int source = FindState(from), destination = FindState(to);
    if (source < 0 || destination < 0) {
        // When both names are unknown, only `from` is quoted as missing.
        Debug::Error("AnimatorController: layer " + Quoted(name_) + " has no state " +
                     Quoted(source < 0 ? from : to) + " for the transition " + std::string(from) + " -> " +
                     std::string(to));
        return Rejected();
    }
    return states_[source].transitions.emplace_back(*this, source, destination);
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string_view to) {
    int destination = FindState(to);
    if (destination < 0) {
        Debug::Error("AnimatorController: layer " + Quoted(name_) + " has no state " + Quoted(to) +
                     " for the transition any state -> " + std::string(to));
        return Rejected();
    }
    // Source -1 marks a transition that belongs to no single state.
    return anyState_.emplace_back(*this, -1, destination);
}

int AnimatorLayer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Each bad call gets its own entry, so conditions chained on it cannot land on a working
// transition.
AnimatorTransition& AnimatorLayer::Rejected() { return rejected_.emplace_back(*this, -1, -1); }

// --- controllers ------------------------------------------------------------------------------

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

void AnimatorController::AddTrigger(std::string name) {
    AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

// Layers are built in place and never move, which the layer pointers held by their transitions
// rely on.
AnimatorLayer& AnimatorController::AddLayer(std::string name) { return layers_.emplace_back(*this, std::move(name)); }

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    // The first declaration keeps its type and default, even if the second asks for another type.
    if (FindParameter(name) >= 0) {
        Debug::Error("AnimatorController: parameter " + Quoted(name) + " declared twice");
        return;
    }
    // Parameters are only ever appended, so indices already stored in conditions stay correct.
    parameters_.push_back({std::move(name), type, defaultValue});
}

}  // namespace prowl
