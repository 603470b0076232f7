// Device: what the game knows of the machine it runs on (model, system, platform).
#pragma once

#include <string>

namespace prowl {

enum class RuntimePlatform { Desktop, Android };

struct DeviceFacts {
    std::string model;            ///< the device's model name ("ThinkPad X1", "Pixel 7")
    std::string operatingSystem;  ///< the system and its version ("Linux 6.1.0-13-amd64")
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

/// The facts of this device, read once on first use; tests install their own.
class Device {
public:
    static const DeviceFacts& Facts();
    static void Install(DeviceFacts facts);
    static bool IsAndroid() { return Facts().platform == RuntimePlatform::Android; }
};

}  // namespace prowl
