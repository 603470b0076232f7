// TownArt: the heavy meshes and state machines of the mission town, made once and shared.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "content/art/ModelNode.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"

namespace prowl {

class SceneAssets;
struct TownPlan;

/// Made from the plan by the scene's preparation (off the main thread in a load).
struct TownArt {
    static constexpr int Looks = 8;   ///< people's looks; a pedestrian's variant picks one
    static constexpr int Paints = 8;  ///< car paints

    std::shared_ptr<const Mesh> ground;               ///< drawn from 8 m cells: the town is flat
    std::vector<std::shared_ptr<const Mesh>> waters;  ///< the plan's
    std::shared_ptr<const Mesh> crossing;
    std::map<int, std::shared_ptr<const Mesh>> roads;  ///< by length in centimetres
    std::vector<std::shared_ptr<const Mesh>> buildings;  ///< in the plan's order
    std::vector<std::shared_ptr<const Mesh>> trees;      ///< broadleaf 0..2, pine 3..5
    std::vector<std::shared_ptr<const Mesh>> farm;       ///< the plan's farm buildings
    std::shared_ptr<const Mesh> lamp;
    std::shared_ptr<const Mesh> roadBridge;
    ModelNode footBridge;
    ModelNode gate;
    std::shared_ptr<const Mesh> fenceLong, fenceShort, fenceBeside;  ///< the pen's sides
    std::vector<ModelNode> people;  ///< one per look
    std::vector<ModelNode> cars;    ///< one per paint
    std::shared_ptr<const AnimatorController> personController;
    std::shared_ptr<const AnimatorController> gateController;

    explicit TownArt(const TownPlan& plan);
    std::shared_ptr<const Mesh> Road(float length) const;
    /// Marks every mesh for the renderer to upload ahead of the first frame.
    void Upload(SceneAssets& assets) const;
};

/// The town's art, kept with the scene's assets and marked for upload.
const TownArt& TownAssets();

}  // namespace prowl
