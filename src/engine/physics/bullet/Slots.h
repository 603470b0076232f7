// The physics world's records of enabled colliders and bodies, and the broadphase groups
// their Bullet objects fall in.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BoxTerrainContact.h"
#include "engine/physics/bullet/Conversions.h"

namespace prowl {
class CharacterController;
class Rigidbody;
}  // namespace prowl

namespace prowl::bullet {

// Broadphase groups. Two volumes that never move on their own (static ones, and kinematic
// ones moved by code) cannot start touching through the simulation, so they are not paired;
// triggers that move meet everything, static triggers meet everything that moves. Terrain
// is the ground under everything: it blocks bodies but takes no part in trigger reports,
// which would otherwise fire for every volume near the ground in every step.
enum Group : int {
    GroupStatic = 1 << 0,
    GroupKinematic = 1 << 1,
    GroupDynamic = 1 << 2,
    GroupStaticTrigger = 1 << 3,
    GroupMovingTrigger = 1 << 4,
    GroupInert = 1 << 5,  // volumes that touch nothing (empty terrains, bodies without solids)
    GroupTerrain = 1 << 6,
};
constexpr int GroupTriggers = GroupStaticTrigger | GroupMovingTrigger;
constexpr int GroupAll = GroupStatic | GroupKinematic | GroupDynamic | GroupTriggers | GroupTerrain;

constexpr int MaskOf(int group) {
    switch (group) {
        case GroupTerrain: return GroupDynamic;
        case GroupStatic: return GroupDynamic | GroupMovingTrigger;
        case GroupKinematic: return GroupDynamic | GroupTriggers;
        case GroupDynamic: return GroupAll;
        case GroupStaticTrigger: return GroupKinematic | GroupDynamic | GroupMovingTrigger;
        case GroupMovingTrigger: return GroupAll & ~GroupTerrain;
        default: return 0;
    }
}

// What a Bullet object's user pointer names.
enum ObjectKind : int { KindCollider = 1, KindBody = 2 };

struct BodySlot;

/// The physics world's record of one enabled collider.
struct ColliderSlot {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;
    GameObject* object = nullptr;
    uint64_t id = 0;    // identity in contact pairs; renewed when the collider changes kind
    int tag = 0;        // body tag a controller gives the volumes under it
    size_t index = 0;   // place in the world's list of colliders
    bool built = false;
    bool needsBuild = true;
    // what the Bullet volume was built from
    ColliderShape shape;
    Vec3 center;
    Vec3 scale{1, 1, 1};
    bool trigger = false;
    GameObject* parent = nullptr;
    GameObject::PlacementWatch moved;  // raised when the object's world placement changes
    uint64_t relativeSignature = 0;    // placement chain up to the body's object
    std::unique_ptr<btCollisionShape> volume;
    TerrainGrid grid;                // a terrain's samples
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    Vec3 shapeOffset;  // from the collider's frame to the Bullet shape's origin, local units
    // where the volume lives: a solid part of a body, or an object of its own
    BodySlot* body = nullptr;
    std::unique_ptr<btRigidBody> own;
    int group = 0;
    bool moving = false;
    bool outside = false;          // at no finite place: `own` is not in the simulation
    int ownerTag = 0;              // its body: rigid body, controller, else its hierarchy
    GameObject* root = nullptr;
    Rigidbody* attached = nullptr;
    uint64_t pairedInReport = ~0ull;  // the last report that found it in a pair
};

/// The physics world's record of one enabled rigid body.
struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;
    int tag = 0;
    size_t index = 0;  // place in the world's list of bodies
    bool dirty = true;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderSlot*> parts;  // in compound child order
    bool outside = false;              // at no finite place: `body` is not in the simulation
    Pose principal;                    // the body's frame in its object's frame
    GameObject::PlacementWatch moved;  // raised when the object's world placement changes
    // settings as last applied
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    bool freeze = false;
    float drag = 0;
    float angularDrag = 0;
    float friction = 0.5f;
    bool wasActive = false;
    Vec3 preStepVelocity;
};

/// The collider a Bullet object stands for; `index` picks the part of a compound body.
inline ColliderSlot* SlotOf(const btCollisionObject* o, int index) {
    if (o->getUserIndex() == KindCollider) return static_cast<ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != KindBody) return nullptr;
    auto* b = static_cast<BodySlot*>(o->getUserPointer());
    if (b->parts.empty()) return nullptr;
    if (!b->compound) return b->parts.front();
    return index >= 0 && index < static_cast<int>(b->parts.size()) ? b->parts[index] : nullptr;
}

inline bool IsCompound(const btCollisionObject* o) {
    return o->getUserIndex() == KindBody && static_cast<BodySlot*>(o->getUserPointer())->compound;
}

}  // namespace prowl::bullet
