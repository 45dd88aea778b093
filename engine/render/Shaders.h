#pragma once

namespace rv::shaders {

// GLSL ES 3.00, what OpenGL ES 3.0 devices compile.
// The lighting programs' vertex shaders start with the version line and
// kMeshVertexInputs; the vertex-lit fragment shader with the version line.
extern const char* const kMeshVertexInputs;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kVertexLitVertex;
extern const char* const kVertexLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace rv::shaders
