/*
 * Stands in for a sound device by logging each request and tracking when each source's clip would
 * end. Play adds to the history and, for a source's main clip, a voice; IsPlaying compares that
 * voice's end with the world's real time.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

#include "engine/runtime/World.h"

namespace rv {

// Without a world the clock stays at 0, so a voice lasts until it is stopped or replaced.
double NullAudioBackend::Now() const {
    return m_world ? m_world->GetTime().realTime() : 0.0;
}

void NullAudioBackend::Play(const PlayRequest& request) {
    m_history.push_back({request, IsAudible(), Now()});
    // One-shots and sourceless clips are logged but get no voice, so IsPlaying ignores them.
    if (request.sourceId == 0 || request.oneShot) return;
    Stop(request.sourceId);
    const float length = ClipLength(request.clip);
    // At time 10 a 2.5 s clip ends at 12.5; one of unknown length counts as 1 s and ends at 11.
    // Pitch is not considered.
    m_voices.push_back({request.sourceId, request.loop ? -1.0 : Now() + (length > 0 ? length : 1.0f)});
}

void NullAudioBackend::Stop(uint64_t sourceId) {
    std::erase_if(m_voices, [sourceId](const Voice& v) { return v.sourceId == sourceId; });
}

bool NullAudioBackend::IsPlaying(uint64_t sourceId) const {
    const double now = Now();
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) {
        return v.sourceId == sourceId && (v.endsAt < 0 || v.endsAt > now);
    });
}

float NullAudioBackend::ClipLength(const std::string& clip) const {
    for (const auto& [name, seconds] : m_lengths)
        if (name == clip) return seconds;
    return 0.0f;
}

void NullAudioBackend::SetClipLength(const std::string& clip, float seconds) {
    m_lengths.emplace_back(clip, seconds);
}

int NullAudioBackend::CountPlays(const std::string& clip, bool audibleOnly) const {
    return static_cast<int>(std::count_if(m_history.begin(), m_history.end(), [&](const Played& p) {
        return p.request.clip == clip && (!audibleOnly || p.audible);
    }));
}

}  // namespace rv
