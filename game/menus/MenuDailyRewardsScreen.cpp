/*
 * Offers a fixed bundle in return for a video and tells the player whether one is ready. The
 * status line is written when the screen is built, each time it opens and after each press. A
 * press asks AdsManager again and then either hands over to the menu controller, which books the
 * bundle, or explains in a popup that no video is available.
 */
#include "engine/runtime/SceneObject.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/store/AdsManager.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

// The free bundle for a watched video, opened from the main menu at any time.
UIScreen& BuildDailyRewardsScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "DailyRewardsScreen", UIScreenType::DailyRewards);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "FREE GIFT");
    BackButton(screen);
    rv::SceneObject& panel =
        Widget(object, "pnl_Gift", {0.5f, 0.5f}, {0.0f, -10.0f}, {760.0f, 420.0f}).Object();
    Frame(panel, pictures::kPanel);
    const char* icons[] = {"spr_Grenade", "spr_MedKit", "spr_Coin"};
    // Paired with the icons by position. These captions are plain text: the amounts really given
    // are the 2, 2 and 100 in MainMenuController::ShowRewardVideo, so a change there has to be
    // repeated here.
    const char* amounts[] = {"2 GRENADES", "2 MEDICAL KITS", "100 GOLD"};
    for (int i = 0; i < 3; ++i) {
        // Gives -240, 0 and 240. The captions are 236 wide, so neighbours stay 4 units apart.
        const float x = -240.0f + 240.0f * static_cast<float>(i);
        Paint(Widget(panel, std::string("Icon") + std::to_string(i), {0.5f, 0.5f}, {x, 80.0f}, {96.0f, 96.0f})
                  .Object(),
              palette::kWhite, icons[i]);
        Label(Widget(panel, std::string("Amount") + std::to_string(i), {0.5f, 0.5f}, {x, -4.0f},
                     {236.0f, 40.0f})
                  .Object(),
              amounts[i], 22, rv::Align::Center, palette::kAccent, true);
    }
    rv::Text& status =
        Label(Widget(panel, "txt_GiftStatus", {0.5f, 0.0f}, {0.0f, 150.0f}, {700.0f, 40.0f}).Object(), "", 26,
              rv::Align::Center, palette::kMuted);
    rv::Button& watch = Button(panel, "btn_WatchGift", "WATCH VIDEO", {0.5f, 0.0f}, {0.0f, 70.0f},
                               {300.0f, kThumb}, pictures::kButtonGreen);
    // The lambda below is copied into the screen's and the button's handlers, so it carries a Ref
    // and checks it on each run.
    rv::Ref<rv::Text> statusRef(&status);
    auto refresh = [statusRef] {
        // Looked up on each run, not captured; a missing manager reads the same as no video.
        AdsManager* ads = AdsManager::Instance();
        if (rv::Text* t = statusRef.Get())
            t->text = ads && ads->HasRewardedVideo() ? "A video is ready."
                                                     : "No video is ready right now; try again later.";
    };
    refresh();
    screen.OnShow.Connect(refresh);
    rv::Ref<MainMenuController> controller(&scene.controller);
    watch.clicked.Connect([controller, refresh] {
        AdsManager* ads = AdsManager::Instance();
        // Asks again at the press, since the status line may be out of date by then.
        // ShowRewardVideo returns silently without an AdsManager, so the player's explanation has
        // to come from here.
        if (ads && ads->HasRewardedVideo()) {
            if (MainMenuController* c = controller.Get()) c->ShowRewardVideo();
        } else if (UIManager* ui = UIManager::Instance()) {
            ui->ShowPopup(
                UIPopupType::OneButtonPopup, "Sorry",
                "Ad is not available right now. Please check your internet connectivity or come later.",
                {{"OK", [] {
                      if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                      GameConfiguration::PlayButtonSound();
                  }}});
        }
        // Asking for a video may have changed what is ready, so the status line is written again.
        refresh();
        GameConfiguration::PlayButtonSound();
    });
    return screen;
}

}  // namespace game
