// Audio test fixture: a world with a log capture, clips of exact lengths, the silent device.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"

namespace prowl::test {

/// A silent mono clip at 1000 frames a second, so its length is exact to the millisecond.
inline std::shared_ptr<const AudioClip> ClipOf(std::string name, float seconds) {
    auto frames = static_cast<size_t>(std::lround(seconds * 1000.0f));
    return std::make_shared<const AudioClip>(std::move(name), std::vector<std::int16_t>(frames), 1, 1000);
}

/// Frames of 1/60 s that make up `seconds`.
inline int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

struct AudioWorld {
    World world;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();

    AudioWorld() { Debug::AddSink(log); }
    ~AudioWorld() { Debug::RemoveSink(log); }

    AudioSystem& Audio() { return world.Service<AudioSystem>(); }
    SilentAudioDevice& Device() { return dynamic_cast<SilentAudioDevice&>(Audio().Device()); }

    /// A source on a new object "A", with play-on-awake off unless asked for.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip = {}, bool playOnAwake = false) {
        return world.Spawn("A").Add<AudioSource>([&](AudioSource& s) {
            s.SetClip(std::move(clip));
            s.SetPlayOnAwake(playOnAwake);
        });
    }

    int LinesWith(const std::string& text) const {
        int n = 0;
        for (const auto& line : log->Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace prowl::test
