/*
 * Builds the store screen: a gold balance in the corner and a row of offer tiles, one per store
 * item. A pressed tile passes its index to UIStore, which holds the item list and a goldChanged
 * callback for updating the balance. The label takes its figure from the stored game values, not
 * from a running total kept here.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/store/UIStore.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

UIScreen& BuildStoreScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "StoreScreen", UIScreenType::Store);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "STORE");
    BackButton(screen);
    auto& store = object.Add<UIStore>();
    // The tiles below are built from this same list, so it has to be set before the loop and keep
    // its order afterwards: a button knows its item only by index.
    store.items = scene.content.menu.storeItems;

    rv::SceneObject& wallet =
        Widget(object, "pnl_Wallet", {1.0f, 1.0f}, {-150.0f, -58.0f}, {240.0f, 76.0f}).Object();
    Frame(wallet, pictures::kPanel);
    Paint(Widget(wallet, "Coin", {0.0f, 0.5f}, {38.0f, 0.0f}, {44.0f, 44.0f}).Object(), palette::kWhite,
          pictures::kCoin);
    rv::Text& gold =
        Label(Widget(wallet, "txt_StoreGold", {0.0f, 0.5f}, {140.0f, 0.0f}, {140.0f, 44.0f}).Object(), "0",
              30, rv::Align::Left, palette::kText, true);
    rv::Ref<rv::Text> goldRef(&gold);
    rv::Ref<MainMenuController> controller(&scene.controller);
    // Holds the label through a Ref and is copied into both callbacks, so it does nothing once the
    // label is gone.
    auto refresh = [goldRef] {
        if (rv::Text* t = goldRef.Get())
            t->text =
                std::to_string(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGoldKey));
    };
    // Fills the label at once, replacing the "0" it was created with; later showings refresh it
    // again.
    refresh();
    screen.OnShow.Connect(refresh);
    // The controller's own gold display is brought up to date along with this one.
    store.goldChanged = [controller, refresh] {
        if (MainMenuController* c = controller.Get()) c->InitCashAndCoins();
        refresh();
    };

    Label(Widget(object, "txt_Offer", {0.5f, 1.0f}, {0.0f, -140.0f}, {900.0f, 44.0f}).Object(),
          "Watch a short video and the gold is yours.", 30, rv::Align::Center, palette::kMuted);
    const float spacing = 360.0f;
    // Centres the row on the screen: three offers stand at -360, 0 and 360, two at -180 and 180.
    // Tiles are 320 wide, which leaves gaps of 40.
    const float first = -spacing * static_cast<float>(store.items.size() - 1) / 2.0f;
    for (size_t i = 0; i < store.items.size(); ++i) {
        const StoreItem& item = store.items[i];
        const std::string n = std::to_string(i);
        rv::SceneObject& tile = Widget(object, "Offer" + n, {0.5f, 0.5f},
                                       {first + spacing * static_cast<float>(i), -30.0f}, {320.0f, 380.0f})
                                    .Object();
        Frame(tile, pictures::kPanel);
        Label(Widget(tile, "Name", {0.5f, 1.0f}, {0.0f, -40.0f}, {300.0f, 40.0f}).Object(), item.name, 28,
              rv::Align::Center, palette::kText, true);
        Paint(Widget(tile, "Coin", {0.5f, 0.5f}, {0.0f, 40.0f}, {110.0f, 110.0f}).Object(), palette::kWhite,
              pictures::kCoin);
        Label(Widget(tile, "Quantity", {0.5f, 0.5f}, {0.0f, -54.0f}, {300.0f, 56.0f}).Object(),
              std::to_string(item.quantity), 48, rv::Align::Center, palette::kAccent, true);
        rv::Button& button = Button(tile, "btn_Offer" + n, "FREE", {0.5f, 0.0f}, {0.0f, 60.0f},
                                    {240.0f, kThumb}, pictures::kButtonGreen);
        // The mark spans 14 to 54 units from the button's left edge, so the caption's left margin
        // of 60 clears it by 6.
        Paint(Widget(button.Object(), "Video", {0.0f, 0.5f}, {34.0f, 0.0f}, {40.0f, 40.0f}).Object(),
              palette::kWhite, "spr_Video");
        // The caption keeps to the right of the video mark, however large the text.
        if (rv::SceneObject* caption = button.Object().FindChild("Text"))
            if (auto* rect = caption->Get<rv::WidgetRect>()) rect->Stretch(60.0f, 6.0f, 6.0f, 6.0f);
        rv::Ref<UIStore> ref(&store);
        const int index = static_cast<int>(i);
        button.clicked.Connect([ref, index] {
            if (UIStore* s = ref.Get()) s->OnItem(index);
        });
    }
    return screen;
}

}  // namespace game
