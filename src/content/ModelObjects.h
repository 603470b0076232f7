// Turns a procedural model (a hierarchy of named parts) into scene objects with renderers.
#pragma once

#include "content/art/ModelNode.h"
#include "engine/render/Material.h"

namespace prowl {

class GameObject;

/// Spawns `model` as a child of `parent`: one object per part, named as the part, placed as
/// the part, with a MeshRenderer where the part has a mesh. Returns the model's root object.
/// Animation clips then move the parts by their names ("Body/Head").
GameObject& SpawnModel(const ModelNode& model, GameObject& parent, const Material& material = {});

}  // namespace prowl
