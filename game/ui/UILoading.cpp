#include "game/ui/UILoading.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace game {

void UILoading::Init(const std::string& str) {
    sceneName = str;
    // The wait cannot be cancelled; a second request only changes the scene.
    if (m_load != 0 && IsSequenceRunning(m_load)) return;
    m_waited = 0.0f;
    if (rv::Image* filler = img_Filler.Get()) filler->SetFillFraction(0.0f);
    m_load = StartSequence(LoadAfterWait());
}

rv::Sequence UILoading::LoadAfterWait() {
    co_await rv::Wait(kLoadDelaySeconds);
    GetWorld().LoadScene(sceneName);
}

void UILoading::OnFrame() {
    if (m_load == 0 || !IsSequenceRunning(m_load)) return;
    // The wait is the time to make the sounds the next scene will play
    // first, one a frame, rather than in the middle of a fight.
    if (auto* audio = GetWorld().GetSubsystem<rv::AudioBackend>()) audio->PrepareNextClip();
    m_waited += GetTime().delta;
    if (rv::Image* filler = img_Filler.Get())
        filler->SetFillFraction(std::min(1.0f, m_waited / kLoadDelaySeconds));
}

}  // namespace game
