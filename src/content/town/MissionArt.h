// MissionArt: the missions' props: bombs, food, crates, barrels, zone markers, the guide arrow, goats.
#pragma once

#include <memory>

#include "content/art/ModelNode.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// Made once per scene (kept with its assets) and marked for upload.
struct MissionArt {
    std::shared_ptr<const Mesh> bomb;      ///< 0.5 m across, standing on y = 0
    std::shared_ptr<const Mesh> food;      ///< a sack of food, 0.6 m tall
    std::shared_ptr<const Mesh> crate;     ///< 0.8 m cube on y = 0
    std::shared_ptr<const Mesh> ammoBox;   ///< a long green box with a red band
    std::shared_ptr<const Mesh> barrel;    ///< an oil drum, 1 m tall
    std::shared_ptr<const Mesh> blanket;   ///< a picnic blanket, 3 m square, flat
    std::shared_ptr<const Mesh> ring;      ///< a flat ring of radius 1 on y = 0 (scale it)
    std::shared_ptr<const Mesh> beacon;    ///< a column of light 1 m across, 12 m tall
    std::shared_ptr<const Mesh> arrow;     ///< points along +z, 1.1 m long, seen from any side
    std::shared_ptr<const Mesh> football;  ///< 0.44 m across, centred on the origin
    ModelNode goat;
    std::shared_ptr<const AnimatorController> goatController;  ///< "idle", "run" while the bool "run"

    MissionArt();
};

const MissionArt& MissionAssets();

}  // namespace prowl
