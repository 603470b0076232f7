// The OpenAL Soft audio device: context, source pool, buffer cache and voice bookkeeping.
#include "backends/sdl/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"

namespace prowl {
namespace {

// Our world is left-handed (x right, y up, z forward); OpenAL's is right-handed.
void AlVector(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // Flipping one axis changes the handedness: (1, 2, 3) becomes (1, 2, -3). Positions and
    // directions both need it.
    out[2] = -v.z;
}

std::string AlError(ALenum code) {
    // Even a full 32-bit code fits: "0x", 8 digits and the terminator take 11 of the 16
    // characters.
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(code));
    return text;
}

}  // namespace

// Owns the OpenAL objects and the rules that tie them together. Each source in `sources` is either
// in `freeSources` or held by one voice. A voice keeps its clip alive, while the buffer cache
// watches clips through weak pointers, so a buffer can be dropped once its clip has no owner left.
// The methods that call OpenAL expect the context to be current already.
struct OpenAlAudioDevice::State {
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the clip, and so its buffer, alive
        bool paused = false;
        bool spatial = false;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // a loopback device only
    bool detectsDisconnect = false;
    std::vector<ALuint> sources;
    std::vector<ALuint> freeSources;
    std::unordered_map<VoiceId, Voice> voices;
    // Keyed by the clip's address, which may be reused after a release, so BufferFor also compares
    // the weak pointer.
    std::unordered_map<const AudioClip*, Buffer> buffers;
    VoiceId nextId = 1;
    bool allPaused = false;
    bool warnedFull = false;
    // Shared by overlong clips, failed uploads and failed starts: the first of them to warn
    // silences the rest for this device's lifetime.
    bool warnedFailure = false;
    bool warnedDisconnect = false;

    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources
    // are stopped, detached and deleted before the buffers. The context is deselected before it is
    // destroyed, and the device closes last. This also cleans up a State whose opening failed
    // halfway.
    ~State() {
        if (context) {
            MakeCurrent();
            for (ALuint s : sources) alSourceStop(s);
            for (ALuint s : sources) alSourcei(s, AL_BUFFER, 0);
            if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // The context is process-wide state in OpenAL; re-select ours in case another was made current.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    ALint SourceState(ALuint source) const {
        // If the query fails, s keeps this value and the source counts as ended.
        ALint s = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &s);
        return s;
    }

    bool InProgress(const Voice& v) const {
        ALint s = SourceState(v.source);
        // AL_INITIAL: started while everything was paused, to be played on resume.
        return s == AL_PLAYING || s == AL_PAUSED || s == AL_INITIAL;
    }

    // The pointer stays good while other voices come and go, until this voice itself is erased.
    Voice* Find(VoiceId id) {
        auto it = voices.find(id);
        return it == voices.end() ? nullptr : &it->second;
    }

    void WarnOnce(bool& flag, const std::string& line) {
        if (flag) return;
        flag = true;
        Debug::Warn(line);
    }

    // Returns the clip's cached buffer or uploads it now; 0 means failure, and failures are not
    // cached, so the next start tries again.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            if (it->second.clip.lock() == clip) return it->second.buffer;
            // A released clip whose address was reused: its buffer is stale and unused.
            alDeleteBuffers(1, &it->second.buffer);
            buffers.erase(it);
        }
        auto samples = clip->Samples();
        size_t bytes = samples.size() * sizeof(samples[0]);
        // OpenAL takes the size as a signed int. The limit is about 3.1 hours of 16-bit stereo at
        // 48000 Hz.
        if (bytes > static_cast<size_t>(INT_MAX)) {
            WarnOnce(warnedFailure, "audio: clip " + clip->Name() + " is too long for OpenAL");
            return 0;
        }
        // OpenAL holds an error until it is read; clearing it keeps an earlier failure from being
        // blamed on this upload.
        alGetError();
        ALuint b = 0;
        alGenBuffers(1, &b);
        // Any channel count other than 2 is uploaded as mono. By default OpenAL pans mono buffers
        // only, so a stereo clip is not placed in space even for a spatial voice.
        ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(b, format, samples.data(), static_cast<ALsizei>(bytes), clip->SampleRate());
        if (ALenum e = alGetError(); e != AL_NO_ERROR) {
            WarnOnce(warnedFailure, "audio: OpenAL error " + AlError(e) + " uploading " + clip->Name());
            if (b) alDeleteBuffers(1, &b);
            return 0;
        }
        buffers.emplace(clip.get(), Buffer{clip, b});
        return b;
    }

    // Brings the source in line with both pause flags, so a voice paused on its own stays paused
    // when the whole device resumes. A stopped source matches neither branch, which keeps a
    // finished sound from starting again.
    void Apply(const Voice& v) const {
        bool run = !(v.paused || allPaused);
        ALint s = SourceState(v.source);
        if (run && (s == AL_PAUSED || s == AL_INITIAL)) alSourcePlay(v.source);
        else if (!run && s == AL_PLAYING) alSourcePause(v.source);
    }

    // A spatial voice sits in the world and falls off with distance; the others are heard
    // straight, at the listener.
    static void Place(ALuint source, bool spatial, Vec3 position) {
        // Relative to the listener, the zero position is the listener's own place, and a rolloff
        // of 0 switches distance off.
        ALfloat at[3] = {0, 0, 0};
        if (spatial) AlVector(position, at);
        alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        alSourcefv(source, AL_POSITION, at);
        alSourcef(source, AL_ROLLOFF_FACTOR, spatial ? 1.0f : 0.0f);
        alSourcef(source, AL_REFERENCE_DISTANCE, SpatialNear);
        alSourcef(source, AL_MAX_DISTANCE, SpatialFar);
    }

    // Stops first, because OpenAL does not let a playing source change its buffer. Detaching frees
    // the buffer for deletion, and erasing the voice drops its hold on the clip. `it` is invalid
    // afterwards.
    void Release(std::unordered_map<VoiceId, Voice>::iterator it) {
        ALuint s = it->second.source;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        freeSources.push_back(s);
        voices.erase(it);
    }

    void ReclaimEnded() {
        for (auto it = voices.begin(); it != voices.end();) {
            // Taken before Release erases `it`; erasing leaves the map's other iterators valid.
            auto next = std::next(it);
            if (SourceState(it->second.source) == AL_STOPPED) Release(it);
            it = next;
        }
    }

    // An expired clip has no voice left, since voices own their clips, and Release detached the
    // buffer before letting go. The buffer can therefore be deleted without a source still using
    // it.
    void DropReleasedClips() {
        std::erase_if(buffers, [](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.buffer);
            return true;
        });
    }
};

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const std::string& deviceName) {
    auto state = std::make_unique<State>();
    // A null name asks OpenAL for its default output. From here on State closes the device if a
    // later step fails.
    state->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!state->device) return nullptr;
    return Start(std::move(state), nullptr);
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenLoopback(int sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    // Extension functions are looked up at run time, as the library need not export them.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) return nullptr;
    auto state = std::make_unique<State>();
    state->device = open(nullptr);
    if (!state->device) return nullptr;
    // Being set is what marks a loopback device; Render does nothing without it.
    state->renderSamples = render;
    // Plain stereo panning, as a pair of speakers gets it (no head-related filtering).
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Start(std::move(state), attributes);
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Start(std::unique_ptr<State> state, const int* attributes) {
    state->context = alcCreateContext(state->device, attributes);
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        Debug::Warn("audio: OpenAL opened a device but could not make a context");
        return nullptr;
    }
    // Clears errors left from before, so that the loop's check sees just its own alGenSources.
    alGetError();
    for (int i = 0; i < MaxVoices; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;  // the device gives fewer voices; use those
        State::Place(s, false, {});
        state->sources.push_back(s);
    }
    if (state->sources.empty()) {
        Debug::Warn("audio: OpenAL gave no sources");
        return nullptr;
    }
    // Reversed because Start takes from the back: sources 1, 2, 3 are stored as 3, 2, 1 and handed
    // out from 1.
    state->freeSources.assign(state->sources.rbegin(), state->sources.rend());
    // ALC_CONNECTED may be queried only where this extension exists, so Advance checks the flag
    // first.
    state->detectsDisconnect = alcIsExtensionPresent(state->device, "ALC_EXT_disconnect") == ALC_TRUE;
    // With a rolloff of 1 the gain is near / distance, with the distance held between SpatialNear
    // and SpatialFar. At twice SpatialNear, if that is within the far limit, a sound has half its
    // gain; past SpatialFar it gets no quieter.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, 1);
    const ALCchar* opened = alcGetString(state->device, ALC_DEVICE_SPECIFIER);
    std::string name = std::string("openal: ") + (opened ? opened : "default");
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(state), std::move(name)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<State> state, std::string name)
    : state_(std::move(state)), name_(std::move(name)) {}

// Defined here because unique_ptr needs the complete State to destroy it, and the header just
// declares it.
OpenAlAudioDevice::~OpenAlAudioDevice() = default;

VoiceId OpenAlAudioDevice::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->FrameCount() == 0) return NoVoice;
    State& st = *state_;
    st.MakeCurrent();
    // Sounds that ended since the last Advance may still hold sources; they are collected before a
    // new sound is given up. No playing voice is cut off to make room.
    if (st.freeSources.empty()) st.ReclaimEnded();
    if (st.freeSources.empty()) {
        st.WarnOnce(st.warnedFull, "audio: all " + std::to_string(st.sources.size()) +
                                       " voices busy, a sound was dropped");
        return NoVoice;
    }
    // Fetched before a source is taken, so a failed upload has no source to give back.
    ALuint buffer = st.BufferFor(start.clip);
    if (!buffer) return NoVoice;
    ALuint s = st.freeSources.back();
    st.freeSources.pop_back();
    alGetError();
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(s, AL_GAIN, start.volume);
    alSourcef(s, AL_PITCH, start.pitch);
    alSourcei(s, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    State::Place(s, start.spatial, start.position);
    alSourceRewind(s);  // a reused source is stopped; initial is what Apply starts
    VoiceId id = st.nextId++;
    auto it = st.voices.emplace(id, State::Voice{s, start.clip, false, start.spatial}).first;
    // Starts the sound, or leaves the source in its initial state while everything is paused, for
    // SetAllPaused to start later.
    st.Apply(it->second);
    // One check covers the calls since the error was cleared. Release then returns the source to
    // the pool and forgets the id.
    if (ALenum e = alGetError(); e != AL_NO_ERROR) {
        st.WarnOnce(st.warnedFailure, "audio: OpenAL error " + AlError(e) + " playing " + start.clip->Name());
        st.Release(it);
        return NoVoice;
    }
    return id;
}

// An id that is unknown or already reclaimed is ignored, so stopping twice does no harm.
void OpenAlAudioDevice::Stop(VoiceId voice) {
    auto it = state_->voices.find(voice);
    if (it == state_->voices.end()) return;
    state_->MakeCurrent();
    state_->Release(it);
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = state_->voices.find(voice);
    if (it == state_->voices.end()) return false;
    state_->MakeCurrent();
    // The source is asked directly, so a sound that has ended reports false even before Advance
    // removes its voice. A paused one reports true.
    return state_->InProgress(it->second);
}

void OpenAlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (State::Voice* v = state_->Find(voice)) {
        state_->MakeCurrent();
        alSourcef(v->source, AL_GAIN, volume);
    }
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (State::Voice* v = state_->Find(voice)) {
        state_->MakeCurrent();
        alSourcef(v->source, AL_PITCH, pitch);
    }
}

void OpenAlAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (State::Voice* v = state_->Find(voice)) {
        state_->MakeCurrent();
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (State::Voice* v = state_->Find(voice)) {
        state_->MakeCurrent();
        // The flag is kept even while the whole device is paused; Apply weighs the two together.
        v->paused = paused;
        state_->Apply(*v);
    }
}

void OpenAlAudioDevice::SetPosition(VoiceId voice, Vec3 position) {
    // A voice that is not spatial sits at the listener in relative coordinates, and a world
    // position would push it away from there.
    if (State::Voice* v = state_->Find(voice); v && v->spatial) {
        state_->MakeCurrent();
        ALfloat at[3];
        AlVector(position, at);
        alSourcefv(v->source, AL_POSITION, at);
    }
}

void OpenAlAudioDevice::SetListener(const ListenerPose& pose) {
    state_->MakeCurrent();
    ALfloat at[3], orientation[6];
    AlVector(pose.position, at);
    // OpenAL wants six numbers, forward and then up, both with z flipped like the position.
    AlVector(pose.forward, orientation);
    AlVector(pose.up, orientation + 3);
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudioDevice::Render(std::span<std::int16_t> stereo) {
    State& st = *state_;
    if (!st.renderSamples || stereo.size() < 2) return;
    st.MakeCurrent();
    // OpenAL counts frames, not samples: 1024 values are 512 left and right pairs. An odd last
    // value is left as it was.
    st.renderSamples(st.device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void OpenAlAudioDevice::SetMasterGain(float gain) {
    state_->MakeCurrent();
    alListenerf(AL_GAIN, gain);
}

void OpenAlAudioDevice::SetAllPaused(bool paused) {
    State& st = *state_;
    st.MakeCurrent();
    // Set before the loop because Apply reads it. Voices started later see it too.
    st.allPaused = paused;
    for (auto& [id, v] : st.voices) st.Apply(v);
}

void OpenAlAudioDevice::Advance(float) {
    State& st = *state_;
    st.MakeCurrent();
    if (st.detectsDisconnect && !st.warnedDisconnect) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(st.device, ALC_CONNECTED, 1, &connected);
        // A lost device is reported once, and after that the query is skipped.
        if (!connected) st.WarnOnce(st.warnedDisconnect, "audio: the output device was lost; sounds are silent");
    }
    // Voices go first: an ended voice may be its clip's last owner, and then the clip's buffer can
    // be dropped in the same call.
    st.ReclaimEnded();
    st.DropReleasedClips();
}

// Counts paused and not yet started voices too, but not ended ones that still wait to be
// reclaimed.
int OpenAlAudioDevice::ActiveVoices() const {
    state_->MakeCurrent();
    return static_cast<int>(std::count_if(state_->voices.begin(), state_->voices.end(),
                                          [&](const auto& entry) { return state_->InProgress(entry.second); }));
}

int OpenAlAudioDevice::CachedBuffers() const { return static_cast<int>(state_->buffers.size()); }

int OpenAlAudioDevice::SourcePool() const { return static_cast<int>(state_->sources.size()); }

}  // namespace prowl
