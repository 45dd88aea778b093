#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/render/MeshData.h"

namespace rv {

// Fills a vertex array's two buffers with mesh vertices and 32-bit indices and
// describes the vertex layout the world programs read (position, normal, uv
// at attributes 0, 1, 2). The names are the caller's; the array is left unbound.
void UploadMeshBuffers(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<MeshVertex>& vertices,
                       const std::vector<uint32_t>& indices);

}  // namespace rv
