/*
 * Describes the fade overlay as a template whose setup function puts the canvas, the stretched
 * black picture and the LevelLoadFade on one root object.
 */
#include "game/ui/FadeOverlayTemplate.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRect.h"
#include "game/ui/LevelLoadFade.h"

namespace game {

rv::Template MakeFadeOverlayTemplate() {
    return {"LevelLoadFade", [](rv::SceneObject& root) {
                rv::Canvas& canvas = root.Add<rv::Canvas>();
                canvas.sortOrder = kFadeOverlaySortOrder;
                rv::WidgetRect& rect = root.Add<rv::WidgetRect>();
                rect.Stretch();
                rv::Image& image = root.Add<rv::Image>();
                image.color = {0.0f, 0.0f, 0.0f, 1.0f};
                // The picture spans the whole screen, so it must let touches through to the
                // controls beneath it.
                image.takesPointer = false;
                LevelLoadFade& fade = root.Add<LevelLoadFade>();
                // Both references point into the root being set up, so each spawned copy fades and
                // hides itself and no other.
                fade.LevelLoadFadeobj.Reset(&root);
                fade.fadeImage.Reset(&image);
            }};
}

}  // namespace game
