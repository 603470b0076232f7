// TownPlan: where everything of the mission town stands: ground, river, roads, buildings, people, cars.
#pragma once

#include <array>
#include <vector>

#include "content/art/Terrain.h"
#include "content/art/Town.h"
#include "engine/Math.h"

namespace prowl {

/// The town is an island of 410 × 410 m on flat ground at y = 0, with beaches down to a sea
/// floor 4 m deep beyond it and a river running north to south east of its centre. West of
/// the river lies a grid of four avenues (along z) and five streets (along x) with blocks of
/// houses and shops, a park block and a riverside park; the main street crosses the river on
/// a road bridge and runs on as a farm road. East of the river are open fields, a farm and
/// a goat pen with a gate, and a low hill to the south; a plank footbridge crosses further
/// north. Made once, seeded, the
/// same on every run.
struct TownPlan {
    struct Placement {
        Vec3 position;
        float yaw = 0;     ///< degrees about y; 0 faces +z
        int variant = 0;   ///< which look (person, paint, tree)
    };
    struct Road {
        Vec3 centre;
        float length = 0;
        float yaw = 0;     ///< 0 runs along z, 90 along x
    };
    struct Driver {
        Placement at;      ///< variant: paint
        int next = 0;      ///< the route point it drives to first
    };
    struct Building {
        Placement at;
        BuildingSpec form;
        bool shop = false;
        Color awning;
    };

    static constexpr float Half = 205;            ///< the town's flat ground reaches ±Half
    static constexpr float RiverX = 100;          ///< the river's middle line
    static constexpr float RiverHalfWidth = 8;    ///< at the water's surface
    static constexpr float WaterLevel = -1;
    static constexpr float RoadWidth = 7;
    static constexpr std::array<float, 4> Avenues{-170, -100, -30, 40};
    static constexpr std::array<float, 5> Streets{-170, -85, 0, 85, 170};
    static constexpr float MainStreet = 0;
    static constexpr float FootBridgeZ = 110;
    static constexpr float BridgeLength = 24;

    /// A sheet of water at WaterLevel: its middle (x, z) and size.
    struct Water {
        Vec3 centre;
        Vec2 size;
    };

    Heightfield ground;                  ///< 4 m cells: what walkers and bodies stand on
    std::vector<Water> waters;           ///< the river, then the sea's four sides
    std::vector<Vec3> crossings;
    std::vector<Road> roads;
    std::vector<Building> buildings;
    std::vector<Placement> trees;        ///< variant: 0..2 broadleaf, 3..5 pine
    std::vector<Placement> lamps;
    std::vector<Placement> parkedCars;   ///< variant: paint
    std::vector<Driver> drivingCars;
    std::vector<Vec3> ringRoute;         ///< the drivers' loop, on the right-hand lane
    std::vector<Placement> pedestrians;  ///< variant: look seed
    Vec3 penCentre{160, 0, 55};
    Vec2 penSize{30, 22};                ///< the gate is in the middle of its west side
    std::vector<Placement> farmBuildings;
    /// Where each mission starts, missions 1 to 10.
    std::array<Placement, 10> missionStarts;

    TownPlan();
    /// Ground height of the plan at (x, z): the island, its beaches and the river bed.
    static float GroundHeight(float x, float z);
    /// The ground sampled every `cellSize` metres over the whole map.
    static Heightfield Ground(float cellSize);
};

/// The plan, kept with the scene's assets (made by the first to ask, on any thread).
const TownPlan& Town();

/// How many of each the plan holds.
inline constexpr int TownPedestrians = 60;
inline constexpr int TownParkedCars = 30;
inline constexpr int TownDrivingCars = 10;

}  // namespace prowl
