#pragma once
#include <GLES3/gl3.h>

#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/GlState.h"

namespace rv {

// Where one instanced draw finds its instances in the buffer.
struct InstanceRange {
    GLintptr offset = 0;  // bytes
    int count = 0;
};

// The per-instance data of one pass (each instance's matrices and look),
// written on the CPU in runs, sent to one uniform buffer in one upload and
// bound a run at a time: a draw of many instances costs one bind instead
// of a uniform upload for each of them.
class InstanceBuffer {
  public:
    explicit InstanceBuffer(GlState& gl) : m_gl(gl) {}
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // Records of `recordSize` vec4s, at most `most` to a run. False when the
    // driver's uniform blocks cannot hold one run of at least a few.
    bool Init(int recordSize, int most);
    // Instances one run may hold: the shader's array is this long.
    int MostPerRun() const { return m_mostPerRun; }

    void Clear();
    // A new run, starting where the driver can bind it.
    void StartRun();
    // Room for one more record of the current run, to be filled by the caller.
    glm::vec4* Add();
    // The current run as written so far.
    InstanceRange Run() const;
    // Sends everything written since Clear; the ranges are valid until the next Upload.
    void Upload();
    void Bind(const InstanceRange& range);

  private:
    size_t BlockBytes() const;

    GlState& m_gl;
    GLuint m_buffer = 0;
    size_t m_capacity = 0;  // bytes
    int m_recordSize = 0;   // vec4s
    int m_mostPerRun = 0;
    size_t m_alignment = 1;  // vec4s
    size_t m_runStart = 0;   // vec4s
    std::vector<glm::vec4> m_data;
};

}  // namespace rv
