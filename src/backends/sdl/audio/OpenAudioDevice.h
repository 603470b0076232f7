// Opening the desktop's sound output, with the silent device as the fallback.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace prowl {

/// OpenAL on the named output (empty: the system's default), or, when none opens (CI,
/// servers, no sound card), the silent device, saying so in one log line. Never null.
/// Install it with `World::Current().Service<AudioSystem>().SetDevice(OpenAudioDevice())`.
std::unique_ptr<AudioDevice> OpenAudioDevice(const std::string& deviceName = {});

}  // namespace prowl
