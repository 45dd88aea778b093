#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MenuRecords.h"

namespace game {

class UIEpisodeSelection;

// One tile of the episode map.
class UIGameEpisode : public rv::Component {
  public:
    // Wired in the scene.
    GameEpisode episodeAttributes;
    std::string previousEpisodeName;  // the map whose progress unlocks this one
    rv::Ref<rv::Button> btn_Episode;
    rv::Ref<rv::Text> txt_EpisodeName;
    rv::Ref<rv::Image> img_Complete;
    rv::Ref<rv::Text> txt_CompletePercentage;
    rv::Ref<rv::SceneObject> pnl_Locked;
    rv::Ref<rv::SceneObject> pnl_UnLocked;
    rv::Ref<rv::Button> btn_Unlock;
    rv::Ref<rv::Text> txt_Info;
    rv::Ref<UIEpisodeSelection> episodeSelection;  // set by InitEpisode

    void InitEpisode(UIEpisodeSelection& m);
    int GetEpidoseCompleteStatus() const;
    void OnEpisode();
    void OnUnlock();
    void VideoWatched();

    bool IsUnlocked() const;
    std::string VideosKey() const { return episodeAttributes.name + "videos"; }

    void OnCreated() override;
};

}  // namespace game
