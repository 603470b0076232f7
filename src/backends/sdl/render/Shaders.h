// Shaders: the GLSL bodies of every pass, valid both as GLSL 3.30 core and GLSL ES 3.00.
#pragma once

#include <string_view>

namespace prowl::shaders {

/// Vertex inputs of meshes: 0 position, 2 colour, 3 uv, 4..7 the instance's placement (the
/// normal at 1 is not read: faces are lit flat).
extern const std::string_view MeshVertex;
extern const std::string_view MeshFragment;
extern const std::string_view ShadowVertex;
extern const std::string_view ShadowFragment;
/// A full-screen triangle from gl_VertexID behind everything drawn.
extern const std::string_view SkyVertex;
extern const std::string_view SkyFragment;
extern const std::string_view WaterVertex;
extern const std::string_view WaterFragment;
/// Camera-facing quads already spread on the CPU: 0 position, 1 uv, 2 colour.
extern const std::string_view SpriteVertex;
extern const std::string_view SpriteFragment;
/// Screen-space triangles in pixels: 0 position, 1 uv, 2 colour.
extern const std::string_view UiVertex;
extern const std::string_view UiFragment;

}  // namespace prowl::shaders
