/*
 * Builds the main menu screen and hands its live widgets to two owners: the scene's
 * MainMenuController, for the profile strip, the gold count and the start offer, and a UIMain
 * added to the screen's object, for the treasure bank and several buttons. Buttons that simply
 * lead to another screen go into the screen's ButtonToScreenList with their target. Most figures
 * are created blank or at zero and are filled when OnShow fires, which calls InitStats and
 * InitTreasureBankStats. UIMain has to exist before the treasure bank is built, and the offer's
 * shade is built after the menu it covers.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIMain.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// Returns the fill, not the groove around it, since the fill is what callers update through
// SetFillFraction. It sits 3 units inside the groove and starts empty.
rv::Image& Bar(rv::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, const glm::vec4& color) {
    rv::SceneObject& groove = Widget(parent, name + "Back", anchor, position, size).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& fill = Paint(Filling(groove, name, 3.0f).Object(), color, pictures::kBarFill);
    fill.type = rv::ImageType::Fill;
    fill.fillStyle = rv::FillStyle::Horizontal;
    fill.SetFillFraction(0.0f);
    return fill;
}

// An icon and its count, as the top bar shows gold, grenades and kits.
rv::Text& Counter(rv::SceneObject& parent, const std::string& name, const std::string& icon, float x) {
    // A counter takes up about 150 units from `x`: the icon runs from x + 2 to x + 46 and the
    // number from x + 50 to x + 150. In the 560 wide bar the starts 12, 200 and 370 therefore give
    // ends at 162, 350 and 520.
    Paint(Widget(parent, name + "Icon", {0.0f, 0.5f}, {x + 24.0f, 0.0f}, {44.0f, 44.0f}).Object(),
          palette::kWhite, icon);
    return Label(Widget(parent, name, {0.0f, 0.5f}, {x + 100.0f, 0.0f}, {100.0f, 44.0f}).Object(), "0", 30,
                 rv::Align::Left, palette::kText, true);
}

// The whole strip is one button with an empty caption, and the portrait, name, level and perk
// points are laid on top as its children. A press anywhere that the strip takes leads to the
// player selection.
void BuildProfileStrip(UIScreen& screen, MainMenuController& controller) {
    rv::SceneObject& object = screen.Object();
    rv::Button& strip =
        Button(object, "btn_Player", "", {0.0f, 1.0f}, {330.0f, -200.0f}, {600.0f, 112.0f}, pictures::kPanel);
    screen.ButtonToScreenList.push_back({&strip, UIScreenType::PlayerSelection});
    rv::SceneObject& s = strip.Object();
    // A reference, so the assignments below fill the controller's own playerStats and not a copy.
    PlayerProfileUIAttributes& stats = controller.playerStats;
    stats.img_PlayerIcon = &Paint(
        Widget(s, "img_PlayerIcon", {0.0f, 0.5f}, {60.0f, 0.0f}, {92.0f, 92.0f}).Object(), palette::kWhite);
    stats.txt_PlayerName =
        &Label(Widget(s, "txt_PlayerName", {0.0f, 0.5f}, {330.0f, 24.0f}, {420.0f, 44.0f}).Object(), "", 34,
               rv::Align::Left, palette::kText, true);
    // Room for the caption and the level to grow with the player's text size.
    Label(Widget(s, "LevelCaption", {0.0f, 0.5f}, {168.0f, -22.0f}, {96.0f, 34.0f}).Object(), "LEVEL", 22,
          rv::Align::Left, palette::kMuted, true);
    stats.txt_PlayerLevel =
        &Label(Widget(s, "txt_PlayerLevel", {0.0f, 0.5f}, {242.0f, -22.0f}, {64.0f, 40.0f}).Object(), "", 30,
               rv::Align::Left, palette::kAccent, true);
    stats.img_PlayerLevelBar =
        &Bar(s, "img_PlayerLevelBar", {0.0f, 0.5f}, {390.0f, -22.0f}, {180.0f, 22.0f}, palette::kAccent);
    stats.txt_PlayerPerkPoints =
        &Label(Widget(s, "txt_PlayerPerkPoints", {0.0f, 0.5f}, {540.0f, -22.0f}, {110.0f, 30.0f}).Object(),
               "", 22, rv::Align::Center, palette::kText);
}

void BuildTopBar(rv::SceneObject& object, MainMenuController& controller) {
    rv::SceneObject& bar =
        Widget(object, "pnl_Wallet", {1.0f, 1.0f}, {-290.0f, -52.0f}, {560.0f, 76.0f}).Object();
    Frame(bar, pictures::kPanel);
    // Gold belongs to the controller and is left out of the refresh below, which covers grenades
    // and kits.
    controller.txt_gold = &Counter(bar, "txt_gold", pictures::kCoin, 12.0f);
    rv::Text& grenades = Counter(bar, "txt_Grenades", "spr_Grenade", 200.0f);
    rv::Text& kits = Counter(bar, "txt_MediKits", "spr_MedKit", 370.0f);
    // The lambda outlives this function through OnShow, so it keeps Refs and tests them, not
    // references to the local names.
    rv::Ref<rv::Text> g(&grenades), k(&kits);
    auto refresh = [g, k] {
        if (rv::Text* t = g.Get())
            t->text =
                std::to_string(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGrenade));
        if (rv::Text* t = k.Get())
            t->text =
                std::to_string(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameMedicalKit));
    };
    // Run once now, so the counts are right from the start, and again at each OnShow. A count that
    // changes while the menu stays up is not picked up by this handler until the next show.
    refresh();
    if (UIScreen* screen = object.Get<UIScreen>()) screen->OnShow.Connect(refresh);
}

void BuildTreasureBank(rv::SceneObject& object, UIMain& main, MainMenuController& controller) {
    rv::SceneObject& panel =
        Widget(object, "pnl_TreasureBank", {0.0f, 0.0f}, {330.0f, 255.0f}, {600.0f, 230.0f}).Object();
    Frame(panel, pictures::kPanel);
    Paint(Widget(panel, "img_Chest", {0.0f, 0.5f}, {70.0f, 20.0f}, {96.0f, 96.0f}).Object(), palette::kWhite,
          "spr_Chest");
    // The figures keep left of the two buttons on the right.
    Label(Widget(panel, "Caption", {0.0f, 1.0f}, {280.0f, -34.0f}, {300.0f, 40.0f}).Object(), "TREASURE BANK",
          24, rv::Align::Left, palette::kAccent, true);
    // Also a reference: the widgets land in main.treasureBank, which InitTreasureBankStats can
    // then fill.
    TreasureBank& bank = main.treasureBank;
    bank.txt_TreasureBankValue = &Label(
        Widget(panel, "txt_TreasureBankValue", {0.0f, 1.0f}, {250.0f, -74.0f}, {240.0f, 34.0f}).Object(), "",
        28, rv::Align::Left, palette::kText, true);
    // The figures are 240 wide around 250, so they end at 370. BREAK is centred 115 from the right
    // edge of a 600 wide panel and begins at 385, which leaves 15 between them; widening either
    // one uses up that gap.
    bank.img_TreasureBankFillBar = &Bar(panel, "img_TreasureBankFillBar", {0.0f, 1.0f}, {250.0f, -112.0f},
                                        {240.0f, 24.0f}, palette::kAccent);
    bank.txt_TreasureBankFilled = &Label(
        Widget(panel, "txt_TreasureBankFilled", {0.0f, 1.0f}, {250.0f, -150.0f}, {240.0f, 30.0f}).Object(),
        "", 24, rv::Align::Left, palette::kMuted);
    rv::Button& info = Button(panel, "btn_TreasureInfo", "?", {1.0f, 1.0f}, {-62.0f, -62.0f},
                              {kThumb, kThumb}, pictures::kButtonBlue);
    rv::Ref<MainMenuController> c(&controller);
    info.clicked.Connect([c] {
        if (MainMenuController* m = c.Get()) m->OnTreasureMessage();
    });
    bank.btn_BreakTreasureBank = &Button(panel, "btn_BreakTreasureBank", "BREAK", {1.0f, 0.0f},
                                         {-115.0f, 60.0f}, {200.0f, kThumb}, pictures::kButtonGold);
    // Starts hidden; the pointer kept in the bank is the way to switch it on.
    bank.btn_BreakTreasureBank->Object().SetOn(false);
}

// The offer is a child of the shade, so switching the shade off removes both at once. That is why
// the handlers and controller.startPopup refer to the shade and not to the inner panel.
void BuildStartOffer(rv::SceneObject& object, MainMenuController& controller) {
    // A shade over the menu, which keeps presses from it while the offer is up.
    rv::SceneObject& shade = Filling(object, "pnl_FreeGift").Object();
    Paint(shade, palette::kShade);
    rv::SceneObject& offer =
        Widget(shade, "pnl_FreeGiftOffer", {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 400.0f}).Object();
    Frame(offer, pictures::kPanel);
    Headline(offer, "Title", "FREE GIFT", 48, {0.5f, 1.0f}, {0.0f, -54.0f}, {600.0f, 70.0f},
             rv::Align::Center);
    Paint(Widget(offer, "img_Gift", {0.5f, 0.5f}, {-250.0f, 20.0f}, {110.0f, 110.0f}).Object(),
          palette::kWhite, "spr_Gift");
    Label(Widget(offer, "txt_Offer", {0.5f, 0.5f}, {60.0f, 20.0f}, {500.0f, 130.0f}).Object(),
          "Watch a video and get 2 grenades, 2 medical kits and 100 gold.", 30, rv::Align::Center,
          palette::kText);
    rv::Button& watch = Button(offer, "btn_WatchGift", "WATCH", {0.5f, 0.0f}, {-130.0f, 70.0f},
                               {240.0f, kThumb}, pictures::kButtonGreen);
    rv::Button& close = Button(offer, "btn_CloseGift", "LATER", {0.5f, 0.0f}, {130.0f, 70.0f},
                               {240.0f, kThumb}, pictures::kButtonGrey);
    rv::Ref<MainMenuController> c(&controller);
    rv::Ref<rv::SceneObject> panel(&shade);
    // The offer closes as soon as the video is asked for, without waiting for a result. The
    // amounts in the text above are wording alone: nothing in this handler grants them, so they
    // must be kept in step with the reward by hand.
    watch.clicked.Connect([c, panel] {
        if (MainMenuController* m = c.Get()) m->ShowRewardVideo();
        if (rv::SceneObject* p = panel.Get()) p->SetOn(false);
        GameConfiguration::PlayButtonSound();
    });
    close.clicked.Connect([panel] {
        if (rv::SceneObject* p = panel.Get()) p->SetOn(false);
        GameConfiguration::PlayButtonSound();
    });
    // Built switched off; the controller gets the pointer so that it can bring the offer up.
    shade.SetOn(false);
    controller.startPopup = &shade;
}

}  // namespace

UIScreen& BuildMainScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "MainMenuScreen", UIScreenType::MainMenu, true);
    rv::SceneObject& object = screen.Object();
    Headline(object, "Title", "RAVELIN", 88, {0.0f, 1.0f}, {330.0f, -86.0f}, {600.0f, 110.0f},
             rv::Align::Left);
    BuildProfileStrip(screen, scene.controller);
    BuildTopBar(object, scene.controller);

    auto& main = object.Add<UIMain>();
    main.lnk_MoreGames = "https://play.google.com/store/apps/developer?id=Ravelin";
    // The right column from the bottom edge up: three rows of two, then PLAY.
    const float left = -300.0f, right = -100.0f;
    // One button height plus a gap of 8, from centre to centre.
    const float row = kThumb + 8.0f;
    // Centre of the lowest row, whose lower edge is thus 14 above the bottom of the screen. The
    // buttons on the left use the same height, so both sides line up.
    const float bottom = 14.0f + kThumb * 0.5f;
    // PLAY is 120 high, so its lower edge is 60 below this centre. The gap to the row beneath
    // works out as kThumb / 2 - 40, which means the two would overlap if kThumb dropped below 80.
    main.btn_Play = &Button(object, "btn_Play", "PLAY", {1.0f, 0.0f}, {-195.0f, bottom + 3.0f * row + 12.0f},
                            {370.0f, 120.0f}, pictures::kButtonGreen);
    // The grid's columns are 190 wide around -300 and -100, so they span -395 to -205 and -195 to
    // -5 from the right edge, 10 apart.
    main.btn_Store = &Button(object, "btn_Store", "STORE", {1.0f, 0.0f}, {left, bottom + 2.0f * row},
                             {190.0f, kThumb}, pictures::kButtonGold);
    rv::Button& weapons = Button(object, "btn_Weapons", "WEAPONS", {1.0f, 0.0f}, {right, bottom + 2.0f * row},
                                 {190.0f, kThumb});
    rv::Button& companions =
        Button(object, "btn_Companions", "ALLIES", {1.0f, 0.0f}, {left, bottom + row}, {190.0f, kThumb});
    rv::Button& profile = Button(object, "btn_Profile", "PROFILE", {1.0f, 0.0f}, {right, bottom + row},
                                 {190.0f, kThumb}, pictures::kButtonBlue);
    rv::Button& ranks = Button(object, "btn_LeaderBoard", "RANKS", {1.0f, 0.0f}, {left, bottom},
                               {190.0f, kThumb}, pictures::kButtonBlue);
    main.btn_Setting = &Button(object, "btn_Setting", "SETTINGS", {1.0f, 0.0f}, {right, bottom},
                               {190.0f, kThumb}, pictures::kButtonGrey);
    // PLAY, STORE and SETTINGS are not in this list; they are reached through the fields of
    // UIMain.
    screen.ButtonToScreenList.push_back({&weapons, UIScreenType::WeaponSelection});
    screen.ButtonToScreenList.push_back({&companions, UIScreenType::CampanionSelection});
    screen.ButtonToScreenList.push_back({&profile, UIScreenType::Profile});
    screen.ButtonToScreenList.push_back({&ranks, UIScreenType::LeaderBoard});

    // EXIT takes the screen's backButton slot, so it acts as this screen's back button.
    screen.backButton = &Button(object, "btn_Exit", "EXIT", {0.0f, 0.0f}, {110.0f, bottom}, {190.0f, kThumb},
                                pictures::kButtonGrey);
    main.btn_Rateus = &Button(object, "btn_Rateus", "RATE US", {0.0f, 0.0f}, {320.0f, bottom},
                              {210.0f, kThumb}, pictures::kButtonBlue);
    // The bottom row ends short of the button grid on the right, which keeps
    // to the right edge: on the narrowest canvas (1280 units) they meet at 900.
    main.btn_MoreGames = &Button(object, "btn_MoreGames", "MORE GAMES", {0.0f, 0.0f}, {555.0f, bottom},
                                 {240.0f, kThumb}, pictures::kButtonBlue);
    // Spans 685 to 875. On a 1280 wide canvas the grid's left column starts at 1280 - 395 = 885,
    // so 10 units remain; a wider button anywhere in this row has to be made up for elsewhere.
    rv::Button& gift = Button(object, "btn_FreeGift", "FREE GIFT", {0.0f, 0.0f}, {780.0f, bottom},
                              {190.0f, kThumb}, pictures::kButtonPurple);
    // This button leads to the daily rewards screen and does not open the pnl_FreeGift offer,
    // despite the shared caption.
    screen.ButtonToScreenList.push_back({&gift, UIScreenType::DailyRewards});

    BuildTreasureBank(object, main, scene.controller);
    // Kept after the other widgets so that the shade comes later among the screen's children than
    // the buttons it covers; add new menu widgets above this call.
    BuildStartOffer(object, scene.controller);
    rv::Ref<MainMenuController> c(&scene.controller);
    rv::Ref<UIMain> m(&main);
    // The texts and bars stay blank or empty until this first runs. The grenade and kit counts
    // have their own OnShow handler, connected in BuildTopBar.
    screen.OnShow.Connect([c, m] {
        if (MainMenuController* controller = c.Get()) controller->InitStats();
        if (UIMain* u = m.Get()) u->InitTreasureBankStats();
    });
    return screen;
}

}  // namespace game
