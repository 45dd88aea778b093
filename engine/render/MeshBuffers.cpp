/*
 * Fills a mesh's vertex and index buffers and records their layout in its vertex array, so that
 * drawing needs only the array bound.
 */
#include "engine/render/MeshBuffers.h"

#include <cstddef>

namespace rv {

void UploadMeshBuffers(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<MeshVertex>& vertices,
                       const std::vector<uint32_t>& indices) {
    // Bound first, because the index buffer binding and the attribute layout are stored in the
    // current vertex array.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // Locations 0, 1 and 2 carry position, normal and uv, which vertex shaders have to match.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbound so that later index buffer bindings cannot alter this mesh.
    glBindVertexArray(0);
}

}  // namespace rv
