// Opening the desktop's sound output: OpenAL first, silence otherwise.
#include "backends/sdl/audio/OpenAudioDevice.h"

#include "backends/sdl/audio/OpenAlAudioDevice.h"
#include "engine/Log.h"
#include "engine/audio/SilentAudioDevice.h"

namespace prowl {

// Tries to open the OpenAL output with the given name and, if that yields nothing, builds a silent
// device instead, so the caller gets an object either way and the log tells which: a plain line on
// success, a warning on fallback.
std::unique_ptr<AudioDevice> OpenAudioDevice(const std::string& deviceName) {
    if (auto device = OpenAlAudioDevice::Open(deviceName)) {
        Debug::Log("audio: playing on " + std::string(device->Name()));
        return device;
    }
    Debug::Warn(deviceName.empty() ? std::string("audio: no device, playing silent")
                                   : "audio: no device " + deviceName + ", playing silent");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace prowl
