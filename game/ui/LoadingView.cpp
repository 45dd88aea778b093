/*
 * Turns a given object into the loading view: backdrop, caption and an empty bar. The bar's
 * picture is handed to the UILoading added here, which the caller gets back.
 */
#include "game/ui/LoadingView.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UILoading.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

UILoading& BuildLoadingView(rv::SceneObject& object) {
    Paint(object, palette::kWhite, pictures::kUiBackground);
    auto& loading = object.Add<UILoading>();
    Label(Widget(object, "txt_Loading", {0.5f, 0.5f}, {0.0f, 44.0f}, {800.0f, 64.0f}).Object(), "Loading...",
          48, rv::Align::Center, palette::kText, true);
    rv::SceneObject& bar = Widget(object, "FillBar", {0.5f, 0.5f}, {0.0f, -30.0f}, {660.0f, 30.0f}).Object();
    Frame(bar, pictures::kBarBack);
    rv::Image& filler = Paint(Filling(bar, "img_Filler").Object(), palette::kAccent, pictures::kBarFill);
    // With a horizontal fill, the fraction sets how much of the picture's width is drawn, so the
    // bar grows without being resized; 0 starts it empty.
    filler.type = rv::ImageType::Fill;
    filler.fillStyle = rv::FillStyle::Horizontal;
    filler.SetFillFraction(0.0f);
    loading.img_Filler = &filler;
    return loading;
}

}  // namespace game
