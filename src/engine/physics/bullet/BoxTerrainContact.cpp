// Box-on-terrain contacts: corners against the surface, samples against the box.
#include "engine/physics/bullet/BoxTerrainContact.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/Conversions.h"

namespace prowl::bullet {
namespace {

// Height and upward normal of the surface at (x, z) in the shape's frame, on the triangles
// Bullet uses; false off the grid.
bool Surface(const TerrainGrid& t, float x, float z, float& height, Vec3& normal) {
    // The grid is centred on the shape's origin, so half its width in cells is added. With 5
    // columns 2 m apart, x = 1 gives gx = 0.5 + 2 = 2.5, halfway between columns 2 and 3.
    float gx = x / t.scale.x + (t.columns - 1) * 0.5f;
    float gz = z / t.scale.z + (t.rows - 1) * 0.5f;
    // Written as a negated test so that a NaN coordinate also counts as off the grid.
    if (!(gx >= 0 && gz >= 0 && gx <= t.columns - 1 && gz <= t.rows - 1)) return false;
    // A point exactly on the last column or row belongs to the last cell, with u or v equal to 1.
    // Without the cap the lookups at c + 1 and r + 1 would run past the samples.
    int c = std::min(static_cast<int>(gx), t.columns - 2);
    int r = std::min(static_cast<int>(gz), t.rows - 2);
    float u = gx - c, v = gz - r;
    auto h = [&](int cc, int rr) { return (t.heights[static_cast<size_t>(rr) * t.columns + cc] - t.mid) * t.scale.y; };
    float sx = t.scale.x, sz = t.scale.z;
    // The same split as Bullet's grid: the diagonal runs from (c + 1, r) to (c, r + 1).
    if (u + v <= 1) {
        // Height is linear from corner (c, r). The normal is the cross product of the triangle's
        // two cell edges, which points up because its y part is sx * sz.
        float h00 = h(c, r), h10 = h(c + 1, r), h01 = h(c, r + 1);
        height = h00 + u * (h10 - h00) + v * (h01 - h00);
        normal = Vec3{-sz * (h10 - h00), sx * sz, -sx * (h01 - h00)}.Normalized();
    } else {
        // The far triangle is measured back from corner (c + 1, r + 1). At u = 0.75, v = 0.5 the
        // height is h11 + 0.25 * (h01 - h11) + 0.5 * (h10 - h11).
        float h11 = h(c + 1, r + 1), h10 = h(c + 1, r), h01 = h(c, r + 1);
        height = h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
        normal = Vec3{sz * (h01 - h11), sx * sz, sx * (h10 - h11)}.Normalized();
    }
    return true;
}

// Keeps one manifold for its pair between calls, so Bullet can carry contact points from one step
// to the next.
class BoxTerrainAlgorithm : public btActivatingCollisionAlgorithm {
public:
    BoxTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                        const btCollisionObjectWrapper* w1, bool swapped)
        : btActivatingCollisionAlgorithm(ci, w0, w1), swapped_(swapped) {}
    ~BoxTerrainAlgorithm() override {
        // The manifold came from the dispatcher and has to go back to it.
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper* boxWrap = swapped_ ? w1 : w0;
        const btCollisionObjectWrapper* terrainWrap = swapped_ ? w0 : w1;
        auto* terrain = static_cast<const TerrainGrid*>(terrainWrap->getCollisionShape()->getUserPointer());
        if (!terrain || terrain->columns < 2) return;
        // The manifold takes its objects in the order Bullet passed them, not box first. That is
        // why Add has to turn contacts round for swapped pairs.
        if (!manifold_) manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
        result->setPersistentManifold(manifold_);

        const btTransform& terrainWorld = terrainWrap->getWorldTransform();
        // Corners are measured in the terrain's frame, where the surface can be looked up by x and
        // z alone, however the terrain is placed.
        btTransform boxToTerrain = terrainWorld.inverseTimes(boxWrap->getWorldTransform());
        btVector3 half = static_cast<const btBoxShape*>(boxWrap->getCollisionShape())->getHalfExtentsWithMargin();
        // Corners up to this far above the surface still make contacts, with a positive distance.
        btScalar reach = manifold_->getContactBreakingThreshold();
        btVector3 lo(BT_LARGE_FLOAT, 0, BT_LARGE_FLOAT), hi(-BT_LARGE_FLOAT, 0, -BT_LARGE_FLOAT);
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the signs: i = 5 gives +x, -y, +z.
            btVector3 corner(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z());
            btVector3 p = boxToTerrain * corner;
            // The bounds grow before any corner is skipped, so a box hanging over the terrain's
            // edge still gets its full footprint.
            lo.setMin(p);
            hi.setMax(p);
            float height;
            Vec3 n;
            if (!Surface(*terrain, p.x(), p.z(), height, n)) continue;
            // The vertical gap times n.y is the distance at right angles to the triangle's plane:
            // 0.1 m above a 45 degree slope is about 0.071 m. It is negative when the corner is
            // below the surface.
            btScalar distance = (p.y() - height) * n.y;
            if (distance >= reach) continue;
            btVector3 normal = terrainWorld.getBasis() * Bt(n);
            btVector3 onTerrain = terrainWorld * (p - Bt(n) * distance);
            Add(result, normal, onTerrain, terrainWorld * p, distance);
        }
        // Samples poking into the box between its corners.
        int c0 = std::max(0, static_cast<int>(std::ceil(lo.x() / terrain->scale.x + (terrain->columns - 1) * 0.5f)));
        // The first index rounds up and the last rounds down, leaving the samples inside the
        // bounds. With 5 columns 1 m apart, a box from x = -0.7 to 1.2 covers 1.3 to 3.2 in grid
        // units, so columns 2 and 3. A box lying between two samples gets an empty range.
        int c1 = std::min(terrain->columns - 1, static_cast<int>(std::floor(hi.x() / terrain->scale.x + (terrain->columns - 1) * 0.5f)));
        int r0 = std::max(0, static_cast<int>(std::ceil(lo.z() / terrain->scale.z + (terrain->rows - 1) * 0.5f)));
        int r1 = std::min(terrain->rows - 1, static_cast<int>(std::floor(hi.z() / terrain->scale.z + (terrain->rows - 1) * 0.5f)));
        // Limits the cost of a big box on a fine grid: 16 by 16 samples are still tested, while 17
        // by 16 leaves the corners alone to carry the box.
        if ((c1 - c0 + 1) * (r1 - r0 + 1) <= MaximumFootprintSamples) {
            btTransform terrainToBox = boxToTerrain.inverse();
            const btMatrix3x3& boxBasis = boxWrap->getWorldTransform().getBasis();
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    btVector3 sample((c - (terrain->columns - 1) * 0.5f) * terrain->scale.x,
                                     (terrain->heights[static_cast<size_t>(r) * terrain->columns + c] - terrain->mid) * terrain->scale.y,
                                     (r - (terrain->rows - 1) * 0.5f) * terrain->scale.z);
                    btVector3 q = terrainToBox * sample;
                    // Distance from the sample to the nearer face on each axis; the sample is
                    // inside only if all three are positive. For half extents of 1 and q = (0.2,
                    // -0.9, 0.1) it is (0.8, 0.1, 0.9), so the bottom face is nearest and the box
                    // is pushed along its own +y.
                    btVector3 depth = half - q.absolute();
                    if (depth.x() <= 0 || depth.y() <= 0 || depth.z() <= 0) continue;
                    int axis = depth.minAxis();
                    btVector3 outward(0, 0, 0);
                    outward[axis] = q[axis] < 0 ? -1 : 1;
                    // The box leaves the sample through its nearest face.
                    btVector3 normal = boxBasis * -outward;
                    btVector3 onTerrain = terrainWorld * sample;
                    // Going back along the normal by the depth gives the point on the box's face,
                    // and the distance is negative because the sample is inside.
                    Add(result, normal, onTerrain, onTerrain - normal * depth[axis], -depth[axis]);
                }
            }
        }
        // Updates the kept points to the objects' current placements and drops those that have
        // drifted apart.
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
        // A fraction of 1 means no impact before the end of the motion, so this pair never
        // shortens a continuous step.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& out) override {
        if (manifold_) out.push_back(manifold_);
    }

private:
    static constexpr int MaximumFootprintSamples = 256;

    // `normal` points from the terrain toward the box; Bullet wants it on its second object.
    void Add(btManifoldResult* result, const btVector3& normal, const btVector3& onTerrain, const btVector3& onBox,
             btScalar distance) const {
        // When swapped, the box is the second object, so the point must lie on the box and the
        // normal must point toward the terrain.
        if (swapped_) result->addContactPoint(-normal, onBox, distance);
        else result->addContactPoint(normal, onTerrain, distance);
    }

    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
};

}  // namespace

btCollisionAlgorithm* BoxTerrainContact::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                              const btCollisionObjectWrapper* w0,
                                                                              const btCollisionObjectWrapper* w1) {
    // The memory comes from the dispatcher, which also frees it, so the algorithm is constructed
    // in place.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxTerrainAlgorithm));
    return new (memory) BoxTerrainAlgorithm(ci, w0, w1, m_swapped);
}

void BoxTerrainContact::RegisterWith(btCollisionDispatcher& dispatcher) {
    terrainBox_.m_swapped = true;
    // The dispatcher keeps these pointers, so this object must stay where it is for as long as the
    // dispatcher looks up pairs.
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE, &boxTerrain_);
    dispatcher.registerCollisionCreateFunc(TERRAIN_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &terrainBox_);
}

}  // namespace prowl::bullet
