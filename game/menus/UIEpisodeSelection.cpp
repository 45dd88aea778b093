/*
 * Decides which maps are open, draws their tiles and stores the chosen map. On the first frame it
 * writes the unlock flags from the progress on the preceding map, then lets the tiles draw
 * themselves from those flags. The choice travels to the mode selection through the stored
 * environment value, not through a direct call.
 */
#include "game/menus/UIEpisodeSelection.h"

#include "game/core/GameConfiguration.h"
#include "game/menus/UIGameEpisode.h"
#include "game/menus/UIModeSelection.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

void UIEpisodeSelection::OnCreated() {
    if (rv::Button* next = btn_Next.Get()) next->clicked.Connect([this] { OnNext(); });
}

void UIEpisodeSelection::OnFirstFrame() {
    for (size_t i = 0; i < episodes.size(); ++i) {
        UIGameEpisode* tile = episodes[i].Get();
        if (!tile) continue;
        const GameEpisode& e = tile->episodeAttributes;
        // The first map is open from the start. The flag must be written before InitEpisode, which
        // reads it to pick the locked or unlocked panel.
        if (e.index_Episode == 0) {
            GC::SetintegerGameValue(e.name, 1);
        } else if (e.index_Episode > 0 && CompletePercentage(e.index_Episode - 1) >= e.thersoldValue) {
            GC::SetintegerGameValue(e.name, 1);
        }
        tile->InitEpisode(*this);
    }
}

// Adds up the cleared counters of the modes on this map and divides by their level count. The
// fraction is cut off, so 10 of 30 levels gives 33, which does not meet a threshold of 34. With no
// modes or no levels the result is 0.
int UIEpisodeSelection::CompletePercentage(int episode) const {
    const UIModeSelection* modes = modeSelection.Get();
    if (!modes) return 0;
    long long cleared = 0, total = 0;
    for (const UIGameMode& mode : modes->gameModes) {
        cleared += GC::GetGameIntegerGameValue(UIModeSelection::ProgressKey(mode.name, episode));
        total += static_cast<long long>(mode.levels.size());
    }
    if (total <= 0) return 0;
    const float percent = static_cast<float>(cleared) / static_cast<float>(total) * 100.0f;
    return static_cast<int>(percent);
}

void UIEpisodeSelection::OnEpisode(int i) {
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, i);
    GC::PlayButtonSound();
}

void UIEpisodeSelection::OnNext() {
    if (UIManager* ui = UIManager::Instance()) ui->GoToScreen(UIScreenType::ModeSelection);
    GC::PlayButtonSound();
}

}  // namespace game
