// The main menu's calm music loop, a sound-kit recipe.
#pragma once

namespace prowl::sound {

class Signal;

/// Fills `out` with a seamless loop: soft pad chords over a low root, and a slow plucked
/// melody in A minor, four chords of 3.2 seconds each (12.8 seconds in all).
void MenuMusic(Signal& out);

}  // namespace prowl::sound
