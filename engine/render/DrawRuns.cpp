/*
 * Gathers a pass's parts into groups of equal shape and texture and turns each group into one or
 * more instanced draws. The Add methods give a part its group number, Build lays the parts out
 * group by group, and Write fills their instance records. Build leaves the parts in place, so
 * Clear has to come before the next pass is gathered.
 */
#include "engine/render/DrawRuns.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

namespace rv {

void DrawRuns::Clear() {
    m_parts.clear();
    m_groupOf.clear();
    m_groups = 0;
    m_anyOrderGroups.clear();
}

void DrawRuns::AddAnyOrder(const DrawPart& part) {
    // An existing key keeps its number, so a later part goes back to the group its first match
    // opened.
    const auto [it, added] = m_anyOrderGroups.try_emplace(KeyOf(part), m_groups);
    if (added) ++m_groups;
    m_parts.push_back(part);
    m_groupOf.push_back(it->second);
}

void DrawRuns::AddInOrder(const DrawPart& part) {
    const bool joins = !m_parts.empty() && KeyOf(m_parts.back()) == KeyOf(part);
    if (!joins) ++m_groups;
    m_parts.push_back(part);
    m_groupOf.push_back(m_groups - 1);
}

void DrawRuns::Write(const DrawPart& part, Records records, glm::vec4* out) {
    std::memcpy(out, &part.model, sizeof part.model);
    // A depth-only part may have no look, so this returns before that pointer is followed.
    if (records == Records::Model) return;
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling.
    // Widened to a mat4, it fills slots 4 to 7.
    const glm::mat4 normal(glm::inverseTranspose(glm::mat3(part.model)));
    std::memcpy(out + 4, &normal, sizeof normal);
    const Material& m = *part.look;
    out[8] = m.colour;
    out[9] = glm::vec4(part.uvScale, m.specular, std::max(1.0f, m.shininess));
    out[10] = glm::vec4(m.emission, m.unlit ? 1.0f : 0.0f);
}

const std::vector<DrawRun>& DrawRuns::Build(InstanceBuffer& buffer, Records records) {
    m_runs.clear();
    // The parts in group order, each group's in the order they came.
    m_counts.assign(static_cast<size_t>(m_groups), 0);
    for (int g : m_groupOf) ++m_counts[static_cast<size_t>(g)];
    m_starts.assign(static_cast<size_t>(m_groups), 0);
    // Running totals give each group's first slot: parts in groups 0, 1, 0 have counts 2, 1 and
    // starts 0, 2, so the order becomes 0, 2, 1.
    for (size_t g = 1; g < m_starts.size(); ++g) m_starts[g] = m_starts[g - 1] + m_counts[g - 1];
    m_order.resize(m_parts.size());
    for (size_t i = 0; i < m_parts.size(); ++i)
        m_order[static_cast<size_t>(m_starts[static_cast<size_t>(m_groupOf[i])]++)] = static_cast<int>(i);

    const int most = std::max(1, buffer.MostPerRun());
    int lastGroup = -1;
    for (int index : m_order) {
        const DrawPart& part = m_parts[static_cast<size_t>(index)];
        const int group = m_groupOf[static_cast<size_t>(index)];
        // The first part always differs from -1, so back() is not reached while there are no runs.
        // A full run is split: 5 parts with room for 2 make runs of 2, 2 and 1.
        if (group != lastGroup || m_runs.back().instances.count >= most) {
            buffer.StartRun();
            m_runs.push_back({part.vao, part.first, part.count, part.texture, {}});
            lastGroup = group;
        }
        Write(part, records, buffer.Add());
        m_runs.back().instances = buffer.Run();
    }
    return m_runs;
}

}  // namespace rv
