// The listener: the global volume and pause of all sound, on the current world's audio service.
#pragma once

namespace prowl {

/// What gameplay calls for the whole mix (a sound on/off switch, muting on defeat).
class AudioListener {
public:
    /// Global volume 0 (mute) to 1 (full), clamped; multiplies every source's own volume.
    static void SetVolume(float volume);
    static float Volume();
    /// Holds all sound, e.g. while the window is minimised; false resumes it.
    static void SetPaused(bool paused);
    static bool Paused();
};

}  // namespace prowl
