// Turns a procedural model (a hierarchy of named parts) into scene objects with renderers.
#pragma once

#include <string>

#include "content/art/ModelNode.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace prowl {

class GameObject;

/// Makes `owner` stand for the model's root: the root's parts become children of `owner`
/// (one object per part, named and placed as the part, with a MeshRenderer where the part
/// has a mesh), so clips on an Animator of `owner` move them by path ("Body/Neck/Head").
/// A mesh on the root itself goes on a child named after the root.
void SpawnModel(const ModelNode& model, GameObject& owner, const Material& material = {});

/// The meshes of `model` as a look for a SkinnedMeshRenderer on an owner that SpawnModel
/// filled with a model of the same parts (a recoloured copy of it, say).
SkinMaterialHandle ModelLook(const ModelNode& model, std::string name);

}  // namespace prowl
