// Building and placing the landscape.
#include "content/world/Landscape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneAssets.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/InstancedProps.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkySettings.h"
#include "engine/render/WaterSurface.h"

namespace prowl {
namespace {

// Derives the whole landscape from one Heightfield and then turns it into scene objects.
// GameLandscape fetches a LandscapeArt from the current SceneAssets, and its make callback uploads
// the meshes. The LandscapeArt constructor works in order: terrain mesh, lake and pond, props
// grouped by mesh, then three spawn points. SpawnLandscape and SpawnStartPoints only read that
// art, so the objects they create share its meshes. Throughout, the y of a Vec2 stands for world
// z.
TerrainSettings GameTerrainSettings() {
    TerrainSettings s;
    s.seed = 11;
    s.cellsX = 200;
    s.cellsZ = 200;
    s.cellSize = 4;
    return s;
}

// The lowest spot of the field away from the lake: where the pond lies.
Vec3 PondSpot(const Heightfield& f) {
    const Lake& lake = f.GetLake();
    Vec3 best{};
    // Starts above the terrain's heights so that the first eligible sample wins. Equal heights
    // keep the earlier sample, and if none is eligible the default Vec3 is returned.
    float bestHeight = 1e30f;
    // The margin of 20 samples is 80 units with cells of 4, so the 24-wide pond, reaching 12 from
    // its centre, stays inside the field.
    for (int iz = 20; iz < f.SamplesZ() - 20; iz += 2)
        for (int ix = 20; ix < f.SamplesX() - 20; ix += 2) {
            Vec3 p = f.GridPoint(ix, iz);
            if ((Vec2{p.x, p.z} - lake.centre).Length() < lake.radius + 80) continue;
            if (p.y < bestHeight) {
                bestHeight = p.y;
                best = p;
            }
        }
    return best;
}

// Grass alone is passable; a newly added prop kind gets collision boxes unless it is excluded
// here.
bool IsSolid(PropKind k) { return k != PropKind::GrassTuft; }

// The dry, gentle ground nearest the map's centre and well clear of the lake: where the
// animals start. Rings outward from the centre until a spot qualifies.
Vec3 DrySpot(const Heightfield& f) {
    const Lake& lake = f.GetLake();
    for (float r = 0; r < 300; r += 4)
        for (int step = 0; step < 24; ++step) {
            // 24 steps put the directions 15 degrees apart. At r = 0 they all test the same point,
            // the centre.
            float a = step * (2 * Pi / 24);
            float x = std::cos(a) * r, z = std::sin(a) * r;
            if ((Vec2{x, z} - lake.centre).Length() < lake.radius + 30) continue;
            // A unit normal with y = 0.97 leans about 14 degrees, so steeper ground is refused, as
            // is ground less than 2 above the lake's level.
            if (f.HeightAt(x, z) < f.WaterLevel() + 2 || f.NormalAt(x, z).y < 0.97f) continue;
            return {x, f.HeightAt(x, z), z};
        }
    // No ring had a fitting spot, so the centre is used without having passed the tests.
    return {0, f.HeightAt(0, 0), 0};
}

// The water's own volume for what stands in it: a sheet at the surface over every terrain cell
// that lies partly below it, in the water object's frame. Whatever wades or swims there crosses
// the sheet; nothing on the dry shore reaches down to it.
void WetSheet(const Heightfield& f, Vec3 surface, Vec2 size, std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) {
    const float cell = f.CellSize();
    const Vec2 origin = f.Origin();
    // Turns a world coordinate into a cell number: with cells of 4, a point 10 past the origin
    // lies in cell 2. floor also rounds down before the origin, where a plain cast would round
    // towards zero.
    auto index = [&](float world, float start) { return static_cast<int>(std::floor((world - start) / cell)); };
    // The last cell is SamplesX() - 2 because a cell reads the samples ix and ix + 1. Clamping
    // lets the water's square reach past the field's edge.
    int x0 = std::max(0, index(surface.x - size.x * 0.5f, origin.x)), x1 = std::min(f.SamplesX() - 2, index(surface.x + size.x * 0.5f, origin.x));
    int z0 = std::max(0, index(surface.z - size.y * 0.5f, origin.y)), z1 = std::min(f.SamplesZ() - 2, index(surface.z + size.y * 0.5f, origin.y));
    for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix) {
            float lowest = std::min({f.Sample(ix, iz), f.Sample(ix + 1, iz), f.Sample(ix, iz + 1), f.Sample(ix + 1, iz + 1)});
            // One corner below the surface is enough to take the whole cell; a cell that merely
            // touches the surface is left out.
            if (lowest >= surface.y) continue;
            auto corner = [&](int cx, int cz) {
                Vec3 p = f.GridPoint(cx, cz);
                // Positions are relative to the water's centre, so y = 0 is the surface once the
                // object is placed there.
                vertices.push_back({p.x - surface.x, 0, p.z - surface.z});
            };
            // Must be read before the corners are pushed. Each cell adds four vertices of its own,
            // so a second cell starts at 4 and its first triangle is 4, 6, 5.
            auto first = static_cast<uint32_t>(vertices.size());
            corner(ix, iz), corner(ix + 1, iz), corner(ix, iz + 1), corner(ix + 1, iz + 1);
            // Both triangles wind the same way, their cross products pointing up along +y.
            for (uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u}) indices.push_back(first + i);
        }
}

}  // namespace

LandscapeArt::LandscapeArt(const TerrainSettings& settings) : field(settings) {
    terrain = std::make_shared<const Mesh>(BuildTerrainMesh(field));
    const Lake& lake = field.GetLake();
    // A lake of radius 50 gets a square 110 wide, reaching 5 past the circle on each side.
    float lakeSize = lake.radius * 2.2f;
    waters[0].centre = {lake.centre.x, lake.waterLevel, lake.centre.y};
    waters[0].size = {lakeSize, lakeSize};
    Vec3 pond = PondSpot(field);
    // The surface lies 0.4 above the lowest sample, so the pond covers the ground around it that
    // rises less than that.
    waters[1].centre = {pond.x, pond.y + 0.4f, pond.z};
    waters[1].size = {24, 24};
    for (Water& w : waters) {
        w.mesh = std::make_shared<const Mesh>(BuildWaterMesh({0, 0}, w.size, 0));
        WetSheet(field, w.centre, w.size, w.wetVertices, w.wetIndices);
    }

    ScatterSettings scatter;
    // Maps kind and variant to an index into props. An index stays valid when push_back moves the
    // groups, where a pointer would not.
    std::map<std::pair<int, uint32_t>, size_t> groupOf;
    for (const PropPlacement& p : ScatterProps(field, scatter)) {
        auto key = std::make_pair(static_cast<int>(p.kind), p.variant);
        auto it = groupOf.find(key);
        if (it == groupOf.end()) {
            // props.size() is the index the new group is about to get, so this has to come before
            // the push_back.
            it = groupOf.emplace(key, props.size()).first;
            props.push_back({p.kind, p.variant, std::make_shared<const Mesh>(BuildProp(p.kind, p.variant)), {}});
        }
        props[it->second].placements.push_back(p);
    }
    // Three spawn points close together on dry, gentle ground.
    Vec3 dry = DrySpot(field);
    const Vec2 offsets[3] = {{0, 0}, {4, 3}, {-3, 4}};
    for (int i = 0; i < 3; ++i) {
        float x = dry.x + offsets[i].x, z = dry.z + offsets[i].y;
        // The height is read afresh at each offset, since the ground may differ from the dry
        // spot's, and raised by 0.05 to start just above it.
        spawnPoints[i] = {x, field.HeightAt(x, z) + 0.05f, z};
    }
}

size_t LandscapeArt::PropCount() const {
    size_t n = 0;
    for (auto& g : props) n += g.placements.size();
    return n;
}

const LandscapeArt& GameLandscape() {
    SceneAssets& assets = SceneAssets::Current();
    return assets.GetOrMake<LandscapeArt>([&] {
        // The meshes are held by shared pointers, so the art returned by value still refers to the
        // very meshes uploaded here.
        LandscapeArt art(GameTerrainSettings());
        assets.Upload(art.terrain);
        for (const auto& w : art.waters) assets.Upload(w.mesh);
        for (const auto& g : art.props) assets.Upload(g.mesh);
        return art;
    });
}

GameObject& SpawnLandscape(Scene& s, const LandscapeArt& art) {
    GameObject& terrain = s.Spawn("Terrain");
    terrain.SetTag("Ground");
    terrain.SetPosition({art.field.Origin().x, 0, art.field.Origin().y});
    // The mesh is in world coordinates; its renderer sits on a child at the world origin.
    GameObject& surface = s.Spawn("TerrainMesh", &terrain);
    surface.SetPosition({0, 0, 0});
    surface.Add<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = art.terrain;
        r.castShadows = false;
    });
    terrain.Add<TerrainCollider>().SetHeights(art.field.SamplesX(), art.field.SamplesZ(), art.field.CellSize(),
                                              art.field.Samples());

    const char* waterNames[2] = {"wc1", "wc2"};
    for (int i = 0; i < 2; ++i) {
        const auto& w = art.waters[i];
        GameObject& water = s.Spawn(waterNames[i]);
        water.SetPosition(w.centre);
        water.Add<WaterSurface>([&](WaterSurface& ws) {
            ws.mesh = w.mesh;
            ws.size = w.size;
        });
        water.Add<MeshCollider>([&](MeshCollider& sheet) {
            // As a trigger the sheet reports what crosses it without holding it up at the surface.
            sheet.isTrigger = true;
            sheet.SetMesh(w.wetVertices, w.wetIndices);
        });
    }

    GameObject& props = s.Spawn("Props");
    for (const auto& group : art.props) {
        GameObject& batch = s.Spawn(std::string(PropName(group.kind)) + std::to_string(group.variant + 1), &props);
        InstancedProps& drawn = batch.Add<InstancedProps>([&](InstancedProps& ip) {
            ip.mesh = group.mesh;
            ip.drawDistance = group.kind == PropKind::GrassTuft ? 90.0f : 0.0f;
            ip.castShadows = group.kind != PropKind::GrassTuft;
        });
        // Counts within one batch, so the block numbers start again at 1 for each kind and
        // variant.
        int solids = 0;
        for (const PropPlacement& p : group.placements) {
            drawn.AddPlacement(p.position, p.yaw, p.scale);
            if (!IsSolid(group.kind)) continue;
            // Trunks and rocks block; a thin box is enough for them.
            GameObject& solid = s.Spawn(batch.Name() + "Solid" + std::to_string(++solids), &batch);
            // Lifts the centre by half the box's height so that its base rests on the placement:
            // at scale 2 the box is 6 tall and its centre 3 up.
            solid.SetPosition(p.position + Vec3{0, 1.5f * p.scale, 0});
            solid.Add<BoxCollider>([&](BoxCollider& box) {
                float w = group.kind == PropKind::Rock ? 1.4f : 0.5f;
                box.size = Vec3{w, 3, w} * p.scale;
            });
        }
    }

    GameObject& sun = s.Spawn("Sun");
    sun.SetRotation(Quat::Euler(50, 35, 0));
    sun.Add<Light>([](Light& l) {
        l.type = LightType::Directional;
        l.intensity = 1.1f;
    });
    s.Spawn("Sky").Add<SkySettings>();
    return terrain;
}

std::array<GameObject*, 3> SpawnStartPoints(Scene& s, const LandscapeArt& art) {
    std::array<GameObject*, 3> starts{};
    // Names count from 1 and the array from 0: "StartPos1" takes spawnPoints[0], which lies on the
    // dry spot itself.
    for (size_t i = 0; i < starts.size(); ++i) {
        starts[i] = &s.Spawn("StartPos" + std::to_string(i + 1));
        starts[i]->SetPosition(art.spawnPoints[i]);
    }
    return starts;
}

}  // namespace prowl
