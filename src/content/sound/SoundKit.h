// The game's synthesised sound clips, built in code at start-up and found by name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace prowl {

/// Every clip the game plays, synthesised from fixed seeds so each run sounds the same.
/// Clips are mono at `SampleRate`, peak at most 0.9 of full scale, and "ambient" (wind and
/// birds), "music" (a 20 s outdoor tune), "town" (the rampage town's 16 s tune) and
/// "menu_music" (the main menu's 12.8 s tune) loop seamlessly. Names: footstep, bite, howl,
/// cry_deer, cry_pig, cry_goat, cry_bull, cry_wolf, cry_bear, hit, explosion, ui_click,
/// drink, eat, ambient, warning, jump, land, death, music, town, menu_music.
/// The effects take a few milliseconds and the music some more; the kit holds no global
/// state, so it may be built on a loading thread.
class SoundKit {
public:
    static constexpr int SampleRate = 22050;

    /// Builds every clip.
    SoundKit();

    /// The clip called `name`; null, with a warning in the log, when there is none.
    std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    /// Every clip, in the order of Names().
    const std::vector<std::shared_ptr<const AudioClip>>& Clips() const { return clips_; }

    static std::vector<std::string_view> Names();
    /// Builds one clip alone; null, with a warning, for an unknown name.
    static std::shared_ptr<const AudioClip> Build(std::string_view name);

private:
    std::vector<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace prowl
