// The voices the game's music is played on: a pad, a plucked string, and the loop's fold.
#pragma once

#include <span>

namespace prowl::sound {

class Signal;

/// The pitch of a MIDI note number (69 is A at 440 Hz).
float Hz(int midi);
/// A warm chord from `at` for `seconds` (then its release): each note two saws a few cents
/// apart, the whole darkened and swelled as one.
void Pad(Signal& s, float at, float seconds, std::span<const int> notes);
/// A plucked string at `level`: a few harmonics dying away over about `ring` seconds, the
/// upper ones faster, stopped after `seconds`.
void Pluck(Signal& s, float at, float seconds, int midi, float level, float ring);
/// Folds what `rendered` holds past `out`'s length back over its start, so the loop runs on
/// without a seam; `rendered` is at least as long as `out`.
void FoldLoop(const Signal& rendered, Signal& out);

}  // namespace prowl::sound
