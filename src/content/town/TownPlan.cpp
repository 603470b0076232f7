// TownPlan: the island's heights, the street grid, its blocks, parks and fields, people and cars.
#include "content/town/TownPlan.h"

#include <algorithm>
#include <cmath>

#include "content/art/TownStreets.h"
#include "engine/Random.h"
#include "engine/SceneAssets.h"

namespace prowl {
namespace {

constexpr float MapHalf = 260;       // the ground grid reaches ±MapHalf
constexpr float CellSize = 4;         // fine enough for the river's banks under the walkers
constexpr float BeachWidth = 30;
constexpr float SeaFloor = -4;
constexpr float RiverBed = -3;
// A grassy hill on the fields in the south-east, the one rise of the island.
constexpr Vec2 HillCentre{165, -125};
constexpr float HillRadius = 38, HillHeight = 7;
constexpr float Setback = 1.5f;      // between a pavement's edge and a house
constexpr float PavementMiddle = 4.6f;  // from a road's middle line to where people stand
constexpr float KerbLane = 2.6f;     // from a road's middle line to a parked car's middle
constexpr float DrivingLane = 1.75f;

const float Crossing = CrossingSize(TownPlan::RoadWidth) * 0.5f;

constexpr Color Walls[] = {Color::Rgb(214, 196, 170), Color::Rgb(226, 214, 190), Color::Rgb(190, 120, 96),
                           Color::Rgb(170, 184, 196), Color::Rgb(236, 226, 206), Color::Rgb(196, 170, 132),
                           Color::Rgb(150, 160, 150)};
constexpr Color Roofs[] = {Color::Rgb(150, 70, 58), Color::Rgb(90, 90, 96), Color::Rgb(120, 86, 60),
                           Color::Rgb(70, 96, 120)};
constexpr Color Awnings[] = {Color::Rgb(200, 50, 48), Color::Rgb(40, 110, 180), Color::Rgb(50, 140, 80),
                             Color::Rgb(230, 160, 40)};

template <typename T, size_t N>
const T& Pick(RandomSource& rng, const T (&list)[N]) {
    return list[static_cast<size_t>(rng.Range(0, static_cast<int>(N)))];
}


bool NearAnyCrossing(float x, float z, float margin) {
    for (float a : TownPlan::Avenues)
        for (float s : TownPlan::Streets)
            if (std::fabs(x - a) < margin && std::fabs(z - s) < margin) return true;
    return false;
}

// The blocks between the avenues and the streets: [x0, x1] × [z0, z1] inside the pavements.
struct Block {
    float x0, x1, z0, z1;
    bool park;
    bool mainStreetSouth, mainStreetNorth;  // the main street runs along its south / north side
};

std::vector<Block> Blocks() {
    std::vector<Block> blocks;
    for (size_t i = 0; i + 1 < TownPlan::Avenues.size(); ++i)
        for (size_t j = 0; j + 1 < TownPlan::Streets.size(); ++j) {
            const float x0 = TownPlan::Avenues[i] + Crossing + Setback, x1 = TownPlan::Avenues[i + 1] - Crossing - Setback;
            const float z0 = TownPlan::Streets[j] + Crossing + Setback, z1 = TownPlan::Streets[j + 1] - Crossing - Setback;
            blocks.push_back({x0, x1, z0, z1, i == 1 && j == 2, TownPlan::Streets[j] == TownPlan::MainStreet,
                              TownPlan::Streets[j + 1] == TownPlan::MainStreet});
        }
    return blocks;
}

}  // namespace

Heightfield TownPlan::Ground(float cellSize) {
    const int samples = static_cast<int>(std::lround(2 * MapHalf / cellSize)) + 1;
    std::vector<float> heights(static_cast<size_t>(samples) * static_cast<size_t>(samples));
    for (int iz = 0; iz < samples; ++iz)
        for (int ix = 0; ix < samples; ++ix)
            heights[static_cast<size_t>(iz * samples + ix)] =
                GroundHeight(-MapHalf + static_cast<float>(ix) * cellSize, -MapHalf + static_cast<float>(iz) * cellSize);
    return Heightfield(samples, samples, cellSize, std::move(heights), WaterLevel);
}

float TownPlan::GroundHeight(float x, float z) {
    const float edge = std::max(std::fabs(x), std::fabs(z));
    float h = SeaFloor * std::clamp((edge - Half) / BeachWidth, 0.0f, 1.0f);
    const float hill = 1 - (Vec2{x, z} - HillCentre).Length() / HillRadius;
    if (hill > 0) h += HillHeight * hill * hill * (3 - 2 * hill);
    const float d = std::fabs(x - RiverX);
    if (d < 10) h = std::min(h, d <= 4 ? RiverBed : RiverBed * (10 - d) / 6);
    return h;
}

TownPlan::TownPlan()
    : ground(Ground(CellSize)) {
    RandomSource rng(2024);

    // Roads: the avenues and streets between their crossings, then the main street to the
    // river, over the road bridge and on as the farm road.
    for (float a : Avenues)
        for (float s : Streets) crossings.push_back({a, 0, s});
    for (float a : Avenues)
        for (size_t j = 0; j + 1 < Streets.size(); ++j)
            roads.push_back({{a, 0, (Streets[j] + Streets[j + 1]) * 0.5f}, Streets[j + 1] - Streets[j] - 2 * Crossing, 0});
    for (float s : Streets)
        for (size_t i = 0; i + 1 < Avenues.size(); ++i)
            roads.push_back({{(Avenues[i] + Avenues[i + 1]) * 0.5f, 0, s}, Avenues[i + 1] - Avenues[i] - 2 * Crossing, 90});
    const float westBank = RiverX - BridgeLength * 0.5f, eastBank = RiverX + BridgeLength * 0.5f;
    const float townEnd = Avenues.back() + Crossing;
    roads.push_back({{(townEnd + westBank) * 0.5f, 0, MainStreet}, westBank - townEnd, 90});
    roads.push_back({{RiverX, 0, MainStreet}, BridgeLength, 90});
    roads.push_back({{(eastBank + Half) * 0.5f, 0, MainStreet}, Half - eastBank, 90});

    // Where the missions start: on the main street, the riverside, a downtown avenue, a
    // courtyard, beside the goat pen, the fields.
    missionStarts = {{{{-135, 0, 0}, 90, 0},
                      {{-65, 0, 0}, 90, 0},
                      {{75, 0, FootBridgeZ}, 90, 0},
                      {{Avenues[1] + PavementMiddle, 0, -40}, 0, 0},
                      {{20, 0, -125}, 0, 0},
                      {{130, 0, penCentre.z}, 90, 0},
                      {{Avenues[2] - PavementMiddle, 0, 120}, 0, 0},
                      {{-65, 0, Streets[1] + PavementMiddle}, 90, 0},
                      {{150, 0, -90}, 90, 0},
                      {{5, 0, Streets[3] - PavementMiddle}, -90, 0}}};

    // Houses along the north and south side of every block but the park; shops face the main street.
    for (const Block& b : Blocks()) {
        if (b.park) continue;
        for (int side = 0; side < 2; ++side) {
            const bool south = side == 0;
            for (float x = b.x0; x < b.x1 - 8;) {
                BuildingSpec form;
                form.width = std::min(rng.Range(12.0f, 18.0f), b.x1 - x);
                form.depth = rng.Range(10.0f, 14.0f);
                form.floors = rng.Range(2, 7);
                form.pitchedRoof = form.floors < 4;
                form.wall = Pick(rng, Walls);
                form.roof = Pick(rng, Roofs);
                const float z = south ? b.z0 + form.depth * 0.5f : b.z1 - form.depth * 0.5f;
                Building building{{{x + form.width * 0.5f, 0, z}, south ? 180.0f : 0.0f, 0}, form,
                                  south ? b.mainStreetSouth : b.mainStreetNorth, Pick(rng, Awnings)};
                buildings.push_back(building);
                x += form.width + rng.Range(2.0f, 4.0f);
            }
        }
    }

    // Trees: the park block, a pair in every courtyard, the riverside park on both banks, the
    // town's outer strips and the fields' edges.
    auto tree = [&](float x, float z) { trees.push_back({{x, 0, z}, rng.Range(0.0f, 360.0f), rng.Range(0, 6)}); };
    for (const Block& b : Blocks()) {
        const float mz = (b.z0 + b.z1) * 0.5f, mx = (b.x0 + b.x1) * 0.5f;
        if (b.park) {
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 3; ++k) tree(b.x0 + 6 + static_cast<float>(i) * 14 + rng.Range(-2.0f, 2.0f), b.z0 + 12 + static_cast<float>(k) * 22);
        } else {
            tree(mx - 12, mz + rng.Range(-4.0f, 4.0f));
            tree(mx + 12, mz + rng.Range(-4.0f, 4.0f));
        }
    }
    for (float z = -150; z <= 150; z += 30) {
        tree(60 + rng.Range(-4.0f, 4.0f), z + 8);
        tree(125 + rng.Range(-3.0f, 3.0f), z - 6);
    }
    for (float t = -150; t <= 150; t += 50) {
        tree(-188, t + rng.Range(-6.0f, 6.0f));
        tree(t - 20 + rng.Range(-6.0f, 6.0f), 188);
        tree(t - 20 + rng.Range(-6.0f, 6.0f), -188);
    }
    for (float x = 130; x <= 190; x += 20) tree(x + rng.Range(-4.0f, 4.0f), -190);

    // Lamps along the main street's pavements, leaning over the road.
    for (float x = -160; x <= 30; x += 11) {
        const float side = static_cast<int>((x + 160) / 11) % 2 == 0 ? 1.0f : -1.0f;
        if (!NearAnyCrossing(x, MainStreet, 8)) lamps.push_back({{x, 0, MainStreet + side * 5}, side > 0 ? 180.0f : 0.0f, 0});
    }

    // Parked cars along the kerbs of the inner roads, on the right-hand side of the way they
    // face, and none where a mission starts.
    auto NearAStart = [&](Vec3 p) {
        return std::any_of(missionStarts.begin(), missionStarts.end(),
                           [&](const Placement& start) { return Distance(start.position, p) < 8; });
    };
    std::vector<Placement> kerbs;
    for (float a : {Avenues[1], Avenues[2]})
        for (float z = Streets.front() + 12; z < Streets.back() - 12; z += 10)
            if (!NearAnyCrossing(a, z, 10) && !NearAStart({a + KerbLane, 0, z})) kerbs.push_back({{a + KerbLane, 0, z}, 0, 0});
    for (float s : {Streets[1], Streets[3], MainStreet})
        for (float x = Avenues.front() + 12; x < Avenues.back() - 12; x += 10)
            if (!NearAnyCrossing(x, s, 10) && !NearAStart({x, 0, s - KerbLane})) kerbs.push_back({{x, 0, s - KerbLane}, 90, 0});
    const size_t step = std::max<size_t>(1, kerbs.size() / TownParkedCars);
    for (size_t i = 0; i < kerbs.size() && static_cast<int>(parkedCars.size()) < TownParkedCars; i += step) {
        Placement car = kerbs[i];
        car.variant = rng.Range(0, 8);
        parkedCars.push_back(car);
    }

    // The drivers' loop: the ring of outer avenues and streets, driven east, north, west, south.
    const float lo = Avenues.front() - DrivingLane, hi = Avenues.back() + DrivingLane;
    const float south = Streets.front() - DrivingLane, north = Streets.back() + DrivingLane;
    ringRoute = {{lo, 0, south}, {hi, 0, south}, {hi, 0, north}, {lo, 0, north}};
    float perimeter = 0;
    for (size_t i = 0; i < ringRoute.size(); ++i) perimeter += Distance(ringRoute[i], ringRoute[(i + 1) % ringRoute.size()]);
    for (int k = 0; k < TownDrivingCars; ++k) {
        float along = perimeter * static_cast<float>(k) / static_cast<float>(TownDrivingCars) + 20;
        for (size_t i = 0;; i = (i + 1) % ringRoute.size()) {
            const Vec3 from = ringRoute[i], to = ringRoute[(i + 1) % ringRoute.size()];
            const float leg = Distance(from, to);
            if (along < leg) {
                const Vec3 dir = (to - from) / leg;
                drivingCars.push_back({{from + dir * along, std::atan2(dir.x, dir.z) * Rad2Deg, rng.Range(0, 8)},
                                       static_cast<int>((i + 1) % ringRoute.size())});
                break;
            }
            along -= leg;
        }
    }

    // People: on the inner pavements, in every courtyard, in the riverside park and on the farm.
    auto person = [&](float x, float z) { pedestrians.push_back({{x, 0, z}, 0, rng.Range(1, 1000)}); };
    while (pedestrians.size() < 36) {
        const bool avenue = rng.Range(0, 2) == 0;
        const float side = rng.Range(0, 2) == 0 ? PavementMiddle : -PavementMiddle;
        if (avenue) {
            const float a = rng.Range(0, 2) == 0 ? Avenues[1] : Avenues[2];
            const float z = rng.Range(Streets.front() + 10, Streets.back() - 10);
            if (!NearAnyCrossing(a, z, 9)) person(a + side, z);
        } else {
            const float s = Streets[static_cast<size_t>(rng.Range(1, 4))];
            const float x = rng.Range(Avenues.front() + 10, Avenues.back() - 10);
            if (!NearAnyCrossing(x, s, 9)) person(x, s + side);
        }
    }
    for (const Block& b : Blocks()) person((b.x0 + b.x1) * 0.5f + rng.Range(-5.0f, 5.0f), (b.z0 + b.z1) * 0.5f + rng.Range(-6.0f, 6.0f));
    while (static_cast<int>(pedestrians.size()) < TownPedestrians - 6) person(rng.Range(50.0f, 84.0f), rng.Range(-150.0f, 150.0f));
    while (static_cast<int>(pedestrians.size()) < TownPedestrians) person(rng.Range(120.0f, 195.0f), rng.Range(-150.0f, -20.0f));

    // The farm: a house and a barn beside the pen.
    farmBuildings = {{{182, 0, 108}, -90, 0}, {{186, 0, 22}, -90, 1}};

    // Water where the ground dips below it: the river through the island, and the sea round it.
    const float sea = MapHalf - Half + 1, across = 2 * MapHalf;
    waters = {{{RiverX, 0, 0}, {2 * RiverHalfWidth + 4, 2 * Half}},
              {{0, 0, Half + sea * 0.5f - 1}, {across, sea}},
              {{0, 0, -Half - sea * 0.5f + 1}, {across, sea}},
              {{Half + sea * 0.5f - 1, 0, 0}, {sea, 2 * Half}},
              {{-Half - sea * 0.5f + 1, 0, 0}, {sea, 2 * Half}}};

    // Everything placed in the open stands on the ground, the hill included.
    for (std::vector<Placement>* list : {&trees, &pedestrians})
        for (Placement& p : *list) p.position.y = GroundHeight(p.position.x, p.position.z);

}

const TownPlan& Town() { return SceneAssets::Current().GetOrMake<TownPlan>([] { return TownPlan(); }); }

}  // namespace prowl
