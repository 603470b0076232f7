// Street furniture for the town: crossings, shop fronts, a road bridge, fences and street lamps.
#pragma once

#include "content/art/ModelNode.h"
#include "content/art/Town.h"

namespace prowl {

/// Like the other town pieces: standing on y = 0 at the origin, facing +z, in metres.

/// Where two roads of `roadWidth` (with BuildRoadSegment's pavements) cross: asphalt in a cross,
/// zebra stripes on its four arms and pavement squares in the corners. Road segments end at
/// ±CrossingSize(roadWidth) / 2 from its centre.
ModelNode BuildCrossing(float roadWidth = 7);
float CrossingSize(float roadWidth = 7);

/// A building with a shop on its ground floor: an awning of `awning` over the door side and
/// a sign board above it.
ModelNode BuildShop(const BuildingSpec& plan, Color awning);

/// A concrete road bridge along z, its deck top at y = 0 and its piers reaching `depth` below:
/// a slab with parapets; the road itself is laid on top.
ModelNode BuildRoadBridge(float length, float width, float depth = 3.5f);

/// A wooden fence along x: posts every 2 m and two rails, `height` tall.
ModelNode BuildFence(float length, float height = 1.2f);

/// A street lamp 4.5 m tall with its lamp leaning over +z.
ModelNode BuildStreetLamp();

}  // namespace prowl
