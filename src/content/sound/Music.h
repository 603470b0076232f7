// The outdoor music: a calm loop for the free-roam and level scenes, synthesised like the effects.
#pragma once

namespace prowl::sound {

class Signal;

/// Fills `out` with eight bars at 96 beats a minute (20 s at any rate given the length):
/// a soft pad on D, B minor, G and A, a plucked bass on the first and third beats, a
/// pentatonic melody and a quiet shaker on the off-beats. Notes ringing past the end are
/// folded onto the start, so the loop runs on without a seam.
void OutdoorMusic(Signal& out);

/// The rampage town's loop: eight bars at 120 beats a minute (16 s): a bouncing plucked bass
/// on every beat over C, A minor, F and G, chord stabs on the off-beats, a whistled tune,
/// a kick on the first and third beat and the shaker. Folded like OutdoorMusic.
void TownMusic(Signal& out);

}  // namespace prowl::sound
