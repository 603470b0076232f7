// StatBars: the four need bars (health, hunger, thirst, energy), found by tag and written clamped.
#pragma once

#include <string_view>

namespace prowl {

class Image;

/// The needs live only in these images' fill amounts; a write clamps into 0..1, so adding 1
/// fills a bar and no need goes below 0. A missing bar reads as absent (null) and every
/// write to it is skipped.
struct StatBars {
    static constexpr std::string_view Health = "hp";
    static constexpr std::string_view Hunger = "hug";
    static constexpr std::string_view Thirst = "thr";
    static constexpr std::string_view Energy = "ep";

    /// The image on the active object with that tag, or null.
    static Image* Find(std::string_view tag);
    static void Add(Image* bar, float amount);
    static void Set(Image* bar, float value);
    /// The fill, or 0 for a missing bar.
    static float Fill(const Image* bar);
    /// The bar exists and is at 0 (an empty need).
    static bool IsEmpty(const Image* bar);
};

}  // namespace prowl
