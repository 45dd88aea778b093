/*
 * Draws one map tile as locked or unlocked and handles its two buttons. The state is a stored flag
 * under the map's name, where 1 means open; UIEpisodeSelection sets it by progress and
 * VideoWatched sets it by watched videos. InitEpisode turns the stored state into panels and
 * texts, and is run again after a video so that the tile follows the store.
 */
#include "game/menus/UIGameEpisode.h"

#include "game/core/GameConfiguration.h"
#include "game/menus/UIEpisodeSelection.h"
#include "game/store/AdsManager.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

void UIGameEpisode::OnCreated() {
    if (rv::Button* b = btn_Episode.Get()) b->clicked.Connect([this] { OnEpisode(); });
    // A press on unlock starts a video; the tile opens later, from the video's callback.
    if (rv::Button* b = btn_Unlock.Get()) b->clicked.Connect([this] { OnUnlock(); });
}

bool UIGameEpisode::IsUnlocked() const {
    return GC::GetGameIntegerGameValue(episodeAttributes.name) == 1;
}

int UIGameEpisode::GetEpidoseCompleteStatus() const {
    const UIEpisodeSelection* m = episodeSelection.Get();
    return m ? m->CompletePercentage(episodeAttributes.index_Episode) : 0;
}

void UIGameEpisode::InitEpisode(UIEpisodeSelection& m) {
    const GameEpisode& e = episodeAttributes;
    if (rv::Text* t = txt_EpisodeName.Get()) t->text = e.name;
    // Set before the percentage is asked for, since GetEpidoseCompleteStatus gives 0 without it.
    // VideoWatched also needs it to redraw the tile.
    episodeSelection = &m;
    // An unavailable map gets its name and a dead button; its panels stay as the scene has them,
    // and the unlock flag is not looked at.
    if (!e.isAvailable) {
        if (rv::Button* b = btn_Episode.Get()) b->sensitive = false;
        return;
    }
    if (IsUnlocked()) {
        const int percent = GetEpidoseCompleteStatus();
        if (rv::Text* t = txt_CompletePercentage.Get()) t->text = std::to_string(percent) + "%";
        if (rv::Image* bar = img_Complete.Get()) bar->SetFillFraction(static_cast<float>(percent) / 100.0f);
        // Both panels are switched in both branches, because the same tile can go from locked to
        // unlocked while the menu is open.
        if (rv::SceneObject* p = pnl_Locked.Get()) p->SetOn(false);
        if (rv::SceneObject* p = pnl_UnLocked.Get()) p->SetOn(true);
        return;
    }
    if (rv::SceneObject* p = pnl_Locked.Get()) p->SetOn(true);
    if (rv::SceneObject* p = pnl_UnLocked.Get()) p->SetOn(false);
    if (rv::Text* t = txt_Info.Get())
        t->text = "You have to complete atleast " + std::to_string(e.thersoldValue) + "% " +
                  previousEpisodeName + " map \n OR \n Watch " +
                  std::to_string(GC::GetGameIntegerGameValue(VideosKey())) + "/" +
                  std::to_string(e.videosCount) + " video ads to unlock this map.";
}

// An open map is passed on as the choice, while a locked one explains its two ways to unlock.
void UIGameEpisode::OnEpisode() {
    const GameEpisode& e = episodeAttributes;
    if (IsUnlocked()) {
        if (UIEpisodeSelection* m = episodeSelection.Get()) m->OnEpisode(e.index_Episode);
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->ShowPopup(UIPopupType::OneButtonPopup, "Message",
                      "You have to complete atleast " + std::to_string(e.thersoldValue) + "% " +
                          previousEpisodeName + " map \n OR \n Watch " + std::to_string(e.videosCount) +
                          " video ads to unlock this map.",
                      {{"OK", [] {
                            if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                        }}});
    }
    GC::PlayButtonSound();
}

void UIGameEpisode::OnUnlock() {
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->HasRewardedVideo()) {
        // The callback can arrive after the tile is gone, so it goes through a reference that is
        // tested first; in that case the video is not counted.
        rv::Ref<UIGameEpisode> self(this);
        ads->ShowRewardedVideo([self] {
            if (UIGameEpisode* tile = self.Get()) tile->VideoWatched();
        });
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->ShowPopup(
            UIPopupType::OneButtonPopup, "Sorry",
            "Video Ads is not available right please try again later.\n Or Check your internet connection.",
            {{"OK", [] {
                  if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                  GC::PlayButtonSound();
              }}});
    }
    GC::PlayButtonSound();
}

// Counts one video and opens the map when the count reaches videosCount. With a need of 3, the
// first two only change the "1/3" and "2/3" in the info text, and the third writes the unlock flag
// before InitEpisode reads it.
void UIGameEpisode::VideoWatched() {
    GC::SetVariableIntegerGameValue(VideosKey(), 1);
    if (GC::GetGameIntegerGameValue(VideosKey()) >= episodeAttributes.videosCount)
        GC::SetintegerGameValue(episodeAttributes.name, 1);
    if (UIEpisodeSelection* m = episodeSelection.Get()) InitEpisode(*m);
}

}  // namespace game
