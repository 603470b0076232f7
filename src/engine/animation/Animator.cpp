// Animator: parameters, the state machine pass, clip sampling, cross-fades and pose writing.
#include "engine/animation/Animator.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipSampling.h"

namespace prowl {

namespace {

// Runs one animator's state machine and turns its clips into local poses on scene objects. Animate
// drives a pass: for each layer it moves the clocks in Advance and picks a transition in Evaluate,
// then SampleLayer merges the layers into pose_ and WritePose applies the result. Prepare builds
// the parameter values and layer runs from the controller, and BindParts resolves track paths to
// objects; both must have run before sampling, so Animate checks for them first. Channel bits
// record which of position, rotation and scale a pose really holds, since the pose buffers keep
// stale values between passes.
enum Channel : uint8_t { ChannelPosition = 1, ChannelRotation = 2, ChannelScale = 4 };

// Gives the functions that return a name by reference something that outlives the call when there
// is no state to name.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

// Builds the mask from the key lists: a track with position and scale keys but no rotation keys
// gives 1 | 4 = 5.
uint8_t ChannelsOf(const TransformTrack& t) {
    return static_cast<uint8_t>((t.position.empty() ? 0 : ChannelPosition) | (t.rotation.empty() ? 0 : ChannelRotation) |
                                (t.scale.empty() ? 0 : ChannelScale));
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void Animator::Awake() {
    if (!Prepared()) Prepare();
}

// Service creates the system on first use, so the first animator enabled in a world brings it into
// being.
void Animator::OnEnable() { GetWorld().Service<AnimationSystem>().Add(*this); }

// Uses FindService so that disabling an animator does not create a system just to leave it.
void Animator::OnDisable() {
    if (auto* system = GetWorld().FindService<AnimationSystem>()) system->Remove(*this);
}

// Rebuilds all run state for the present controller: parameters go back to their defaults and
// layers to their default states. Clearing bound_ and sampled_ makes the next pass bind again and
// show a pose even while paused. parts_ is deliberately left alone, because BindParts takes the
// old rest poses from it.
void Animator::Prepare() {
    prepared_ = controller;
    values_.clear();
    layers_.clear();
    bound_ = false;
    sampled_ = false;
    if (!controller) return;
    // values_ runs parallel to the controller's parameter list, so an index from ParameterIndex
    // serves both.
    for (const AnimatorParameter& p : controller->Parameters()) values_.push_back(p.defaultValue);
    for (const AnimatorLayer& l : controller->Layers()) {
        LayerRun run;
        run.state = l.DefaultState();
        // Points into the controller's own state list, so the name is valid only as long as that
        // list is neither changed nor freed.
        if (run.state >= 0) run.stateName = &l.States()[static_cast<size_t>(run.state)].name;
        layers_.push_back(run);
    }
}

// --- parameters ---------------------------------------------------------------------------------

void Animator::SetBool(std::string_view name, bool value) {
    if (!Prepared()) Prepare();
    // All parameter types share one float array; a bool is kept as 1 or 0 and read back as "not
    // zero".
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Bool);
    if (i < 0) return false;
    // Being const, this cannot prepare, so before preparation it answers with the default. The
    // controller is not null here, since ParameterIndex returned an index.
    return (Prepared() ? values_[i] : controller->Parameters()[i].defaultValue) != 0;
}

// The trigger stays at 1 until a transition that tests it is taken or ResetTrigger clears it, so
// one set during a cross-fade waits for the fade to end.
void Animator::SetTrigger(std::string_view name) {
    if (!Prepared()) Prepare();
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (!Prepared()) Prepare();
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Prepared()) Prepare();
    if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Float);
    if (i < 0) return 0;
    return Prepared() ? values_[i] : controller->Parameters()[i].defaultValue;
}

// Returns -1 for a missing controller, an unknown name or a type other than the one asked for, and
// callers then do nothing or return a zero value. The type check keeps SetFloat, for example, from
// writing 0.5 into a bool.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller) {
        if (FirstReport('c', {})) Debug::Warn("Animator " + Object().Name() + ": no controller");
        return -1;
    }
    int i = controller->FindParameter(name);
    if (i < 0) {
        if (FirstReport('p', name)) Debug::Warn("Animator " + Object().Name() + ": no parameter " + Quoted(name));
        return -1;
    }
    AnimatorParameterType actual = controller->Parameters()[i].type;
    if (actual != type) {
        if (FirstReport('t', name))
            Debug::Warn("Animator " + Object().Name() + ": " + Quoted(name) + " is a " +
                        std::string(ParameterTypeName(actual)) + ", not a " + std::string(ParameterTypeName(type)));
        return -1;
    }
    return i;
}

// Keeps per-frame calls from flooding the log: true the first time this animator meets a kind and
// key, false afterwards. The kind is stored as the first character, so an unknown parameter "Run"
// is kept as "pRun" and a wrong type as "tRun", and each gets its own warning. Prepare does not
// clear the list.
bool Animator::FirstReport(char kind, std::string_view key) const {
    for (const std::string& r : reported_)
        if (r.size() == key.size() + 1 && r[0] == kind && std::string_view(r).substr(1) == key) return false;
    reported_.push_back(kind + std::string(key));
    return true;
}

// --- state queries ------------------------------------------------------------------------------

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->Layers().size()) : 0; }

const AnimatorLayer* Animator::LayerAt(int layer) const {
    if (!controller) {
        if (FirstReport('c', {})) Debug::Warn("Animator " + Object().Name() + ": no controller");
        return nullptr;
    }
    if (layer < 0 || layer >= LayerCount()) {
        std::string index = std::to_string(layer);
        if (FirstReport('l', index)) Debug::Warn("Animator " + Object().Name() + ": no layer " + index);
        return nullptr;
    }
    return &controller->Layers()[layer];
}

const std::string& Animator::CurrentStateName(int layer) const {
    // Asked every frame by every animal: the common case answers from the running layer.
    if (Prepared() && layer >= 0 && static_cast<size_t>(layer) < layers_.size() && layers_[layer].stateName)
        return *layers_[layer].stateName;
    // Reached before preparation, for a bad layer index or for a layer with no state; LayerAt does
    // the range check and the warning.
    const AnimatorLayer* l = LayerAt(layer);
    if (!l) return NoName();
    int state = Prepared() ? layers_[layer].state : l->DefaultState();
    return state >= 0 ? l->States()[state].name : NoName();
}

bool Animator::IsInTransition(int layer) const {
    // LayerAt must come first: its range check is what makes indexing layers_ valid.
    return LayerAt(layer) && Prepared() && layers_[layer].fading >= 0;
}

// The clock is not wrapped at the end of a loop, so the whole part counts loops: 5 seconds into a
// state of length 2 gives 2.5.
float Animator::NormalizedTime(int layer) const {
    const AnimatorLayer* l = LayerAt(layer);
    if (!l || !Prepared() || layers_[layer].state < 0) return 0;
    const LayerRun& run = layers_[layer];
    return static_cast<float>(run.time / l->States()[run.state].Length());
}

// --- the pass -----------------------------------------------------------------------------------

void Animator::Animate(float dt) {
    if (!Prepared()) Prepare();
    if (!controller) {
        if (FirstReport('c', {})) Debug::Warn("Animator " + Object().Name() + ": no controller");
        return;
    }
    if (!bound_) BindParts();
    // Paused: hold everything, except that a new animator shows its first pose.
    if (dt <= 0 && sampled_) return;
    // Advance runs before Evaluate so that exit times and finished fades are judged on this
    // frame's clock. With speed 0 the clocks stand still, but transitions are still evaluated.
    if (dt > 0) {
        for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
            Advance(i, dt * speed);
            Evaluate(i);
        }
    }
    // Clearing the masks is enough to empty the pose, as values without their channel bit are not
    // read.
    for (Pose& p : pose_) p.channels = 0;
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) SampleLayer(i);
    WritePose();
    sampled_ = true;
}

void Animator::Advance(int layer, float step) {
    LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    const auto& states = controller->Layers()[layer].States();
    // The clock is a double because it keeps growing while the state runs, and a float would lose
    // small steps after a long time.
    run.time += static_cast<double>(step) * states[run.state].speed;
    if (run.fading < 0) return;
    run.fadingTime += static_cast<double>(step) * states[run.fading].speed;
    // The fade runs on the animator's speed but not on the states' own speeds, and the absolute
    // value lets it finish when the speed is negative. With a step of 0.1 and a length of 0.25 it
    // ends on the third step.
    run.fadeElapsed += std::fabs(step);
    if (run.fadeElapsed >= run.fadeLength) {
        // Remembers the state just faded out so that SampleLayer can put the channels it alone
        // animated exactly at rest.
        run.leftAtFadeEnd = run.fading;
        run.fading = -1;
    }
}

// Takes at most one transition per layer and pass, the first that holds in list order, with the
// any-state ones ahead of the state's own. Nothing is taken during a fade, so a layer blends no
// more than two states.
void Animator::Evaluate(int layer) {
    LayerRun& run = layers_[layer];
    if (run.state < 0 || run.fading >= 0) return;
    const AnimatorLayer& l = controller->Layers()[layer];
    for (const AnimatorTransition& t : l.AnyStateTransitions()) {
        // Skipping the current state keeps an any-state transition whose bool stays true from
        // restarting its destination on each pass.
        if (t.destination != run.state && Holds(t, layer)) {
            Take(t, run);
            return;
        }
    }
    for (const AnimatorTransition& t : l.States()[run.state].transitions) {
        if (Holds(t, layer)) {
            Take(t, run);
            return;
        }
    }
}

// All conditions must hold; a transition with neither conditions nor an exit time holds at once. A
// negative destination or parameter index makes it fail, which is what lets Take index without
// checks.
bool Animator::Holds(const AnimatorTransition& t, int layer) const {
    const LayerRun& run = layers_[layer];
    if (t.destination < 0) return false;
    // Exit time is a fraction of the state's length: 0.75 of a 2 second state is reached at 1.5
    // seconds. As the clock does not wrap, the test stays true in later loops.
    if (t.hasExitTime && run.time < t.exitTime * static_cast<double>(controller->Layers()[layer].States()[run.state].Length()))
        return false;
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameter < 0) return false;
        float v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::True: ok = v != 0; break;
            case AnimatorConditionMode::False: ok = v == 0; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Take(const AnimatorTransition& t, LayerRun& run) {
    const auto& parameters = controller->Parameters();
    // Consumes the triggers this transition tested. Values are shared by all layers and layers run
    // in index order, so a later layer no longer sees the trigger in the same pass.
    for (const AnimatorCondition& c : t.conditions)
        if (parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
    int left = run.state;
    double leftTime = run.time;
    run.state = t.destination;
    // The layer's index is worked out from the address of run, so run must be an element of
    // layers_ and not a copy.
    run.stateName = &controller->Layers()[static_cast<size_t>(&run - layers_.data())].States()[static_cast<size_t>(t.destination)].name;
    run.time = 0;
    if (t.blendTime > 0) {
        // The state being left keeps playing from where it was while it fades. The pass that
        // starts the fade samples it at weight 0, so the pose does not jump.
        run.fading = left;
        run.fadingTime = leftTime;
        run.fadeElapsed = 0;
        run.fadeLength = t.blendTime;
    } else {
        // With no fade there is no blend towards rest, so the old state is noted for a one-time
        // reset in SampleLayer.
        run.leftAtOnce = left;
    }
}

// --- binding and sampling -----------------------------------------------------------------------

void Animator::BindParts() {
    // Builds the lookup from layer and state to tracks to parts. stateTracks_ has one entry per
    // state over all layers, giving where its clip's tracks begin in trackParts_, or -1 without a
    // clip. With layers of 3 and 2 states layerFirstState_ is 0 and 3, so state 1 of the second
    // layer is entry 4.
    std::vector<Part> previous = std::move(parts_);
    parts_.clear();
    stateTracks_.clear();
    layerFirstState_.clear();
    trackParts_.clear();
    // A clip shared by several states is bound once.
    std::vector<std::pair<const AnimationClip*, int>> boundClips;
    for (const AnimatorLayer& l : controller->Layers()) {
        layerFirstState_.push_back(static_cast<int>(stateTracks_.size()));
        for (const AnimatorState& s : l.States()) {
            const AnimationClip* clip = s.clip.get();
            int offset = -1;
            for (auto& [c, o] : boundClips)
                if (c == clip) offset = o;
            if (clip && offset < 0) {
                offset = static_cast<int>(trackParts_.size());
                for (const TransformTrack& t : clip->tracks) trackParts_.push_back(PartFor(t.path, clip->name, previous));
                boundClips.emplace_back(clip, offset);
            }
            stateTracks_.push_back(offset);
        }
    }
    // The three pose buffers match parts_ index for index and are sized once here, so sampling
    // needs no allocation for them.
    pose_.assign(parts_.size(), Pose{});
    fadingPose_.assign(parts_.size(), Pose{});
    layerPose_.assign(parts_.size(), Pose{});
    bound_ = true;
}

int Animator::PartFor(const std::string& path, const std::string& clipName, const std::vector<Part>& previous) {
    GameObject* o = path.empty() ? &Object() : Object().FindChild(path);
    if (!o) {
        if (FirstReport('m', path))
            Debug::Warn("Animator " + Object().Name() + ": no part " + Quoted(path) + " for clip " + Quoted(clipName));
        // The track keeps its place with part -1, so the later tracks of the clip still line up;
        // sampling skips it.
        return -1;
    }
    // Tracks of different clips that name the same object share one part, which is what lets their
    // channels blend and override each other.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].object.Get() == o) return static_cast<int>(i);
    // A part bound before keeps the rest pose it had then, not the animated pose of now.
    Part part{o, o->LocalPosition(), o->LocalRotation(), o->LocalScale()};
    for (const Part& p : previous)
        if (p.object.Get() == o) part = p;
    parts_.push_back(part);
    return static_cast<int>(parts_.size()) - 1;
}

// Writes the channels the clip has keys for and adds their bits, leaving the rest of out as it
// was; callers clear the masks first.
void Animator::SampleState(int layer, int state, double time, std::vector<Pose>& out) const {
    const AnimatorState& s = controller->Layers()[layer].States()[state];
    if (!s.clip) return;
    float t = ClipLocalTime(*s.clip, time);
    const int* parts = trackParts_.data() + stateTracks_[layerFirstState_[layer] + state];
    for (size_t k = 0; k < s.clip->tracks.size(); ++k) {
        if (parts[k] < 0) continue;
        const TransformTrack& track = s.clip->tracks[k];
        Pose& p = out[parts[k]];
        if (!track.position.empty()) p.position = SampleTrack(track.position, t);
        if (!track.rotation.empty()) p.rotation = SampleTrack(track.rotation, t);
        if (!track.scale.empty()) p.scale = SampleTrack(track.scale, t);
        p.channels |= ChannelsOf(track);
    }
}

// Fills in rest values for channels the given state animates and out does not yet hold. If the
// state left has position and rotation (3) and the pose holds position (1), missing is 3 & ~1 = 2,
// so only the rotation returns to rest.
void Animator::ResetChannelsOf(int layer, int state, std::vector<Pose>& out) const {
    const AnimatorState& s = controller->Layers()[layer].States()[state];
    if (!s.clip) return;
    const int* parts = trackParts_.data() + stateTracks_[layerFirstState_[layer] + state];
    for (size_t k = 0; k < s.clip->tracks.size(); ++k) {
        if (parts[k] < 0) continue;
        Pose& p = out[parts[k]];
        const Part& rest = parts_[parts[k]];
        uint8_t missing = static_cast<uint8_t>(ChannelsOf(s.clip->tracks[k]) & ~p.channels);
        if (missing & ChannelPosition) p.position = rest.restPosition;
        if (missing & ChannelRotation) p.rotation = rest.restRotation;
        if (missing & ChannelScale) p.scale = rest.restScale;
        p.channels |= missing;
    }
}

void Animator::SampleLayer(int layer) {
    LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    for (Pose& p : layerPose_) p.channels = 0;
    SampleState(layer, run.state, run.time, layerPose_);
    if (run.fading >= 0) {
        for (Pose& p : fadingPose_) p.channels = 0;
        SampleState(layer, run.fading, run.fadingTime, fadingPose_);
        // fadeLength is above zero here, because Take starts a fade only for a positive blend
        // time. 0.1 seconds into a 0.4 second fade gives 0.25, a quarter of the new state.
        float w = Clamp01(run.fadeElapsed / run.fadeLength);
        // A channel only one side animates blends against the part's rest pose.
        for (size_t i = 0; i < parts_.size(); ++i) {
            const Pose& from = fadingPose_[i];
            Pose& to = layerPose_[i];
            const Part& rest = parts_[i];
            uint8_t both = from.channels | to.channels;
            if (both & ChannelPosition)
                to.position = Lerp(from.channels & ChannelPosition ? from.position : rest.restPosition,
                                   to.channels & ChannelPosition ? to.position : rest.restPosition, w);
            if (both & ChannelRotation)
                to.rotation = Slerp(from.channels & ChannelRotation ? from.rotation : rest.restRotation,
                                    to.channels & ChannelRotation ? to.rotation : rest.restRotation, w);
            if (both & ChannelScale)
                to.scale = Lerp(from.channels & ChannelScale ? from.scale : rest.restScale,
                                to.channels & ChannelScale ? to.scale : rest.restScale, w);
            to.channels = both;
        }
    }
    // The last blended pass had a weight below 1, so a channel only the old state animated would
    // otherwise stay just short of rest. The exchange makes this happen once; after that the
    // channel is no longer written on the old state's account.
    if (run.leftAtFadeEnd >= 0) ResetChannelsOf(layer, std::exchange(run.leftAtFadeEnd, -1), layerPose_);
    if (run.leftAtOnce >= 0) ResetChannelsOf(layer, std::exchange(run.leftAtOnce, -1), layerPose_);
    // Layers are merged in index order, so a later layer replaces the channels it animates and
    // lets earlier layers show through in the others.
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Pose& from = layerPose_[i];
        Pose& to = pose_[i];
        if (from.channels & ChannelPosition) to.position = from.position;
        if (from.channels & ChannelRotation) to.rotation = from.rotation;
        if (from.channels & ChannelScale) to.scale = from.scale;
        to.channels |= from.channels;
    }
}

void Animator::WritePose() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Pose& p = pose_[i];
        // A part or channel that got no value this pass is left to whoever else moves it.
        if (!p.channels) continue;
        GameObject* o = parts_[i].object.Get();
        // The object may have been destroyed since binding; its part stays in the list so that the
        // indices hold.
        if (!o) continue;
        // Unchanged values are not written, so a still pose does not look like a move.
        if ((p.channels & ChannelPosition) && !(o->LocalPosition() == p.position)) o->SetLocalPosition(p.position);
        if ((p.channels & ChannelRotation) && !(o->LocalRotation() == p.rotation)) o->SetLocalRotation(p.rotation);
        if ((p.channels & ChannelScale) && !(o->LocalScale() == p.scale)) o->SetLocalScale(p.scale);
    }
}

// --- inspection ---------------------------------------------------------------------------------

std::string Animator::ParametersText() const {
    std::string text;
    if (!controller) return text;
    const auto& parameters = controller->Parameters();
    for (size_t i = 0; i < parameters.size(); ++i) {
        float v = Prepared() ? values_[i] : parameters[i].defaultValue;
        if (!text.empty()) text += ' ';
        text += parameters[i].name + '=';
        text += parameters[i].type == AnimatorParameterType::Float ? FieldCodec<float>::Write(v)
                                                                   : FieldCodec<bool>::Write(v != 0);
    }
    return text;
}

void Animator::SetFloatFromText(std::string_view nameAndValue) {
    // Splits at the last space so that a name may contain spaces: "Run Speed 2.5" sets "Run Speed"
    // to 2.5.
    size_t space = nameAndValue.rfind(' ');
    float value = 0;
    if (space == std::string_view::npos || !FieldCodec<float>::Read(nameAndValue.substr(space + 1), value)) {
        Debug::Warn("Animator " + Object().Name() + ": SetFloat wants \"name value\", not " + Quoted(nameAndValue));
        return;
    }
    SetFloat(nameAndValue.substr(0, space), value);
}

void Animator::Bind(Binder& b) {
    b.Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled);
    b.Field("speed", &Animator::speed);
    b.Field("unscaledTime", &Animator::unscaledTime);
    b.ReadOnly("currentState", &Animator::BaseStateName);
    b.ReadOnly("isInTransition", &Animator::BaseInTransition);
    b.ReadOnly("normalizedTime", &Animator::BaseNormalizedTime);
    b.ReadOnly("parameters", &Animator::ParametersText);
    b.Operation("SetBoolTrue", &Animator::SetBoolTrue);
    b.Operation("SetBoolFalse", &Animator::SetBoolFalse);
    b.Operation("SetTrigger", &Animator::SetTrigger);
    b.Operation("ResetTrigger", &Animator::ResetTrigger);
    // A call by name carries at most one text argument, so SetFloat is exposed through the version
    // that parses name and value from it, and SetBool as two operations.
    b.Operation("SetFloat", &Animator::SetFloatFromText);
}

}  // namespace prowl
