// PrizeArt: the lottery's item pictures, one per prize: its symbols on a coloured disc.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/offers/LotteryPrize.h"

namespace prowl {

/// A picture for each prize, in order: gold as one to three coins on amber, revival coins
/// as hearts on red, a skin as the predator's portrait in it (from the menu's art) on
/// violet. Painted in full colour, since the lottery's one image shows them all.
std::vector<SpriteHandle> PrizePictures(const std::vector<LotteryPrize::Prize>& prizes);

}  // namespace prowl
