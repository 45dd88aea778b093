#include "engine/render/InstanceBuffer.h"

#include <algorithm>

namespace rv {

InstanceBuffer::~InstanceBuffer() {
    if (m_buffer) glDeleteBuffers(1, &m_buffer);
}

bool InstanceBuffer::Init(int recordSize, int most) {
    GLint blockSize = 0, alignment = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockSize);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    m_recordSize = std::max(1, recordSize);
    const auto recordBytes = static_cast<GLint>(sizeof(glm::vec4)) * m_recordSize;
    m_mostPerRun = std::min(most, blockSize / recordBytes);
    // Offsets are whole vec4s as well as what the driver asks for.
    m_alignment = std::max<size_t>(1, (static_cast<size_t>(std::max(alignment, 16)) + 15) / 16);
    if (m_mostPerRun < 4) return false;
    if (!m_buffer) glGenBuffers(1, &m_buffer);
    return true;
}

void InstanceBuffer::Clear() {
    m_data.clear();
    m_runStart = 0;
}

void InstanceBuffer::StartRun() {
    const size_t aligned = (m_data.size() + m_alignment - 1) / m_alignment * m_alignment;
    m_data.resize(aligned);
    m_runStart = aligned;
}

glm::vec4* InstanceBuffer::Add() {
    m_data.resize(m_data.size() + static_cast<size_t>(m_recordSize));
    return m_data.data() + m_data.size() - static_cast<size_t>(m_recordSize);
}

InstanceRange InstanceBuffer::Run() const {
    const size_t vec4s = m_data.size() - m_runStart;
    return {static_cast<GLintptr>(m_runStart * sizeof(glm::vec4)),
            static_cast<int>(vec4s / static_cast<size_t>(m_recordSize))};
}

void InstanceBuffer::Upload() {
    if (m_data.empty()) return;
    const size_t bytes = m_data.size() * sizeof(glm::vec4);
    glBindBuffer(GL_UNIFORM_BUFFER, m_buffer);
    // Orphan and refill: the draws still queued keep the old contents. A
    // run's range spans the shader's whole block even where it holds fewer
    // instances, so the buffer reaches a block past the last run's start.
    const size_t needed = bytes + BlockBytes();
    if (needed > m_capacity) m_capacity = std::max(needed, m_capacity * 2);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_data.data());
    m_gl.Count(3);
    m_gl.ForgetUniformRange();  // the binding's contents are new
}

void InstanceBuffer::Bind(const InstanceRange& range) {
    // A range smaller than the block the shader declares is left undefined
    // by the standard, however few of its instances the draw reads.
    m_gl.BindUniformRange(m_buffer, range.offset, static_cast<GLsizeiptr>(BlockBytes()));
}

size_t InstanceBuffer::BlockBytes() const {
    return static_cast<size_t>(m_mostPerRun) * static_cast<size_t>(m_recordSize) * sizeof(glm::vec4);
}

}  // namespace rv
