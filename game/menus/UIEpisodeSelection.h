#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class UIGameEpisode;
class UIModeSelection;

// The episode map: one tile per map. A tile unlocks by progress on the map
// before it or by watched videos; choosing one stores it for the mode
// selection, which the next button opens.
class UIEpisodeSelection : public rv::Component {
  public:
    // Wired in the scene.
    std::vector<rv::Ref<UIGameEpisode>> episodes;  // position i: index_Episode i
    rv::Ref<rv::Button> btn_Next;
    rv::Ref<UIModeSelection> modeSelection;  // its mode table counts the progress

    void OnEpisode(int i);
    void OnNext();
    // The completion percentage of a map, over every mode's levels.
    int CompletePercentage(int episode) const;

    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace game
