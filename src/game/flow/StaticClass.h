// StaticClass: the rampage missions' shared state, kept for the life of the process and never saved.
#pragma once

namespace prowl {

/// Only static fields; its instances carry nothing. The values below are those of a fresh
/// process: a relaunch starts again at mission 1 with no cars counted.
class StaticClass {
public:
    static inline int levelIndex = 1;        ///< the current mission, 1 to 10
    static inline int targetcars = 0;        ///< cars the current mission asks to be destroyed
    static inline int carsdestroyed = 0;     ///< cars destroyed so far in the current mission
    static inline float sensitivity = 0.5f;  ///< the camera-sensitivity slider, 0 to 1
    static inline float music = 0;           ///< the music-volume slider, 0 to 1

    /// Back to the values of a fresh process, for tests that play missions one after another.
    static void Reset() {
        levelIndex = 1;
        targetcars = 0;
        carsdestroyed = 0;
        sensitivity = 0.5f;
        music = 0;
    }
};

}  // namespace prowl
